// A full-screen test advert in the game window: plainly marked "Test ad" with the network's
// name, a countdown, and a close button that appears once the advert may be closed. It covers
// and blocks the game, and while it shows the app is paused as a phone pauses it behind an
// advert (the pause and resume hooks run). At most one full-screen advert shows at a time.
#pragma once

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/ui/button.h"
#include "engine/ui/rich_text.h"
#include "sdk/ads_sandbox/sandbox_settings.h"

namespace sdk::ads_sandbox {

class TestAdOverlay : public engine::Component {
 public:
  struct Content {
    std::string network;  // shown under "Test ad"
    Format format = Format::Interstitial;
    float seconds = 5;               // the countdown
    float closableAfterSeconds = 5;  // when the close button appears
  };
  // Drawn over every other canvas.
  static constexpr int kSortingOrder = 32000;

  // Shows an advert; ON_CLICKED runs when the player taps the advert, ON_CLOSED when they close
  // it, with whether they watched it to the end. Both on the main thread. Null when another
  // full-screen advert is showing.
  static TestAdOverlay* Show(const Content& content, std::function<void()> onClicked,
                             std::function<void(bool watchedToEnd)> onClosed);
  // The advert showing now, if any.
  static TestAdOverlay* Current();

  bool closable() const { return elapsed_ >= content_.closableAfterSeconds; }
  bool watchedToEnd() const { return elapsed_ >= content_.seconds; }
  engine::Button* closeButton() const { return close_; }
  engine::Button* advert() const { return advert_; }

  void Update() override;

 private:
  void Build();
  void Close();
  void Refresh();

  Content content_;
  std::function<void()> onClicked_;
  std::function<void(bool)> onClosed_;
  float elapsed_ = 0;  // unscaled: the advert plays on while the game's clock is stopped
  bool closed_ = false;
  engine::RichText* countdown_ = nullptr;
  engine::Button* close_ = nullptr;
  engine::Button* advert_ = nullptr;
};

}  // namespace sdk::ads_sandbox
