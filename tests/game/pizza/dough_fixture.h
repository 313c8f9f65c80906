// The game scene with a dough on the table: every tutorial done (so sequences are drawn at
// random), the shop open, the dough button tapped. Gestures are made in the world round the
// dough's centre, and the current move is read from the ribbon of arrows.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/prefs/player_prefs.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/core/progress_manager.h"
#include "game/hud/dough_button.h"
#include "game/pizza/dough_arrow_ribbon.h"
#include "game/pizza/dough_input_controller.h"
#include "game/pizza/pizza.h"
#include "game/tutorial/tutorial_manager.h"
#include "tests/game/core/game_scene_fixture.h"

namespace forno_test {

class DoughTest : public GameSceneTest {
 protected:
  static constexpr Space kWorld = Space::World;
  static constexpr float kCircleRadius = 2.3f;

  // Opens the shop with LEVEL of the rolls upgrade and taps for a dough. SEQUENCE, when given,
  // replaces the drawn one.
  void Spawn(int rollsLevel = 0, std::optional<std::vector<Vorozedo::DoughMovements>> sequence = std::nullopt) {
    OpenShop(rollsLevel);
    TakeDough(std::move(sequence));
  }
  // Every tutorial done, the shop open, with LEVEL of the rolls upgrade.
  void OpenShop(int rollsLevel = 0) {
    engine::PlayerPrefs::SetInt(Vorozedo::TutorialManager::PP_tutorialType,
                                (1 << static_cast<int>(Vorozedo::TutorialType::Count)) - 1);
    LoadAndOpen();
    for (int i = 0; i < rollsLevel; ++i)
      Vorozedo::ProgressManager::Instance()->PurchaseUpgrade(Vorozedo::UpgradeType::NumOfRolls);
  }
  // Taps for a dough and waits for it to land and show its first move.
  void TakeDough(std::optional<std::vector<Vorozedo::DoughMovements>> sequence = std::nullopt) {
    AskForDough();
    pizza = game->activePizza;
    ASSERT_NE(pizza, nullptr);
    dough = pizza->doughInputController;
    ASSERT_NE(dough, nullptr);
    if (sequence) {
      dough->settings.randomizeSequence = false;
      dough->settings.fixedSequence = *sequence;
    }
    ASSERT_TRUE(h.StepUntil([this] { return pizza->landed(); }, 2));
    h.StepSeconds(0.6);  // the ribbon turns to the first move
  }

  engine::Vector2 Centre() const { return dough->centre(); }
  engine::Vector2 At(float deg, float radius = kCircleRadius) const {
    return Centre() + engine::Vector2(std::cos(deg * engine::kDeg2Rad), std::sin(deg * engine::kDeg2Rad)) * radius;
  }
  static engine::Vector2 Direction(Vorozedo::DoughMovements m) {
    switch (m) {
      case Vorozedo::DoughMovements::up: return {0, 1};
      case Vorozedo::DoughMovements::down: return {0, -1};
      case Vorozedo::DoughMovements::left: return {-1, 0};
      default: return {1, 0};
    }
  }

  // The move the ribbon's current arrow shows.
  Vorozedo::DoughMovements ShownMove() const {
    const engine::Image* arrow = dough->ribbon->arrowImage(Vorozedo::DoughArrowRibbon::kCurrent);
    for (int m = 0; m < Vorozedo::DoughInputController::kMovementCount; ++m)
      if (dough->movements()[static_cast<size_t>(m)].arrow.sprite == arrow->sprite)
        return static_cast<Vorozedo::DoughMovements>(m);
    ADD_FAILURE() << "the current arrow shows no move's picture: " << arrow->sprite.art;
    return Vorozedo::DoughMovements::Count;
  }

  // A whole stroke across the dough, or a whole circle round it, in the move's sense.
  void Perform(Vorozedo::DoughMovements m) {
    if (Vorozedo::DoughInputController::IsCircle(m)) {
      h.Circle(Centre(), kCircleRadius, m == Vorozedo::DoughMovements::cwCircle, kWorld, 1.05f, 0.7);
    } else {
      const engine::Vector2 d = Direction(m);
      h.Stroke(Centre() - d * 2.7f, Centre() + d * 3.2f, kWorld, 0.35);
    }
    h.StepSeconds(0.8);  // the dough changes picture and the ribbon turns
  }

  // Presses at START_DEG on the circle and sweeps to END_DEG (degrees, counter-clockwise
  // positive) in steps of at most 8 degrees, without lifting.
  void Sweep(float startDeg, float endDeg) {
    const int steps = std::max(1, static_cast<int>(std::ceil(std::fabs(endDeg - startDeg) / 8)));
    for (int i = 1; i <= steps; ++i)
      h.PointerMove(At(startDeg + (endDeg - startDeg) * static_cast<float>(i) / static_cast<float>(steps)), kWorld);
  }

  Vorozedo::Pizza* pizza = nullptr;
  Vorozedo::DoughInputController* dough = nullptr;
};

}  // namespace forno_test
