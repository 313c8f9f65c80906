// Plays sound for its game object: one main clip that can be stopped, paused and sought, plus
// overlapping one-shots. Disabling or destroying the source silences it.
#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/core/component.h"

namespace engine {

class AudioSource : public Component {
 public:
  AudioSource();

  // The main clip; a change takes effect at the next Play.
  AudioClip clip;
  // Changes to these reach what is already playing at the end of the frame.
  float volume = 1;  // 0..1
  float pitch = 1;   // playback rate: 2 is an octave up and twice as fast
  bool loop = false;
  bool mute = false;  // silent, but the clip runs on
  // Plays the clip when the source starts and again whenever it is re-enabled.
  bool playOnAwake = false;

  // Plays the main clip from its beginning.
  void Play();
  // Plays ONE_SHOT over whatever is playing, at volume × VOLUME_SCALE; it cannot be stopped
  // on its own and leaves the main clip alone.
  void PlayOneShot(const AudioClip& oneShot, float volumeScale = 1);
  // Stops the main clip and every one-shot.
  void Stop();
  // Hold and resume the main clip and the one-shots.
  void Pause();
  void UnPause();

  // Whether the main clip is sounding: false when stopped, ended or paused (but not when the
  // whole app is paused).
  bool isPlaying() const;
  // Position in the main clip, in seconds of the clip; 0 when stopped.
  float time() const;
  // Moves the playing or paused main clip to SECONDS.
  void SetTime(float seconds);
  int oneShotsPlaying() const;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  struct OneShot {
    VoiceId voice;
    float volumeScale;
  };
  VoiceSettings Settings(float volumeScale, bool looping) const;
  bool CanPlay(const char* what) const;

  VoiceId voice_;
  std::vector<OneShot> oneShots_;
  bool hasStarted_ = false;
};

}  // namespace engine
