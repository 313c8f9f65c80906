// The end-of-day summary panel. Once the last customer has gone it closes the day in the
// progress store (the day advanced and its net paid together, and saved), then slides in with
// the day number, takings, expenses, the advertising customer's ad bonus (on a day that had
// one) and net, and offers a bonus for watching a rewarded ad.
// Closing it lets the shop door close. Each step happens once, however often it is asked.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rich_text.h"

namespace Vorozedo {

class DoorClosing;

class DayGlosary : public engine::Component {
 public:
  struct Settings {
    // The rewarded ad's bonus: the first sum until daysReward2 days are played, the second
    // until daysReward3, the third from then on.
    float rewardMoney1 = 40, rewardMoney2 = 80, rewardMoney3 = 120;
    int daysReward2 = 3, daysReward3 = 6;
    float timeToLeaveWithRewarded = 3;  // seconds the summary stays after the bonus
    // The appearance: the panel's slide (to its local height inScreenPosition), then each
    // figure, the money frame and the buttons growing from nothing, in seconds.
    float inScreenPosition = 0;
    float inScreenDuration = 0.5f;
    engine::Ease inScreenEase = engine::Ease::OutBack;
    float elementScaleUpDelay = 0.1f;
    float elementScaleUpDuration = 0.3f;
    engine::Ease elementScaleUpEase = engine::Ease::OutBack;
    float delayBetweenElements = 0.15f;
    float moneyFrameAppearDelay = 0.15f;
    float buttonAppearDelay = 0.2f;
    bool operator==(const Settings&) const = default;
  };
  Settings settings;

  // Scene parts, set by the builder.
  engine::Ref<engine::GameObject> _content;  // everything the summary shows
  engine::Ref<engine::CanvasGroup> _group;
  engine::Ref<engine::RectTransform> _panel;
  engine::Ref<engine::Image> _bg;
  engine::Ref<engine::GameObject> _spriteBlock;
  engine::Ref<engine::Transform> _moneyFrame;
  engine::Ref<engine::Transform> _claimButtons;
  engine::Ref<engine::RichText> _dayText, _profitText, _expensesText, _totalMoneyText, _rewardText;
  // The ad bonus line (its caption and figure), shown only on a day with an ad bonus.
  engine::Ref<engine::GameObject> _adBonusLine;
  engine::Ref<engine::RichText> _adBonusText;
  engine::Ref<engine::Button> _rewardedButton, _continueButton;
  engine::Ref<DoorClosing> _doorClosing;

  void Awake() override;

  // The summary's routine, started by the game controller's Close.
  engine::Routine SetValues(float payments, float tips, float moneySpent, int pizzas);
  void RewardedAd();
  // The rewarded ad for the bonus was watched.
  void Reward();
  void ClaimButtonClick();
  void DisappearAnimation();

  bool shown() const { return shown_; }
  // The day is closed in the store and its figures are on the panel.
  bool figuresIn() const { return figuresIn_; }
  float earnings() const { return _earnings; }
  float currentRewardMoney() const { return _currentRewardMoney; }
  // The figures handed to SetValues.
  float payments() const { return payments_; }
  float tips() const { return tips_; }
  float moneySpent() const { return moneySpent_; }
  float adBonus() const { return adBonus_; }
  int pizzas() const { return pizzas_; }

  // The texts for the figures: two decimals, and the net with its sign.
  static std::string Money(float value);
  static std::string Net(float earnings);

 private:
  void CloseDayInStore();
  void FillTexts();
  void AppearAnimation();

  float _earnings = 0;
  float _currentRewardMoney = 0;
  float _outScreenPosition = 0;
  engine::Vector2 continueHome_{};  // the continue button's place beside the rewarded one
  float payments_ = 0, tips_ = 0, moneySpent_ = 0;
  float adBonus_ = 0;  // the advertising customer's doubling, taken from the controller at closing
  int pizzas_ = 0;
  bool shown_ = false, figuresIn_ = false, rewarded_ = false, closed_ = false;
  engine::Tween appear_;
};

}  // namespace Vorozedo
