#include "game/economy/leveling_manager.h"

#include <algorithm>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/prefs/checked_prefs.h"
#include "engine/prefs/player_prefs.h"
#include "engine/tween/render_tweens.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rich_text.h"
#include "game/core/game_manager.h"
#include "game/core/progress_manager.h"
#include "game/customers/character_manager.h"
#include "game/customers/pop_review.h"
#include "game/customers/pop_reviews_spawner.h"
#include "game/economy/level_up_gift.h"
#include "game/economy/store_manager.h"
#include "game/economy/xp_bar_flame.h"
#include "game/pizza/ingredient_manager.h"
#include "shell/audio_manager.h"

namespace Vorozedo {

namespace {

bool LockedCharacters() {
  CharacterManager* cast = CharacterManager::Instance();
  return cast && cast->IsThereLockedCharacters();
}

bool LockedIngredients() {
  ProgressManager* progress = ProgressManager::Instance();
  return progress && progress->IsThereLockedIngredients();
}

}  // namespace

void LevelingManager::Awake() {
  _currentLevel = engine::ReadStoredCount(CURRENT_LEVEL_KEY);
  _currentXP = _auxXP = engine::ReadStoredCount(CURRENT_XP_KEY);
  _lastRewardCount = engine::ReadStoredCount(LAST_REWARD_COUNT_KEY);
  if (_lastRewardCount >= kRewardKinds) {
    engine::Log::Warning(std::string("Stored value '") + LAST_REWARD_COUNT_KEY + "' is " +
                         std::to_string(_lastRewardCount) + ", beyond the gifts' rotation; read as 0");
    _lastRewardCount = 0;
  }
  ShowLevel();
  if (_xpProgressBarMask)
    _xpProgressBarMask->SetFillAmount(static_cast<float>(_currentXP) /
                                      static_cast<float>(GetXPToLevelUp(_currentLevel)));
}

int LevelingManager::GetXPToLevelUp(int level) const {
  const std::vector<int>& needed = settings._levelsXPNeeded;
  if (needed.empty()) return 1;
  return needed[static_cast<size_t>(std::clamp(level, 0, static_cast<int>(needed.size()) - 1))];
}

int LevelingManager::XPFor(int numStars) const {
  if (numStars >= 3) return numStars * settings._xpPerReviewStar;
  return numStars == 2 ? settings._xp2StarReview : settings._xp1StarReview;
}

void LevelingManager::ShowLevel() {
  if (_levelText) _levelText->SetText(std::to_string(_currentLevel + 1));
}

void LevelingManager::Open() {
  opened_ = true;
  checked_ = closing_ = false;
  engine::RectTransform* panel = _rectTransform.get();
  auto startReviews = [this] {
    if (reviewsSpawner) reviewsSpawner->StartSpawning(_inScreenY);
  };
  if (!panel) {
    startReviews();
    return;
  }
  panel->gameObject()->SetActive(true);
  panel->SetAnchoredPosition({panel->anchoredPosition().x, _outScreenY});
  engine::DOAnchorPosY(panel, _inScreenY, settings._appearDuration)
      .SetEase(settings._appearEase)
      .SetTarget(this)
      .OnComplete(startReviews);
}

void LevelingManager::ReceiveReview(PopReview* review) {
  if (!review) return;
  const int xp = XPFor(review->NumStars());
  const int old = _auxXP;
  _auxXP += xp;
  const auto need = static_cast<float>(GetXPToLevelUp(_currentLevel));
  XPBarAnimation(static_cast<float>(old) / need, std::min(static_cast<float>(old + xp) / need, 1.0f));
}

void LevelingManager::XPBarAnimation(float startFillAmount, float finalFillAmount) {
  const bool grows = finalFillAmount > startFillAmount;
  AudioManager::Play(grows ? "XPUp" : "XPDown");
  engine::Image* bar = _xpProgressBarMask.get();
  if (!bar) return;
  bar_.Kill(true);
  bar->SetFillAmount(startFillAmount);
  const float glow = settings._scaleBarDuration / 5;
  auto fadeGlow = [this, glow](float alpha) {
    for (engine::Image* image : {_xpBarShineImage.get(), _xpBarFlameImage.get()})
      if (image) engine::DOFade(image, alpha, glow).SetTarget(this);
  };
  if (grows) {
    fadeGlow(1);
    if (_xpBarFlame) _xpBarFlame->StartUpdatingPosition();
  }
  bar_ = engine::DOFillAmount(bar, finalFillAmount, settings._scaleBarDuration)
             .SetEase(settings._scaleBarEase)
             .SetTarget(this)
             .OnComplete([this, grows, fadeGlow] {
               if (!grows) return;
               fadeGlow(0);
               if (_xpBarFlame) _xpBarFlame->StopUpdatingPosition();
             });
}

void LevelingManager::CheckLevelUp() {
  checked_ = true;
  _auxXP = std::max(_auxXP, 0);
  _currentXP = _auxXP;
  if (_currentXP < GetXPToLevelUp(_currentLevel)) {
    StartRoutine(GoToStoreAfter(settings._didntLevelUpDelay));
  } else {
    LevelUpReward();
    ++_currentLevel;
    ShowLevel();
    // The points beyond the need are not carried into the new level.
    _currentXP = _auxXP = 0;
    engine::PlayerPrefs::SetInt(CURRENT_LEVEL_KEY, _currentLevel);
  }
  engine::PlayerPrefs::SetInt(CURRENT_XP_KEY, _currentXP);
  if (ProgressManager* progress = ProgressManager::Instance()) progress->SaveNow();
}

engine::Routine LevelingManager::GoToStoreAfter(float seconds) {
  co_await engine::WaitSeconds(seconds);
  CloseAndGoToStore();
}

void LevelingManager::LevelUpReward() {
  switch (_lastRewardCount) {
    case 0:
      if (LockedIngredients())
        UnlockIngredient();
      else if (LockedCharacters())
        UnlockCharacter();
      else
        GetMoneyReward();
      break;
    case 1:
      if (LockedCharacters())
        UnlockCharacter();
      else if (LockedIngredients())
        UnlockIngredient();
      else
        GetMoneyReward();
      break;
    default: GetMoneyReward(); break;
  }
  _lastRewardCount = (_lastRewardCount + 1) % kRewardKinds;
  engine::PlayerPrefs::SetInt(LAST_REWARD_COUNT_KEY, _lastRewardCount);
}

void LevelingManager::UnlockIngredient() {
  ProgressManager* progress = ProgressManager::Instance();
  const int unlocked = progress ? progress->UnlockNextIngredient() : -1;
  if (unlocked < 0) {
    GetMoneyReward();
    return;
  }
  if (!_levelUpGift) return;
  GameManager* game = GameManager::Instance();
  IngredientManager* ingredients = game ? game->ingredientManager.get() : nullptr;
  _levelUpGift->RewardIngredient(
      ingredients ? ingredients->GetIngredientData(static_cast<IngredientType>(unlocked)).giftRewardSprite
                  : engine::Sprite{});
}

void LevelingManager::UnlockCharacter() {
  CharacterManager* cast = CharacterManager::Instance();
  CharacterData* character = cast ? cast->UnlockNextCharacter() : nullptr;
  if (!character) {
    GetMoneyReward();
    return;
  }
  if (_levelUpGift) _levelUpGift->RewardCharacter(character->HappySprite());
}

void LevelingManager::GetMoneyReward() {
  if (ProgressManager* progress = ProgressManager::Instance())
    progress->AddCurrency(static_cast<float>(settings._moneyRewardAmount), CurrencyType::MONEY);
  if (_levelUpGift) _levelUpGift->RewardMoney(settings._moneyRewardAmount);
}

void LevelingManager::CloseAndGoToStore() {
  if (closing_) return;
  closing_ = true;
  if (_levelUpGift) _levelUpGift->FadeOut();
  auto toStore = [this] {
    if (GameManager* game = GameManager::Instance())
      if (game->storeManager) game->storeManager->JumpIn();
    if (_rectTransform) _rectTransform->gameObject()->SetActive(false);
    if (_levelUpGift) _levelUpGift->gameObject()->SetActive(false);
  };
  if (!_rectTransform) {
    toStore();
    return;
  }
  engine::DOAnchorPosY(_rectTransform.get(), _outScreenY, settings._appearDuration)
      .SetEase(engine::Ease::InBack)
      .SetTarget(this)
      .OnComplete(toStore);
}

}  // namespace Vorozedo
