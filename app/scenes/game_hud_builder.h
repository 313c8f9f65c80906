// The kitchen's interface over the world: the money counter, the dough button and the trash can.
#pragma once

#include "engine/ui/button.h"

class TextShakeTween;
namespace Vorozedo {
class TrashCan;
}

namespace game_hud {

struct GameHud {
  TextShakeTween* moneyText = nullptr;
  engine::Button* doughButton = nullptr;
  Vorozedo::TrashCan* trashCan = nullptr;
};

GameHud BuildGameHud();

}  // namespace game_hud
