// The advertising customer: on a day that opens with a rewarded ad ready it hops to the middle
// of the counter, opens the offer of a doubled day's takings, and sinks away once answered.
#pragma once

#include "engine/art/sprite.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class SpriteRenderer;
class Transform;
}  // namespace engine
class ScaleIdleAnimation;

namespace Vorozedo {

class ClientAdPopUp;
class ClientManager;

class ClientAd : public engine::Component {
 public:
  // The designer's values (content/data/client_ad.json, read by client_ad_data); the only defaults.
  struct Settings {
    float jumpForce = 0.6f;       // height of each hop, world units
    int jumps = 3;                // hops on the way in
    float movementLength = 0.9f;  // seconds the way in takes
    float hiddenY = -6;           // local height it sinks to behind the counter when it leaves
    float idleDuration = 1.2f;    // one breath, seconds
    bool operator==(const Settings&) const = default;
  } settings;

  // Scene data, set by the builder.
  engine::Sprite happySprite, talkSprite;
  // What hops in and sinks, inside the object placed at the middle of the counter.
  engine::Ref<engine::Transform> _customer;
  engine::Ref<engine::SpriteRenderer> _clientSprite;
  engine::Ref<ScaleIdleAnimation> _idleAnimation;
  engine::Ref<ClientManager> _manager;
  engine::Ref<ClientAdPopUp> _popUp;

  void Awake() override;
  // Hops in from the roster's start to the roster's middle place and opens the offer.
  void Enter();
  void Select();
  void LeaveForced();
  void SetClientSprite(const engine::Sprite& s);
  bool entered() const { return entered_; }

 private:
  bool entered_ = false;
};

}  // namespace Vorozedo
