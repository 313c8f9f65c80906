#include "shell/rate_conditional.h"

#include "engine/core/game_object.h"
#include "engine/prefs/player_prefs.h"

void RateConditional::Start() {
  if (engine::PlayerPrefs::GetInt("TutorialCompleted", 0) == 0) gameObject()->SetActive(false);
}
