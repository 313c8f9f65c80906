#include "game/shop_front/door_closing.h"

#include "engine/core/random.h"
#include "engine/tween/render_tweens.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "game/customers/pop_reviews_spawner.h"
#include "game/economy/leveling_manager.h"
#include "game/economy/store_manager.h"
#include "shell/audio_manager.h"

namespace Vorozedo {

void DoorClosing::Awake() { parts.ShowDay("openSign"); }

void DoorClosing::DoorCloses() {
  if (_front) _front->SetActive(true);
  engine::Tween seq = engine::Tweens::Sequence().SetTarget(this);
  if (parts.doorFrame)
    seq.Append(engine::DOScale(parts.doorFrame.get(), 1, 0.5f));
  else
    seq.AppendInterval(0.5f);
  parts.AppendDoorSlide(seq, kClosedDoorSize, 1);
  if (parts.bg)
    seq.Append(engine::DOFade(parts.bg.get(), 0.65f, 0.25f));
  else
    seq.AppendInterval(0.25f);
  seq.AppendInterval(0.25f);
  parts.AppendSignTurn(seq, _cartelCerrado, "closedSign");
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
    if (parts.light) parts.light->gameObject()->SetActive(on);
  }
}

}  // namespace Vorozedo
