// The motions the menu builds on: behaviours on an animator's states (a sound at a moment of
// a state, hiding when a state is left) and a picture fetched from the web over a placeholder.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "app/scenes/shared_managers.h"
#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "shell/animation_sound.h"
#include "shell/animator_states.h"
#include "shell/load_image.h"
#include "shell/outside_page.h"
#include "tests/sdk/http_test_server.h"
#include "tests/support/designer_file.h"
#include "tests/support/harness.h"

namespace forno_test {
namespace {

using namespace engine;

// Loads a scene holding one element, configured by SETUP before it wakes.
GameObject* LoadWith(Harness& h, const std::function<void(GameObject*)>& setup) {
  SceneManager::RegisterScene("Menu motion", [setup] {
    AddSharedManagers();
    auto* canvas = GameObject::CreateWith<RectTransform>("Canvas")->AddComponent<Canvas>();
    GameObject* go = GameObject::CreateWith<RectTransform>("Thing", canvas->transform());
    go->SetActive(false);
    setup(go);
    go->SetActive(true);
  });
  h.LoadScene("Menu motion");
  GameObject* go = h.FindObject("Thing");
  if (!go) throw std::runtime_error("the scene has no Thing");  // fails the test
  return go;
}

// A half-second clip that swells its object, looping or not.
AnimationClip Swell(const char* name, bool loops) {
  AnimationClip clip(name, loops);
  clip.Scale("", {{0, {1, 1, 1}}, {0.5f, {1.2f, 1.2f, 1}}});
  return clip;
}

TEST(AnimatorStates, ASoundEventPlaysEachTimeItsStatePassesItsMomentAndNotAfterItIsLeft) {
  Harness h;
  LoadWith(h, [](GameObject* go) {
    auto* animator = go->AddComponent<Animator>();
    animator->AddParameter("stop", AnimatorParameterType::Bool);
    animator->AddState("Wave", Swell("wave", true));
    animator->AddState("Hold");
    animator->AddTransition("Wave", "Hold").If("stop");
    go->AddComponent<AnimationSound>();
    go->AddComponent<AnimatorStates>()->Attach<SoundEvent>("Wave", "button", 0.5f);
  });
  // Halfway through each half-second pass: at 0.25 s, 0.75 s, 1.25 s.
  const struct {
    double until;
    int heard;
  } moments[] = {{0.2, 0}, {0.3, 1}, {0.7, 1}, {0.8, 2}, {1.3, 3}};
  double now = 0;
  for (const auto& m : moments) {
    h.StepSeconds(m.until - now);
    now = m.until;
    EXPECT_EQ(h.log().Count("Sound button"), m.heard) << "at " << m.until << " s";
  }
  h.FindObject("Thing")->GetComponent<Animator>()->SetBool("stop", true);
  h.StepSeconds(1);
  EXPECT_EQ(h.log().Count("Sound button"), 3);
}

TEST(AnimatorStates, DisableOnExitHidesTheAnimatedObjectWhenItsStateIsLeftNotBefore) {
  Harness h;
  GameObject* go = LoadWith(h, [](GameObject* g) {
    auto* animator = g->AddComponent<Animator>();
    animator->AddState("Once", Swell("once", false));
    animator->AddState("After");
    animator->AddTransition("Once", "After").ExitTime(1);
    auto* states = g->AddComponent<AnimatorStates>();
    states->Attach<DisableOnExit>("Once");
    states->Attach<DisableOnExit>("After");  // never left
  });
  h.StepSeconds(0.4);
  EXPECT_TRUE(go->activeSelf()) << "entered and playing";
  h.StepSeconds(0.2);
  EXPECT_FALSE(go->activeSelf());
}

TEST(LoadImage, ADownloadedPictureReplacesThePlaceholderAndAFailedOneLeavesIt) {
  HttpTestServer server({{"/special.png", {200, PngBytes(40, 20)}}, {"/missing.png", {404, "gone"}}});
  const struct {
    std::string address;
    bool loaded;
  } cases[] = {
      {server.Url("/special.png"), true}, {server.Url("/missing.png"), false}, {UnreachableUrl("/special.png"), false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.address);
    Harness h;
    GameObject* go = LoadWith(h, [&c](GameObject* g) {
      auto* image = g->AddComponent<Image>();
      image->sprite = Sprite("art/menu/picture_placeholder.svg");
      auto* loader = g->AddComponent<LoadImage>();
      loader->targetImage = image;
      loader->address = c.address;
    });
    const LoadImage* loader = go->GetComponent<LoadImage>();
    ASSERT_TRUE(Driver::StepUntilForReal(
        [&] { return loader->loaded() || h.log().Count(LogLevel::Warning, c.address) > 0; }, 20));
    h.Step(2);
    EXPECT_EQ(loader->loaded(), c.loaded);
    const Sprite& shown = go->GetComponent<Image>()->sprite;
    if (c.loaded) {
      EXPECT_NE(shown.art, "art/menu/picture_placeholder.svg");
      EXPECT_EQ(shown.pivot, (Vector2{0.5f, 0.5f}));
    } else {
      EXPECT_EQ(shown.art, "art/menu/picture_placeholder.svg");
    }
    EXPECT_EQ(h.log().Count(LogLevel::Warning, c.address), c.loaded ? 0 : 1);
  }
}

TEST(LoadImage, TheMenusPictureAddressIsAnHttpsAddressOrNone) {
  Harness h;
  const DesignerFile file(OutsideLinks::kFile);
  const struct {
    const char* written;
    const char* read;
    int errors;
  } cases[] = {{"", "", 0},
               {"https://example.com/forno/menu/special.png", "https://example.com/forno/menu/special.png", 0},
               {"http://example.com/plain.png", "", 1},
               {"javascript:alert(1)", "", 1},
               {"file:///etc/passwd", "", 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.written);
    const int before = h.log().Count(LogLevel::Error, "menuPicture");
    EXPECT_EQ(OutsideLinks::LoadFrom(file.With("/menuPicture", c.written)).menuPicture, c.read);
    EXPECT_EQ(h.log().Count(LogLevel::Error, "menuPicture") - before, c.errors);
  }
}

}  // namespace
}  // namespace forno_test
