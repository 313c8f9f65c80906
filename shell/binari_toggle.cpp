#include "shell/binari_toggle.h"

#include "engine/prefs/player_prefs.h"
#include "engine/tween/render_tweens.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "shell/audio_manager.h"

using engine::PlayerPrefs;

void BinariToggle::Start() {
  _state = !PlayerPrefs::HasKey(_propertyName) || PlayerPrefs::GetInt(_propertyName) == 1;
  ShowState();
}

void BinariToggle::Toggle() {
  _state = !_state;
  PlayerPrefs::SetInt(_propertyName, _state ? 1 : 0);
  if (AudioManager* audio = AudioManager::Instance()) {
    if (_propertyName == "Sound") audio->ToggleSFX(_state);
    if (_propertyName == "Music") audio->ToggleMusic(_state);
  }
  ShowState();
}

void BinariToggle::ShowState() {
  const engine::Color tint = _state ? engine::Color::white() : _desactiveColor;
  for (const engine::Ref<engine::Image>& img : _imgs) {
    if (!img) continue;
    engine::DOKill(img.get());
    engine::DOColor(img.get(), tint, kStateDuration);
  }
  if (!_imgIcon) return;
  engine::DOKill(_imgIcon.get());
  engine::DOScale(_imgIcon.get(), _state ? 0.0f : 1.0f, kStateDuration)
      .SetEase(_state ? engine::Ease::InBack : engine::Ease::OutBack);
}
