// The game's music and named sound effects. Until the sound library of the game is written,
// requests are only logged.
#pragma once

#include <string>

#include "engine/core/singleton.h"

class AudioManager : public engine::Singleton<AudioManager> {
 public:
  void PlaySound(const std::string& name, float volume = 1.0f);
  // Plays NAME through the manager when there is one (scenes built on their own in tests
  // may have none).
  static void Play(const std::string& name, float volume = 1.0f) {
    if (AudioManager* audio = Instance()) audio->PlaySound(name, volume);
  }
  void GameMusic();
  void FadeMusic();
};
