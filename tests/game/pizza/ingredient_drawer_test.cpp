#include "game/pizza/ingredient_drawer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/engine.h"
#include "game/kitchen/screen_manager.h"
#include "tests/game/pizza/toppings_station.h"

namespace forno_test {
namespace {

using namespace Vorozedo;

using T = IngredientType;

constexpr int kCount = static_cast<int>(IngredientType::Count);

TEST(IngredientDrawerTest, LockedAndUnlockedFollowTheProgressStore) {
  struct Case {
    const char* what;
    std::string stored;
    std::vector<T> unlocked;
  };
  const Case cases[] = {
      {"first start", "", {T::Sauce, T::Cheese, T::Ham}},
      {"olives and pineapple bought", "1101010100", {T::Sauce, T::Cheese, T::Ham, T::Olives, T::Pineapple}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Harness h;
    ToppingsStation station(h, c.stored);
    for (int i = 0; i < kCount; ++i) {
      const auto type = static_cast<T>(i);
      IngredientDrawer* drawer = station.Drawer(type);
      const bool on = std::find(c.unlocked.begin(), c.unlocked.end(), type) != c.unlocked.end();
      EXPECT_EQ(drawer->enabled(), on) << i;
      EXPECT_EQ(drawer->_closedDrawerLabel->gameObject()->activeSelf(), on) << i;
      EXPECT_EQ(drawer->_closedDrawer->color == engine::Color::white(), on) << i;
      EXPECT_FALSE(drawer->IsInteractuable()) << i;  // nothing is tappable before a dough is shaped
    }
  }
}

TEST(IngredientDrawerTest, ATappedLockShakesSoundsAndShowsHowToUnlockButNeverOpens) {
  Harness h;
  ToppingsStation station(h);
  station.PizzaInIngredients();
  IngredientDrawer* locked = station.Drawer(T::Peperoni);
  ASSERT_FALSE(locked->enabled());
  IngredientDrawerLock* lock = locked->_lock.get();
  ASSERT_NE(lock, nullptr);
  EXPECT_TRUE(lock->padlock->gameObject()->activeInHierarchy());
  EXPECT_FALSE(lock->tagShown());

  station.TapDrawer(T::Peperoni);
  EXPECT_EQ(h.log().Count("Sound locked"), 1);
  EXPECT_FALSE(locked->isOpen());
  EXPECT_EQ(station.ingredients()->selectedIngredient, T::None);
  EXPECT_TRUE(lock->tagShown());
  h.StepSeconds(0.1);
  EXPECT_GT(std::fabs(engine::Mathf::DeltaAngle(0, lock->padlock->localEulerAngles().z)), 1) << "the padlock shakes";
  h.StepSeconds(locked->settings.lockTagSeconds);
  EXPECT_FALSE(lock->tagShown()) << "the tag goes after a while";
  EXPECT_NEAR(engine::Mathf::DeltaAngle(0, lock->padlock->localEulerAngles().z), 0, 0.01f) << "back at rest";

  // An unlocked drawer has no lock to answer: it opens, silently as far as the lock goes.
  IngredientDrawer* ham = station.Drawer(T::Ham);
  EXPECT_FALSE(ham->_lock->padlock->gameObject()->activeInHierarchy());
  station.TapDrawer(T::Ham);
  EXPECT_TRUE(ham->isOpen());
  EXPECT_EQ(h.log().Count("Sound locked"), 1);

  // Unlocked later (a level-up gift), the lock is gone.
  locked->Unlock(true);
  EXPECT_FALSE(lock->padlock->gameObject()->activeInHierarchy());
  EXPECT_FALSE(lock->_collider->enabled());
}

class IngredientDrawerRules : public ::testing::Test {
 protected:
  Harness h;
  ToppingsStation station{h};
  std::vector<T> selections;

  void SetUp() override {
    station.ingredients()->OnSelected.Subscribe([this](T type) { selections.push_back(type); });
  }
  std::vector<T> OpenDrawers() const {
    std::vector<T> open;
    for (int i = 0; i < kCount; ++i)
      if (station.Drawer(static_cast<T>(i))->isOpen()) open.push_back(static_cast<T>(i));
    return open;
  }
};

TEST_F(IngredientDrawerRules, DrawersTakeTapsFromTheEndOfTheDoughUntilThePizzaIsGone) {
  station.TapDrawer(T::Sauce);
  EXPECT_EQ(station.ingredients()->selectedIngredient, T::None);  // no pizza yet

  Pizza* pizza = station.PizzaInIngredients();
  for (int i = 0; i < kCount; ++i) {
    IngredientDrawer* drawer = station.Drawer(static_cast<T>(i));
    EXPECT_EQ(drawer->IsInteractuable(), drawer->enabled()) << i;
  }
  station.TapDrawer(T::Peperoni);  // locked
  EXPECT_EQ(station.ingredients()->selectedIngredient, T::None);
  EXPECT_TRUE(OpenDrawers().empty());

  engine::Destroy(pizza->gameObject());
  h.Step();
  for (int i = 0; i < kCount; ++i) EXPECT_FALSE(station.Drawer(static_cast<T>(i))->IsInteractuable()) << i;
  EXPECT_TRUE(selections.empty());
}

TEST_F(IngredientDrawerRules, ASecondTapClosesAndAnotherDrawerSwaps) {
  station.PizzaInIngredients();
  station.TapDrawer(T::Sauce);
  EXPECT_EQ(OpenDrawers(), std::vector<T>{T::Sauce});
  station.TapDrawer(T::Ham);
  EXPECT_EQ(OpenDrawers(), std::vector<T>{T::Ham});
  station.TapDrawer(T::Ham);
  EXPECT_TRUE(OpenDrawers().empty());
  EXPECT_EQ(station.ingredients()->selectedIngredient, T::None);
  EXPECT_EQ(selections, (std::vector<T>{T::Sauce, T::Ham, T::None}));
  EXPECT_EQ(h.log().Count("Sound openDrawer"), 2);

  // Selecting nothing with nothing open is no change and raises nothing.
  station.ingredients()->Select(T::None);
  EXPECT_EQ(selections.size(), 3u);
}

TEST_F(IngredientDrawerRules, GoingToTheOvenScreenClosesTheOpenDrawer) {
  station.PizzaInIngredients();
  station.TapDrawer(T::Cheese);
  ASSERT_EQ(OpenDrawers(), std::vector<T>{T::Cheese});
  station.game()->screenManager->OnStartChangeScreen.Raise(GameScreen::oven);
  EXPECT_TRUE(OpenDrawers().empty());
  EXPECT_EQ(station.ingredients()->selectedIngredient, T::None);
  EXPECT_FALSE(station.toppings()->CheeseSpreadable->enabled());
  EXPECT_EQ(selections.back(), T::None);
}

TEST_F(IngredientDrawerRules, ALockedDrawerNeverBecomesTappable) {
  IngredientDrawer* locked = station.Drawer(T::Sausage);
  station.ingredients()->SetInteractuable(nullptr);
  EXPECT_FALSE(locked->IsInteractuable());
  station.PizzaInIngredients();
  EXPECT_FALSE(locked->IsInteractuable());
  station.TapDrawer(T::Sausage);
  EXPECT_FALSE(locked->isOpen());
  EXPECT_EQ(station.ingredients()->selectedIngredient, T::None);
}

TEST_F(IngredientDrawerRules, AnOpeningDrawerPopsItsPiecesOneByOne) {
  station.PizzaInIngredients();
  IngredientDrawer* ham = station.Drawer(T::Ham);
  ASSERT_GE(ham->_ingredientsInDrawer.size(), 2u);
  std::vector<engine::Vector3> rest;
  for (const auto& piece : ham->_ingredientsInDrawer) rest.push_back(piece->transform()->localPosition());
  station.TapDrawer(T::Ham);
  ASSERT_TRUE(ham->_openDrawer->gameObject()->activeSelf());
  EXPECT_FALSE(ham->_closedDrawer->gameObject()->activeSelf());
  // After the first pause the first piece has moved and the last not yet.
  h.StepSeconds(0.12);
  EXPECT_NE(ham->_ingredientsInDrawer.front()->transform()->localPosition().y, rest.front().y);
  EXPECT_EQ(ham->_ingredientsInDrawer.back()->transform()->localPosition().y, rest.back().y);
  h.StepSeconds(1);
  for (size_t i = 0; i < rest.size(); ++i)
    EXPECT_NEAR(ham->_ingredientsInDrawer[i]->transform()->localPosition().y, rest[i].y, 1e-4) << i;
}

}  // namespace
}  // namespace forno_test
