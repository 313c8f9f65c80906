#include "shell/session_counter.h"

#include "engine/prefs/checked_prefs.h"
#include "engine/prefs/player_prefs.h"

void SessionCounter::Awake() {
  engine::PlayerPrefs::SetInt(PP_sessionCount, engine::ReadStoredInt(PP_sessionCount, 0) + 1);
}

int SessionCounter::SessionCount() const { return engine::ReadStoredInt(PP_sessionCount, 0); }
