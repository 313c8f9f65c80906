// The shipped text table against the game that shows it: every key the code and data name is
// in the table, and every text the scenes show fits its box in each language on both the
// shortest and the tallest screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "engine/core/screen.h"
#include "engine/data/content.h"
#include "engine/input/key.h"
#include "engine/text/world_text.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rich_text.h"
#include "shell/localization_manager.h"
#include "shell/set_text.h"
#include "tests/support/harness.h"

namespace forno_test {
namespace {

using Texts::LanguageCode;
namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

Texts::Texts ShippedTable() {
  return Texts::Texts::Build(Texts::CSVReader::Read(ReadFile(fs::path(FORNO_SOURCE_DIR) / "content/texts.csv")));
}

// Every text key written in the sources (what Localize, a SetText's textCode, Translate and
// GetText are given, and the ExitPopUp-style k…Text constants) and in the designer data
// (fields named …textCode, …nameKey, …descriptionKey), with the file that names it.
std::multimap<std::string, std::string> KeysNamedInTheGame() {
  const std::regex inCode(
      R"re((?:Localize\([^;"]*?|textCode\s*=\s*|Translate\(\s*|GetText\(\s*|constexpr const char\* k\w*Text\s*=\s*)"(\w+)")re");
  const std::regex inData(R"re("\w*(?:[tT]extCode|[nN]ameKey|[dD]escriptionKey)"\s*:\s*"(\w+)")re");
  std::multimap<std::string, std::string> keys;
  const fs::path root(FORNO_SOURCE_DIR);
  const auto scan = [&](const fs::path& dir, const std::regex& re, std::initializer_list<const char*> exts) {
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / dir)) {
      const std::string ext = entry.path().extension().string();
      if (std::find(exts.begin(), exts.end(), ext) == exts.end()) continue;
      const std::string text = ReadFile(entry.path());
      for (std::sregex_iterator it(text.begin(), text.end(), re), end; it != end; ++it)
        keys.emplace((*it)[1].str(), fs::relative(entry.path(), root).string());
    }
  };
  for (const char* dir : {"game", "shell", "app"}) scan(dir, inCode, {".cpp", ".h"});
  scan("content/data", inData, {".json"});
  return keys;
}

TEST(ShippedTexts, EveryKeyTheGameNamesIsInTheTable) {
  const std::multimap<std::string, std::string> keys = KeysNamedInTheGame();
  for (const char* known : {"tagline", "play", "nextDay", "exitText", "drawerLockedHint", "openSign"})
    EXPECT_TRUE(keys.contains(known)) << "the scan misses " << known;
  const Texts::Texts table = ShippedTable();
  ASSERT_EQ(table.languages.size(), static_cast<size_t>(LanguageCode::Count));
  for (const auto& [key, file] : keys)
    for (const auto& [language, texts] : table.languages)
      EXPECT_TRUE(texts.contains(key)) << file << " names " << key << ", which has no "
                                       << Texts::LanguageCodeName(language) << " text";
}

TEST(ShippedTexts, NoTranslationIsACopyOfTheEnglish) {
  // Words every language spells alike.
  const std::set<std::string> alike = {"Pizza",  "Pepperoni", "Ananas",  "No",       "Bonus",
                                       "Level",  "Sound",     "Outfits", "Options",  "Vibration",
                                       "Olives", "Upgrades",  "Idioma",  "Continuar"};
  const Texts::Texts table = ShippedTable();
  const std::map<std::string, std::string>& english = table.languages.at(LanguageCode::EN);
  for (const auto& [language, texts] : table.languages) {
    if (language == LanguageCode::EN) continue;
    int copies = 0;
    for (const auto& [key, text] : texts)
      if (english.at(key) == text && !alike.contains(text)) {
        ++copies;
        ADD_FAILURE() << key << " in " << Texts::LanguageCodeName(language) << " reads as the English: " << text;
      }
    EXPECT_EQ(copies, 0);
  }
}

// A text element of a live scene, its box in its own units and the pixels per unit it is
// measured at (a power of two, which the layout uses unrounded).
struct Box {
  engine::GameObject* object;
  engine::TextBlock* block;
  float w, h, pixelsPerUnit;
};

std::vector<Box> TextBoxes(const Harness& h) {
  std::vector<Box> boxes;
  for (engine::RichText* text : h.FindAll<engine::RichText>()) {
    const engine::Rect r = text->rectTransform()->rect();
    boxes.push_back({text->gameObject(), &text->block, r.width, r.height, 1});
  }
  for (engine::WorldText* text : h.FindAll<engine::WorldText>())
    boxes.push_back({text->gameObject(), &text->block, text->boxSize.x, text->boxSize.y, 128});
  return boxes;
}

// Fits: the laid-out text lies inside its box (a box of zero width or height is unbounded that way).
void ExpectFits(Box& box, const std::string& what) {
  const engine::TextLayout& layout = box.block->Layout(box.w, box.h, box.pixelsPerUnit);
  // Drawn at the layout's scale: its pixels over that scale are the text's size in the box's units.
  const float scale = box.block->layoutScale();
  const float slack = 1 / box.pixelsPerUnit;  // a pixel of rounding
  if (box.w > 0) { EXPECT_LE(layout.width() / scale, box.w + slack) << what << " is too wide"; }
  if (box.h > 0) { EXPECT_LE(layout.height() / scale, box.h + slack) << what << " is too tall"; }
}

// Texts that code sets by key instead of a SetText, with the keys each can show.
const std::map<std::string, std::vector<std::string>> kSetByCode = {{"Sign text", {"openSign", "closedSign"}}};

// The real scenes over the shipped content.
struct ShippedContent {
  const std::string savedRoot = engine::Content::Root();
  ShippedContent() { engine::Content::SetRoot(std::string(FORNO_SOURCE_DIR) + "/content"); }
  ~ShippedContent() { engine::Content::SetRoot(savedRoot); }
};

class TextsInScenes : public ::testing::TestWithParam<std::pair<int, int>> {
 protected:
  ShippedContent content;
  Harness h;
};

TEST_P(TextsInScenes, EveryShownTextFitsItsBoxInEveryLanguage) {
  for (const char* scene : {"Logo", "Menu", "Game"}) {
    SCOPED_TRACE(scene);
    h.LoadScene(scene);
    engine::Screen::SetSize(GetParam().first, GetParam().second);
    h.Step(2);
    LocalizationManager* manager = LocalizationManager::Instance();
    ASSERT_TRUE(manager);
    int bound = 0;
    for (int l = 0; l < static_cast<int>(LanguageCode::Count); ++l) {
      const LanguageCode language = static_cast<LanguageCode>(l);
      manager->SetLanguage(language);
      for (Texts::SetText* binding : h.FindAll<Texts::SetText>()) binding->CheckAndChangeText();
      h.Step();
      for (Box& box : TextBoxes(h)) {
        const std::string what = box.object->name + " (" + std::string(Texts::LanguageCodeName(language)) + ")";
        if (const auto* binding = box.object->GetComponent<Texts::SetText>()) {
          ++bound;
          EXPECT_EQ(binding->GetRawText().find(" Key Not Found"), std::string::npos) << what;
          EXPECT_NE(binding->GetRawText(), "NoTextFound") << what;
          EXPECT_NE(binding->GetRawText(), "Missing text code") << what;
        }
        const auto keys = kSetByCode.find(box.object->name);
        if (keys != kSetByCode.end()) {
          const std::string shown = box.block->text;
          for (const std::string& key : keys->second) {
            box.block->text = manager->GetText(key);
            ExpectFits(box, what + " showing " + key);
          }
          box.block->text = shown;
        } else {
          ExpectFits(box, what + " \"" + box.block->text + "\"");
        }
      }
    }
    EXPECT_GT(bound, 0) << "the scene binds texts";
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, TextsInScenes, ::testing::Values(std::pair{540, 960}, std::pair{540, 1260}),
                         [](const auto& screen) { return screen.param.second == 960 ? "Tall9x16" : "Tall9x21"; });

TEST(BoundTexts, SwitchingTheLanguageRerendersEveryLiveOneAtOnce) {
  ShippedContent content;
  Harness h;
  h.LoadScene("Game");
  h.Step(2);
  h.PressKey(engine::Key::Back);  // the exit pop-up's texts come alive
  h.StepSeconds(1);
  LocalizationManager* manager = LocalizationManager::Instance();
  ASSERT_TRUE(manager);
  for (const LanguageCode language : {LanguageCode::PT, LanguageCode::DE, LanguageCode::EN}) {
    manager->SetLanguage(language);
    int live = 0;
    for (Texts::SetText* binding : h.FindAll<Texts::SetText>()) {
      if (!binding->isActiveAndEnabled()) continue;
      ++live;
      std::string expected = manager->GetText(binding->textCode);
      for (size_t at; (at = expected.find("\\n")) != std::string::npos;) expected.replace(at, 2, "\n");
      const auto* rich = binding->GetComponent<engine::RichText>();
      const auto* world = binding->GetComponent<engine::WorldText>();
      EXPECT_EQ(rich    ? rich->text()
                : world ? world->text()
                        : "",
                expected)
          << binding->gameObject()->name << " in " << Texts::LanguageCodeName(language);
    }
    EXPECT_GT(live, 0);
  }
}

}  // namespace
}  // namespace forno_test
