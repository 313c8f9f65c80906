// The working day's clock: its length (remote configuration, the long-days upgrade, the
// tutorial's short day) and the wait that asks the game controller to close when it runs out.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/tween/tween.h"

namespace Vorozedo {

class ClockVisuals;

class Clock : public engine::Component {
 public:
  static constexpr const char* DAY_DURATION_REMOTECONFIG_ID = "DayDuration";

  struct Settings {
    float defaultDayTime = 150;  // seconds, when the remote configuration says nothing
    // Each level of the long-days upgrade adds the base length divided by this.
    float percDayIncreasePerLevel = 20;
    bool operator==(const Settings&) const = default;
  };
  Settings settings;
  // The sky picture, moved on as the day passes.
  engine::Ref<ClockVisuals> _clockVisuals;

  float DayDuration = Settings{}.defaultDayTime;  // seconds, set when the day starts
  float TimePassed() const;
  float TimeLeft() const { return DayDuration - TimePassed(); }
  bool initialized() const { return _initialized; }
  bool started() const { return _endDayCallbackSequence.IsActive(); }
  float startTime() const { return _startTime; }

  void OnDestroy() override;

  // Starts the day (or resumes it when it was started before).
  void StartClock();
  void TryInitializeDayTimeWithRemoteConfig();
  // The day's base length; the long-days upgrade adds to it.
  void SetDayTime(float baseDayTime);

 private:
  void TakeRemoteDayTime();
  void BuildEndDaySequence();

  engine::Tween _endDayCallbackSequence;
  float _startTime = 0;
  bool _initialized = false;
  bool _remoteSubscribed = false;
};

}  // namespace Vorozedo
