// The working day's clock: its length (remote configuration, the long-days upgrade, the
// tutorial's short day) and the wait that asks the game controller to close when it runs out.
#pragma once

#include "engine/core/component.h"
#include "engine/tween/tween.h"

namespace Vorozedo {

class Clock : public engine::Component {
 public:
  static constexpr const char* DAY_DURATION_REMOTECONFIG_ID = "DayDuration";

  float _defaultDayTime = 150;
  float _percDayIncreasePerLevel = 20;

  float DayDuration = 150;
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
