/*
 * Runs the end of the day as one path: SetValues waits for the customers, closes the day in the
 * store, fills the texts and starts the appearance; the player then leaves through
 * DisappearAnimation, directly or by way of Reward. Four flags guard the path, since its steps can
 * be asked for from buttons, the ad and a timer. The store is written before anything is shown, so
 * the panel reports money already paid. The ad's bonus is a separate, later payment.
 */
#include "game/day/day_glosary.h"

#include <cstdio>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/tween/render_tweens.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "game/core/ads_central.h"
#include "game/core/game_manager.h"
#include "game/core/progress_manager.h"
#include "game/customers/character_manager.h"
#include "game/customers/client_manager.h"
#include "game/economy/player_visuals.h"
#include "game/economy/skin_manager.h"
#include "game/kitchen/cook_postures.h"
#include "game/shop_front/door_closing.h"
#include "shell/audio_manager.h"
#include "shell/localization_manager.h"

namespace Vorozedo {

using engine::Tweens;

namespace {

constexpr float kBackgroundAlpha = 0.6f;
constexpr float kFadeTime = 0.5f;
constexpr float kFiguresWait = 0.75f;  // real seconds between the kitchen stopping and the figures
// World units the cook sinks behind the counter: out of sight on the tallest screen the letterbox
// allows (9:21), which shows about 4 units more below the counter than 9:16.
constexpr float kCookDrop = 11;

// The cast is unchecked, so pass only components that sit on a RectTransform.
engine::RectTransform* Rect(const engine::Component* c) { return static_cast<engine::RectTransform*>(c->transform()); }

void SetScale(engine::Component* c, float s) {
  if (c) c->transform()->SetLocalScale({s, s, 1});
}

}  // namespace

// The buffer holds any float: the largest has 39 digits before the point, and sign, point,
// decimals and terminator bring that to 44.
std::string DayGlosary::Money(float value) {
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(value));
  return buffer;
}

// A loss gets its minus from Money, so a sign is added just for zero and gains: 12.5 reads +12.50,
// and -3 reads -3.00.
std::string DayGlosary::Net(float earnings) {
  return "<wiggle>" + std::string(earnings >= 0 ? "+" : "") + Money(earnings);
}

// The resting places are noted before any animation moves them: the panel slides back to its own
// at the end, and the continue button's is needed to centre it. What grows in later starts at
// scale 0.
void DayGlosary::Awake() {
  if (_panel) _outScreenPosition = _panel->anchoredPosition().y;
  if (_content) _content->SetActive(false);
  for (engine::RichText* grown : {_profitText.get(), _expensesText.get(), _adBonusText.get()}) SetScale(grown, 0);
  if (_adBonusLine) _adBonusLine->SetActive(false);
  if (_moneyFrame) _moneyFrame->SetLocalScale({0, 0, 1});
  if (_claimButtons) _claimButtons->SetLocalScale({0, 0, 1});
  if (_continueButton) continueHome_ = Rect(_continueButton.get())->anchoredPosition();
}

engine::Routine DayGlosary::SetValues(float payments, float tips, float moneySpent, int pizzas) {
  // Both flags are needed: shown_ is set before the first wait and so stops a second call during
  // it, while figuresIn_ stays set after the panel has closed and shown_ is cleared.
  if (shown_ || figuresIn_) co_return;  // one summary a day
  payments_ = payments;
  tips_ = tips;
  moneySpent_ = moneySpent;
  pizzas_ = pizzas;
  shown_ = true;
  if (_content) _content->SetActive(true);
  if (_group) {
    // The panel's buttons stay off while the routine waits and until the panel has slid in.
    _group->interactable = false;
    _group->blocksRaycasts = true;
  }

  // Looks again each frame until nobody is being attended, so that the last customer's business is
  // over before the day is closed. Without a game or client manager there is no wait.
  GameManager* game = GameManager::Instance();
  while (game && game->clientManager && game->clientManager->IsAttending()) co_await engine::NextFrame();

  if (AudioManager* audio = AudioManager::Instance()) audio->NextPart();
  if (_bg) engine::DOFade(_bg.get(), kBackgroundAlpha, kFadeTime);
  if (game && game->cook) {
    engine::Transform* cook = game->cook->transform();
    engine::DOLocalMoveY(cook, cook->position().y - kCookDrop, 0.25f).SetEase(engine::Ease::InBack);
    if (game->cook->Visuals) game->cook->Visuals->SetHandsUnderTable();
  }

  co_await engine::WaitRealSeconds(kFiguresWait);

  // The order matters: the closing works out the net, ad bonus and reward that FillTexts prints,
  // and FillTexts decides whether the ad bonus line is active, which AppearAnimation reads.
  CloseDayInStore();
  if (_spriteBlock) _spriteBlock->SetActive(true);
  FillTexts();
  AppearAnimation();
}

void DayGlosary::CloseDayInStore() {
  GameManager* game = GameManager::Instance();
  if (game && game->characterManager) game->characterManager->SaveAllRates();
  // What the advertising customer's reward added to the day's payments is paid with them.
  adBonus_ = game ? game->adBonusMoney() : 0;
  // For example, payments of 60, tips of 12 and an ad bonus of 10 against 30 spent give a net of
  // 52. The net is negative on a losing day and goes to the store as it is.
  _earnings = payments_ + tips_ + adBonus_ - moneySpent_;
  ProgressManager* progress = ProgressManager::Instance();
  // The day's advance and its net go to the store together, so no ending of the app between
  // them can count a day without its money or money without its day.
  if (progress) progress->CloseDay(_earnings);
  // Read after CloseDay, so the day just closed counts towards the reward's step. With the default
  // settings, days 1 and 2 offer 40, days 3 to 5 offer 80, and later days 120.
  const int days = progress ? progress->DaysPlayed() : 1;
  _currentRewardMoney = days < settings.daysReward2   ? settings.rewardMoney1
                        : days < settings.daysReward3 ? settings.rewardMoney2
                                                      : settings.rewardMoney3;
  // From here Reward and DisappearAnimation are accepted; before this they return without doing
  // anything.
  figuresIn_ = true;
  engine::Log::Info("Day summary: takings " + Money(payments_ + tips_) + ", expenses " + Money(moneySpent_) +
                    ", ad bonus " + Money(adBonus_) + ", net " + Money(_earnings));
}

void DayGlosary::FillTexts() {
  ProgressManager* progress = ProgressManager::Instance();
  const int days = progress ? progress->DaysPlayed() : 1;
  if (_dayText) _dayText->SetText(LocalizationManager::Translate("day") + " " + std::to_string(days));
  // The takings are what the customers paid; the ad bonus has its own line, so the lines add up to the net.
  if (_profitText) _profitText->SetText(Money(payments_ + tips_));
  if (_expensesText) _expensesText->SetText(Money(moneySpent_));
  if (_adBonusLine) _adBonusLine->SetActive(adBonus_ > 0);
  if (_adBonusText) _adBonusText->SetText(Money(adBonus_));
  // The cast drops any fraction, so a reward that is not a whole number would show less than
  // Reward pays.
  if (_rewardText) _rewardText->SetText("+" + std::to_string(static_cast<int>(_currentRewardMoney)));
  if (_totalMoneyText) _totalMoneyText->SetText(Net(_earnings));
}

void DayGlosary::AppearAnimation() {
  const Settings& s = settings;
  AdsCentral* ads = AdsCentral::Instance();
  // Without an ad ready there is nothing to watch for the bonus.
  const bool offered = ads && ads->IsRewardedLoaded();
  if (_rewardedButton) _rewardedButton->gameObject()->SetActive(offered);
  // Alone, the continue button stands in the middle of the buttons' room, midway between the
  // two buttons' places.
  if (_continueButton && _rewardedButton) {
    const float alone = (continueHome_.y + Rect(_rewardedButton.get())->anchoredPosition().y) / 2;
    Rect(_continueButton.get())->SetAnchoredPosition({continueHome_.x, offered ? continueHome_.y : alone});
  }
  // The callbacks run later, when the summary may be gone, so they check this reference instead of
  // using a bare pointer.
  engine::Ref<DayGlosary> self = this;
  // SOUND is kept as a pointer until the tween starts, so pass string literals. The settings are
  // read while the tween is being built, so holding them by reference is enough.
  const auto grow = [&s](engine::Transform* t, const char* sound) {
    return engine::DOScale(t, 1, s.elementScaleUpDuration).SetEase(s.elementScaleUpEase).OnStart([sound] {
      AudioManager::Play(sound);
    });
  };
  appear_ = Tweens::Sequence().SetTarget(this).OnStart([] {
    AudioManager::Play("ingredient");
    AudioManager::Play("screenChange");
  });
  if (_panel)
    appear_.Append(engine::DOAnchorPosY(_panel.get(), s.inScreenPosition, s.inScreenDuration).SetEase(s.inScreenEase));
  // The buttons respond from the end of the slide, before the figures have grown in.
  appear_.AppendCallback([self] {
    if (self && self->_group) self->_group->interactable = true;
  });
  appear_.AppendInterval(s.elementScaleUpDelay);
  if (_profitText) appear_.Append(grow(_profitText->transform(), "ingredient"));
  appear_.AppendInterval(s.delayBetweenElements);
  if (_expensesText) appear_.Append(grow(_expensesText->transform(), "ingredient"));
  if (_adBonusText && _adBonusLine && _adBonusLine->activeSelf()) {
    appear_.AppendInterval(s.delayBetweenElements);
    appear_.Append(grow(_adBonusText->transform(), "ingredient"));
  }
  appear_.AppendInterval(s.moneyFrameAppearDelay);
  // The frame's sound tells a gain from the rest: a net of exactly 0 gets the plain one.
  if (_moneyFrame) appear_.Append(grow(_moneyFrame.get(), _earnings > 0 ? "winScreen" : "step"));
  appear_.AppendInterval(s.buttonAppearDelay);
  if (_claimButtons)
    appear_.Append(engine::DOScale(_claimButtons.get(), 1, s.elementScaleUpDuration).SetEase(s.elementScaleUpEase));
  appear_.AppendCallback([self] {
    if (self && self->_group) self->_group->blocksRaycasts = true;
  });
}

// Asks for the ad and pays nothing; the bonus is paid in Reward.
void DayGlosary::RewardedAd() {
  if (AdsCentral* ads = AdsCentral::Instance()) ads->ShowRewarded(MyRewards::extraMoney);
}

void DayGlosary::Reward() {
  // The bonus is paid once, after its sum is known and before the panel starts to leave. A reward
  // that arrives later is dropped.
  if (!figuresIn_ || rewarded_ || closed_) return;
  rewarded_ = true;
  AudioManager::Play("cash");
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayPitchedSound("mammaMia", SkinManager::VoicePitch());
  // This changes the total on the panel. The store already has the day's net from CloseDay, so it
  // is given the bonus alone: a net of 52 with a bonus of 40 shows 92 and adds 40.
  _earnings += _currentRewardMoney;
  if (ProgressManager* progress = ProgressManager::Instance(); progress && _currentRewardMoney > 0) {
    progress->AddCurrency(_currentRewardMoney, CurrencyType::MONEY);
    // Saved at once, so the bonus is kept if the app ends during the wait before the summary
    // leaves.
    progress->SaveNow();
  }
  if (_totalMoneyText) {
    _totalMoneyText->SetText(Net(_earnings));
    engine::DOPunchScale(_totalMoneyText->transform(), {0.5f, 0.5f, 0.5f}, 0.5f, 10, 1);
  }
  // Both buttons go dead because the summary now leaves by itself after timeToLeaveWithRewarded
  // seconds.
  if (_rewardedButton) _rewardedButton->interactable = false;
  if (_continueButton) _continueButton->interactable = false;
  Invoke(settings.timeToLeaveWithRewarded, [this] { ClaimButtonClick(); });
}

// Raising the button's own event makes the timed exit run whatever a press on continue would.
// Without a button the panel closes directly.
void DayGlosary::ClaimButtonClick() {
  if (_continueButton) {
    _continueButton->onClick.Raise();
  } else {
    DisappearAnimation();
  }
}

void DayGlosary::DisappearAnimation() {
  if (!figuresIn_ || closed_) return;
  // Set before the animation starts, so a second press or the reward's timer cannot close the
  // panel, and the door, twice.
  closed_ = true;
  if (_group) {
    _group->interactable = false;
    _group->blocksRaycasts = false;
  }
  engine::Ref<DayGlosary> self = this;
  engine::Tween out = Tweens::Sequence().SetTarget(this);
  if (_bg) out.Append(engine::DOFade(_bg.get(), kBackgroundAlpha, kFadeTime));
  // Joined to the fade, so the panel slides out while the background fades.
  if (_panel)
    out.Join(engine::DOAnchorPosY(_panel.get(), _outScreenPosition, settings.inScreenDuration)
                 .SetEase(settings.inScreenEase));
  // The door waits for the slide to finish and the content to be hidden. shown_ is cleared here
  // too, so until then shown() still reports the summary as up.
  out.AppendCallback([self] {
    if (!self) return;
    self->shown_ = false;
    if (self->_content) self->_content->SetActive(false);
    if (self->_doorClosing) self->_doorClosing->DoorCloses();
  });
}

}  // namespace Vorozedo
