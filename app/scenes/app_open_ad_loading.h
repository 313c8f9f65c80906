// The loading screen at launch: holds the start-up back, and on every few launches waits a
// moment for an app-open ad, shows it, and lets the start-up go on when it closes or the wait
// runs out.
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace Quillborn {

class AppOpenAdLoading : public engine::Component {
 public:
  // Preference key: int, launches since the last launch that tried an app-open ad.
  static constexpr const char* PP_TIMES_OPENED = "AtWC^xq3xzjA2qMX3rD$j$Q";
  // Seconds a loaded ad waits behind the screen before it shows.
  static constexpr float kShowDelay = 1;

  engine::Ref<engine::GameObject> m_loadingScreen;
  // Longest wait for an ad, and the screen's length on launches that try none.
  float m_maxTimeInSeconds = 2;
  // A shown ad that never reports its close lets the start-up go on after this many seconds.
  float m_showTimeout = 60;
  engine::Event<> m_StopApp;
  engine::Event<> m_InitApp;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  bool trying() const { return trying_; }
  bool initialized() const { return initialized_; }

 private:
  engine::Routine Wait(bool notTrying, bool loaded);
  void OnAdLoaded();
  void ShowAd();
  void Hide();

  bool trying_ = false;
  bool initialized_ = false;
  engine::RoutineHandle wait_{};
};

}  // namespace Quillborn
