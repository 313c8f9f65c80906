// The order of the customer being served as the scene shows it: the order paper, the order
// bubble, and the dimming shade behind an accepted order.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"

namespace Vorozedo {

class Order;
class OrderBubble;

class OrderManager : public engine::Component {
 public:
  struct Settings {
    // 0 to 1: the shade's opacity behind an accepted order.
    float fadeAlpha = 0.5f;
    bool operator==(const Settings&) const = default;
  };
  Settings settings;

  engine::Ref<Order> order;
  engine::Ref<OrderBubble> orderBubble;
  // The shade over the screen; it never takes a touch.
  engine::Ref<engine::Image> _fade;

  void Awake() override;

  // Fades the shade to ALPHA over TIME seconds.
  void SetFade(float alpha, float time);
  void ShowFade(float time) { SetFade(settings.fadeAlpha, time); }
  void HideFade(float time) { SetFade(0, time); }

 private:
  engine::Tween fadeTween_;
};

}  // namespace Vorozedo
