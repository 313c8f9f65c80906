// The on-screen log of the ads manager, for testing the ads on a device: every line the manager
// or its adapter logs, stamped with the time since start-up and coloured by ad format, with
// buttons that provoke a low-memory report and a not-responding state. F9 or five quick taps in the
// screen's top-left corner hide or show it.
#pragma once

#include <string>

#include "ads/ads_types.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Button;
class GameObject;
class RichText;
}  // namespace engine

namespace Quillborn {

class AdsDebugger : public engine::Component {
 public:
  static constexpr int kMaxLines = 200;           // the oldest lines go first
  static constexpr int kToggleTaps = 5;           // taps of the hidden gesture
  static constexpr float kToggleSeconds = 2;      // within this long (real time)
  static constexpr float kToggleCorner = 0.125f;  // share of the screen's width and height

  // The overlay's object "AdsManagerDebugger", surviving scene loads, built on top of everything.
  static AdsDebugger* Create(const std::string& heading);

  engine::Ref<engine::RichText> m_debugTexts;
  engine::Ref<engine::Button> ANRButton;
  engine::Ref<engine::GameObject> panel;  // what the gesture hides
  std::string heading;                    // the product's name and version, printed first

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void DebugPrint(const std::string& text, bool eraseFirst = false);
  void ClearDebug();
  void ForceLowMemory();
  void ANR();
  bool visible() const;
  void SetVisible(bool visible);

  // "[HH:MM:SS]" of SECONDS since start-up, for the log's lines.
  static std::string Stamp(double seconds);
  static const char* ColorTag(AdLogContext context);

 private:
  void OnLogSent(const std::string& text, AdLogContext context);
  void Append(std::string line);

  std::string lines_;
  int lineCount_ = 0;
  int taps_ = 0;
  float firstTapTime_ = 0;
};

}  // namespace Quillborn
