#include "game/shop_front/door_closing.h"

#include <string>

#include "engine/core/random.h"
#include "engine/tween/render_tweens.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "game/core/progress_manager.h"
#include "game/customers/pop_reviews_spawner.h"
#include "game/economy/leveling_manager.h"
#include "game/economy/store_manager.h"
#include "shell/audio_manager.h"
#include "shell/localization_manager.h"

namespace Vorozedo {

void DoorClosing::Awake() {
  ProgressManager* progress = ProgressManager::Instance();
  if (_dayText) _dayText->SetText(std::to_string((progress ? progress->DaysPlayed() : 0) + 1));
  if (_signText) _signText->SetText(LocalizationManager::Translate("openSign"));
}

void DoorClosing::DoorCloses() {
  if (_front) _front->SetActive(true);
  engine::Tween seq = engine::Tweens::Sequence().SetTarget(this);
  if (_doorFrame)
    seq.Append(engine::DOScale(_doorFrame.get(), 1, 0.5f));
  else
    seq.AppendInterval(0.5f);
  if (_door)
    seq.Append(engine::DOSizeDelta(_door.get(), kClosedDoorSize, 0.5f).OnStart([] { AudioManager::Play("door"); }));
  else
    seq.AppendInterval(0.5f);
  if (_signText) seq.Join(engine::DOScaleX(_signText->transform(), 1, 0.5f));
  if (_calendar) seq.Join(engine::DOScaleX(_calendar.get(), 1, 0.5f));
  if (_bg)
    seq.Append(engine::DOFade(_bg.get(), 0.65f, 0.25f));
  else
    seq.AppendInterval(0.25f);
  seq.AppendInterval(0.25f);
  if (_sign) {
    // A quarter turn about the vertical axis, seen flat: the sign's width goes to nothing.
    seq.Append(engine::DOScaleX(_sign->transform(), 0, 0.25f));
    seq.AppendCallback([this] {
      if (_sign) _sign->sprite = _cartelCerrado;
      if (_signText) _signText->SetText(LocalizationManager::Translate("closedSign"));
    });
    seq.Append(engine::DOScaleX(_sign->transform(), 1, 0.25f));
  } else {
    seq.AppendInterval(0.5f);
  }
  seq.AppendCallback([this] {
    if (_reviews && _reviews->HasReviews()) {
      if (_leveling) _leveling->Open();
    } else if (_store) {
      _store->JumpIn();
    }
  });
}

void DoorClosing::LightsIn() {
  AudioManager::Play("button");
  AudioManager::Play("lights");
  StartRoutine(FlickerLights());
}

engine::Routine DoorClosing::FlickerLights() {
  // Each step says whether the dark mask is on: r is a coin toss.
  enum Step { kRandom, kOff, kOn };
  constexpr Step steps[] = {kRandom, kOff, kRandom, kRandom, kOn, kRandom, kOn};
  bool first = true;
  for (Step step : steps) {
    if (!first) co_await engine::WaitSeconds(engine::Random::Range(0.05f, 0.25f));
    first = false;
    const bool on = step == kOn || (step == kRandom && engine::Random::value() < 0.5f);
    if (_light) _light->gameObject()->SetActive(on);
  }
}

}  // namespace Vorozedo
