#include "game/pizza/dough_poke_feedback.h"

#include "engine/core/transform.h"
#include "engine/render/particle_system.h"
#include "engine/tween/transform_tweens.h"

namespace Vorozedo {

void DoughPokeFeedback::Puff(engine::Vector2 at, int count) {
  if (!particles) return;
  engine::Transform* t = particles->transform();
  t->SetPosition({at.x, at.y, t->position().z});
  particles->Emit(count);
}

void DoughPokeFeedback::Puff(int count) {
  if (particles) particles->Emit(count);
}

void DoughPokeFeedback::Pop(engine::Vector3 amount, float duration) {
  if (!target) return;
  pop_.Kill(true);
  pop_ = engine::DOPunchScale(target.get(), amount, duration, 10, 1);
}

}  // namespace Vorozedo
