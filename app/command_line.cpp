#include "app/command_line.h"

#include <charconv>

#include "engine/core/number_format.h"

namespace {

constexpr unsigned kMostAutoplayDays = 100000;

bool ParseUnsigned(const std::string& text, unsigned& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

bool ParseSeconds(const std::string& text, double& out) {
  const std::optional<double> seconds = engine::ParseDouble(text);
  if (!seconds || *seconds < 0) return false;
  out = *seconds;
  return true;
}

bool ParseSize(const std::string& text, int& w, int& h) {
  auto x = text.find('x');
  if (x == std::string::npos) return false;
  unsigned uw = 0, uh = 0;
  if (!ParseUnsigned(text.substr(0, x), uw) || !ParseUnsigned(text.substr(x + 1), uh)) return false;
  if (uw < 16 || uh < 16 || uw > 8192 || uh > 8192) return false;
  w = static_cast<int>(uw);
  h = static_cast<int>(uh);
  return true;
}

}  // namespace

const char* CommandLine::Usage() {
  return "usage: forno [--headless] [--data-dir DIR] [--content DIR] [--seed N] [--scene NAME]\n"
         "             [--run-seconds S] [--screenshot FILE] [--replay FILE] [--record FILE]\n"
         "             [--log-file FILE] [--language CODE] [--country CODE] [--remote-config FILE]\n"
         "             [--ads-sandbox FILE] [--ads-debug] [--window WxH] [--font FILE]\n"
         "             [--play-sound NAME] [--explain-ratings] [--help] [--version]\n"
         "             [--autoplay DAYS [--bot-skill perfect|good|sloppy]]\n"
         "             [--day-csv FILE]\n";
}

std::optional<CommandLine> CommandLine::Parse(const std::vector<std::string>& args, std::string& error) {
  CommandLine cl;
  struct TextOption {
    const char* name;
    std::string CommandLine::*field;
  };
  static const TextOption kTextOptions[] = {
      {"--data-dir", &CommandLine::dataDir},
      {"--content", &CommandLine::contentDir},
      {"--scene", &CommandLine::scene},
      {"--screenshot", &CommandLine::screenshot},
      {"--replay", &CommandLine::replay},
      {"--record", &CommandLine::record},
      {"--log-file", &CommandLine::logFile},
      {"--language", &CommandLine::language},
      {"--country", &CommandLine::country},
      {"--remote-config", &CommandLine::remoteConfig},
      {"--ads-sandbox", &CommandLine::adsSandbox},
      {"--font", &CommandLine::font},
      {"--play-sound", &CommandLine::playSound},
      {"--day-csv", &CommandLine::dayCsv},
  };

  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--headless") {
      cl.headless = true;
      continue;
    }
    if (a == "--help" || a == "-h") {
      cl.help = true;
      continue;
    }
    if (a == "--version") {
      cl.version = true;
      continue;
    }
    if (a == "--explain-ratings") {
      cl.explainRatings = true;
      continue;
    }
    if (a == "--ads-debug") {
      cl.adsDebug = true;
      continue;
    }

    // Every other option takes one value.
    bool known = a == "--seed" || a == "--run-seconds" || a == "--window" || a == "--autoplay" || a == "--bot-skill";
    for (const auto& o : kTextOptions) known = known || a == o.name;
    if (!known) {
      error = "unknown argument '" + a + "'";
      return std::nullopt;
    }
    if (i + 1 >= args.size() || args[i + 1].empty()) {
      error = "option " + a + " needs a value";
      return std::nullopt;
    }
    const std::string& v = args[++i];
    if (a == "--seed") {
      unsigned seed = 0;
      if (!ParseUnsigned(v, seed)) {
        error = "--seed needs a whole number, not '" + v + "'";
        return std::nullopt;
      }
      cl.seed = seed;
    } else if (a == "--run-seconds") {
      double s = 0;
      if (!ParseSeconds(v, s)) {
        error = "--run-seconds needs a number of seconds, not '" + v + "'";
        return std::nullopt;
      }
      cl.runSeconds = s;
    } else if (a == "--autoplay") {
      unsigned days = 0;
      if (!ParseUnsigned(v, days) || days < 1 || days > kMostAutoplayDays) {
        error =
            "--autoplay needs a number of days from 1 to " + std::to_string(kMostAutoplayDays) + ", not '" + v + "'";
        return std::nullopt;
      }
      cl.autoplayDays = static_cast<int>(days);
    } else if (a == "--bot-skill") {
      const std::optional<bot::Skill> skill = bot::ParseSkill(v);
      if (!skill) {
        error = "--bot-skill is perfect, good or sloppy, not '" + v + "'";
        return std::nullopt;
      }
      cl.botSkill = *skill;
    } else if (a == "--window") {
      if (!ParseSize(v, cl.windowWidth, cl.windowHeight)) {
        error = "--window needs a size like 540x960, not '" + v + "'";
        return std::nullopt;
      }
    } else {
      for (const auto& o : kTextOptions)
        if (a == o.name) cl.*(o.field) = v;
    }
  }
  return cl;
}
