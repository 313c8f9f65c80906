/*
 * Writes small JSON texts to a temporary file, reads them back as sandbox settings and checks both
 * the resulting values and the error lines logged. Good input must override defaults without an
 * error, while bad input must cost one line and leave usable settings. The last test reads the
 * shipped files in the same way, so an edit that breaks them is caught here.
 */
#include "sdk/ads_sandbox/sandbox_settings.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/engine_test.h"

namespace forno_test {
namespace {

using sdk::ads_sandbox::Format;
using sdk::ads_sandbox::SandboxSettings;

class SandboxSettingsTest : public EngineTest {
 protected:
  // Each call overwrites the same file. The stream is a temporary, closed at the end of its
  // statement, so the text is on disk before Read opens it; a named stream would still be open
  // then.
  SandboxSettings ReadText(const std::string& text) {
    const std::string path = (tempDir().path() / "sandbox.json").string();
    std::ofstream(path) << text;
    return SandboxSettings::Read(path);
  }
};

TEST_F(SandboxSettingsTest, TopLevelLoadsApplyToEveryFormatAndAFormatOverridesThem) {
  const SandboxSettings s = ReadText(R"({"fillRate": 0.5, "latencySeconds": [1, 2], "initSeconds": 0.1,
      "currency": "EUR", "rewarded": {"fillRate": 1, "seconds": 20, "closableAfterSeconds": 4},
      "consent": {"status": "obtained", "answer": "decline"}})");
  // The text has no banner entry, so the banner takes the top-level 0.5, while rewarded replaces
  // it with 1.
  EXPECT_FLOAT_EQ(s[Format::Banner].fillRate, 0.5f);
  EXPECT_FLOAT_EQ(s[Format::Rewarded].fillRate, 1);
  // Rewarded sets no latency of its own, so it keeps the top-level range [1, 2], whose upper end
  // is y. Overriding one field must not reset the others.
  EXPECT_FLOAT_EQ(s[Format::Rewarded].latencySeconds.y, 2);
  EXPECT_FLOAT_EQ(s[Format::Rewarded].seconds, 20);
  EXPECT_FLOAT_EQ(s[Format::Rewarded].closableAfterSeconds, 4);
  EXPECT_FLOAT_EQ(s.initSeconds, 0.1f);
  EXPECT_EQ(s.currency, "EUR");
  EXPECT_EQ(s.consent.status, "obtained");
  EXPECT_EQ(s.consent.answer, sdk::ads_sandbox::ConsentAnswer::Decline);
  EXPECT_EQ(logged().Count(engine::LogLevel::Error), 0);
}

TEST_F(SandboxSettingsTest, EachBadValueGetsOneLineNamingItAndKeepsTheDefault) {
  const SandboxSettings defaults;
  struct Case {
    const char* text;
    const char* field;
    // Tells whether the bad field ended up as it should, given the settings read and the defaults.
    bool (*kept)(const SandboxSettings& s, const SandboxSettings& d);
  };
  // Two cases stand apart. An advert of 4 seconds that is closable after 9 is brought down to its
  // own length, 4, and not to the default. The misspelt filRate must be reported as an unknown
  // name instead of being passed over in silence.
  const Case cases[] = {
      {R"({"fillRate": 1.5})", "fillRate",
       [](const SandboxSettings& s, const SandboxSettings& d) {
         return s[Format::Banner].fillRate == d[Format::Banner].fillRate;
       }},
      {R"({"neverAnswerRate": "often"})", "neverAnswerRate",
       [](const SandboxSettings& s, const SandboxSettings& d) {
         return s[Format::AppOpen].neverAnswerRate == d[Format::AppOpen].neverAnswerRate;
       }},
      {R"({"latencySeconds": [3, 1]})", "latencySeconds",
       [](const SandboxSettings& s, const SandboxSettings& d) {
         return s[Format::Interstitial].latencySeconds == d[Format::Interstitial].latencySeconds;
       }},
      {R"({"interstitial": {"revenueMicros": -5}})", "revenueMicros",
       [](const SandboxSettings& s, const SandboxSettings& d) {
         return s[Format::Interstitial].revenueMicros == d[Format::Interstitial].revenueMicros;
       }},
      {R"({"rewarded": {"seconds": 0}})", "seconds",
       [](const SandboxSettings& s, const SandboxSettings& d) {
         return s[Format::Rewarded].seconds == d[Format::Rewarded].seconds;
       }},
      {R"({"appOpen": {"seconds": 4, "closableAfterSeconds": 9}})", "closableAfterSeconds",
       [](const SandboxSettings& s, const SandboxSettings&) { return s[Format::AppOpen].closableAfterSeconds == 4; }},
      {R"({"initSeconds": 1e9})", "initSeconds",
       [](const SandboxSettings& s, const SandboxSettings& d) { return s.initSeconds == d.initSeconds; }},
      {R"({"currency": "dollars"})", "currency",
       [](const SandboxSettings& s, const SandboxSettings& d) { return s.currency == d.currency; }},
      {R"({"consent": {"status": "maybe"}})", "status",
       [](const SandboxSettings& s, const SandboxSettings& d) { return s.consent.status == d.consent.status; }},
      {R"({"consent": {"answer": "shrug"}})", "answer",
       [](const SandboxSettings& s, const SandboxSettings& d) { return s.consent.answer == d.consent.answer; }},
      {R"({"filRate": 0})", "filRate",
       [](const SandboxSettings& s, const SandboxSettings& d) {
         return s[Format::Banner].fillRate == d[Format::Banner].fillRate;
       }},
  };
  for (const Case& c : cases) {
    // Captures are per case, so the counts below start from zero each time.
    engine::LogCapture log;
    const SandboxSettings s = ReadText(c.text);
    // A top-level value applies to every format, yet a bad one must be reported once and not once
    // for each format.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << c.text;
    // The quotes tie the match to the whole field name, so the same letters elsewhere in the
    // message do not count.
    EXPECT_EQ(log.Count(std::string("'") + c.field + "'"), 1) << c.text;
    EXPECT_EQ(log.Count("sandbox.json"), 1) << c.text;
    EXPECT_TRUE(c.kept(s, defaults)) << c.text;
  }
}

TEST_F(SandboxSettingsTest, AMissingOrBrokenFileKeepsEveryDefaultWithOneLine) {
  // An empty file, valid JSON that is not an object, and an object cut off in the middle.
  for (const char* text : {"", "[1, 2]", R"({"fillRate": )"}) {
    engine::LogCapture log;
    const SandboxSettings s = ReadText(text);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << text;
    EXPECT_FLOAT_EQ(s[Format::Banner].fillRate, SandboxSettings{}[Format::Banner].fillRate);
  }
  engine::LogCapture log;
  // Nothing writes this file, so opening it fails; only the single error line is checked here.
  SandboxSettings::Read((tempDir().path() / "absent.json").string());
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

TEST_F(SandboxSettingsTest, TheShippedFilesReadCleanlyAndFillAlwaysOrNever) {
  // The first pair spells out its type so that the second can be given as bare braces.
  for (const auto& [file, fill] :
       {std::pair{"ads_sandbox_always_fill.json", 1.0f}, {"ads_sandbox_no_fill.json", 0.0f}}) {
    const SandboxSettings s = SandboxSettings::Read(std::string(FORNO_SOURCE_DIR) + "/content/data/" + file);
    for (const auto& format : s.formats) {
      EXPECT_FLOAT_EQ(format.fillRate, fill) << file;
      // Even the no-fill file must answer every load: a failure that is reported, not silence.
      EXPECT_FLOAT_EQ(format.neverAnswerRate, 0) << file;
    }
  }
  EXPECT_EQ(logged().Count(engine::LogLevel::Error), 0);
}

}  // namespace
}  // namespace forno_test
