// The sound system's front: chooses the device at start, advances it once a frame and holds
// every sound while the app is in the background.
#pragma once

#include "engine/audio/audio_device.h"

namespace engine {

class AudioSystem {
 public:
  // How many one-shot sounds can play at once.
  static constexpr int kOneShotVoices = AudioDevice::kOneShotVoices;
  // Opens the sound card, or the null device when HEADLESS or when there is no card (one log
  // line says so). Calling it again before Shutdown changes nothing.
  static void Init(bool headless);
  // Stops every voice and closes the device. Safe to call at any time, and more than once.
  static void Shutdown();
  static bool initialised();
  // Whether sound reaches a real output rather than the null device.
  static bool hasOutput();

  // Once a frame, after the frame's updates, with the real (unscaled) frame time: sound keeps
  // its pace whatever the game's time scale.
  static void Update(float unscaledDelta);

  // The app's pause: every voice holds where it is and resumes where it was.
  static void SetPaused(bool paused);
  static bool paused();

  // The device voices play on. Before Init and after Shutdown it is a null device.
  static AudioDevice& device();
  // A voice id never handed out before, for the life of the process.
  static VoiceId NewVoice();
};

}  // namespace engine
