// Engine tests with sound on the null device: frames advance the engine and then the audio,
// the way the app loop does.
#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "tests/support/engine_test.h"

namespace forno_test {

using namespace engine;

class AudioTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    AudioSystem::Init(true);
    AudioListener::SetVolume(1);
  }
  void TearDown() override {
    EngineTest::TearDown();
    AudioSystem::Shutdown();
  }
  static void Run(double seconds, double dt = 1.0 / 60) {
    for (double t = 0; t < seconds - 1e-9; t += dt) Engine::Get().Frame(dt);  // the frame advances sound too
  }
  // A quiet mono clip of SECONDS; what it holds does not matter to the clock.
  static AudioClip Clip(double seconds, int sampleRate = 8000) {
    return AudioClip::Create("tone", 1, sampleRate,
                             std::vector<float>(static_cast<size_t>(seconds * sampleRate), 0.1f));
  }
  static AudioSource* Speaker(const AudioClip& clip) {
    auto* source = GameObject::Create("speaker")->AddComponent<AudioSource>();
    source->clip = clip;
    return source;
  }
};

}  // namespace forno_test
