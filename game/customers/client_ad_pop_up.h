// The advertising customer's offer: watch an ad and every payment of the day lands twice on the
// counter. Whether it is taken or declined, the day's customers and clock start when it closes.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/tween/ease.h"

namespace engine {
class CanvasGroup;
class Image;
class RectTransform;
}  // namespace engine

namespace Vorozedo {

class ClientAd;

class ClientAdPopUp : public engine::Component {
 public:
  // The designer's values (content/data/client_ad.json, read by client_ad_data); the only defaults.
  struct Settings {
    float bgActiveAlpha = 0.6f;
    float bgFadeDuration = 0.3f;
    float bubbleInScreenY = 0;       // the offer's anchored height when shown
    float bubbleOutScreenY = -1600;  // and when away, below the screen
    float bubbleMovementDuration = 0.4f;
    engine::Ease bubbleMovementEase = engine::Ease::OutBack;
    bool operator==(const Settings&) const = default;
  } settings;

  // Scene data, set by the builder.
  engine::Ref<engine::Image> _bg;
  engine::Ref<engine::RectTransform> _bubble;
  engine::Ref<engine::CanvasGroup> _group;
  engine::Ref<ClientAd> _clientAd;

  void Awake() override;
  void PopIn();
  // Closes the offer and starts the normal customer flow and the clock.
  void PopOut();
  // The accept button: a rewarded ad for the offer; the customer goes.
  void RewardAdButton();
  // The decline button.
  void NoThanksButton();
  // The rewarded ad for the offer was watched to the end.
  void Reward();

  bool shown() const { return shown_; }
  bool clickable() const { return clickable_; }

 private:
  void SetClickable(bool on);

  bool shown_ = false;
  bool closing_ = false;
  bool clickable_ = false;
};

}  // namespace Vorozedo
