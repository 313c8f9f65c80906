/*
 * Drives the exit pop-up by taps and back-key presses, first on a small page built for it and last
 * in the real game scene. The page registers the managers, the game controller, the options pop-up
 * and the front fade, because the pop-up consults them before opening or leaving. Opening slides
 * the panel in and enables its buttons once it has settled; closing slides it out first and then
 * lifts the dark cover. Tests therefore call Settle between a press and a check of the resting
 * state.
 */
#include "game/hud/exit_pop_up.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/scenes/exit_pop_up_builder.h"
#include "app/scenes/shared_managers.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/data/content.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rich_text.h"
#include "game/core/game_manager.h"
#include "game/customers/client_manager.h"
#include "tests/game/core/game_scene_fixture.h"
#include "tests/support/harness.h"

namespace forno_test {
namespace {

using engine::GameObject;
using engine::Key;
using engine::RectTransform;
using Vorozedo::ExitPopUp;
using Vorozedo::FrontFade;
using Vorozedo::GameManager;

// A game page holding what the exit pop-up talks to: the game controller, the options pop-up
// and the front fade, and a menu to leave to.
class ExitPopUpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The content root is global, so TearDown puts the saved one back for whichever tests run
    // next.
    engine::Content::SetRoot(std::string(FORNO_SOURCE_DIR) + "/content");  // the shipped texts
    engine::SceneManager::RegisterScene("Menu", [] { GameObject::Create("Menu page"); });
    engine::SceneManager::RegisterScene("Exit page", [] {
      AddSharedManagers();
      GameObject::Create("Game controller")->AddComponent<GameManager>();
      auto* canvas = GameObject::CreateWith<RectTransform>("Canvas")->AddComponent<engine::Canvas>();
      auto* options = GameObject::Create("Options")->AddComponent<OptionsPopUp>();
      auto* cover = GameObject::CreateWith<RectTransform>("Front fade", canvas->transform());
      // The cover stays inactive until its canvas group is assigned, so the fade is first
      // activated with that field in place.
      cover->SetActive(false);
      auto* fade = cover->AddComponent<FrontFade>();
      fade->_canvasGroup = cover->AddComponent<engine::CanvasGroup>();
      cover->SetActive(true);
      exit_pop_up_builder::BuildExitPopUp(canvas->transform(), fade, options);
    });
    h.LoadScene("Exit page");
    h.Step();
    popUp = h.Find<ExitPopUp>();
    ASSERT_NE(popUp, nullptr);
  }

  void TearDown() override { engine::Content::SetRoot(savedContentRoot); }

  // The middle of a named element, in canvas units.
  std::string TextOf(const std::string& name) const {
    // A missing object or text comes back as a message holding the name, so a failed comparison
    // says which element was not found instead of crashing on null.
    GameObject* go = h.FindObject(name);
    engine::RichText* text = go ? go->GetComponent<engine::RichText>() : nullptr;
    return text ? text->text() : "(no text " + name + ")";
  }
  bool ContentShown() const { return popUp->_exitGroup->gameObject()->activeSelf(); }
  float PanelY() const { return popUp->_exitPanel->anchoredPosition().y; }
  // The sum covers the slide and the cover's fade even when they run one after the other, as they
  // do on closing; the 0.1 is a margin.
  void Settle() { h.StepSeconds(ExitPopUp::kSlideDuration + ExitPopUp::kBgFadeDuration + 0.1); }

  // Initialised when the fixture is constructed, before SetUp changes the root, so it holds the
  // value to restore.
  const std::string savedContentRoot = engine::Content::Root();
  Harness h;
  ExitPopUp* popUp = nullptr;
};

TEST_F(ExitPopUpTest, StartsClosedWithTheGameLeftTouchable) {
  EXPECT_FALSE(popUp->_exitShown);
  EXPECT_FALSE(ContentShown());
  EXPECT_FLOAT_EQ(PanelY(), ExitPopUp::kHiddenY);
  EXPECT_FLOAT_EQ(popUp->_bg->color.a, 0);
  // A transparent cover that still took raycasts would swallow the taps meant for the game below.
  EXPECT_FALSE(popUp->_bg->raycastTarget);
}

TEST_F(ExitPopUpTest, TheExitButtonOpensItAndNoClosesIt) {
  h.TapCentreOf("Exit button");
  EXPECT_TRUE(popUp->_exitShown);
  EXPECT_TRUE(ContentShown());
  EXPECT_FALSE(popUp->_exitGroup->interactable) << "its buttons wait for the panel to settle";
  Settle();
  // Compared with the pop-up's own _targetY, not with a fixed number, so the check follows the
  // place the panel is told to rest.
  EXPECT_FLOAT_EQ(PanelY(), popUp->_targetY);
  EXPECT_NEAR(popUp->_bg->color.a, ExitPopUp::kBgAlpha, 1e-4);
  EXPECT_TRUE(popUp->_bg->raycastTarget);
  EXPECT_TRUE(popUp->_exitGroup->interactable);
  EXPECT_EQ(TextOf("Exit title"), "Are you sure you want to leave?");

  h.TapCentreOf("Exit no");
  EXPECT_FALSE(popUp->_exitShown);
  EXPECT_TRUE(h.log().Contains("Sound button"));
  // Waits for the slide alone, without the fade, to catch the moment when the panel has gone but
  // the cover is still dark.
  h.StepSeconds(ExitPopUp::kSlideDuration);
  EXPECT_FALSE(ContentShown());
  EXPECT_GT(popUp->_bg->color.a, 0.3f) << "the cover lifts only after the panel has gone";
  h.StepSeconds(ExitPopUp::kBgFadeDuration + 0.05);
  EXPECT_FLOAT_EQ(popUp->_bg->color.a, 0);
  EXPECT_FALSE(popUp->_bg->raycastTarget);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Exit page");
}

TEST_F(ExitPopUpTest, TheBackKeyIsIgnoredWhileItSlidesInAndClosesItOnceSettled) {
  h.PressKey(Key::Back);
  EXPECT_TRUE(popUp->_exitShown);
  h.PressKey(Key::Back);
  EXPECT_TRUE(popUp->_exitShown) << "ignored while sliding in";
  Settle();
  EXPECT_TRUE(popUp->_exitShown);
  h.PressKey(Key::Back);
  EXPECT_FALSE(popUp->_exitShown);
  Settle();
  EXPECT_FALSE(ContentShown());
}

TEST_F(ExitPopUpTest, TheBackKeyDoesNothingWhileTheOptionsAreOpenOrTheDayIsClosing) {
  struct Case {
    const char* what;
    std::function<void()> block;
  };
  const Case cases[] = {
      {"options open", [this] { h.Find<OptionsPopUp>()->ShowOptions(); }},
      {"day closing", [this] { h.Find<GameManager>()->TryClose(); }},
  };
  for (const Case& c : cases) {
    // Reloading gives each case a page with neither condition set. The old pop-up goes with its
    // scene, so the pointer has to be looked up again.
    h.LoadScene("Exit page");
    h.Step();
    popUp = h.Find<ExitPopUp>();
    c.block();
    h.Step();
    h.PressKey(Key::Back);
    // A pop-up that opened by mistake gets the time to come fully into view before the checks.
    Settle();
    EXPECT_FALSE(popUp->_exitShown) << c.what;
    EXPECT_FALSE(ContentShown()) << c.what;
  }
}

TEST_F(ExitPopUpTest, ABackPressThatClosesTheOptionsDoesNotAlsoOpenIt) {
  auto* options = h.Find<OptionsPopUp>();
  options->ShowOptions();
  h.Step();
  // The options close on this very press, before the pop-up reads the key in the same frame.
  engine::Input::QueueKey(Key::Back, true);
  options->Occult();
  h.Step();
  // The key was queued as down and must be released, or the PressKey below would not be a new
  // press.
  engine::Input::QueueKey(Key::Back, false);
  h.Step();
  EXPECT_FALSE(popUp->_exitShown);
  h.PressKey(Key::Back);
  EXPECT_TRUE(popUp->_exitShown) << "the next press opens it";
}

TEST_F(ExitPopUpTest, YesLeavesForTheMenuThroughTheFrontFade) {
  h.PressKey(Key::Back);
  Settle();
  h.TapCentreOf("Exit yes");
  auto* fade = h.Find<FrontFade>();
  EXPECT_TRUE(fade->_canvasGroup->blocksRaycasts);
  EXPECT_FALSE(popUp->_exitShown) << "the pop-up closes as the cover comes down";
  // Halfway through the fade the page must still be the active one, with the cover already partly
  // opaque; the scene changes later.
  h.StepSeconds(fade->_fadeDuration / 2);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Exit page");
  EXPECT_GT(fade->_canvasGroup->alpha, 0.2f);
  ASSERT_TRUE(h.StepUntil([] { return engine::SceneManager::GetActiveScene().name() == "Menu"; }, 3));
}

// In the real shop: the message says the customers are hungry only while some are waiting.
TEST_F(GameSceneTest, TheExitMessageSaysTheCustomersAreHungryOnlyWhileSomeAreWaiting) {
  LoadAndOpen();
  auto* popUp = h.Find<ExitPopUp>();
  ASSERT_TRUE(popUp && popUp->_message);
  auto* message = popUp->_message->GetComponent<engine::RichText>();
  // Expects the pop-up to be closed and leaves it open, so it has to be closed with "Exit no"
  // before the next call. The text is read after a second, once the opening has had time to set
  // it.
  const auto openAndRead = [&] {
    TapElement(h.FindObject("Exit button")->transform());
    h.StepSeconds(1);
    return message->block.text;
  };
  ASSERT_FALSE(game->clientManager->IsClientActive());
  EXPECT_EQ(openAndRead(), "Customers will be here soon!");
  TapElement(h.FindObject("Exit no")->transform());
  h.StepSeconds(1);

  // The count is set by hand, which spares waiting for a customer to arrive. The scene stays
  // loaded, so the message pointer is still good.
  game->clientManager->_clientsActive = 1;
  EXPECT_EQ(openAndRead(), "Your customers are still hungry!");
}

}  // namespace
}  // namespace forno_test
