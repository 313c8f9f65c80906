// The order paper and the order bubble in the real game scene: what they show of an order,
// how the paper slides out and back with the shade behind it, and how it follows a customer's
// patience and mood.
#include "game/customers/order.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/random.h"
#include "engine/tween/tweens.h"
#include "game/customers/character_data.h"
#include "game/customers/character_manager.h"
#include "game/customers/client.h"
#include "game/customers/client_manager.h"
#include "game/customers/order_bubble.h"
#include "game/customers/order_decision.h"
#include "game/customers/order_manager.h"
#include "game/pizza/ingredient_manager.h"
#include "tests/game/core/game_scene_fixture.h"

namespace forno_test {
namespace {

using namespace Vorozedo;

// A mask of the first N ingredients (sauce, cheese, then toppings in value order).
EnumMask FirstIngredients(int n) { return EnumMask((1 << n) - 1); }

// Loads the real game scene and drives its order paper and order bubble directly, reading back
// what they show after the clock has been stepped. SetUp takes both from the order manager and
// counts the paper's show and hide events. Most paper tests begin with Accept, since the paper
// stays hidden until it is given an order, and then complete the order, offer a second one or tick
// the customer's patience. The last test leaves the paper alone and checks how a character's
// tastes become an order.
class OrderTest : public GameSceneTest {
 protected:
  void SetUp() override {
    Load();
    // The day's customers tick the paper with their own patience: here only the test does.
    for (const engine::Ref<Client>& slot : game->clientManager->_clients) slot->SetEnabled(false);
    paper = game->orderManager->order;
    bubble = game->orderManager->orderBubble;
    // These stop the test before the subscriptions below would go through a null pointer.
    ASSERT_NE(paper, nullptr);
    ASSERT_NE(bubble, nullptr);
    character = &CharacterManager::Instance()->Characters().at(0);
    paper->OnShow.Subscribe([this](Order*) { ++shows; });
    paper->OnHide.Subscribe([this](Order*) { ++hides; });
  }
  // Puts MASK on the paper and lets it slide all the way out.
  void Accept(EnumMask mask) {
    paper->SetUpAndAccept(mask);
    // The extra 0.1 s carries the clock past the end of the slide, so callers read final values
    // and not ones still moving.
    h.StepSeconds(paper->settings.moveTime + 0.1);
  }
  // Slot i of a pool stands for the ingredient of value i, so the active slots rebuild a mask that
  // can be compared with the order's own.
  EnumMask ShownSlots(const OrderIngredientPool& pool) const {
    EnumMask shown;
    for (size_t i = 0; i < pool.size(); ++i) shown.Set(static_cast<int>(i), pool[i]->gameObject()->activeSelf());
    return shown;
  }
  float PaperWidth() const { return paper->_paperRectTransform->sizeDelta().x; }
  float ShadeAlpha() const { return game->orderManager->_fade->color.a; }

  Order* paper = nullptr;
  OrderBubble* bubble = nullptr;
  const CharacterData* character = nullptr;
  int shows = 0, hides = 0;
};

TEST_F(OrderTest, AnAcceptedOrderSlidesOutWithItsIngredientsAndTheShadeAndGoesWhenCompleted) {
  EXPECT_FALSE(paper->_paperRectTransform->gameObject()->activeSelf()) << "no paper before an order";
  const EnumMask order = TutorialOrder().mask;
  Accept(order);
  EXPECT_TRUE(paper->IsActive());
  EXPECT_TRUE(paper->isShown());
  EXPECT_EQ(shows, 1);
  // The tutorial's sauce, cheese and ham are values 0, 1 and 3, so the mask is 1 + 2 + 8 = 11 and
  // slot 2 stays hidden.
  EXPECT_EQ(ShownSlots(paper->_orderIngredientPool).Get(), order.Get());
  EXPECT_FLOAT_EQ(ShadeAlpha(), game->orderManager->settings.fadeAlpha);
  EXPECT_FLOAT_EQ(paper->_arrow->localEulerAngles().z, 180);
  const IngredientManager* ingredients = game->ingredientManager;
  EXPECT_EQ(paper->_orderIngredientPool[3]->_ingredientImage->sprite,
            ingredients->GetIngredientData(IngredientType::Ham).orderSprite);

  paper->CompleteOrder();
  // A single step is enough for the hide event, while the paper counts as gone only after the
  // whole slide checked below.
  h.Step();
  EXPECT_EQ(hides, 1) << "raised as the paper starts to go";
  h.StepSeconds(paper->settings.moveTime + 0.1);
  EXPECT_FALSE(paper->IsActive());
  EXPECT_FALSE(paper->isShown());
  EXPECT_FLOAT_EQ(ShadeAlpha(), 0);
  EXPECT_EQ(ShownSlots(paper->_orderIngredientPool).Get(), 0);
  EXPECT_FALSE(paper->_paperRectTransform->gameObject()->activeSelf());

  paper->CompleteOrder();
  // Waits a full slide, so a second hide event raised late would be counted too.
  h.StepSeconds(paper->settings.moveTime);
  EXPECT_EQ(hides, 1) << "nothing more to close";
}

TEST_F(OrderTest, ASecondAcceptedOrderLeavesThePaperUnchanged) {
  Accept(TutorialOrder().mask);
  const float width = PaperWidth();
  // Eight ingredients would both light other slots and widen the paper, so either check below
  // would show the order being replaced.
  Accept(FirstIngredients(8));
  EXPECT_EQ(ShownSlots(paper->_orderIngredientPool).Get(), TutorialOrder().mask.Get());
  EXPECT_FLOAT_EQ(PaperWidth(), width);
  EXPECT_EQ(shows, 1);
}

TEST_F(OrderTest, ThePaperIsAsWideAsItsFaceBlockAndPictures) {
  const Order::Settings& s = paper->settings;
  const float face = paper->_clientSatisfactionRect->sizeDelta().x;
  const float w = engine::RectTransform::Of(paper->_orderIngredientPool[0]->transform())->sizeDelta().x;
  for (int n : {1, 3, 8}) {
    SCOPED_TRACE(std::to_string(n) + " ingredients");
    // Calls the layout directly, because a second accepted order would be ignored and the width
    // would stay that of the first count.
    paper->SetUpIngredientGrid(FirstIngredients(n));
    // There is one gap fewer than pictures: 3 ingredients give three widths and two spacings, and
    // 1 gives no spacing at all.
    EXPECT_FLOAT_EQ(PaperWidth(), face + w * n + s.spacing * (n - 1) + s.paddingLeft + s.paddingRight);
  }
}

TEST_F(OrderTest, TheBubblePicturesAreSmallerAboveFiveToppings) {
  for (const auto& [toppings, width] : {std::pair{5, 115.0f}, {6, 100.0f}}) {
    SCOPED_TRACE(std::to_string(toppings) + " toppings");
    // Sauce and cheese come on top of the toppings: 5 toppings fill 7 slots and keep the size of
    // 115, while 6 fill 8 slots and shrink to 100. The limit counts toppings, not ingredients.
    const EnumMask mask = FirstIngredients(2 + toppings);
    bubble->SetUp(mask, toppings, *character);
    for (int i = 0; i < 2 + toppings; ++i)
      EXPECT_FLOAT_EQ(engine::RectTransform::Of(bubble->_orderIngredientPool[i]->transform())->sizeDelta().x, width);
  }
}

TEST_F(OrderTest, TheBubbleOpensWithTheHeadAndPopsEachIngredientInThenFliesIntoThePaper) {
  const EnumMask mask = TutorialOrder().mask;
  bubble->SetUp(mask, 1, *character);
  EXPECT_EQ(bubble->_client->sprite, character->TalkSprite());
  EXPECT_FALSE(bubble->isOpen());
  // As a tapped customer plays it: the opening, then the closing built at once.
  bool open = false;
  // Both halves are built before either plays, so the closing must not depend on the bubble being
  // open when it is created. The callback between them marks the moment when the bubble is fully
  // open.
  const engine::Tween played = engine::Tweens::Sequence()
                                   .Append(bubble->Appear(mask))
                                   .AppendCallback([&open] { open = true; })
                                   .Append(bubble->Disappear(paper->PaperPosition()));
  h.Step();
  EXPECT_TRUE(bubble->isOpen());
  EXPECT_TRUE(bubble->_client->enabled());
  ASSERT_TRUE(h.StepUntil([&open] { return open; }, 5));
  // One sound for each of the three ingredients in the order, none for the slots left empty.
  EXPECT_EQ(h.log().Count(engine::LogLevel::Info, "Sound ingredient"), 3);
  for (int i : {0, 1, 3}) EXPECT_NEAR(bubble->_orderIngredientPool[i]->transform()->localScale().x, 1, 1e-4f);
  EXPECT_NEAR(bubble->_bgShadow->color.a, 1, 1e-4f);

  ASSERT_TRUE(h.StepUntil([played] { return !played.IsActive(); }, 3));
  EXPECT_FALSE(bubble->isOpen());
  EXPECT_FALSE(bubble->_client->enabled());
  EXPECT_FLOAT_EQ(bubble->_bgShadow->color.a, 0);

  // It ended where the paper, out now, has its middle.
  Accept(mask);
  const engine::Vector3 end = bubble->_bubbleTransform->position();
  // The rect's centre is in the paper's own space, so it is turned into a world position before it
  // is compared with the bubble's. The flight's target was asked for before any order was on the
  // paper, and this shows that it matches the place where the paper really comes to rest.
  const engine::Vector2 centre = paper->_paperRectTransform->rect().center();
  const engine::Vector3 middle = paper->_paperRectTransform->TransformPoint({centre.x, centre.y, 0});
  EXPECT_NEAR(end.x, middle.x, 1e-2f);
  EXPECT_NEAR(end.y, middle.y, 1e-2f);
}

struct PatienceCase {
  float satisfaction, leaveValue;
  float offset;  // the waiting line's offset, in line widths
};

TEST_F(OrderTest, AWaitingCustomersTickMovesTheWaitingLineByThePatienceLeft) {
  Accept(TutorialOrder().mask);
  const float width = paper->_waitingLine->rectTransform()->rect().width;
  // The offset follows the patience left between leaveValue and 100. For 70 above 40 that is 30 of
  // 60, so the line sits half a width back; 55 above 10 is 45 of 90 and gives the same. At or
  // below leaveValue it stops at one full width, as with 10 above 40.
  const PatienceCase cases[] = {{100, 40, 0}, {70, 40, -0.5f}, {40, 40, -1}, {10, 40, -1}, {55, 10, -0.5f}};
  for (const PatienceCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.satisfaction) + " above " + std::to_string(c.leaveValue));
    paper->UpdateSatisfaction(*character, c.satisfaction, c.leaveValue);
    h.StepSeconds(paper->settings.waitingLineTime / 2);
    // The small surplus lets the line reach its new place before it is read.
    h.StepSeconds(paper->settings.waitingLineTime / 2 + 0.05);
    EXPECT_NEAR(paper->waitingLineOffset(), c.offset * width, 1e-2f);
  }
}

TEST_F(OrderTest, AServedCustomersTickShowsItsMoodOnTheFace) {
  const CharacterManager& characters = *CharacterManager::Instance();
  // Both limits belong to the worse mood: satisfaction exactly at the happy limit already shows
  // the neutral face, and exactly at the neutral limit the angry one.
  const float happy = characters.PercentageToBeHappy(), neutral = characters.PercentageToBeNeutral();
  const struct {
    float satisfaction;
    CharacterPicture face;
  } cases[] = {{100, CharacterPicture::OrderHappy},
               {happy, CharacterPicture::OrderNeutral},
               {neutral + 1, CharacterPicture::OrderNeutral},
               {neutral, CharacterPicture::OrderAngry},
               {0, CharacterPicture::OrderAngry}};
  // If two moods shared a picture, a wrong face could pass unnoticed.
  ASSERT_NE(character->OrderHappySprite(), character->OrderNeutralSprite());
  ASSERT_NE(character->OrderNeutralSprite(), character->OrderAngrySprite());
  const float offset = paper->waitingLineOffset();
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.satisfaction));
    // Without a leave value the tick is a served customer's: it changes the face and must leave
    // the waiting line where it was.
    paper->UpdateSatisfaction(*character, c.satisfaction);
    EXPECT_EQ(paper->_clientSprite->sprite, character->Picture(c.face));
  }
  h.StepSeconds(1.1);
  EXPECT_FLOAT_EQ(paper->waitingLineOffset(), offset) << "the waiting line is a waiting customer's";
}

TEST_F(OrderTest, ACustomerOrdersFromItsCharactersTastesOrTheTutorialsPizza) {
  CharacterData& someone = CharacterManager::Instance()->Characters().at(0);
  someone.RefreshIngredientList();
  for (unsigned seed = 1; seed <= 20; ++seed) {
    engine::Random::InitState(seed);
    const PizzaOrder order = DecidePizza(someone, false);
    // Masking out the character's tastes leaves only ingredients it does not like, so the result
    // must be 0 for every seed.
    EXPECT_EQ(order.mask.Get() & ~someone.ingredientListMask().Get(), 0);
  }
  // With true the character's tastes play no part, and the fixed tutorial order comes back.
  EXPECT_EQ(DecidePizza(someone, true).mask.Get(), TutorialOrder().mask.Get());
}

}  // namespace
}  // namespace forno_test
