/*
 * Lays out the pictures of an order in the speech bubble and builds the tweens that open and close
 * it. SetUp resets the bubble, dresses the head and leaves each ordered slot active but at zero
 * scale; Appear then grows the slots of the mask it is given, so both calls need the same mask.
 * Disappear runs the moves backwards while flying the bubble away, and its last callback hides the
 * view. Both tweens are returned to the caller and share sequence_, which holds the one built
 * last.
 */
#include "game/customers/order_bubble.h"

#include <algorithm>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/tween/render_tweens.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "game/customers/character_data.h"
#include "shell/audio_manager.h"

namespace Vorozedo {

namespace {

void SetHeadY(engine::Image* head, float y) {
  if (auto* rect = head ? head->rectTransform() : nullptr) rect->SetAnchoredPosition({rect->anchoredPosition().x, y});
}

}  // namespace

void OrderBubble::Awake() {
  // Read before ResetBubble, which writes this position back to the transform. Disappear carries
  // the bubble off to the paper, so each later reset needs the starting place.
  if (_bubbleTransform) _bubbleStartAnchorPos = _bubbleTransform->anchoredPosition();
  ResetBubble();
  // Hidden at its open size until it first opens, so that its picture is made ready at that size.
  if (_bubbleTransform) _bubbleTransform->SetLocalScale(engine::Vector3::one() * settings.bubbleFinalScale);
}

// The ingredient pictures come from the kitchen, which is wired after the interface is built.
void OrderBubble::Start() { SetPoolSprites(_orderIngredientPool); }

void OrderBubble::ResetBubble() {
  // Killed first, so that the held sequence can't go on writing over the values set below.
  sequence_.Kill();
  if (_ingredientsRow) _ingredientsRow->SetLocalScale(engine::Vector3::one());
  if (_bgShadow) _bgShadow->color.a = 0;
  if (_bubbleTransform) {
    _bubbleTransform->SetAnchoredPosition(_bubbleStartAnchorPos);
    _bubbleTransform->SetLocalScale(engine::Vector3::zero());
  }
  if (_client) {
    SetHeadY(_client.get(), settings.initClientY);
    _client->SetEnabled(false);
  }
  for (const auto& slot : _orderIngredientPool)
    if (slot) slot->gameObject()->SetActive(false);
  SetViewShown(false);
}

// The comparison is strict: with the default threshold of 5, five toppings get 115 and six get
// 100.
float OrderBubble::PictureWidth(int toppingCount) const {
  return toppingCount > settings.changeSizeThreshold ? settings.smallerSize : settings.defaultSize;
}

// The count chooses only the picture width; which slots show, and how many stand in the row, comes
// from the mask. Sauce and cheese therefore take places in the row even where the count leaves
// them out.
void OrderBubble::SetUp(EnumMask ingredientMask, int ingredientCount, const CharacterData& character, OrderLook look) {
  ResetBubble();
  if (_client) {
    _client->sprite = character.TalkSprite();
    _client->color = OrderLook::Tint(_client->color, look.silhouette);
  }
  ShowIngredientPictures(_orderIngredientPool, _hiddenIngredientSprite, look.hiddenIngredients);
  const float w = PictureWidth(ingredientCount);
  std::vector<engine::RectTransform*> shown;
  for (int i = 0; i < kSlots; ++i) {
    OrderIngredient* slot = _orderIngredientPool[static_cast<size_t>(i)].get();
    if (!slot || !ingredientMask.Get(i)) continue;
    slot->transform()->SetLocalScale(engine::Vector3::zero());
    if (auto* rect = engine::RectTransform::Of(slot->transform())) {
      rect->SetSizeDelta({w, rect->sizeDelta().y});
      shown.push_back(rect);
    }
    slot->gameObject()->SetActive(true);
  }
  // The pictures stand side by side round the row's middle, in value order.
  const float n = static_cast<float>(shown.size());
  // The gaps are one fewer than the pictures. Three at width 115 with gap 6 make 345 + 12 = 357,
  // so x starts at -178.5 + 57.5 = -121 and the centres fall at -121, 0 and 121. An empty row
  // counts as 0, not as minus one gap.
  const float content = n > 0 ? w * n + settings.spacing * (n - 1) : 0;
  float x = -content / 2 + w / 2;
  for (engine::RectTransform* rect : shown) {
    rect->SetAnchoredPosition({x, rect->anchoredPosition().y});
    x += w + settings.spacing;
  }
  if (_ingredientsRow && content > 0) {
    // Capped at 1, so a short row is never enlarged. Eight pictures of 100 with gap 6 take 842; a
    // row 421 wide would be scaled by 0.5.
    const float fit = std::min(1.0f, _ingredientsRow->sizeDelta().x / content);
    _ingredientsRow->SetLocalScale({fit, fit, 1});
  }
}

engine::Tween OrderBubble::Appear(EnumMask mask) {
  sequence_.Kill();
  // The callbacks run later, so they hold a Ref and test it before use.
  engine::Ref<OrderBubble> self = this;
  engine::Tween sequence = engine::Tweens::Sequence().SetTarget(this).OnStart([self] {
    if (self) self->SetViewShown(true);
  });
  if (_bubbleTransform)
    sequence.Append(engine::DOScale(_bubbleTransform.get(), settings.bubbleFinalScale, settings.bubbleScaleUpDuration)
                        .SetEase(settings.bubbleScaleUpEase));
  else
    sequence.AppendInterval(settings.bubbleScaleUpDuration);
  if (auto* head = _client ? _client->rectTransform() : nullptr)
    sequence.Join(engine::DOAnchorPosY(head, settings.finalClientY, settings.moveClientDuration)
                      .SetEase(settings.moveClientEase)
                      .OnStart([self] {
                        // ResetBubble left the head disabled; it is switched on only as its slide
                        // begins.
                        if (self && self->_client) self->_client->SetEnabled(true);
                      }));
  if (_bgShadow) sequence.Join(engine::DOFade(_bgShadow.get(), 1, settings.moveClientDuration));
  sequence.AppendInterval(settings.delayToStartIngredients);
  // Sequences start with the bubble's own step, so every ingredient pops in after it.
  for (int i = 0; i < kSlots; ++i) {
    OrderIngredient* slot = _orderIngredientPool[static_cast<size_t>(i)].get();
    // Slots outside the mask add nothing to the sequence, neither sound nor pause.
    if (!slot || !mask.Get(i)) continue;
    sequence.AppendCallback([] { AudioManager::Play("ingredient"); });
    sequence.Append(engine::DOScale(slot->transform(), 1.0f, settings.ingredientScaleUpDuration)
                        .SetEase(settings.ingredientScaleUpEase));
    // Added after the last ingredient too, so the opening ends on a pause. By the defaults each
    // ingredient takes 0.2 + 0.25 = 0.45 seconds, three of them 1.35.
    sequence.AppendInterval(settings.delayBetweenIngredients);
  }
  sequence_ = sequence;
  return sequence;
}

// Not stopping the opening: a customer builds the closing at once and plays it after the opening.
engine::Tween OrderBubble::Disappear(engine::Vector3 moveTo) {
  engine::Ref<OrderBubble> self = this;
  engine::Tween sequence = engine::Tweens::Sequence().SetTarget(this);
  if (_bubbleTransform) {
    sequence.Append(engine::DOScale(_bubbleTransform.get(), 0.0f, settings.bubbleScaleDownDuration)
                        .SetEase(settings.bubbleScaleDownEase));
    // Shares the shrink's duration and ease, so the bubble arrives just as its scale reaches zero.
    sequence.Join(engine::DOMove(_bubbleTransform.get(), moveTo, settings.bubbleScaleDownDuration)
                      .SetEase(settings.bubbleScaleDownEase));
  } else {
    sequence.AppendInterval(settings.bubbleScaleDownDuration);
  }
  if (auto* head = _client ? _client->rectTransform() : nullptr)
    sequence.Join(engine::DOAnchorPosY(head, settings.initClientY, settings.moveClientDuration).OnComplete([self] {
      if (self && self->_client) self->_client->SetEnabled(false);
    }));
  if (_bgShadow) sequence.Join(engine::DOFade(_bgShadow.get(), 0, settings.moveClientDuration));
  sequence.AppendCallback([self] {
    if (self) self->SetViewShown(false);
  });
  sequence_ = sequence;
  return sequence;
}

// Follows the view, not the tweens: true from the start of the opening until the closing's last
// callback, and false when there is no view.
bool OrderBubble::isOpen() const { return _view && _view->activeSelf(); }

void OrderBubble::SetViewShown(bool shown) {
  if (_view) _view->SetActive(shown);
}

}  // namespace Vorozedo
