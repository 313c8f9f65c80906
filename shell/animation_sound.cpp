#include "shell/animation_sound.h"

#include "shell/audio_manager.h"

void AnimationSound::PlaySound(const std::string& name) const { AudioManager::Play(name, 1); }
