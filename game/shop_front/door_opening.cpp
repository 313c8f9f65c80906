#include "game/shop_front/door_opening.h"

#include "engine/tween/render_tweens.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "shell/audio_manager.h"

namespace Vorozedo {

void DoorOpening::Awake() {
  if (_canvasGroup) {
    _canvasGroup->alpha = 1;
    _canvasGroup->blocksRaycasts = true;
  }
  parts.ShowDay("closedSign");
}

void DoorOpening::Start() { LightsIn(); }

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
  seq.AppendCallback([this] {
    if (_group) _group->gameObject()->SetActive(false);
    if (_canvasGroup) _canvasGroup->alpha = 0;
    opened_ = true;
    OnOpen.Raise();
  });
}

}  // namespace Vorozedo
