#include "shell/on_click_sound.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "shell/audio_manager.h"

void OnClickSound::Awake() {
  if (engine::Button* button = gameObject()->GetComponent<engine::Button>())
    button->onClick.Subscribe(this, &OnClickSound::PlayClickSound);
}

void OnClickSound::PlayClickSound() { AudioManager::Play("button"); }
