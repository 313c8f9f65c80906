// The real game scene with every tutorial done and the shop open, to test the customers on:
// their places at the counter are reached through the roster, and they are tapped and handed
// boxes with real pointer events.
#pragma once

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/prefs/player_prefs.h"
#include "engine/render/sprite_renderer.h"
#include "game/customers/client.h"
#include "game/customers/client_manager.h"
#include "game/customers/satisfaction_manager.h"
#include "game/day/clock.h"
#include "game/tutorial/tutorial_manager.h"
#include "tests/game/core/game_scene_fixture.h"

namespace forno_test {

// The middle of the customer's body, where a finger taps it or lets a box go.
inline engine::Vector2 BodyOf(const Vorozedo::Client* c) {
  return c->_collClient->transform()->position().xy() + c->_collClient->offset;
}
inline void TapCustomer(Harness& h, const Vorozedo::Client* c) { h.Tap(BodyOf(c), Space::World); }

class ClientTest : public GameSceneTest {
 protected:
  // Every tutorial done, so the day's customers come as soon as the shop opens.
  static void SkipTutorials() {
    engine::PlayerPrefs::SetInt(Vorozedo::TutorialManager::PP_tutorialType,
                                (1 << static_cast<int>(Vorozedo::TutorialType::Count)) - 1);
  }
  // Loads the scene, lets SETUP change its values before the shop opens, and opens it.
  template <class Setup>
  void OpenWith(Setup setup) {
    SkipTutorials();
    Load();
    setup();
    ASSERT_TRUE(WaitForTheFrontToOpen(h));
  }
  void Open() {
    OpenWith([] {});
  }

  Vorozedo::ClientManager* clients() const { return game->clientManager.get(); }
  Vorozedo::SatisfactionManager* judge() const { return game->satisfactionManager.get(); }

  // Waits for the customer of slot INDEX to have hopped in and to take taps.
  Vorozedo::Client* WaitForCustomer(int index, double seconds = 15) {
    Vorozedo::Client* c = clients()->GetClient(index);
    EXPECT_NE(c, nullptr);
    if (!c) return nullptr;
    EXPECT_TRUE(h.StepUntil([c] { return c->Popped() && c->clickable(); }, seconds)) << "customer " << index;
    return c;
  }
  void TapCustomer(const Vorozedo::Client* c) { forno_test::TapCustomer(h, c); }
  // Taps the customer and waits for its order to close into the paper.
  void TakeOrder(Vorozedo::Client* c) {
    TapCustomer(c);
    ASSERT_TRUE(c->Attended()) << "the tap opens the order";
    ASSERT_TRUE(h.StepUntil([c] { return !c->shownBubble(); }, 4)) << "the order bubble closes into the paper";
  }
  // Leaves the day SECONDS of the clock.
  void LeaveOfTheDay(float seconds) {
    game->clock->DayDuration = engine::Time::time() - game->clock->startTime() + seconds;
  }
};

}  // namespace forno_test
