// The order paper: a strip that slides down from the screen's top edge once an order is
// accepted and stays while the pizza is made, showing the ingredients, the customer's face
// and its patience.
#pragma once

#include <array>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/core/game_types.h"
#include "game/customers/order_ingredient.h"

namespace Vorozedo {

class CharacterData;

// How an order is shown: a scripted customer may hide its ingredients behind "?" pictures and
// itself behind a silhouette. The pizza is judged against the real order all the same.
struct OrderLook {
  static constexpr engine::Color kSilhouette{0.12f, 0.1f, 0.16f, 1};
  // CURRENT's alpha with the silhouette's colour, or with white.
  static engine::Color Tint(engine::Color current, bool silhouette) {
    engine::Color c = silhouette ? kSilhouette : engine::Color::white();
    c.a = current.a;
    return c;
  }
  bool hiddenIngredients = false;
  bool silhouette = false;
};

// Gives every slot of POOL the HIDDEN picture, or back its own ingredient's picture.
void ShowIngredientPictures(const OrderIngredientPool& pool, const engine::Sprite& hidden, bool hide);

class Order : public engine::Component {
 public:
  static constexpr int kSlots = static_cast<int>(IngredientType::Count);

  // The designer's values (content/data/orders.json); lengths in canvas units.
  struct Settings {
    // Seconds of every paper move and of the shade's fade.
    float moveTime = 0.5f;
    // The holder's height, hidden and shown.
    float ocultPos = 400;
    float shownPos = 0;
    // The paper's height in its holder, hidden and shown.
    float hiddenPosPaper = 40;
    float shownPosPaper = 0;
    // The ingredient row: gap between pictures and the padding at each end.
    float spacing = 8;
    float paddingLeft = 14;
    float paddingRight = 76;
    // Seconds the waiting line takes to show a new patience.
    float waitingLineTime = 1;
    bool operator==(const Settings&) const = default;
  };
  Settings settings;

  // Raised when the paper has finished sliding in, and when it starts sliding out.
  engine::Event<Order*> OnShow;
  engine::Event<Order*> OnHide;

  // The holder, the paper in it and the tab arrow.
  engine::Ref<engine::RectTransform> _rectTransform;
  engine::Ref<engine::RectTransform> _paperRectTransform;
  engine::Ref<engine::RectTransform> _arrow;
  // The content row: the face-and-patience block, then the ingredient row.
  engine::Ref<engine::RectTransform> _layoutRect;
  engine::Ref<engine::RectTransform> _clientSatisfactionRect;
  engine::Ref<engine::RectTransform> _ingredientsLayout;
  OrderIngredientPool _orderIngredientPool;
  engine::Ref<engine::Image> _clientSprite;
  // The patience bar; moved left as patience runs out.
  engine::Ref<engine::Image> _waitingLine;
  // The "?" in place of each ingredient of an order that hides them.
  engine::Sprite _hiddenIngredientSprite;

  void Awake() override;
  void Start() override;

  // An order is on the paper.
  bool IsActive() const { return _active; }
  // The paper is out.
  bool isShown() const { return _shown; }
  // Puts MASK on the paper and shows it; ignored while an order is on it.
  void SetUpAndAccept(EnumMask mask, OrderLook look = {});
  void SetUpIngredientGrid(EnumMask mask, OrderLook look = {});
  void AcceptOrder();
  // The paper's width follows the pictures shown.
  void ResizeLayout();
  engine::Tween Show();
  // Closes whatever order is on the paper.
  void CompleteOrder();
  engine::Tween Hide();
  void ResetIngredients();
  // With a LEAVE_VALUE (a waiting customer): the waiting line shows how much patience is left
  // above it. Without (the customer served): the face follows the satisfaction.
  void UpdateSatisfaction(const CharacterData& character, float satisfaction, float leaveValue = -1);
  // Where the order bubble flies to: the middle of the paper as shown, in world space.
  engine::Vector3 PaperPosition() const;
  // The waiting line's horizontal offset: 0 at full patience, minus its width at none.
  float waitingLineOffset() const { return waitingLineOffset_; }

 private:
  int ShownSlots() const;
  void ShowPatience(float satisfaction, float leaveValue);
  float WaitingLineWidth() const;
  void SetWaitingOffset(float x);

  bool _active = false;
  float waitingLineOffset_ = 0;
  bool _shown = false;
  engine::Tween move_;
  engine::Tween waitingTween_;
};

}  // namespace Vorozedo
