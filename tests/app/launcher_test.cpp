/*
 * Runs the program inside the test process through RunForno and judges it by its exit code, the
 * files it leaves and its log. The codes seen here are 0 for a clean exit, 1 for a final save that
 * failed and 2 for bad arguments. Tests that write files use their own temporary data directory,
 * but static state such as the system language is shared by the runs.
 */
#include "app/launcher.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/system_language.h"
#include "game/customers/rating_explanation.h"
#include "tests/support/temp_dir.h"

namespace forno_test {
namespace {

class Launcher : public ::testing::Test {
 protected:
  void SetUp() override { engine::Log::SetEcho(false); }
};

TEST_F(Launcher, BadArgumentsExitWithCodeTwo) {
  const std::vector<std::vector<std::string>> cases = {
      {"--bogus"},
      {"--seed"},
      {"--seed", "x1"},
      {"--run-seconds", "-3"},
      {"--window", "540by960"},
      {"--scene", "NoSuchScene", "--headless"},
  };
  // Each list fails for its own reason: an unknown flag, a missing value, a seed that is no
  // number, a negative duration, a malformed size, an unknown scene.
  for (const auto& args : cases) {
    SCOPED_TRACE(args[0]);
    EXPECT_EQ(RunForno(args), 2);
  }
}

TEST_F(Launcher, HelpAndVersionExitCleanly) {
  EXPECT_EQ(RunForno({"--help"}), 0);
  EXPECT_EQ(RunForno({"--version"}), 0);
}

TEST_F(Launcher, HeadlessRunLeavesAValidPrefsFileAndALog) {
  TempDir dir;
  std::string log = (dir.path() / "run.log").string();
  ASSERT_EQ(RunForno({"--headless", "--run-seconds", "2", "--data-dir", dir.str(), "--seed", "7", "--log-file", log}),
            0);
  std::ifstream prefs(dir.path() / "prefs.json");
  ASSERT_TRUE(prefs.good());
  // With exceptions off, broken JSON gives a discarded value, which is not an object, so a
  // half-written file fails the check below.
  auto json = nlohmann::json::parse(prefs, nullptr, false);
  EXPECT_TRUE(json.is_object());
  std::ifstream logFile(log);
  std::string first;
  std::getline(logFile, first);
  EXPECT_NE(first.find("seed 7"), std::string::npos);
}

TEST_F(Launcher, TheLanguageFlagIsThePhonesLanguage) {
  TempDir dir;
  // The run changes this static, so it is kept here and put back at the end for later tests.
  const std::string saved = engine::Application::systemLanguage;
  ASSERT_EQ(
      RunForno({"--headless", "--scene", "Game", "--run-seconds", "0.1", "--data-dir", dir.str(), "--language", "es"}),
      0);
  EXPECT_EQ(engine::SystemLanguage::Name(), "Spanish");
  std::ifstream prefs(dir.path() / "prefs.json");
  auto json = nlohmann::json::parse(prefs, nullptr, false);
  // The -1 default makes a missing key fail instead of passing as a language.
  EXPECT_EQ(json.value("Language", -1), 1) << "the first run starts in the phone's language, Spanish";
  engine::Application::systemLanguage = saved;
}

TEST_F(Launcher, TheExplainRatingsFlagSwitchesTheRatingCardsOn) {
  // The order matters: the flag's static is still true from the first run, so the second proves
  // that a run without the flag switches it off.
  for (bool on : {true, false}) {
    SCOPED_TRACE(on);
    TempDir dir;
    std::vector<std::string> args{"--headless", "--run-seconds", "0.1", "--data-dir", dir.str()};
    if (on) args.push_back("--explain-ratings");
    ASSERT_EQ(RunForno(args), 0);
    EXPECT_EQ(Vorozedo::RatingExplanation::switchedOn, on);
  }
}

// Headless, --play-sound writes the sound beside the saves as a WAV; an unknown name is a bad argument.
TEST(LauncherPlaySound, HeadlessWritesTheSoundAsAWaveFile) {
  // This test does not use the fixture, so it silences the log itself.
  engine::Log::SetEcho(false);
  TempDir dir;
  EXPECT_EQ(RunForno({"--headless", "--data-dir", dir.str(), "--play-sound", "ovenDing"}), 0);
  std::ifstream wav(dir.path() / "ovenDing.wav", std::ios::binary);
  char riff[4] = {};
  wav.read(riff, 4);
  // The four bytes have no terminator, hence the explicit length.
  EXPECT_EQ(std::string(riff, 4), "RIFF");
  wav.seekg(0, std::ios::end);
  EXPECT_GT(wav.tellg(), 44100) << "a second of 16-bit sound";
  EXPECT_EQ(RunForno({"--headless", "--data-dir", dir.str(), "--play-sound", "nope"}), 2);
}

// Both runs share one data directory, so the stored count goes from 1 to 2 and the backup keeps
// the 1. If a run saved twice on its way out, the second save would push a 2 into the backup and
// the last check would fail.
TEST_F(Launcher, EachCleanExitSavesOnceSoTheBackupIsTheRunBefore) {
  TempDir dir;
  const std::vector<std::string> run = {"--headless", "--run-seconds", "0.5", "--data-dir", dir.str()};
  ASSERT_EQ(RunForno(run), 0);
  ASSERT_EQ(RunForno(run), 0);
  auto sessions = [&dir](const char* file) {
    std::ifstream in(dir.path() / file);
    return nlohmann::json::parse(in, nullptr, false).value("J0SKv5KFLabRzR2U", -1);
  };
  EXPECT_EQ(sessions("prefs.json"), 2);
  EXPECT_EQ(sessions("prefs.json.bak"), 1);
}

TEST_F(Launcher, AFinalSaveThatFailsIsReportedAndExitsWithCodeOne) {
  TempDir dir;
  // A regular file cannot hold a subdirectory, so the data path below it can never be created.
  std::ofstream(dir.path() / "blocker") << "a file where the data directory should be";
  engine::LogCapture capture;
  EXPECT_EQ(RunForno({"--headless", "--run-seconds", "0.5", "--data-dir", (dir.path() / "blocker" / "data").string()}),
            1);
  // Other saves during the run may fail too, so this is a minimum, while the closing report must
  // appear exactly once.
  EXPECT_GE(capture.Count(engine::LogLevel::Error, "cannot save"), 1);
  EXPECT_EQ(capture.Count(engine::LogLevel::Error, "The last save failed"), 1);
  EXPECT_FALSE(capture.Contains("Preferences saved"));
}

}  // namespace
}  // namespace forno_test
