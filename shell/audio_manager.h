// The game's music and its named sound effects. Music is up to four parts on a main and an
// overlay source, moved on at fixed moments of the day; effects are looked up by name in the
// designers' table, and those with a pitch range are spread round-robin over several sources
// so that quick repeats overlap. One more source plays a looping effect with a fade (the stone
// oven's fire). Effects and music are switched separately; the switches are stored.
#pragma once

#include <array>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/math.h"
#include "engine/core/singleton.h"

struct SoundOptions {
  float _volume = 1;
  engine::Vector2 _pitchRange{1, 1};  // lowest and highest pitch; equal ends play unpitched
};

struct SoundEffect {
  std::string _name;
  engine::AudioClip _clip;
  SoundOptions _soundOptions;
};

class AudioManager : public engine::Singleton<AudioManager> {
 public:
  static constexpr int kPitchedSources = 8;
  // The table and the number of pitched sources, from the scene (the designers' file).
  explicit AudioManager(std::vector<SoundEffect> effects = {}, int pitched = kPitchedSources)
      : _soundEffects(std::move(effects)), pitchedSources(pitched) {}

  // Read when the manager starts.
  std::vector<SoundEffect> _soundEffects;
  std::array<engine::AudioClip, 4> _parts;  // parts left empty are the shop's own music
  int pitchedSources;                       // read when the manager is created

  // The sources, made when the manager is created.
  engine::AudioSource* _musicJuke = nullptr;
  engine::AudioSource* _musicJukeAlter = nullptr;
  engine::AudioSource* _sfxJuke = nullptr;
  engine::AudioSource* _sfxJukeFade = nullptr;
  std::vector<engine::AudioSource*> _sfxPitchedJukes;

  // Plays NAME through the manager when there is one (scenes built on their own in tests
  // may have none).
  static void Play(const std::string& name, float volumeScale = 1) {
    if (AudioManager* audio = Instance()) audio->PlaySound(name, volumeScale);
  }
  static void PlayAt(const std::string& name, float pitch, float volumeScale) {
    if (AudioManager* audio = Instance()) audio->PlaySound(name, pitch, volumeScale);
  }

  void PlaySound(const std::string& name, float volumeScale = 1);
  void PlaySound(const std::string& name, float pitch, float volumeScale);
  void PlaySound(const engine::AudioClip* clip, float pitch, float volume);
  void PlaySound(const SoundEffect& effect, float volumeScale = 1);
  // A random pitch from the effect's range, times PITCH_SCALE (a voice's own pitch).
  void PlayPitchedSound(const std::string& name, float pitchScale);
  // The effect NAME with its clip, or nullptr.
  const SoundEffect* GetSoundEffect(const std::string& name);
  // Loops NAME on the fade source: fades in, holds, fades out and stops. Ignored while the
  // fade source is already sounding.
  void PlaySoundFade(const std::string& name, float fadeInTime, float intervalTime, float fadeOutTime,
                     float startTime = 0);

  void GameMusic();
  void NextPart();
  void FadeMusic();
  void ToggleMusic(bool on);
  void ToggleSFX(bool on);
  int musicPart() const { return _musicPart; }

  engine::AudioSource* GetFirstUnusedPitchedJuke();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  // Warns that NAME is not in the table; returns the effect otherwise.
  const SoundEffect* Find(const std::string& name);
  bool SfxOn() const { return _sfxJuke && _sfxJuke->enabled(); }
  const engine::AudioClip& Part(int part);
  static void Said(const engine::AudioClip& clip);
  void PlayOnce(engine::AudioSource* source, const engine::AudioClip& clip, float pitch, float volume);

  int _musicPart = 0;
  std::deque<engine::AudioSource*> _sfxPitchedJukesPriority;
  std::map<std::string, SoundEffect, std::less<>> _soundEffectDictionary;
};
