/*
 * Turns a base length into the day's duration and runs it as one tween sequence, which moves the
 * sky each update and asks the game to close at the end. That sequence is also the record of
 * whether the day is running: StartClock resumes an active one, and SetDayTime rebuilds it so that
 * a length arriving in mid-day still takes effect. The time passed is measured from _startTime,
 * not from the sequence, so a rebuild does not lose it.
 */
#include "game/day/clock.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/tween/tweens.h"
#include "game/core/game_manager.h"
#include "game/core/progress_manager.h"
#include "game/day/clock_visuals.h"
#include "services/remote_config_manager.h"

namespace Vorozedo {

float Clock::TimePassed() const { return engine::Time::time() - _startTime; }

void Clock::OnDestroy() {
  if (_remoteSubscribed)
    if (RemoteConfigManager* remote = RemoteConfigManager::Instance())
      remote->OnRemoteConfigInitialized.UnsubscribeAll(this);
  // The sequence's callbacks hold this object's bare pointer, so it must not outlive the clock.
  _endDayCallbackSequence.Kill();
}

void Clock::SetDayTime(float baseDayTime) {
  _initialized = true;
  ProgressManager* progress = ProgressManager::Instance();
  const int level = progress ? progress->GetUpgradeLevel(UpgradeType::LongDays) : 0;
  // Levels add up on the base and do not compound: 150 s at level 2 with a divisor of 20 gives 150
  // + 150 * 2 / 20 = 165 s.
  DayDuration = baseDayTime + baseDayTime * static_cast<float>(level) / settings.percDayIncreasePerLevel;
  if (_endDayCallbackSequence.IsActive()) BuildEndDaySequence();
}

void Clock::TryInitializeDayTimeWithRemoteConfig() {
  RemoteConfigManager* remote = RemoteConfigManager::Instance();
  if (remote && remote->isRemoteReady_) {
    TakeRemoteDayTime();
    return;
  }
  // The default is set at once so that the day can start without waiting for the remote values;
  // the subscription replaces it when they arrive. The flag keeps a second call from subscribing
  // twice.
  SetDayTime(settings.defaultDayTime);
  if (remote && !_remoteSubscribed) {
    _remoteSubscribed = true;
    remote->OnRemoteConfigInitialized.Subscribe(this, &Clock::TakeRemoteDayTime);
  }
}

void Clock::TakeRemoteDayTime() {
  // A ready configuration may still lack this value, and then the default stands.
  float base = settings.defaultDayTime;
  if (RemoteConfigManager* remote = RemoteConfigManager::Instance())
    if (std::optional<double> value = remote->GetDouble(DAY_DURATION_REMOTECONFIG_ID))
      base = static_cast<float>(*value);
  SetDayTime(base);
}

void Clock::StartClock() {
  if (_endDayCallbackSequence.IsActive()) {
    _endDayCallbackSequence.Play();
    return;
  }
  // Must be set before the sequence is built, because its updates read TimePassed.
  _startTime = engine::Time::time();
  BuildEndDaySequence();
}

void Clock::BuildEndDaySequence() {
  float wait = DayDuration;
  // A rebuild waits for the rest of the day: if 40 s have passed and the length becomes 200 s, the
  // new wait is 160 s. If the new length is already used up, the wait is held at 0 and the day
  // closes at once.
  if (_endDayCallbackSequence.IsActive()) {
    _endDayCallbackSequence.Kill();
    wait -= TimePassed();
  }
  _endDayCallbackSequence = engine::Tweens::Sequence()
                                .AppendInterval(wait > 0 ? wait : 0)
                                .AppendCallback([] {
                                  if (GameManager* game = GameManager::Instance()) game->TryClose();
                                })
                                .OnUpdate([this] {
                                  if (_clockVisuals && DayDuration > 0)
                                    _clockVisuals->UpdateTime(TimePassed() / DayDuration);
                                })
                                // Dusk exactly, whichever frame the day's last update fell on.
                                .OnComplete([this] {
                                  if (_clockVisuals) _clockVisuals->UpdateTime(1);
                                })
                                .SetTarget(this);
  engine::Log::Info("Clock: the day ends in " + std::to_string(static_cast<int>(wait)) + " s");
}

}  // namespace Vorozedo
