// The shop's level and experience. After closing, the level panel slides in, the day's review
// cards pop one by one and move the experience bar by their stars; then the level check: a
// full bar levels the shop up and brings a gift (a topping, a customer or money, in turn),
// opened by a tap; then the panel slides out and the store opens.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

namespace engine {
class Image;
class RectTransform;
class RichText;
}  // namespace engine

namespace Vorozedo {

class LevelUpGift;
class PopReview;
class PopReviewsSpawner;
class XPBarFlame;

class LevelingManager : public engine::Component {
 public:
  static constexpr const char* CURRENT_LEVEL_KEY = "LcQOdEiRhb3Eshy0q9qy";
  static constexpr const char* CURRENT_XP_KEY = "JQsVAYekXC9qi1gGKJPN";
  static constexpr const char* LAST_REWARD_COUNT_KEY = "ATaiBYfxIzEqa0cVnP9L";
  static constexpr int kRewardKinds = 3;  // topping, customer, money

  // The designer's values (content/data/leveling.json).
  struct Settings {
    // Experience needed to leave level i; levels past the end use the last entry.
    std::vector<int> _levelsXPNeeded{20, 30, 40, 50, 60, 75, 90, 110};
    int _moneyRewardAmount = 100;
    int _xpPerReviewStar = 2;  // per star of a review of 3 stars or more
    int _xp2StarReview = -1;
    int _xp1StarReview = -3;
    float _appearDuration = 0.6f;
    engine::Ease _appearEase = engine::Ease::OutBack;
    float _didntLevelUpDelay = 1;
    float _scaleBarDuration = 0.5f;
    engine::Ease _scaleBarEase = engine::Ease::OutQuad;
    bool operator==(const Settings&) const = default;
  };
  Settings settings;

  // Scene parts, set by the builder.
  engine::Ref<PopReviewsSpawner> reviewsSpawner;
  engine::Ref<engine::RectTransform> _rectTransform;  // the panel
  float _outScreenY = 0, _inScreenY = 0;              // its heights off and on screen
  engine::Ref<engine::RichText> _levelText;
  engine::Ref<engine::Image> _xpProgressBarMask;
  engine::Ref<engine::Image> _xpBarShineImage;
  engine::Ref<engine::Image> _xpBarFlameImage;
  engine::Ref<XPBarFlame> _xpBarFlame;
  engine::Ref<LevelUpGift> _levelUpGift;

  // Reads the stored level, experience and gift rotation.
  void Awake() override;

  int GetXPToLevelUp(int level) const;
  // The experience a review of NUM_STARS brings (negative for a bad one).
  int XPFor(int numStars) const;
  // Slides the panel in, then has the day's reviews pop up onto it.
  void Open();
  // A review card that has flown into place: its experience moves the bar.
  void ReceiveReview(PopReview* review);
  // Called once every card of the day has popped: keeps the day's experience and levels up
  // when the bar is full.
  void CheckLevelUp();
  void XPBarAnimation(float startFillAmount, float finalFillAmount);
  // Fades the gift, slides the panel out and opens the store.
  void CloseAndGoToStore();

  int CurrentLevel() const { return _currentLevel; }
  int CurrentXP() const { return _currentXP; }
  int auxXP() const { return _auxXP; }
  int lastRewardCount() const { return _lastRewardCount; }
  bool opened() const { return opened_; }
  bool checked() const { return checked_; }

 private:
  void ShowLevel();
  void LevelUpReward();
  void UnlockIngredient();
  void UnlockCharacter();
  void GetMoneyReward();
  engine::Routine GoToStoreAfter(float seconds);

  int _currentLevel = 0;
  int _currentXP = 0;
  int _auxXP = 0;
  int _lastRewardCount = 0;
  bool opened_ = false;
  bool checked_ = false;
  bool closing_ = false;
  engine::Tween bar_;
};

}  // namespace Vorozedo
