#include "game/shop_front/door_opening.h"

#include <string>

#include "engine/tween/render_tweens.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "game/core/progress_manager.h"
#include "shell/audio_manager.h"
#include "shell/localization_manager.h"

namespace Vorozedo {

void DoorOpening::Awake() {
  if (_canvasGroup) {
    _canvasGroup->alpha = 1;
    _canvasGroup->blocksRaycasts = true;
  }
  ProgressManager* progress = ProgressManager::Instance();
  if (_dayText) _dayText->SetText(std::to_string((progress ? progress->DaysPlayed() : 0) + 1));
  if (_signText) _signText->SetText(LocalizationManager::Translate("closedSign"));
}

void DoorOpening::Start() { LightsIn(); }

void DoorOpening::LightsIn() {
  if (_group) _group->alpha = 1;
  engine::Tweens::Sequence()
      .AppendInterval(kLightsDelay)
      .AppendCallback([this] {
        if (_light) _light->gameObject()->SetActive(false);
        AudioManager::Play("button");
        DoorOpen();
      })
      .SetTarget(this);
}

void DoorOpening::DoorOpen() {
  engine::Tween seq = engine::Tweens::Sequence().SetTarget(this);
  seq.AppendInterval(0.5f);
  if (_bg)
    seq.Append(engine::DOFade(_bg.get(), 0, 0.25f));
  else
    seq.AppendInterval(0.25f);
  if (_sign) {
    // A quarter turn about the vertical axis, seen flat: the sign's width goes to nothing.
    seq.Append(engine::DOScaleX(_sign->transform(), 0, 0.25f));
    seq.AppendCallback([this] {
      if (_sign) _sign->sprite = _cartelAbierto;
      if (_signText) _signText->SetText(LocalizationManager::Translate("openSign"));
    });
    seq.Append(engine::DOScaleX(_sign->transform(), 1, 0.25f));
  } else {
    seq.AppendInterval(0.5f);
  }
  if (_door) {
    seq.Append(
        engine::DOSizeDelta(_door.get(), {0, _door->sizeDelta().y}, 0.5f).OnStart([] { AudioManager::Play("door"); }));
  } else {
    seq.AppendInterval(0.5f);
  }
  if (_signText) seq.Join(engine::DOScaleX(_signText->transform(), 0, 0.5f));
  if (_calendar) seq.Join(engine::DOScaleX(_calendar.get(), 0, 0.5f));
  seq.AppendCallback([this] {
    if (_canvasGroup) _canvasGroup->blocksRaycasts = false;
  });
  if (_doorFrame)
    seq.Append(engine::DOScale(_doorFrame.get(), kFrameZoom, 1));
  else
    seq.AppendInterval(1);
  seq.AppendCallback([this] {
    if (_group) _group->gameObject()->SetActive(false);
    if (_canvasGroup) _canvasGroup->alpha = 0;
    opened_ = true;
    OnOpen.Raise();
  });
}

}  // namespace Vorozedo
