#include "shell/session_counter.h"

#include "engine/prefs/checked_prefs.h"
#include "engine/prefs/player_prefs.h"

void SessionCounter::Awake() {
  engine::PlayerPrefs::SetInt(PP_sessionCount, engine::CountUp(engine::ReadStoredCount(PP_sessionCount)));
}

int SessionCounter::SessionCount() const { return engine::ReadStoredCount(PP_sessionCount); }
