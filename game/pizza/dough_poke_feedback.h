// What the dough does when a point of a move is reached or a move is done: a puff of flour
// where the finger is and a springy pop of the dough picture.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/tween/tween.h"

namespace engine {
class ParticleSystem;
class Transform;
}  // namespace engine

namespace Vorozedo {

class DoughPokeFeedback : public engine::Component {
 public:
  engine::Ref<engine::ParticleSystem> particles;
  // The picture that pops.
  engine::Ref<engine::Transform> target;

  // COUNT puffs at world point AT.
  void Puff(engine::Vector2 at, int count);
  // COUNT puffs where the last ones went.
  void Puff(int count);
  // Ends the last pop where it started and pops again by AMOUNT.
  void Pop(engine::Vector3 amount, float duration);

 private:
  engine::Tween pop_;
};

}  // namespace Vorozedo
