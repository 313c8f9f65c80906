#include "shell/localization_manager.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/scenes/language_selector_builder.h"
#include "app/scenes/scene_kit.h"
#include "app/scenes/shared_managers.h"
#include "engine/core/application.h"
#include "engine/core/scene_manager.h"
#include "engine/data/content.h"
#include "engine/prefs/player_prefs.h"
#include "engine/text/world_text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/snap_scroll_view.h"
#include "shell/data_saver.h"
#include "shell/language_selector.h"
#include "shell/set_text.h"
#include "tests/support/harness.h"

namespace forno_test {
namespace {

using engine::GameObject;
using engine::LogLevel;
using engine::PlayerPrefs;
using Texts::LanguageCode;

const char* const kTable =
    "Code,EN,ES,PT,IT,FR,DE\n"
    "openSign,Open,Abierto,Aberto,Aperto,Ouvert,Geöffnet\n"
    "twoLines,Good\\nmorning,Buenos\\ndías,Bom\\ndia,Buon\\ngiorno,Bon\\nmatin,Guten\\nMorgen\n";

// A manager and its texts the way the persistent managers' object gets them, over a content
// folder of the test's own.
class LocalizationTest : public ::testing::Test {
 protected:
  Harness h;
  TempDir content;
  const std::string savedRoot = engine::Content::Root();
  const std::string savedLanguage = engine::Application::systemLanguage;

  void SetUp() override {
    engine::Content::SetRoot(content.str());
    engine::Application::systemLanguage = "en";
    WriteTable(kTable);
  }
  void TearDown() override {
    engine::Content::SetRoot(savedRoot);
    engine::Application::systemLanguage = savedLanguage;
  }
  void WriteTable(const std::string& text) { std::ofstream(content.path() / "texts.csv", std::ios::binary) << text; }
  LocalizationManager* Make() { return GameObject::Create("Managers")->AddComponent<LocalizationManager>(); }
  struct Label {
    engine::WorldText* text;
    Texts::SetText* binding;
    const std::string& shown() const { return text->text(); }
  };
  static Label Bind(const std::string& key) {
    auto* go = GameObject::Create("Label");
    Label label{go->AddComponent<engine::WorldText>(), go->AddComponent<Texts::SetText>()};
    label.binding->textCode = key;
    return label;
  }
  void Remove(GameObject* go) {
    engine::Engine::Get().Destroy(go);
    h.Step();
  }
};

TEST_F(LocalizationTest, StartsInTheStoredLanguageElseThePhones) {
  struct Case {
    const char* phone;
    std::optional<int> stored;
    LanguageCode language;
  };
  const Case cases[] = {
      {"pt-BR", std::nullopt, LanguageCode::PT},
      {"ja", std::nullopt, LanguageCode::EN},
      {"es", 5, LanguageCode::DE},
      {"fr", 0, LanguageCode::EN},
      {"it", 17, LanguageCode::IT},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.phone);
    engine::Application::systemLanguage = c.phone;
    PlayerPrefs::DeleteAll();
    if (c.stored) PlayerPrefs::SetInt(LocalizationManager::LANGUAGE_KEY, *c.stored);
    LocalizationManager* manager = Make();
    EXPECT_EQ(manager->language, c.language);
    Remove(manager->gameObject());
  }
}

TEST_F(LocalizationTest, AnswersLookupsInTheCurrentOrAGivenLanguage) {
  LocalizationManager* manager = Make();
  EXPECT_EQ(manager->GetText("openSign"), "Open");
  EXPECT_EQ(manager->GetText(LanguageCode::FR, "openSign"), "Ouvert");
  EXPECT_EQ(manager->GetText("closedSign"), "closedSign Key Not Found");
  manager->SetLanguage(LanguageCode::DE);
  EXPECT_EQ(manager->GetText("openSign"), "Geöffnet");
  EXPECT_EQ(manager->GetText("twoLines"), "Guten\\nMorgen") << "lookups keep the written line break";
}

TEST_F(LocalizationTest, WritesTheLanguageOnlyOnTheSaveEvent) {
  LocalizationManager* manager = Make();
  manager->SetLanguage(LanguageCode::IT);
  EXPECT_FALSE(PlayerPrefs::HasKey(LocalizationManager::LANGUAGE_KEY));
  DataSaver::OnSavePreferences.Raise();
  EXPECT_EQ(PlayerPrefs::GetInt(LocalizationManager::LANGUAGE_KEY), static_cast<int>(LanguageCode::IT));
}

TEST_F(LocalizationTest, AMissingOrMalformedTableGivesOneErrorAndKeysNotFound) {
  const std::pair<const char*, std::optional<std::string>> cases[] = {
      {"missing", std::nullopt},
      {"empty", ""},
      {"only a header", "Code,EN,ES,PT,IT,FR,DE\n"},
      {"no Code column", "Key,EN\nopenSign,Open\n"},
      {"not a table", "\x89PNG\r\n\x1a\n"},
  };
  for (const auto& [what, text] : cases) {
    SCOPED_TRACE(what);
    std::filesystem::remove(content.path() / "texts.csv");
    if (text) WriteTable(*text);
    engine::LogCapture log;
    LocalizationManager* manager = Make();
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_EQ(log.Count(LogLevel::Error, "texts.csv"), 1);
    EXPECT_TRUE(manager->texts.empty());
    EXPECT_EQ(manager->GetText("openSign"), "openSign Key Not Found");
    Remove(manager->gameObject());
  }
}

TEST_F(LocalizationTest, SetTextShowsItsKeyAndFollowsLanguageChanges) {
  LocalizationManager* manager = Make();
  const Label sign = Bind("openSign");
  const Label greeting = Bind("twoLines");
  const Label unnamed = Bind("");
  {
    engine::LogCapture first;
    h.Step();
    EXPECT_EQ(first.Count(LogLevel::Warning, "SetText on Label: no text code"), 1);
  }
  EXPECT_EQ(sign.shown(), "Open");
  EXPECT_EQ(greeting.shown(), "Good\nmorning");
  EXPECT_EQ(greeting.binding->GetRawText(), "Good\\nmorning");
  EXPECT_EQ(unnamed.shown(), "Missing text code");

  engine::LogCapture log;
  manager->SetLanguage(LanguageCode::ES);
  EXPECT_EQ(sign.shown(), "Abierto");
  EXPECT_EQ(greeting.shown(), "Buenos\ndías");
  EXPECT_EQ(unnamed.shown(), "Missing text code");
  EXPECT_EQ(log.Count(LogLevel::Warning, "no text code"), 0) << "reported once, when it first showed";

  Remove(sign.text->gameObject());
  EXPECT_EQ(manager->OnChangeLanguage.count(), 2u) << "a destroyed binding stops listening";
}

TEST_F(LocalizationTest, SetTextPrefersTheInterfaceText) {
  Make();
  auto* go = GameObject::CreateWith<engine::RectTransform>("Label");
  auto* rich = go->AddComponent<engine::RichText>();
  auto* world = go->AddComponent<engine::WorldText>();
  go->AddComponent<Texts::SetText>()->textCode = "openSign";
  h.Step();
  EXPECT_EQ(rich->text(), "Open");
  EXPECT_EQ(world->text(), "");
}

TEST_F(LocalizationTest, SetTextWithoutAManagerLeavesItsTextAlone) {
  const Label sign = Bind("openSign");
  sign.text->SetText("as built");
  h.Step();
  EXPECT_EQ(sign.shown(), "as built");
  EXPECT_EQ(sign.binding->GetRawText(), "");
}

TEST_F(LocalizationTest, ScrollingTheLanguageSelectorSwitchesTheLanguage) {
  LocalizationManager* manager = Make();
  manager->SetLanguage(LanguageCode::ES);
  const Label sign = Bind("openSign");
  auto* canvas = GameObject::CreateWith<engine::RectTransform>("Canvas")->AddComponent<engine::Canvas>();
  auto* viewport = static_cast<engine::RectTransform*>(
      GameObject::CreateWith<engine::RectTransform>("Languages", canvas->transform())->transform());
  viewport->SetSizeDelta({1080, 1920});
  viewport->gameObject()->AddComponent<engine::Image>();
  auto* view = viewport->gameObject()->AddComponent<engine::SnapScrollView>();
  view->content = static_cast<engine::RectTransform*>(
      GameObject::CreateWith<engine::RectTransform>("Strip", viewport)->transform());
  view->panelCount = static_cast<int>(LanguageCode::Count);
  auto* holder = GameObject::Create("Selector");
  holder->SetActive(false);
  holder->AddComponent<LanguageSelector>()->scroll = view;
  holder->SetActive(true);
  h.Step();
  EXPECT_EQ(view->currentPanel(), 1) << "the selector opens on the current language";

  struct Case {
    float fromX, toX;
    LanguageCode language;
    const char* sign;
  };
  const Case swipes[] = {
      {700, 400, LanguageCode::PT, "Aberto"},    // a short swipe turns one panel
      {600, 500, LanguageCode::PT, "Aberto"},    // too short: it glides back
      {200, 1000, LanguageCode::ES, "Abierto"},  // a long swipe settles on the nearest panel
  };
  for (const Case& c : swipes) {
    SCOPED_TRACE(c.sign);
    h.Drag({{c.fromX, 960}, {c.toX, 960}}, Space::Canvas);
    h.StepSeconds(1);
    EXPECT_EQ(manager->language, c.language);
    EXPECT_EQ(sign.shown(), c.sign);
  }
  EXPECT_FALSE(PlayerPrefs::HasKey(LocalizationManager::LANGUAGE_KEY)) << "written with the next save";
}

// A page with the language selector and a bound label under it, over the shipped texts,
// until the options panel that will hold the selector is built.
TEST(LanguageSelectorScene, SwipingThePickerSwitchesTheLanguageAndItsLabels) {
  const std::string savedRoot = engine::Content::Root();
  engine::Content::SetRoot(std::string(FORNO_SOURCE_DIR) + "/content");
  Harness h;
  engine::SceneManager::RegisterScene("Language test", [] {
    AddSharedManagers();
    engine::Transform* page = scene_kit::NewPage(scene_kit::kCream);
    language_selector_builder::BuildLanguageSelector(page, 700, 200);
    scene_kit::Localize(scene_kit::Text("Play", page, "", 140, 1000, 800, 120, 70)->gameObject(), "play");
  });
  PlayerPrefs::SetInt(LocalizationManager::LANGUAGE_KEY, static_cast<int>(LanguageCode::IT));
  h.LoadScene("Language test");
  h.Step(2);
  LocalizationManager* manager = LocalizationManager::Instance();
  ASSERT_TRUE(manager);
  auto* view = h.Find<engine::SnapScrollView>();
  EXPECT_EQ(view->currentPanel(), static_cast<int>(LanguageCode::IT)) << "opens on the stored language";
  const auto* play = h.FindObject("Play") ? h.FindObject("Play")->GetComponent<engine::RichText>() : nullptr;
  ASSERT_TRUE(play);
  EXPECT_EQ(play->text(), "Gioca");

  struct Case {
    float fromX, toX;
    LanguageCode language;
    const char* play;
  };
  const Case swipes[] = {
      {800, 300, LanguageCode::FR, "Jouer"},
      {800, 300, LanguageCode::DE, "Spielen"},
      {800, 300, LanguageCode::DE, "Spielen"},  // the last panel stays
      {200, 900, LanguageCode::FR, "Jouer"},
  };
  for (const Case& c : swipes) {
    SCOPED_TRACE(c.play);
    h.Drag({{c.fromX, 1920 - 800}, {c.toX, 1920 - 800}}, Space::Canvas);
    h.StepSeconds(1);
    EXPECT_EQ(manager->language, c.language);
    EXPECT_EQ(play->text(), c.play);
  }
  h.SaveScreenshot((std::filesystem::temp_directory_path() / "forno_language_selector.png").string());
  engine::Content::SetRoot(savedRoot);
}

// The table the game ships: every key has a text in each of the six languages.
TEST(ShippedTexts, EveryKeyHasATextInEveryLanguage) {
  std::ifstream file(std::string(FORNO_SOURCE_DIR) + "/content/texts.csv", std::ios::binary);
  ASSERT_TRUE(file.good());
  std::ostringstream text;
  text << file.rdbuf();
  const std::vector<Texts::CSVReader::Row> rows = Texts::CSVReader::Read(text.str());
  const Texts::Texts table = Texts::Texts::Build(rows);
  ASSERT_EQ(table.languages.size(), static_cast<size_t>(LanguageCode::Count));
  ASSERT_FALSE(rows.empty());
  for (const Texts::CSVReader::Row& row : rows) {
    ASSERT_EQ(row.size(), 7u) << row.front().second;
    for (const auto& [column, cell] : row) EXPECT_FALSE(cell.empty()) << row.front().second << " " << column;
  }
  for (const char* key : {"openSign", "closedSign", "day", "newIngredient", "newClient"})
    for (const auto& [language, texts] : table.languages) EXPECT_TRUE(texts.contains(key)) << key;
}

}  // namespace
}  // namespace forno_test
