#include "shell/audio_manager.h"

#include <algorithm>

#include "engine/audio/audio_system.h"
#include "engine/audio/synth.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/prefs/player_prefs.h"
#include "engine/tween/tweens.h"
#include "shell/cafe_music.h"
#include "shell/sound_bank.h"

namespace {

constexpr float kOverlayDayVolume = 0.8f;
constexpr float kOverlaySummaryVolume = 0.3f;
constexpr float kOverlayFadeOut = 0.25f;
constexpr float kMusicFadeOut = 1;
// How long before a part ends the next one comes in.
constexpr float kDayLoopLead = 1;
constexpr float kSummaryLoopLead = 0.5f;

engine::AudioClip SilentEffect(const std::string& name) {
  const std::optional<engine::Patch> patch = sound_bank::EffectPatch(name);
  return patch ? engine::Synth::Silence(*patch) : engine::AudioClip();
}

float RandomIn(engine::Vector2 range) { return engine::Random::Range(range.x, range.y); }

// Music follows real time: it keeps its pace while the game is paused or slowed.
engine::Tween FadeVolume(engine::AudioSource* source, float to, float seconds) {
  return engine::Tweens::To([source] { return source->volume; }, [source](float v) { source->volume = v; }, to, seconds)
      .SetTarget(source)
      .SetEase(engine::Ease::Linear)
      .SetUpdate(true);
}

}  // namespace

void AudioManager::Awake() {
  auto source = [this](const char* name) {
    return engine::GameObject::Create(name, transform())->AddComponent<engine::AudioSource>();
  };
  _musicJuke = source("MusicJuke");
  _musicJukeAlter = source("MusicJukeAlter");
  _musicJukeAlter->loop = true;  // parts 1 and 3 loop under the day and the summary
  _sfxJuke = source("SfxJuke");
  _sfxJukeFade = source("SfxJukeFade");
  for (int i = 0; i < std::clamp(pitchedSources, 1, engine::AudioSystem::kOneShotVoices); ++i)
    _sfxPitchedJukes.push_back(source("SfxPitchedJuke"));
}

void AudioManager::Start() {
  using engine::PlayerPrefs;
  _sfxJuke->SetEnabled(true);
  _sfxPitchedJukesPriority.assign(_sfxPitchedJukes.begin(), _sfxPitchedJukes.end());
  if (PlayerPrefs::HasKey("Sound")) {
    const bool on = PlayerPrefs::GetInt("Sound") == 1;
    _sfxJuke->SetEnabled(on);
    for (engine::AudioSource* s : _sfxPitchedJukes) s->SetEnabled(on);
  }
  const bool music = !PlayerPrefs::HasKey("Music") || PlayerPrefs::GetInt("Music") == 1;
  _musicJuke->SetEnabled(music);
  _musicJukeAlter->SetEnabled(music);
  // The bank renders on a worker meanwhile; each effect takes its clip when first played.
  if (engine::AudioSystem::hasOutput()) {
    sound_bank::Prepare();
    cafe_music::Prepare();
  }
  for (const SoundEffect& effect : _soundEffects) _soundEffectDictionary.emplace(effect._name, effect);
}

void AudioManager::OnDestroy() {
  for (engine::AudioSource* s : {_musicJuke, _musicJukeAlter, _sfxJuke, _sfxJukeFade}) engine::Tweens::Kill(s);
  for (engine::AudioSource* s : _sfxPitchedJukes) engine::Tweens::Kill(s);
  engine::Tweens::Kill(this);
}

// ---- Effects ----

const SoundEffect* AudioManager::GetSoundEffect(const std::string& name) {
  const auto it = _soundEffectDictionary.find(name);
  if (it == _soundEffectDictionary.end()) return nullptr;
  SoundEffect& effect = it->second;
  // Where nothing is heard, silence as long as the sound keeps every clock true and costs
  // nothing to make.
  if (effect._clip.empty())
    effect._clip = engine::AudioSystem::hasOutput() ? sound_bank::EffectClip(name) : SilentEffect(name);
  return &effect;
}

const SoundEffect* AudioManager::Find(const std::string& name) {
  const SoundEffect* effect = GetSoundEffect(name);
  if (!effect) engine::Log::Warning("Sound effect \"" + name + "\" doesn't exist.");
  return effect;
}

void AudioManager::PlayOnce(engine::AudioSource* source, const engine::AudioClip& clip, float pitch, float volume) {
  Said(clip);
  source->pitch = pitch;
  source->PlayOneShot(clip, volume);
}

void AudioManager::Said(const engine::AudioClip& clip) {
  // Headless runs hear nothing; the log says what would have sounded.
  if (!engine::AudioSystem::hasOutput()) engine::Log::Info("Sound " + clip.name());
}

void AudioManager::PlaySound(const std::string& name, float volumeScale) {
  if (!SfxOn()) return;
  if (const SoundEffect* effect = Find(name)) PlaySound(*effect, volumeScale);
}

void AudioManager::PlaySound(const SoundEffect& effect, float volumeScale) {
  if (!SfxOn()) return;
  const SoundOptions& o = effect._soundOptions;
  const float volume = o._volume * volumeScale;
  if (o._pitchRange.x == o._pitchRange.y) {
    Said(effect._clip);
    _sfxJuke->PlayOneShot(effect._clip, volume);  // the source's own pitch
  } else {
    PlayOnce(GetFirstUnusedPitchedJuke(), effect._clip, RandomIn(o._pitchRange), volume);
  }
}

void AudioManager::PlaySound(const std::string& name, float pitch, float volumeScale) {
  if (!SfxOn()) return;
  const SoundEffect* effect = Find(name);
  if (!effect) return;
  if (effect->_clip.empty()) {
    engine::Log::Warning("Sound effect \"" + name + "\" is null.");
    return;
  }
  PlayOnce(GetFirstUnusedPitchedJuke(), effect->_clip, pitch, effect->_soundOptions._volume * volumeScale);
}

void AudioManager::PlayPitchedSound(const std::string& name, float pitchScale) {
  if (!SfxOn()) return;
  const SoundEffect* effect = Find(name);
  if (!effect) return;
  PlaySound(&effect->_clip, RandomIn(effect->_soundOptions._pitchRange) * pitchScale, effect->_soundOptions._volume);
}

void AudioManager::PlaySound(const engine::AudioClip* clip, float pitch, float volume) {
  if (!SfxOn()) return;
  if (!clip || clip->empty()) {
    engine::Log::Warning("AudioClip is null.");
    return;
  }
  PlayOnce(GetFirstUnusedPitchedJuke(), *clip, pitch, volume);
}

engine::AudioSource* AudioManager::GetFirstUnusedPitchedJuke() {
  engine::AudioSource* next = _sfxPitchedJukesPriority.front();
  _sfxPitchedJukesPriority.pop_front();
  _sfxPitchedJukesPriority.push_back(next);
  return next;
}

void AudioManager::PlaySoundFade(const std::string& name, float fadeInTime, float intervalTime, float fadeOutTime,
                                 float startTime) {
  if (!SfxOn() || _sfxJukeFade->isPlaying()) return;
  const SoundEffect* effect = Find(name);
  if (!effect) return;
  engine::AudioSource* fade = _sfxJukeFade;
  engine::Tweens::Kill(fade);
  fade->pitch = RandomIn(effect->_soundOptions._pitchRange);
  fade->volume = 0;
  fade->loop = true;
  fade->clip = effect->_clip;
  Said(fade->clip);
  fade->Play();
  fade->SetTime(startTime);
  engine::Tweens::Sequence()
      .SetTarget(fade)
      .Append(FadeVolume(fade, effect->_soundOptions._volume, fadeInTime))
      .AppendInterval(intervalTime)
      .Append(FadeVolume(fade, 0, fadeOutTime))
      .AppendCallback([fade] { fade->Stop(); });
}

void AudioManager::ToggleSFX(bool on) {
  _sfxJuke->SetEnabled(on);
  for (engine::AudioSource* s : _sfxPitchedJukes) s->SetEnabled(on);
  PlaySound("button");
}

// ---- Music ----

const engine::AudioClip& AudioManager::Part(int part) {
  engine::AudioClip& clip = _parts[static_cast<size_t>(part)];
  if (clip.empty())
    clip = engine::AudioSystem::hasOutput()
               ? cafe_music::Part(part)
               : engine::Synth::Silence(cafe_music::PartPatch(part), cafe_music::kSampleRate);
  return clip;
}

void AudioManager::GameMusic() {
  _musicPart = 0;
  engine::Tweens::Kill(this);
  _musicJuke->clip = Part(0);
  _musicJuke->volume = 1;
  if (_musicJuke->isActiveAndEnabled()) _musicJuke->Play();
  engine::Tweens::DelayedCall(
      static_cast<float>(Part(0).length()) - kDayLoopLead, [this] { NextPart(); }, true)
      .SetTarget(this);
}

void AudioManager::NextPart() {
  const int p = _musicPart;
  _musicPart = p + 1;
  if (p == 0 || p == 2) {
    engine::Tweens::Kill(_musicJukeAlter);
    _musicJukeAlter->volume = p == 0 ? kOverlayDayVolume : kOverlaySummaryVolume;
    _musicJukeAlter->clip = Part(p + 1);
    if (_musicJukeAlter->isActiveAndEnabled()) _musicJukeAlter->Play();
    return;
  }
  if (p + 1 >= static_cast<int>(_parts.size())) return;  // the sequence is over
  FadeVolume(_musicJukeAlter, 0, kOverlayFadeOut);
  engine::Tweens::Kill(_musicJuke);
  _musicJuke->volume = 1;
  _musicJuke->clip = Part(p + 1);
  if (_musicJuke->isActiveAndEnabled()) _musicJuke->Play();
  if (p + 1 == 2)
    engine::Tweens::DelayedCall(
        static_cast<float>(Part(2).length()) - kSummaryLoopLead, [this] { NextPart(); }, true)
        .SetTarget(this);
}

void AudioManager::FadeMusic() { FadeVolume(_musicJuke, 0, kMusicFadeOut); }

void AudioManager::ToggleMusic(bool on) {
  _musicJuke->SetEnabled(on);
  _musicJukeAlter->SetEnabled(on);
  if (on && !_musicJukeAlter->clip.empty()) _musicJukeAlter->Play();
  PlaySound("button");
}
