#include "game/shop_front/door_opening.h"

#include "engine/input/input.h"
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
  parts.ShowDay("closedSign");
}

void DoorOpening::Start() { LightsIn(); }

void DoorOpening::Update() {
  if (!opened_ && engine::Input::GetMouseButtonDown(0) && skippable()) Skip();
}

bool DoorOpening::skippable() const {
  ProgressManager* progress = ProgressManager::Instance();
  return progress && progress->DaysPlayed() > 0;
}

void DoorOpening::Skip() {
  if (opened_) return;
  engine::Tweens::Kill(this);
  if (parts.light) parts.light->gameObject()->SetActive(false);
  if (parts.bg) parts.bg->color.a = 0;
  if (parts.sign) {
    parts.sign->sprite = _cartelAbierto;
    engine::Vector3 scale = parts.sign->transform()->localScale();
    parts.sign->transform()->SetLocalScale({1, scale.y, scale.z});
  }
  if (parts.signText) parts.signText->SetText(LocalizationManager::Translate("openSign"));
  if (parts.door) parts.door->SetSizeDelta({0, parts.door->sizeDelta().y});
  engine::Transform* calendar = parts.calendar.get();
  for (engine::Transform* label : {parts.signText ? parts.signText->transform() : nullptr, calendar}) {
    if (!label) continue;
    const engine::Vector3 scale = label->localScale();
    label->SetLocalScale({0, scale.y, scale.z});
  }
  if (_canvasGroup) _canvasGroup->blocksRaycasts = false;
  if (parts.doorFrame) parts.doorFrame->SetLocalScale({kFrameZoom, kFrameZoom, 1});
  Finish();
}

void DoorOpening::Finish() {
  if (opened_) return;
  if (_group) _group->gameObject()->SetActive(false);
  if (_canvasGroup) _canvasGroup->alpha = 0;
  opened_ = true;
  OnOpen.Raise();
}

void DoorOpening::LightsIn() {
  if (_group) _group->alpha = 1;
  engine::Tweens::Sequence()
      .AppendInterval(kLightsDelay)
      .AppendCallback([this] {
        if (parts.light) parts.light->gameObject()->SetActive(false);
        AudioManager::Play("button");
        DoorOpen();
      })
      .SetTarget(this);
}

void DoorOpening::DoorOpen() {
  engine::Tween seq = engine::Tweens::Sequence().SetTarget(this);
  seq.AppendInterval(0.5f);
  if (parts.bg)
    seq.Append(engine::DOFade(parts.bg.get(), 0, 0.25f));
  else
    seq.AppendInterval(0.25f);
  parts.AppendSignTurn(seq, _cartelAbierto, "openSign");
  parts.AppendDoorSlide(seq, {0, parts.door ? parts.door->sizeDelta().y : 0}, 0);
  seq.AppendCallback([this] {
    if (_canvasGroup) _canvasGroup->blocksRaycasts = false;
  });
  if (parts.doorFrame)
    seq.Append(engine::DOScale(parts.doorFrame.get(), kFrameZoom, 1));
  else
    seq.AppendInterval(1);
  seq.AppendCallback([this] { Finish(); });
}

}  // namespace Vorozedo
