// The kitchen's interface over the world: the order paper and bubble, the money counter, the
// dough button and the trash can.
#pragma once

class TextShakeTween;
namespace Vorozedo {
class DoughButton;
class OrderManager;
class TrashCan;
}  // namespace Vorozedo

namespace game_hud_builder {

struct GameHud {
  TextShakeTween* moneyText = nullptr;
  Vorozedo::TrashCan* trashCan = nullptr;
  Vorozedo::OrderManager* orderManager = nullptr;
};

GameHud BuildGameHud();

}  // namespace game_hud_builder
