#include "shell/texts.h"

#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/core/log.h"

namespace forno_test {
namespace {

using Texts::CSVReader;
using Texts::LanguageCode;
using Texts::Texts;

Texts Table(const std::string& csv) { return Texts::Build(CSVReader::Read(csv)); }

TEST(Texts, BuildsOneMapPerLanguageColumn) {
  struct Case {
    const char* what;
    std::string csv;
    std::vector<LanguageCode> languages;
  };
  const std::vector<Case> cases = {
      {"named columns, in any order, unknown ones ignored",
       "Code,FR,Notes,EN\nhi,Salut,greeting,Hi",
       {LanguageCode::EN, LanguageCode::FR}},
      {"a column named by the language's number", "Code,2\nhi,Oi", {LanguageCode::PT}},
      {"names are case-sensitive", "Code,en,Es\nhi,Hi,Hola", {}},
      {"only the Code column", "Code\nhi", {}},
      {"no Code column", "Key,EN\nhi,Hi", {}},
      {"no rows", "Code,EN\n", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<LanguageCode> built;
    for (const auto& [language, texts] : Table(c.csv).languages) built.push_back(language);
    EXPECT_EQ(built, c.languages);
  }
}

TEST(Texts, LooksUpTextsWithTheirFallbacks) {
  const Texts table = Table("Code,EN,ES\nhi,Hi,Hola\nbye,Bye,\n2,Two,Dos");
  struct Case {
    LanguageCode language;
    const char* key;
    const char* text;
  };
  const Case cases[] = {
      {LanguageCode::ES, "hi", "Hola"},
      {LanguageCode::EN, "2", "Two"},
      {LanguageCode::EN, "nope", "nope Key Not Found"},
      {LanguageCode::ES, "bye", "NoTextFound"},
      {LanguageCode::DE, "hi", "hi Key Not Found"},
  };
  for (const Case& c : cases) EXPECT_EQ(table.GetText(c.language, c.key), c.text) << c.key;
  EXPECT_EQ(Texts().GetText(LanguageCode::EN, "openSign"), "openSign Key Not Found");
}

// Quoting as the table's writers rely on it: a comma separates cells only where an even number
// of double quotes follows it to the line's end; quotes round a cell go, quotes inside stay.
TEST(Texts, ReadsQuotedCellsMissingCellsAndUnknownColumns) {
  struct Case {
    const char* what;
    std::string csv;
    LanguageCode language;
    std::string key, text;
  };
  const std::vector<Case> cases = {
      {"a quoted comma", "Code,EN,ES\nhi,\"Hello, friend\",Hola", LanguageCode::EN, "hi", "Hello, friend"},
      {"the cell after a quoted comma", "Code,EN,ES\nhi,\"Hello, friend\",Hola", LanguageCode::ES, "hi", "Hola"},
      {"doubled wrapping quotes", "Code,EN\nhi,\"\"Ciao\"\"", LanguageCode::EN, "hi", "Ciao"},
      {"a doubled quote inside", "Code,EN\nhi,\"say \"\"hi\"\" now\"", LanguageCode::EN, "hi", "say \"\"hi\"\" now"},
      {"a quoted key", "Code,EN\n\"hi\",Hi", LanguageCode::EN, "hi", "Hi"},
      {"a missing cell", "Code,EN,ES\nhi,Hi", LanguageCode::ES, "hi", "hi Key Not Found"},
      {"a missing cell leaves the others", "Code,EN,ES\nhi,Hi", LanguageCode::EN, "hi", "Hi"},
      {"an unknown column is ignored", "Code,XX,EN\nhi,Salve,Hi", LanguageCode::EN, "hi", "Hi"},
      {"an odd quote joins the cells before it", "Code,EN,ES\nhi,5\" screen,Hola", LanguageCode::EN, "hi,5\" screen",
       "Hola"},
      // A cell cannot span lines: the first half's lone quote keeps its comma, so it has no text.
      {"a quoted line break ends the line", "Code,EN\nhi,\"one\ntwo\"", LanguageCode::EN, "hi,\"one",
       "hi,\"one Key Not Found"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Table(c.csv).GetText(c.language, c.key), c.text);
  }
}

TEST(Texts, EachKeyThatFallsBackIsLoggedOnce) {
  const Texts table = Table("Code,EN,ES\nhi,Hi,Hola\nbye,Bye,");
  engine::LogCapture log;
  for (int i = 0; i < 3; ++i) {
    table.GetText(LanguageCode::EN, "nope");
    table.GetText(LanguageCode::ES, "bye");
    table.GetText(LanguageCode::ES, "hi");
  }
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "\"nope\" has no EN text"), 1);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "\"bye\" has an empty ES text"), 1);
}

TEST(Texts, ARepeatedKeyKeepsItsFirstTextAndIsReportedOnce) {
  engine::LogCapture log;
  const Texts table = Table("Code,EN,ES\nhi,Hi,Hola\nhi,Hey,Ey");
  EXPECT_EQ(table.GetText(LanguageCode::ES, "hi"), "Hola");
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "hi appears twice"), 1);
}

TEST(Texts, TheSystemLanguageComesFromThePhonesLanguageName) {
  struct Case {
    const char* name;
    LanguageCode language;
  };
  const Case cases[] = {
      {"Spanish", LanguageCode::ES},    {"Portuguese (Brazil)", LanguageCode::PT},
      {"Portuguese", LanguageCode::PT}, {"French", LanguageCode::FR},
      {"German", LanguageCode::DE},     {"Italian", LanguageCode::IT},
      {"Japanese", LanguageCode::EN},   {"English", LanguageCode::EN},
      {"Unknown", LanguageCode::EN},
  };
  for (const Case& c : cases) EXPECT_EQ(Texts::LanguageOfName(c.name), c.language) << c.name;

  const std::string saved = engine::Application::systemLanguage;
  engine::Application::systemLanguage = "pt-BR";
  EXPECT_EQ(Texts::GetSystemLanguage(), LanguageCode::PT);
  engine::Application::systemLanguage = "ja";
  EXPECT_EQ(Texts::GetSystemLanguage(), LanguageCode::EN);
  engine::Application::systemLanguage = saved;
}

}  // namespace
}  // namespace forno_test
