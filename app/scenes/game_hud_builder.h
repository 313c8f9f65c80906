// The kitchen's interface over the world: the money counter, the dough button and the trash can.
#pragma once

class TextShakeTween;
namespace Vorozedo {
class DoughButton;
class TrashCan;
}  // namespace Vorozedo

namespace game_hud_builder {

struct GameHud {
  TextShakeTween* moneyText = nullptr;
  Vorozedo::TrashCan* trashCan = nullptr;
};

GameHud BuildGameHud();

}  // namespace game_hud_builder
