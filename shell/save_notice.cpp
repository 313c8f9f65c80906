#include "shell/save_notice.h"

#include "engine/core/game_object.h"
#include "engine/prefs/player_prefs.h"

void SaveNotice::Awake() { gameObject()->SetActive(!engine::PlayerPrefs::WritesToDisk()); }
