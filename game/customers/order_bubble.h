// The speech bubble that opens over the kitchen when the player taps a customer: the
// customer's head slides up beside it and the ordered ingredients pop in one by one; then it
// flies into the order paper.
#pragma once

#include <array>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/core/game_types.h"
#include "game/customers/order.h"
#include "game/customers/order_ingredient.h"

namespace Vorozedo {

class CharacterData;

class OrderBubble : public engine::Component {
 public:
  static constexpr int kSlots = static_cast<int>(IngredientType::Count);

  // The designer's values (content/data/orders.json); lengths in canvas units.
  struct Settings {
    float bubbleFinalScale = 1;
    float bubbleScaleUpDuration = 0.3f;  // seconds
    engine::Ease bubbleScaleUpEase = engine::Ease::OutBack;
    // The head's height in the bubble's holder, hidden and shown.
    float initClientY = -300;
    float finalClientY = 0;
    float moveClientDuration = 0.35f;  // seconds, also the shadow's fade
    engine::Ease moveClientEase = engine::Ease::OutQuad;
    float bubbleScaleDownDuration = 0.35f;  // seconds
    engine::Ease bubbleScaleDownEase = engine::Ease::InBack;
    float delayToStartIngredients = 0.2f;    // seconds
    float delayBetweenIngredients = 0.25f;   // seconds
    float ingredientScaleUpDuration = 0.2f;  // seconds
    engine::Ease ingredientScaleUpEase = engine::Ease::OutBack;
    // Topping count above which the smaller picture width is used.
    int changeSizeThreshold = 5;
    float defaultSize = 115;
    float smallerSize = 100;
    // The gap between pictures.
    float spacing = 6;
    bool operator==(const Settings&) const = default;
  };
  Settings settings;

  // Everything the bubble shows; hidden while it is closed. The component's object stays on.
  engine::Ref<engine::GameObject> _view;
  // The customer's head beside the bubble.
  engine::Ref<engine::Image> _client;
  OrderIngredientPool _orderIngredientPool;
  // The shade behind the bubble, faded in with it.
  engine::Ref<engine::Image> _bgShadow;
  engine::Ref<engine::RectTransform> _bubbleTransform;
  // The row that holds the pictures; shrunk to fit when they are wider than it.
  engine::Ref<engine::RectTransform> _ingredientsRow;
  // The "?" in place of each ingredient of an order that hides them.
  engine::Sprite _hiddenIngredientSprite;

  void Awake() override;
  void Start() override;

  // Everything back to closed and hidden.
  void ResetBubble();
  // Readies the bubble for an order of MASK with TOPPING_COUNT toppings by CHARACTER, shown so.
  void SetUp(EnumMask ingredientMask, int ingredientCount, const CharacterData& character, OrderLook look = {});
  // The opening: the bubble grows, the head slides up, then each ingredient of MASK pops in.
  engine::Tween Appear(EnumMask mask);
  // The closing: the bubble shrinks while flying to MOVE_TO (the paper, in the bubble's space).
  engine::Tween Disappear(engine::Vector3 moveTo);

  // The picture width SetUp gives for TOPPING_COUNT toppings.
  float PictureWidth(int toppingCount) const;
  bool isOpen() const;

 private:
  void SetViewShown(bool shown);

  engine::Vector2 _bubbleStartAnchorPos{};
  engine::Tween sequence_;
};

}  // namespace Vorozedo
