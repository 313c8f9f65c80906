/*
 * Presents one reward and plays it in two stages. The three Reward methods differ only in what
 * they pass to ShowReward, which fills the card and starts the arrival through DoAnimation. The
 * end of the arrival sets _readyToBeOpened, the only state in which TryOpen acts; the opening it
 * plays then ends by telling the leveling manager to move on. Scene parts are checked before use,
 * so a missing one merely drops its share of the animation.
 */
#include "game/economy/level_up_gift.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/tween/render_tweens.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rich_text.h"
#include "game/economy/leveling_manager.h"
#include "shell/audio_manager.h"
#include "shell/localization_manager.h"

namespace Vorozedo {

namespace {

// The opening's parts, as shares of the animation: the lid's flight and the card's growth.
constexpr float kLidShare = 0.25f, kCardShare = 0.3f;
constexpr float kLidRise = 260;

}  // namespace

void LevelUpGift::RewardIngredient(const engine::Sprite& ingredientSprite) {
  ShowReward(ingredientSprite, engine::Color::white(), true, nullptr, LocalizationManager::Translate("newIngredient"));
}

// The main picture is the tinted polaroid, and the customer goes into a separate image shown with
// it.
void LevelUpGift::RewardCharacter(const engine::Sprite& characterSprite) {
  ShowReward(_polaroidSprite, settings._polaroidRewardTint, true, &characterSprite,
             LocalizationManager::Translate("newClient"));
}

// An amount of 50 reads "+50$", with the polaroid frame hidden.
void LevelUpGift::RewardMoney(int amount) {
  ShowReward(_moneySprite, engine::Color::white(), false, nullptr, "+" + std::to_string(amount) + "$");
}

void LevelUpGift::ShowReward(const engine::Sprite& picture, engine::Color tint, bool polaroid,
                             const engine::Sprite* character, const std::string& text) {
  if (_rewardImage) {
    _rewardImage->sprite = picture;
    _rewardImage->color = tint;
  }
  if (_polaroidFrame) _polaroidFrame->SetActive(polaroid);
  // The image is switched on or off for each reward, so a customer from an earlier one cannot
  // linger on a topping or money card.
  if (_characterImage) {
    _characterImage->gameObject()->SetActive(character != nullptr);
    if (character) _characterImage->sprite = *character;
  }
  if (_rewardText) _rewardText->SetText(text);
  DoAnimation();
}

void LevelUpGift::DoAnimation() {
  gameObject()->SetActive(true);
  _readyToBeOpened = false;
  opening_ = false;
  // Zero scale hides the card until TryOpen grows it to 1.
  if (_rewardCard) _rewardCard->SetLocalScale(engine::Vector3{0, 0, 1});
  if (_box) _box->gameObject()->SetActive(true);
  engine::Tween seq = engine::Tweens::Sequence().SetTarget(this);
  if (_xpBarCircleBackground) {
    _xpBarCircleBackground->color.a = 0;
    seq.Join(engine::DOFade(_xpBarCircleBackground.get(), 1, settings._fadeInDuration));
  }
  if (_canvasGroup) {
    _canvasGroup->alpha = 0;
    seq.Join(engine::DOFade(_canvasGroup.get(), 1, settings._fadeInDuration));
  }
  if (engine::RectTransform* gift = _giftParent.get()) {
    gift->SetAnchoredPosition(_startPosition);
    gift->SetLocalScale(engine::Vector3{_startScale, _startScale, 1});
    // Appending puts the glide after the fades, and the scaling joins it. With the default timings
    // the fades take 0.35 s and the glide 0.6 s, so the gift accepts a tap after 0.95 s.
    seq.Append(engine::DOAnchorPos(gift, _centerPosition, settings._toCenterDuration).SetEase(settings._toCenterEase));
    seq.Join(engine::DOScale(gift, settings._centerScale, settings._toCenterDuration).SetEase(settings._toCenterEase));
  }
  seq.AppendCallback([this] { _readyToBeOpened = true; });
}

void LevelUpGift::TryOpen() {
  if (!_readyToBeOpened) return;
  // Cleared at once, so a second tap cannot start another opening over this one.
  _readyToBeOpened = false;
  opening_ = true;
  AudioManager::Play("winScreen");
  // With the default 2.2 s, lid is 0.55 s and card 0.66 s. The box shrinks from 0.275 to 0.825 s
  // and the card grows from 0.55 to 1.21 s, which leaves about a second to look at the reward
  // before the closing callback.
  const float lid = settings._animationDuration * kLidShare, card = settings._animationDuration * kCardShare;
  engine::Tween seq = engine::Tweens::Sequence().SetTarget(this);
  if (_lid) {
    seq.Join(
        engine::DOAnchorPosY(_lid.get(), _lid->anchoredPosition().y + kLidRise, lid).SetEase(engine::Ease::OutQuad));
    seq.Join(engine::DOLocalRotate(_lid.get(), {0, 0, 25}, lid));
  }
  if (_box) seq.Insert(lid * 0.5f, engine::DOScale(_box.get(), 0, lid).SetEase(engine::Ease::InBack));
  if (_rewardCard) seq.Insert(lid, engine::DOScale(_rewardCard.get(), 1, card).SetEase(engine::Ease::OutBack));
  seq.InsertCallback(settings._animationDuration, [this] {
    if (_levelingManager) _levelingManager->CloseAndGoToStore();
  });
}

// Only the alphas change; the object itself stays active.
void LevelUpGift::FadeOut() {
  if (_canvasGroup) engine::DOFade(_canvasGroup.get(), 0, settings._fadeInDuration).SetTarget(this);
  if (_xpBarCircleBackground) engine::DOFade(_xpBarCircleBackground.get(), 0, settings._fadeInDuration).SetTarget(this);
}

}  // namespace Vorozedo
