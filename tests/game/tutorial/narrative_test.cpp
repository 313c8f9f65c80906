// The scripted days played at the real counter with real pointer events: a scene's customers
// come in together, its lines show one at a time over their speakers (moved on by a tap or by
// the reading time) before anyone orders, the orderer asks for the scripted pizza, a hidden
// order shows "?" and a silhouette until it is paid yet is judged against the real order, the
// day waits for its script, days without one get random customers, and a restart replays it.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/prefs/player_prefs.h"
#include "game/core/progress_manager.h"
#include "game/customers/character_manager.h"
#include "game/customers/order_bubble.h"
#include "game/day/clock.h"
#include "game/day/day_glosary.h"
#include "game/economy/money_spawner.h"
#include "services/remote_config_manager.h"
#include "shell/localization_manager.h"
#include "tests/game/customers/client_fixture.h"
#include "tests/game/pizza/pizza_road.h"
#include "tests/game/tutorial/narrative_fixture.h"

namespace forno_test {
namespace {

using namespace Vorozedo;

constexpr std::array<bool, kIngredientTypes> kSauceCheeseHam{true, true, false, true, false, false, false, false};
constexpr int kHam = static_cast<int>(IngredientType::Ham);

EnumMask MaskOf(const std::array<bool, kIngredientTypes>& flags) {
  EnumMask mask;
  for (int i = 0; i < kIngredientTypes; ++i) mask.Set(i, flags[static_cast<size_t>(i)]);
  return mask;
}

CharacterData* Cast(const std::string& name) {
  for (CharacterData& c : CharacterManager::Instance()->Characters())
    if (c.name() == name) return &c;
  ADD_FAILURE() << "no character " << name;
  return nullptr;
}

// A scene of WHO (cast names, the first orders) saying LINES (speaker, text key) in order.
CharacterInteraction Scene(const std::vector<std::string>& who,
                           const std::vector<std::pair<std::string, std::string>>& lines) {
  CharacterInteraction scene;
  for (const std::string& name : who) scene.Characters.push_back(Cast(name));
  scene.CharacterOrdering = scene.Characters.front();
  for (const auto& [speaker, key] : lines) scene.DialogueSequence.push_back({Cast(speaker), key});
  scene.PizzaIngredients = kSauceCheeseHam;
  return scene;
}

class NarrativeTest : public PizzaRoadTest {
 protected:
  // Every tutorial done and DAYS played; the scene loaded.
  void LoadOnDay(int days) {
    engine::PlayerPrefs::SetInt(TutorialManager::PP_tutorialType, (1 << static_cast<int>(TutorialType::Count)) - 1);
    engine::PlayerPrefs::SetInt(ProgressManager::DAYS_KEY, days);
    Load();
  }
  // The same with TODAY as the day's script (built once the cast is loaded), and the shop opened.
  template <class Script>
  void OpenOnDay(int days, Script today) {
    LoadOnDay(days);
    std::vector<NarrativeEventData>& events = game->narrativeManager->_events;
    events.assign(static_cast<size_t>(days) + 1, {});
    events.back()._characterInteractions = today();
    ASSERT_TRUE(WaitForTheFrontToOpen(h));
  }

  NarrativeManager* narrative() const { return game->narrativeManager.get(); }
  SpeechBubble* bubble() const { return SpeechBubbleOf(game); }
  std::string Shown() const { return bubble()->shown() ? bubble()->_text->text() : ""; }
  static std::string Line(const std::string& key) { return LocalizationManager::Translate(key); }
  std::vector<Client*> Present() const {
    std::vector<Client*> out;
    for (const auto& slot : game->clientManager->_clients)
      if (slot->Popped()) out.push_back(slot.get());
    return out;
  }
  Client* PresentAs(const std::string& name) const {
    for (Client* c : Present())
      if (c->character()->name() == name) return c;
    return nullptr;
  }
  // Waits for the next line to pop in whole; its text.
  std::string NextLine(const std::string& after) {
    EXPECT_TRUE(h.StepUntil([this, after] { return BubbleUp(bubble()) && Shown() != after; }, 15)) << after;
    return Shown();
  }
};

TEST_F(NarrativeTest, ASceneBringsItsCustomersTogetherAndTheirLinesComeInOrderByTapOrReadingTime) {
  OpenOnDay(1, [] {
    return std::vector{
        Scene({"grandma", "grandpa"},
              {{"grandma", "story1_grandma_1"}, {"grandpa", "story1_grandpa_1"}, {"grandma", "story1_grandma_2"}})};
  });
  ASSERT_TRUE(h.StepUntil([this] { return !Present().empty(); }, 12));
  EXPECT_EQ(Present().size(), 2u) << "they come in together";
  Client* grandma = PresentAs("grandma");
  Client* grandpa = PresentAs("grandpa");
  ASSERT_TRUE(grandma && grandpa);
  EXPECT_FALSE(grandpa->character()->IsUnlocked()) << "a locked character comes as a guest";

  // The first line pops in over its speaker, inside the screen; nobody takes an order yet.
  EXPECT_EQ(NextLine(""), Line("story1_grandma_1"));
  EXPECT_NEAR(bubble()->_tail->transform()->position().x, grandma->SpeechPoint().x, 0.01f);
  EXPECT_GT(bubble()->transform()->position().y, grandma->SpeechPoint().y) << "over the speaker's head";
  const float middle = game->clientManager->_clients[0]->transform()->parent()->position().x;
  EXPECT_LE(std::abs(bubble()->transform()->position().x - middle) + bubble()->_bodyHalfSize.x,
            bubble()->_screenHalfWidth);
  TapCustomer(h, grandma);
  EXPECT_FALSE(grandma->Attended()) << "no order during the scene";
  EXPECT_FALSE(game->orderManager->orderBubble->isOpen());

  // A tap on the bubble moves on; untapped, a line stays for its reading time.
  TapBubble(h, bubble());
  const std::string second = NextLine(Line("story1_grandma_1"));
  EXPECT_EQ(second, Line("story1_grandpa_1"));
  EXPECT_NEAR(bubble()->_tail->transform()->position().x, grandpa->SpeechPoint().x, 0.01f);
  const float reading = narrative()->ReadingTime(second);
  h.StepSeconds(reading - 0.3);
  EXPECT_EQ(Shown(), second) << "still being read";
  h.StepSeconds(0.6);
  EXPECT_EQ(Shown(), Line("story1_grandma_2"));

  // After the last line the companion leaves and the orderer waits for its scripted pizza.
  TapBubble(h, bubble());
  ASSERT_TRUE(h.StepUntil([grandma] { return grandma->clickable(); }, 2));
  EXPECT_FALSE(bubble()->shown());
  EXPECT_TRUE(h.StepUntil([grandpa] { return !grandpa->Popped(); }, 2)) << "the companion leaves";
  EXPECT_EQ(grandma->ingredientMask().Get(), MaskOf(kSauceCheeseHam).Get());
  TapCustomer(h, grandma);
  EXPECT_TRUE(grandma->Attended());
  EXPECT_TRUE(h.StepUntil([this] { return game->orderManager->orderBubble->isOpen(); }, 1));
}

TEST_F(NarrativeTest, AScenesCustomersWaitForEnoughFreePlacesAndThenComeInTogether) {
  OpenOnDay(1, [] {
    return std::vector{Scene({"student"}, {}), Scene({"baker"}, {}),
                       Scene({"grandma", "grandpa"}, {{"grandma", "story1_grandma_1"}})};
  });
  game->clientManager->settings.timeBetweenClients = 1;
  ASSERT_TRUE(h.StepUntil([this] { return Present().size() == 2; }, 6));
  Client* student = PresentAs("student");
  ASSERT_TRUE(student && PresentAs("baker"));
  EXPECT_TRUE(h.StepUntil([student] { return student->clickable(); }, 4)) << "a scripted customer without a scene";
  EXPECT_EQ(student->ingredientMask().Get(), MaskOf(kSauceCheeseHam).Get()) << "asks for the scripted pizza";

  h.StepSeconds(4);
  EXPECT_EQ(Present().size(), 2u) << "one free place is not enough for the pair";
  EXPECT_FALSE(narrative()->IsTodaysNarrativeEventCompleted());
  student->LeaveForced();
  ASSERT_TRUE(h.StepUntil([this] { return PresentAs("grandma") || PresentAs("grandpa"); }, 4));
  EXPECT_TRUE(PresentAs("grandma") && PresentAs("grandpa")) << "together, in the same frame";
  EXPECT_TRUE(narrative()->IsTodaysNarrativeEventCompleted()) << "the whole script handed out";
  EXPECT_EQ(NextLine(""), Line("story1_grandma_1"));
}

TEST_F(NarrativeTest, AHiddenOrderShowsQuestionMarksAndASilhouetteUntilPaidAndIsJudgedAgainstTheRealOrder) {
  OpenOnDay(1, [] {
    for (int i = 0; i < 2; ++i) ProgressManager::Instance()->PurchaseUpgrade(UpgradeType::NumOfRolls);  // short doughs
    CharacterInteraction stranger = Scene({"painter"}, {});
    stranger.InvisibleCharacter = stranger.InvisibleIngredients = true;
    return std::vector{stranger};
  });
  Client* customer = WaitForAnOrderTaker(h, game, 15);
  ASSERT_NE(customer, nullptr);
  EXPECT_EQ(customer->character()->name(), "painter");
  EXPECT_TRUE(customer->silhouette());
  EXPECT_EQ(customer->_clientSprite->color, OrderLook::kSilhouette);

  TapCustomer(h, customer);
  OrderBubble* orderBubble = game->orderManager->orderBubble;
  ASSERT_TRUE(h.StepUntil([orderBubble] { return orderBubble->isOpen(); }, 1));
  const engine::Sprite& unknown = orderBubble->_hiddenIngredientSprite;
  ASSERT_FALSE(unknown.empty());
  for (int i = 0; i < kIngredientTypes; ++i) {
    const OrderIngredient* slot = orderBubble->_orderIngredientPool[static_cast<size_t>(i)].get();
    EXPECT_EQ(slot->gameObject()->activeSelf(), kSauceCheeseHam[static_cast<size_t>(i)]) << i;
    EXPECT_TRUE(slot->_ingredientImage->sprite == unknown) << "a ? in the bubble, slot " << i;
  }
  EXPECT_EQ(orderBubble->_client->color.r, OrderLook::kSilhouette.r) << "the head in the bubble too";
  ASSERT_TRUE(h.StepUntil([customer] { return !customer->shownBubble(); }, 4));
  const Order* paper = game->orderManager->order;
  for (int i = 0; i < kIngredientTypes; ++i) {
    const OrderIngredient* slot = paper->_orderIngredientPool[static_cast<size_t>(i)].get();
    if (slot->gameObject()->activeSelf()) { EXPECT_TRUE(slot->_ingredientImage->sprite == unknown) << "paper, " << i; }
  }
  EXPECT_TRUE(paper->_orderIngredientPool[kHam]->gameObject()->activeSelf());

  // The pizza the script asked for, made without seeing it, is judged a good one.
  const PizzaJudgement paid = ServeItsOrder(customer);
  EXPECT_GT(paid.price, 0);
  EXPECT_GE(customer->numStars(), 4);
  EXPECT_FALSE(customer->silhouette()) << "shown once it pays";
  EXPECT_EQ(customer->_clientSprite->color, engine::Color::white());
  EXPECT_FALSE(customer->character()->IsUnlocked()) << "still a guest";

  // The next order shows its own pictures again.
  h.StepUntil([customer] { return !customer->Popped(); }, 5);
  game->orderManager->order->SetUpIngredientGrid(EnumMask(0b11));
  EXPECT_FALSE(paper->_orderIngredientPool[0]->_ingredientImage->sprite == unknown);
}

TEST_F(NarrativeTest, TheDayDoesNotCloseBeforeItsScriptHasPlayedOutEvenPastClosingTime) {
  OpenOnDay(1, [] {
    return std::vector{Scene({"student"}, {{"student", "story1_student_1"}}),
                       Scene({"rocker"}, {{"rocker", "story3_rocker_1"}})};
  });
  // The remote day length arrives on its own thread; after it, a one-second day.
  ASSERT_TRUE(Driver::StepUntilForReal(
      [] { return RemoteConfigManager::Instance() && RemoteConfigManager::Instance()->isRemoteReady_; }));
  game->clock->SetDayTime(1);
  std::set<std::string> came;
  for (int i = 0; i < 400 && !narrative()->IsTodaysNarrativeEventCompleted(); ++i) {
    for (Client* c : Present()) came.insert(c->character()->name());
    EXPECT_TRUE(game->gameActive()) << "open while the script has interactions left";
    h.StepSeconds(0.1);
  }
  EXPECT_TRUE(narrative()->IsTodaysNarrativeEventCompleted());
  EXPECT_TRUE(game->closing());
  EXPECT_TRUE(game->gameActive()) << "the last scene is still being played";
  ASSERT_TRUE(h.StepUntil([this] { return !game->gameActive(); }, 20)) << "closes once the script is over";
  EXPECT_EQ(came, (std::set<std::string>{"student"}));
  EXPECT_FALSE(PresentAs("rocker")) << "the last scene has come and gone";
  EXPECT_TRUE(h.StepUntil([this] { return game->daySummary->shown(); }, 3));
}

// A day whose script is over, or never began: one random customer at a time, with no scene.
struct Unscripted {
  const char* what;
  int days;
  bool emptyEvent;  // the day's event is there and empty; else the shipped script is used
};

class UnscriptedDayTest : public NarrativeTest, public ::testing::WithParamInterface<Unscripted> {};

TEST_P(UnscriptedDayTest, BringsOneRandomCustomerAtATimeWithNoSceneAndMayCloseAtOnce) {
  if (GetParam().emptyEvent) {
    OpenOnDay(GetParam().days, [] { return std::vector<CharacterInteraction>{}; });
  } else {
    LoadOnDay(GetParam().days);
    ASSERT_TRUE(WaitForTheFrontToOpen(h));
  }
  EXPECT_TRUE(narrative()->IsTodaysNarrativeEventCompleted());
  ASSERT_TRUE(h.StepUntil([this] { return !Present().empty(); }, 12));
  EXPECT_EQ(Present().size(), 1u);
  Client* customer = Present().front();
  EXPECT_TRUE(h.StepUntil([customer] { return customer->clickable(); }, 4)) << "no scene to wait for";
  EXPECT_FALSE(bubble()->shown());
  EXPECT_TRUE(customer->character()->IsUnlocked());
  EXPECT_TRUE(narrative()->CurrentCharacterInteraction.IsRandomOrder);
  customer->LeaveForced();
  game->TryClose();
  EXPECT_TRUE(h.StepUntil([this] { return !game->gameActive(); }, 3));
}

INSTANTIATE_TEST_SUITE_P(Days, UnscriptedDayTest,
                         ::testing::Values(Unscripted{"past the shipped script", 6, false},
                                           Unscripted{"an empty event", 2, true}));

TEST_F(NarrativeTest, ARestartedAppPlaysTheShippedDaysScriptFromItsStart) {
  LoadOnDay(1);
  ASSERT_TRUE(WaitForTheFrontToOpen(h));
  const std::string first = NextLine("");
  EXPECT_EQ(first, Line("story1_grandma_1"));
  EXPECT_TRUE(PresentAs("grandma") && PresentAs("grandpa"));
  TapBubble(h, bubble());
  EXPECT_EQ(NextLine(first), Line("story1_grandpa_1"));

  Restart();
  Load();
  ASSERT_TRUE(WaitForTheFrontToOpen(h));
  EXPECT_EQ(ProgressManager::Instance()->DaysPlayed(), 1);
  EXPECT_EQ(NextLine(""), first) << "the day's first scene again";
  EXPECT_TRUE(PresentAs("grandma") && PresentAs("grandpa"));
}

}  // namespace
}  // namespace forno_test
