#include "game/kitchen/clients_screen_trickery.h"

#include "engine/core/transform.h"

namespace Vorozedo {

void ClientsScreenTrickery::SetX(float x) {
  engine::Vector3 p = transform()->localPosition();
  p.x = x;
  transform()->SetLocalPosition(p);
}

}  // namespace Vorozedo
