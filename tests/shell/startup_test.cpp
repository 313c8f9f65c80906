#include <gtest/gtest.h>

#include <climits>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/prefs/player_prefs.h"
#include "shell/persistent_object.h"
#include "shell/session_counter.h"
#include "shell/unique_named_object.h"
#include "shell/unique_named_object_instancer.h"
#include "tests/support/harness.h"

namespace forno_test {
namespace {

using engine::GameObject;

// Two scenes that each carry an instancer for the same managers' object.
void RegisterInstancerScenes(int& builds) {
  auto scene = [&builds] {
    auto* go = GameObject::Create("Instancer");
    go->SetActive(false);
    auto* inst = go->AddComponent<UniqueNamedObjectInstancer>();
    inst->uniqueNamedObjectTemplate = {"Managers", [&builds](GameObject& m) {
                                         ++builds;
                                         m.AddComponent<PersistentObject>();
                                         m.AddComponent<SessionCounter>();
                                       }};
    go->SetActive(true);
  };
  engine::SceneManager::RegisterScene("A", scene);
  engine::SceneManager::RegisterScene("B", scene);
}

TEST(StartUp, SharedManagersAreCreatedOncePerRunAndCountLaunches) {
  Harness h;
  int builds = 0;
  RegisterInstancerScenes(builds);
  h.LoadScene("A");
  h.Step();
  h.LoadScene("B");
  h.LoadScene("A");
  EXPECT_EQ(builds, 1);
  EXPECT_EQ(h.FindAll<SessionCounter>().size(), 1u);
  EXPECT_EQ(h.FindObject("Managers")->scene(), &engine::Engine::Get().persistentScene());
  EXPECT_EQ(h.FindObject("Instancer"), nullptr) << "an instancer removes itself";
  EXPECT_EQ(SessionCounter::Instance()->SessionCount(), 1);
}

TEST(StartUp, TheAppStartCountGrowsByOnePerLaunch) {
  Harness h;
  int builds = 0;
  RegisterInstancerScenes(builds);
  for (int launch = 1; launch <= 3; ++launch) {
    h.LoadScene("A");
    EXPECT_EQ(engine::PlayerPrefs::GetInt(SessionCounter::PP_sessionCount), launch);
    // A new launch: everything, the persistent managers too, goes away.
    engine::Engine::Get().Reset();
    RegisterInstancerScenes(builds);
  }
}

TEST(StartUp, TheAppStartCountStopsAtTheLargestIntAndANegativeOneStartsOver) {
  const std::vector<std::pair<int, int>> cases = {{INT_MAX - 1, INT_MAX}, {INT_MAX, INT_MAX}, {-7, 1}};
  for (auto [stored, counted] : cases) {
    SCOPED_TRACE(stored);
    Harness h;
    engine::PlayerPrefs::SetInt(SessionCounter::PP_sessionCount, stored);
    int builds = 0;
    RegisterInstancerScenes(builds);
    h.LoadScene("A");
    EXPECT_EQ(SessionCounter::Instance()->SessionCount(), counted);
    EXPECT_EQ(h.log().Count(engine::LogLevel::Warning, SessionCounter::PP_sessionCount), stored < 0 ? 1 : 0);
  }
}

}  // namespace
}  // namespace forno_test
