// The cook in the kitchen: walks to each screen's spot, turns to face the work and takes that
// screen's pose; reacts to the stations (mamma mia, happy, taking a note).
#pragma once

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/tween/tween.h"
#include "game/core/game_types.h"

namespace Vorozedo {

class PlayerVisuals;

class CookPostures : public engine::Component {
 public:
  engine::Ref<engine::Transform> _cookBody;
  // Where the cook stands on each screen: local x under the camera, world units.
  struct Settings {
    float clientsPos = -3.25f;
    float ingredientsPos = 4.4f;  // right of the dough's ring
    float ovenPos = -5.0f;        // left of the stone oven's mouth
  };
  Settings settings;
  // Parameters: int "zona" (the screen), triggers "pedidos", "ingredientes", "horno" (the
  // screens' poses) and "mamma", "alegre", "nota" (reactions).
  engine::Ref<engine::Animator> animator;
  engine::Ref<PlayerVisuals> Visuals;

  void MoveCook(GameScreen screen, float t = 0.25f);
  void SetPosture(GameScreen screen);
  void PosePedidos() { SetTrigger("pedidos"); }
  void PoseIngredientes() { SetTrigger("ingredientes"); }
  void PoseHorno() { SetTrigger("horno"); }
  void AnimMammaMia() { SetTrigger("mamma"); }
  void AnimAlegre() { SetTrigger("alegre"); }
  void AnimNota() { SetTrigger("nota"); }

 private:
  void SetZona(int zona);
  void SetTrigger(const char* trigger);

  engine::Tween moveSequence;
};

}  // namespace Vorozedo
