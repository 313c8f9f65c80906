// The store between days, played through its buttons.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "game/core/progress_manager.h"
#include "game/customers/satisfaction_manager.h"
#include "game/day/clock.h"
#include "game/economy/skin_manager.h"
#include "game/hud/play_again_button.h"
#include "game/ovens/oven.h"
#include "game/ovens/oven_selector.h"
#include "game/pizza/dough_input_controller.h"
#include "game/pizza/pizza.h"
#include "shell/pop_up_rate.h"
#include "tests/game/economy/store_fixture.h"

namespace forno_test {
namespace {

using namespace Vorozedo;
using engine::PlayerPrefs;

// Whether the background save brings the file on disk to hold what HOLDS asks, soon.
bool ReachesTheDisk(const Harness& h, const std::function<bool(const nlohmann::json&)>& holds) {
  // Each check opens and parses the file afresh, because the save is written in the background and
  // may not have landed yet. Parsing with exceptions turned off gives a discarded value for an
  // absent or half-written file, so is_object() is false and the check counts as "not yet" instead
  // of throwing.
  return Harness::StepUntilForReal([&] {
    std::ifstream f(h.PrefsPath());
    const nlohmann::json disk = nlohmann::json::parse(f, nullptr, false);
    return disk.is_object() && holds(disk);
  });
}
bool PeperoniOnDisk(const nlohmann::json& disk) {
  // The saved string holds one flag character per ingredient, and peperoni's is at index 2. The
  // "000" default makes a file without the key read as locked, while a stored string shorter than
  // three characters would make at() throw.
  return disk.value(ProgressManager::INGREDIENTS_SAVE_KEY, std::string("000")).at(2) == '1';
}

// The stored values a purchase touches.
std::string StoredPurchaseKeys() {
  // Builds one string that can be compared before and after a purchase. A key's stored type isn't
  // known here, so it is read as float, string and int together. An absent key is written as "-",
  // which keeps "never stored" apart from "stored as zero".
  std::string s;
  for (const std::string& key :
       {std::string(ProgressManager::MONEY_KEY), ProgressManager::CurrencyKey(CurrencyType::HEARTS),
        std::string(ProgressManager::INGREDIENTS_SAVE_KEY), std::string(ProgressManager::UPGRADES_SAVE_KEY),
        std::string(SkinManager::SKIN_PROGRESS_KEY), std::string(SkinManager::SELECTED_SKIN_KEY)})
    s += key + "=" +
         (PlayerPrefs::HasKey(key) ? std::to_string(PlayerPrefs::GetFloat(key)) + PlayerPrefs::GetString(key) +
                                         std::to_string(PlayerPrefs::GetInt(key))
                                   : "-") +
         ";";
  return s;
}

bool IsPeperoni(const IngredientButton& b) { return b._ingredientType == IngredientType::Peperoni; }

TEST_F(StoreTest, ABuyTakesThePriceAndGrantsTheItemTogetherAndAQuickSecondTapBuysNothingMore) {
  OpenStore({.money = 100});
  IngredientButton* peperoni = ShowCard<IngredientButton>(IsPeperoni);
  ASSERT_EQ(peperoni->CurrentPrice(), 40) << "from content/data/store.json";
  EXPECT_EQ(store->_moneyText->text(), "100.00");

  // TapBuy steps a single frame, so the second tap comes right behind the first. One charge leaves
  // 100 - 40 = 60; a second one would leave 20.
  TapBuy(peperoni);
  TapBuy(peperoni);  // the same spot again, at once

  ProgressManager* progress = ProgressManager::Instance();
  EXPECT_FLOAT_EQ(progress->Money(), 60);
  EXPECT_TRUE(progress->IsIngredientUnlocked(IngredientType::Peperoni));
  EXPECT_TRUE(peperoni->isCompleted());
  EXPECT_TRUE(peperoni->_completedButton->activeSelf());
  EXPECT_FALSE(peperoni->_buyButton->gameObject()->activeSelf());
  EXPECT_EQ(store->_moneyText->text(), "60.00");

  // The purchase saved both at once: a kill now keeps the item with its price paid.
  EXPECT_TRUE(ReachesTheDisk(h, [](const nlohmann::json& disk) {
    // Both conditions are asked of the same parsed file, so a save holding the item but still the
    // old money doesn't pass. The 0.0f default makes a missing money key fail too.
    return PeperoniOnDisk(disk) && disk.value(ProgressManager::MONEY_KEY, 0.0f) == 60;
  }));
}

TEST_F(StoreTest, ARefusedPurchaseChangesNothingEvenTappedTwice) {
  struct Case {
    const char* what;
    Stored stored;
    // A function rather than a pointer, because the cards belong to a scene that is loaded only
    // once the case's OpenStore has run.
    std::function<StoreButton*(StoreTest&)> find;
  };
  const Case cases[] = {
      {"a topping for 40 with 39.50",
       {.money = 39.5f},
       [](StoreTest& t) { return t.ShowCard<IngredientButton>(IsPeperoni); }},
      {"a skin for 2 hearts with 1",
       {.money = 500, .hearts = 1},
       [](StoreTest& t) { return t.ShowCard<SkinButton>([](const SkinButton& b) { return b._skin == 1; }); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The address comparison is false just for the first case, which already has the fixture's new
    // start. Later ones clear the stored values so that nothing carries over from the case before.
    if (&c != cases) Fresh();
    OpenStore(c.stored);
    StoreButton* button = c.find(*this);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->_buyButton->sprite.art, "art/store/buy_cant.svg");
    // Taken after the store has opened, so whatever the opening itself writes is not mistaken for
    // an effect of the taps.
    const std::string before = StoredPurchaseKeys();
    TapBuy(button);
    TapBuy(button);
    EXPECT_FALSE(button->isCompleted());
    EXPECT_EQ(StoredPurchaseKeys(), before) << "nothing stored changed";
    // The live balances are checked as well as the stored ones, since a charge could show up in
    // the manager without having been stored.
    EXPECT_FLOAT_EQ(ProgressManager::Instance()->Money(), c.stored.money);
    EXPECT_FLOAT_EQ(ProgressManager::Instance()->Hearts(), c.stored.hearts);
  }
}

TEST_F(StoreTest, AnItemTooDearCanBeBoughtOnceThePlayerHasEarnedMore) {
  // 39.50 is half a coin short of the price of 40. Earning 10 makes 49.50, and the purchase then
  // leaves 9.50. The scene is not reloaded in between, so the card pointer stays good for the
  // second visit.
  OpenStore({.money = 39.5f});
  IngredientButton* peperoni = ShowCard<IngredientButton>(IsPeperoni);
  ProgressManager::Instance()->AddCurrency(10, CurrencyType::MONEY);
  store->JumpIn();  // the next visit checks the prices again
  h.StepSeconds(1);
  EXPECT_EQ(peperoni->_buyButton->sprite.art, "art/button_pill.svg");
  TapBuy(peperoni);
  EXPECT_TRUE(peperoni->isCompleted());
  EXPECT_FLOAT_EQ(ProgressManager::Instance()->Money(), 9.5f);
}

// A topping the day's level gift unlocked after the store was laid out shows as had when the
// store opens, not as a card with a price that refuses every tap.
TEST_F(StoreTest, AToppingTheLevelGiftUnlockedShowsAsHadWhenTheStoreOpens) {
  // Store, Load and EnterStore are called separately, instead of OpenStore, because the unlock has
  // to fall between the scene's loading and the store's opening.
  Store({});
  Load();
  const int unlocked = ProgressManager::Instance()->UnlockNextIngredient();
  // The result is used as an ingredient number to find the card, so a negative one ends the test
  // here.
  ASSERT_GE(unlocked, 0);
  EnterStore();
  IngredientButton* gift = ShowCard<IngredientButton>(
      [unlocked](const IngredientButton& b) { return static_cast<int>(b._ingredientType) == unlocked; });
  ASSERT_NE(gift, nullptr);
  EXPECT_TRUE(gift->isCompleted());
  EXPECT_TRUE(gift->_completedButton->activeSelf());
  EXPECT_FALSE(gift->_buyButton->gameObject()->activeSelf());
}

TEST_F(StoreTest, TheUpgradesTabStaysClosedAfterTheFirstDayAndOpensFromTheSecond) {
  // Days 1 and 2 lie on either side of the gate. On day 1 the tap must leave the items list
  // interactable and the upgrades list not; on day 2 the two swap.
  for (int days : {1, 2}) {
    SCOPED_TRACE(days);
    if (days > 1) Fresh();
    OpenStore({.days = days});
    TapUpgradesTab();
    EXPECT_EQ(store->upgradesShown(), days > 1);
    EXPECT_EQ(store->_upgradesRect->interactable, days > 1);
    EXPECT_EQ(store->_ingredientsRect->interactable, days == 1);
  }
}

TEST_F(StoreTest, AnUpgradeOffersItsNextLevelUntilTheLastIsBought) {
  // The three levels cost 30 + 60 + 100 = 190, so with 1000 the money never runs out, and the
  // refusal at the end can only come from the level limit.
  OpenStore({.money = 1000});
  TapUpgradesTab();
  auto* tips =
      ShowCard<UpgradeButton>([](const UpgradeButton& b) { return b._upgradeType == UpgradeType::BiggerTips; });
  ASSERT_NE(tips, nullptr);
  ASSERT_EQ(tips->_purchaseValues.size(), 3u);
  int upgrades = 0;
  store->OnUpgradePurchased.Subscribe([&upgrades] { ++upgrades; });
  const int prices[] = {30, 60, 100};
  for (int level = 0; level < 3; ++level) {
    // The label names the level on offer, not the one owned: with none bought it reads "1/3".
    // After the third purchase it stays at "3/3" instead of moving on to a fourth.
    EXPECT_EQ(tips->_levelText->text(), std::to_string(level + 1) + "/3");
    EXPECT_EQ(tips->CurrentPrice(), prices[level]);
    TapBuy(tips);
  }
  EXPECT_EQ(ProgressManager::Instance()->GetUpgradeLevel(UpgradeType::BiggerTips), 3);
  EXPECT_EQ(upgrades, 3);
  EXPECT_TRUE(tips->isCompleted());
  EXPECT_EQ(tips->_levelText->text(), "3/3");
  EXPECT_FLOAT_EQ(ProgressManager::Instance()->Money(), 1000 - 190);
  TapBuy(tips);
  EXPECT_EQ(ProgressManager::Instance()->GetUpgradeLevel(UpgradeType::BiggerTips), 3) << "nothing past the last";
}

// Each sold upgrade is bought in the store and read by its station when the next day's scene
// starts, and again after a restart.
TEST_F(StoreTest, ABoughtUpgradeIsInForceTheNextDayAndAfterARestart) {
  struct Case {
    UpgradeType type;
    // The lambdas capture the fixture and go through its game pointer at the moment of the call,
    // so the same reader works on each newly loaded scene.
    std::function<float()> read;  // on the day's opened scene
  };
  const Case cases[] = {
      {UpgradeType::LongDays, [this] { return game->clock->DayDuration; }},
      {UpgradeType::BiggerTips, [this] { return game->satisfactionManager->MaxTipAmount(); }},
      {UpgradeType::OvenDuration, [this] { return game->ovenSelector->GetFirstFreeOven()->timeToCook(); }},
      {UpgradeType::NumOfRolls,
       [this] {
         // The roll count sits on the active pizza's dough controller, so dough is asked for and a
         // frame stepped before it is read.
         AskForDough();
         h.Step();
         return static_cast<float>(game->activePizza->doughInputController->sequenceLength);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    // Writes the money before the first load, and relies on the default of two days, without which
    // the upgrades tab would not open. The reading that follows is the station's value with no
    // upgrade bought.
    Store({.money = 1000});
    LoadAndOpen();
    h.StepSeconds(1);
    const float before = c.read();
    // The overload without arguments reloads the scene and keeps the stored progress; the other
    // one would write the starting values again.
    OpenStore();
    TapUpgradesTab();
    TapBuy(ShowCard<UpgradeButton>([&](const UpgradeButton& b) { return b._upgradeType == c.type; }));
    ASSERT_EQ(ProgressManager::Instance()->GetUpgradeLevel(c.type), 1);

    LoadAndOpen();  // the next day
    h.StepSeconds(1);
    const float nextDay = c.read();
    // Asks just for a difference, so the check holds whether an upgrade raises its station's value
    // or lowers it.
    EXPECT_NE(nextDay, before);
    // Restart without DeleteAll keeps the stored values, so the level read afterwards has to come
    // from them.
    Restart();
    LoadAndOpen();
    h.StepSeconds(1);
    EXPECT_EQ(ProgressManager::Instance()->GetUpgradeLevel(c.type), 1);
    EXPECT_FLOAT_EQ(c.read(), nextDay);
    // Clears the bought level and the spent money, so the next case's first reading is again one
    // without upgrades.
    Fresh();
  }
}

// After a completed day, with the game not yet rated, the store's entry asks for a rating first
// and slides in once the prompt is closed.
TEST_F(StoreTest, TheEntryOpensTheRatingPromptFirstWhileTheGameIsNotRated) {
  Store({});
  // Has to come after Store, which marks the game as rated to keep the prompt away in the other
  // tests.
  PlayerPrefs::SetInt(StoreManager::RATED_KEY, 0);
  PlayerPrefs::SetInt(ProgressManager::COMPLETITIONS_KEY, 1);
  Load();
  // EnterStore can't be used here: it asserts that the store opens within its wait, and this entry
  // is held back until the prompt is closed.
  store = game->storeManager;
  bool opened = false;
  store->OnOpenStore.Subscribe([&opened] { opened = true; });
  store->JumpIn();
  h.StepSeconds(2);
  ASSERT_TRUE(game->ratePopUp->shown);
  EXPECT_FALSE(opened) << "the store waits for the prompt";
  // Showing the prompt uses up the completed day: the counter goes from 1 back to 0.
  EXPECT_EQ(PlayerPrefs::GetInt(ProgressManager::COMPLETITIONS_KEY), 0);
  game->ratePopUp->Back();
  EXPECT_TRUE(h.StepUntil([&opened] { return opened; }, 2));
  EXPECT_TRUE(store->_group->interactable);
}

TEST_F(StoreTest, ContinueSavesSlidesTheStoreAwayAndThePlayAgainButtonStartsTheNextDay) {
  OpenStore({.money = 100});
  bool closed = false;
  store->OnCloseStore.Subscribe([&closed] { closed = true; });
  TapBuy(ShowCard<IngredientButton>(IsPeperoni));
  TapElement(store->_nextButton);
  h.StepSeconds(1);
  EXPECT_TRUE(closed);
  EXPECT_FALSE(store->isOpen());
  EXPECT_FALSE(store->_panel->gameObject()->activeSelf());
  // Fetched through the store while today's scene is alive; the tap below replaces that scene, and
  // this pointer must not be used afterwards.
  PlayAgainButton* again = store->_playAgainButton;
  ASSERT_TRUE(again->_button->gameObject()->activeSelf());
  EXPECT_TRUE(ReachesTheDisk(h, PeperoniOnDisk));

  // A reference that empties when today's scene goes: the next day's controller may reuse its memory.
  engine::Ref<GameManager> today = game;
  TapElement(again->_button);
  // Both halves are needed. The emptied reference shows that the old scene is gone, and the
  // instance check waits out a moment in which no controller exists. The fixture's own game and
  // store pointers are stale from here on.
  ASSERT_TRUE(h.StepUntil([&today] { return !today && GameManager::Instance(); }, 5));
  EXPECT_TRUE(ProgressManager::Instance()->IsIngredientUnlocked(IngredientType::Peperoni));
}

// The page fits tall and taller phones: each button a player needs is where a tap lands on it.
TEST(StoreLayout, EveryButtonIsOnScreenAndUncoveredOnTallAndTallerPhones) {
  // At 540 wide, 960 is a 16:9 screen and 1260 a 21:9 one.
  for (int height : {960, 1260}) {
    SCOPED_TRACE(height);
    Harness h({.width = 540, .height = height});
    UseProjectContent();
    // Stored before the scene loads, and it also marks the game as rated, so the rating prompt
    // doesn't hold the store back.
    StoreTest::Store({});
    GameManager* game = LoadGameScene(h);
    ASSERT_NE(game, nullptr);
    StoreManager* store = game->storeManager;
    store->JumpIn();
    h.StepSeconds(1.5);
    h.SaveScreenshot(
        (std::filesystem::temp_directory_path() / ("forno_store_540x" + std::to_string(height) + ".png")).string());
    // The centre is converted from canvas to screen units to check its height, then hit-tested.
    // The hit must be the element's own object, so anything lying over the button fails the check
    // even when the button is on screen.
    auto expectReachable = [&](engine::Component* element, const std::string& what) {
      const engine::Vector2 screen = Driver::ToScreen(Driver::CentreOf(element), Space::Canvas);
      EXPECT_GE(screen.y, 0) << what;
      EXPECT_LE(screen.y, height) << what;
      EXPECT_EQ(Driver::HitAtCentreOf(element), element->gameObject()) << what;
    };
    expectReachable(store->_ingredients, "items tab");
    expectReachable(store->_upgrades, "upgrades tab");
    expectReachable(store->_previousPageButton, "previous page");
    expectReachable(store->_nextPageButton, "next page");
    expectReachable(store->_nextButton, "continue");
    // Four cards make a page, so these are the ones visible without paging.
    for (size_t i = 0; i < 4; ++i)
      expectReachable(store->_ingredientButtons[i]->_buyButton, "card " + std::to_string(i));
    store->GoToUpgrades();
    h.Step();
    // Every upgrade card is checked without touching the arrows, so this also requires them all to
    // fit on the first page.
    for (size_t i = 0; i < store->_upgradeButtons.size(); ++i)
      expectReachable(store->_upgradeButtons[i]->_buyButton, "upgrade " + std::to_string(i));
    h.SaveScreenshot(
        (std::filesystem::temp_directory_path() / ("forno_store_upgrades_540x" + std::to_string(height) + ".png"))
            .string());
  }
}

}  // namespace
}  // namespace forno_test
