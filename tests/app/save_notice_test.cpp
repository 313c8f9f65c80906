// The menu's line about a save that cannot be read, seen the way a player meets it.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/game_object.h"
#include "engine/prefs/player_prefs.h"
#include "engine/ui/rich_text.h"
#include "tests/game/core/game_scene_fixture.h"
#include "tests/support/harness.h"

namespace forno_test {
namespace {

TEST(SaveNotice, TheMenuSaysSoOnlyWhenTheSaveCannotBeReadAndNothingIsWritten) {
  for (bool unreadable : {false, true}) {
    SCOPED_TRACE(unreadable ? "unreadable save" : "first launch");
    Harness h;
    const std::filesystem::path main = h.dataDir().path() / "prefs.json";
    if (unreadable) {
      std::filesystem::create_directories(main / "inside");  // reading it fails
      engine::PlayerPrefs::Open(h.dataDir().str());
    }
    UseProjectContent();
    h.LoadScene("Menu");
    h.Step();
    engine::GameObject* notice = h.FindObject("Save notice");
    EXPECT_EQ(notice != nullptr, unreadable);
    if (engine::RichText* text = notice ? notice->GetComponent<engine::RichText>() : nullptr) {
      EXPECT_EQ(text->text(), "Your save can't be read; progress in this session won't be saved");
    }
    h.Quit();
    EXPECT_EQ(std::filesystem::is_directory(main / "inside"), unreadable) << "the files stay as they were";
    EXPECT_EQ(h.log().Count(engine::LogLevel::Error, "will not be saved"), unreadable ? 1 : 0);
  }
}

}  // namespace
}  // namespace forno_test
