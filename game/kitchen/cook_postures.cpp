#include "game/kitchen/cook_postures.h"

#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"

namespace Vorozedo {

void CookPostures::SetZona(int zona) {
  if (animator) animator->SetInteger("zona", zona);
}

void CookPostures::SetTrigger(const char* trigger) {
  if (animator) animator->SetTrigger(trigger);
}

void CookPostures::MoveCook(GameScreen screen, float t) {
  moveSequence.Kill(true);
  if (_cookBody) engine::Tweens::Kill(_cookBody.get(), true);
  float x = 0, facing = 1;
  const char* pose = nullptr;
  switch (screen) {
    case GameScreen::oven: x = settings.ovenPos, pose = "horno", facing = 1; break;
    case GameScreen::ingredients: x = settings.ingredientsPos, pose = "ingredientes", facing = -1; break;
    case GameScreen::delivery: x = settings.clientsPos, pose = "pedidos", facing = 1; break;
    case GameScreen::Count: return;  // another value only stops the walk
  }
  SetZona(static_cast<int>(screen));
  moveSequence = engine::Tweens::Sequence().SetTarget(this);
  moveSequence.Append(engine::DOLocalMoveX(transform(), x, t));
  if (_cookBody) {
    engine::Tween flip = engine::Tweens::Sequence()
                             .Append(engine::DOScaleX(_cookBody.get(), 0, t / 2))
                             .AppendCallback([this, pose] { SetTrigger(pose); })
                             .Append(engine::DOScaleX(_cookBody.get(), facing, t / 2));
    moveSequence.Join(flip);
  } else {
    SetTrigger(pose);
  }
}

void CookPostures::SetPosture(GameScreen screen) {
  switch (screen) {
    case GameScreen::delivery: SetZona(0), PosePedidos(); break;
    case GameScreen::ingredients: SetZona(1), PoseIngredientes(); break;
    case GameScreen::oven: SetZona(2), PoseHorno(); break;
    case GameScreen::Count: break;
  }
}

}  // namespace Vorozedo
