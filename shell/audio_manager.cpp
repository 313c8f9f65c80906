#include "shell/audio_manager.h"

#include "engine/core/log.h"

void AudioManager::PlaySound(const std::string& name, float /*volume*/) { engine::Log::Info("Sound " + name); }
void AudioManager::GameMusic() { engine::Log::Info("Music: game"); }
void AudioManager::FadeMusic() { engine::Log::Info("Music: fade out"); }
