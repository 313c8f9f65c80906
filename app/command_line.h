// The game's command line: what the player or a test asked for at launch.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/bot/bot_skill.h"

struct CommandLine {
  bool headless = false;
  bool help = false;
  bool version = false;
  // Shows a card after each judged pizza that explains its rating.
  bool explainRatings = false;
  std::string dataDir;
  std::string contentDir;
  std::optional<unsigned> seed;
  std::string scene;
  std::optional<double> runSeconds;
  std::string screenshot;
  std::string replay;
  std::string record;
  std::string logFile;
  std::string language;
  std::string country;
  std::string remoteConfig;
  std::string adsSandbox;
  bool adsDebug = false;  // the ads log shown over the game
  int windowWidth = 0;
  int windowHeight = 0;
  std::string font;
  std::string playSound;
  // Days the player bot plays (--autoplay), and how well (--bot-skill).
  std::optional<int> autoplayDays;
  bot::Skill botSkill = bot::Skill::perfect;
  // Each played day's figures are appended to this CSV file as its store is left (app/bot/day_record.h).
  std::string dayCsv;

  // Parses ARGS (without the program name). On a bad argument returns nullopt and sets ERROR
  // to a one-line explanation.
  static std::optional<CommandLine> Parse(const std::vector<std::string>& args, std::string& error);
  static const char* Usage();
};
