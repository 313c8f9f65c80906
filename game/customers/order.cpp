/*
 * Drives the order paper: which ingredient pictures it shows, how wide it is, its slide in and
 * out, and the customer's face or waiting line. An order comes in through SetUpAndAccept, which
 * fills the grid and then starts Show; CompleteOrder starts Hide and clears the pictures once the
 * paper is away. _active marks an order being on the paper, while _shown follows the slide. Show
 * and Hide share move_, so a new slide replaces the one under way.
 */
#include "game/customers/order.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/tween/render_tweens.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "game/core/game_manager.h"
#include "game/customers/character_data.h"
#include "game/customers/character_manager.h"
#include "game/customers/order_manager.h"
#include "game/kitchen/cook_postures.h"

namespace Vorozedo {

namespace {

// Pool entries may be empty, and those are passed over.
void SetShown(const engine::Ref<OrderIngredient>& slot, bool shown) {
  if (slot) slot->gameObject()->SetActive(shown);
}

OrderManager* Manager() {
  GameManager* game = GameManager::Instance();
  return game ? game->orderManager.get() : nullptr;
}

}  // namespace

// Puts everything in the hidden state without a tween: no ingredients, both rectangles at their
// away positions, and a full waiting line. The line has to be of the Filled type, since
// SetWaitingOffset shortens it through the fill amount.
void Order::Awake() {
  ResetIngredients();
  if (_rectTransform) _rectTransform->SetAnchoredPosition({_rectTransform->anchoredPosition().x, settings.ocultPos});
  if (_paperRectTransform)
    _paperRectTransform->SetAnchoredPosition({_paperRectTransform->anchoredPosition().x, settings.hiddenPosPaper});
  if (_waitingLine) {
    _waitingLine->type = engine::Image::Type::Filled;
    _waitingLine->fillMethod = engine::FillMethod::Horizontal;
    _waitingLine->fillOrigin = engine::FillOrigin::Left;
  }
  SetWaitingOffset(0);
}

// The ingredient pictures come from the kitchen, which is wired after the interface is built.
void Order::Start() { SetPoolSprites(_orderIngredientPool); }

// A slot's index in the pool is its IngredientType. Hiding overwrites each picture; showing
// restores only the slots that still carry the hidden picture and leaves the rest alone. With an
// empty hidden sprite nothing is restored, as it could not be told from a slot without a picture.
void ShowIngredientPictures(const OrderIngredientPool& pool, const engine::Sprite& hidden, bool hide) {
  for (size_t i = 0; i < pool.size(); ++i) {
    OrderIngredient* slot = pool[i].get();
    engine::Image* image = slot ? slot->_ingredientImage.get() : nullptr;
    if (!image) continue;
    if (hide)
      image->sprite = hidden;
    else if (!hidden.empty() && image->sprite == hidden)
      slot->SetIngredientSprite(static_cast<IngredientType>(i));
  }
}

// An order already on the paper wins, and the new one is dropped here. The grid is filled first,
// so the paper has its contents and width before it slides out.
void Order::SetUpAndAccept(EnumMask mask, OrderLook look) {
  if (_active) return;
  SetUpIngredientGrid(mask, look);
  AcceptOrder();
}

void Order::SetUpIngredientGrid(EnumMask mask, OrderLook look) {
  // Bit i of the mask decides slot i, so pictures left from an earlier order are switched off as
  // well.
  for (int i = 0; i < kSlots; ++i) SetShown(_orderIngredientPool[static_cast<size_t>(i)], mask.Get(i));
  ShowIngredientPictures(_orderIngredientPool, _hiddenIngredientSprite, look.hiddenIngredients);
  if (_clientSprite) _clientSprite->color = OrderLook::Tint(_clientSprite->color, look.silhouette);
  // Must follow the switching above, because the width is worked out from the slots that are on.
  ResizeLayout();
}

void Order::AcceptOrder() {
  _active = true;
  Show();
  if (OrderManager* manager = Manager()) manager->ShowFade(settings.moveTime);
  if (GameManager* game = GameManager::Instance())
    if (game->cook) game->cook->AnimNota();
}

int Order::ShownSlots() const {
  // activeSelf looks at the slot's own switch, so the count is right even while the paper object
  // around it is still off.
  return static_cast<int>(std::count_if(_orderIngredientPool.begin(), _orderIngredientPool.end(),
                                        [](const auto& slot) { return slot && slot->gameObject()->activeSelf(); }));
}

void Order::ResizeLayout() {
  const int n = ShownSlots();
  const engine::RectTransform* first =
      _orderIngredientPool[0] ? engine::RectTransform::Of(_orderIngredientPool[0]->transform()) : nullptr;
  // The first slot's width stands for all of them, so the slots are taken to be equally wide.
  const float w = first ? first->sizeDelta().x : 0;
  // Gaps lie only between pictures, and max keeps an empty row from counting -1 gaps. Three
  // pictures 100 wide with spacing 5 and paddings of 10 give 300 + 10 + 20 = 330.
  const float row = w * static_cast<float>(n) + settings.spacing * static_cast<float>(std::max(0, n - 1)) +
                    settings.paddingLeft + settings.paddingRight;
  if (_ingredientsLayout) _ingredientsLayout->SetSizeDelta({row, _ingredientsLayout->sizeDelta().y});
  const float face = _clientSatisfactionRect ? _clientSatisfactionRect->sizeDelta().x : 0;
  if (_layoutRect) _layoutRect->SetSizeDelta({face + row, _layoutRect->sizeDelta().y});
  if (_paperRectTransform) _paperRectTransform->SetSizeDelta({face + row, _paperRectTransform->sizeDelta().y});
  // The shown pictures stand side by side in value order.
  float x = settings.paddingLeft;
  for (const auto& slot : _orderIngredientPool) {
    if (!slot || !slot->gameObject()->activeSelf()) continue;
    if (auto* rect = engine::RectTransform::Of(slot->transform())) {
      // x is the slot's left edge and the position set is its middle. With padding 10, width 100
      // and spacing 5, the first two middles are at 60 and 165.
      rect->SetAnchoredPosition({x + w / 2, rect->anchoredPosition().y});
      x += w + settings.spacing;
    }
  }
}

engine::Tween Order::Show() {
  // Stops a slide still under way, or two sequences would pull the same rectangles in different
  // directions.
  move_.Kill();
  engine::Ref<Order> self = this;
  engine::Tween sequence = engine::Tweens::Sequence().SetTarget(this);
  if (_rectTransform)
    sequence.Append(engine::DOAnchorPosY(_rectTransform.get(), settings.shownPos, settings.moveTime)
                        .SetEase(engine::Ease::InBack)
                        .OnStart([self] {
                          // ResetIngredients switched the paper object off, so it has to come back
                          // on as the slide begins.
                          if (self && self->_paperRectTransform)
                            self->_paperRectTransform->gameObject()->SetActive(true);
                        }));
  if (_paperRectTransform)
    sequence.Join(engine::DOAnchorPosY(_paperRectTransform.get(), settings.shownPosPaper, settings.moveTime)
                      .SetEase(engine::Ease::OutBack)
                      .OnStart([self] {
                        if (self) self->_shown = true;
                      }));
  if (_arrow) sequence.Join(engine::DOLocalRotate(_arrow.get(), {0, 0, 180}, settings.moveTime));
  sequence.AppendCallback([self] {
    if (self) self->OnShow.Raise(self.get());
  });
  move_ = sequence;
  return sequence;
}

void Order::CompleteOrder() {
  // Nothing to close: no order on the paper and the paper away.
  if (!_active && !_shown && !move_.IsActive()) return;
  // Both flags drop at once rather than at the end of the slide, so a new order can be accepted
  // while the paper is still leaving.
  _active = false;
  _shown = false;
  engine::Ref<Order> self = this;
  // The pictures are cleared only after the slide, so the paper does not go blank in view.
  Hide().OnComplete([self] {
    if (self) self->ResetIngredients();
  });
  if (OrderManager* manager = Manager()) manager->HideFade(settings.moveTime);
}

// The reverse of Show. OnHide is raised as the slide starts, whereas OnShow comes at the end of
// its slide.
engine::Tween Order::Hide() {
  move_.Kill();
  engine::Ref<Order> self = this;
  engine::Tween sequence = engine::Tweens::Sequence().SetTarget(this).OnStart([self] {
    if (self) self->OnHide.Raise(self.get());
  });
  if (_paperRectTransform)
    sequence.Append(engine::DOAnchorPosY(_paperRectTransform.get(), settings.hiddenPosPaper, settings.moveTime)
                        .SetEase(engine::Ease::InBack)
                        .OnStart([self] {
                          if (self) self->_shown = false;
                        }));
  if (_rectTransform)
    sequence.Join(
        engine::DOAnchorPosY(_rectTransform.get(), settings.ocultPos, settings.moveTime).SetEase(engine::Ease::InBack));
  if (_arrow) sequence.Join(engine::DOLocalRotate(_arrow.get(), {0, 0, 0}, settings.moveTime));
  move_ = sequence;
  return sequence;
}

void Order::ResetIngredients() {
  if (_paperRectTransform) _paperRectTransform->gameObject()->SetActive(false);
  for (const auto& slot : _orderIngredientPool) SetShown(slot, false);
}

void Order::UpdateSatisfaction(const CharacterData& character, float satisfaction, float leaveValue) {
  // A leaveValue of exactly -1 selects the face; any other value moves the waiting line and leaves
  // the face as it is.
  if (leaveValue != -1) {
    ShowPatience(satisfaction, leaveValue);
    return;
  }
  const CharacterManager* characters = CharacterManager::Instance();
  if (!characters || !_clientSprite) return;
  // Both limits are strict: if they were 70 and 40, a satisfaction of 70 would give the neutral
  // face and 40 the angry one.
  const engine::Sprite& face = satisfaction > characters->PercentageToBeHappy()     ? character.OrderHappySprite()
                               : satisfaction > characters->PercentageToBeNeutral() ? character.OrderNeutralSprite()
                                                                                    : character.OrderAngrySprite();
  // The sprite is set only when the face really changes, as this may be called again with the same
  // result.
  if (!(_clientSprite->sprite == face)) _clientSprite->sprite = face;
}

void Order::ShowPatience(float satisfaction, float leaveValue) {
  const float span = 100 - leaveValue;
  const float left = span > 0 ? std::clamp((satisfaction - leaveValue) / span, 0.0f, 1.0f) : 0.0f;
  const float target = -(1 - left) * WaitingLineWidth();
  // The new tween starts from the offset reached so far, so frequent updates move the line on
  // without a jump.
  waitingTween_.Kill();
  engine::Ref<Order> self = this;
  waitingTween_ = engine::Tweens::To([self] { return self ? self->waitingLineOffset_ : 0.0f; },
                                     [self](float x) {
                                       if (self) self->SetWaitingOffset(x);
                                     },
                                     target, settings.waitingLineTime)
                      .SetEase(engine::Ease::Linear)
                      .SetTarget(this);
}

float Order::WaitingLineWidth() const {
  const engine::RectTransform* rect = _waitingLine ? _waitingLine->rectTransform() : nullptr;
  return rect ? rect->rect().width : 0;
}

// The line is drawn as if its track clipped it: what has slid out on the left is not drawn.
void Order::SetWaitingOffset(float x) {
  waitingLineOffset_ = x;
  const float width = WaitingLineWidth();
  // Offset 0 is a full line and minus its width an empty one: -100 on a width of 200 fills 0.5.
  // Without a width the line counts as full, which also avoids the division.
  if (_waitingLine) _waitingLine->SetFillAmount(width > 0 ? std::clamp(1 + x / width, 0.0f, 1.0f) : 1.0f);
}

// The paper's middle where Show leaves it, wherever it is now: the bubble flies there before
// the paper comes out.
engine::Vector3 Order::PaperPosition() const {
  if (!_rectTransform || !_paperRectTransform) return transform()->position();
  const engine::Rect r = _paperRectTransform->rect();
  // The rectangle is measured from the paper's pivot, so its middle is zero only when the pivot is
  // in the centre.
  const engine::Vector3 middle{r.x + r.width / 2, r.y + r.height / 2, 0};
  const engine::Vector3 inHolder =
      _paperRectTransform->localPosition() +
      engine::Vector3{0, settings.shownPosPaper - _paperRectTransform->anchoredPosition().y, 0} + middle;
  // The holder is corrected as the paper was above: the distance still to travel is added to its
  // present position. If shownPos is 0 and it now stands at -300, 300 is added.
  const engine::Vector3 inParent = _rectTransform->localPosition() +
                                   engine::Vector3{0, settings.shownPos - _rectTransform->anchoredPosition().y, 0} +
                                   inHolder;
  // The sum is in the space of the holder's parent, which turns it into a world position; without
  // a parent it already is one.
  const engine::Transform* parent = _rectTransform->parent();
  return parent ? parent->TransformPoint(inParent) : inParent;
}

}  // namespace Vorozedo
