// Starts the game headless again and again over one data folder and kills it with SIGKILL at
// random moments (start-up, logo, menu, the day, the quit-time save), checking after every run
// that the preference store still loads and has lost nothing a run before it had stored.
//   crash_test FORNO
// FORNO_CRASH_KILLS (default 200) sets how many kills to aim for, FORNO_CRASH_SECONDS (default 90)
// the wall time after which no new run starts, FORNO_CRASH_SEED the random stream.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "game/core/progress_manager.h"
#include "shell/session_counter.h"

extern char** environ;

namespace forno_test {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using nlohmann::json;
using Vorozedo::ProgressManager;

// Independent data folders played side by side, each one run at a time.
constexpr int kChains = 2;
// A run left alone that has not quit by then counts as hung.
constexpr double kHangSeconds = 30;

// Stored values that only ever grow.
const std::array<const char*, 5> kCounters{
    SessionCounter::PP_sessionCount, ProgressManager::DAYS_KEY, ProgressManager::STAT_TOTAL_PIZZAS_KEY,
    ProgressManager::STAT_TOTAL_EARNINGS_KEY, ProgressManager::TUTORIAL_COMPLETED_KEY};

// A tap on the menu's Play button (canvas units, y up) at a few moments, so that runs from the
// logo go on into a day as soon as the menu shows.
constexpr const char* kPlayTaps =
    "{\"t\":3.0,\"kind\":\"down\",\"id\":0,\"x\":540,\"y\":310}\n"
    "{\"t\":3.1,\"kind\":\"up\",\"id\":0,\"x\":540,\"y\":310}\n"
    "{\"t\":6.0,\"kind\":\"down\",\"id\":0,\"x\":540,\"y\":310}\n"
    "{\"t\":6.1,\"kind\":\"up\",\"id\":0,\"x\":540,\"y\":310}\n";

// One way of starting the game, played for a random number of game seconds up to maxSeconds.
struct Plan {
  const char* name;
  std::vector<std::string> args;  // "{replay}" stands for the tap recording
  double maxSeconds;
  // Wall time of a run of a few frames and of one of maxSeconds, measured at the start.
  double shortWall = 0;
  double longWall = 0;
  double WallFor(double gameSeconds) const {
    return shortWall + std::max(0.0, longWall - shortWall) * gameSeconds / maxSeconds;
  }
};

std::vector<Plan> Plans() {
  // The replayed one first: its long calibration run alone shows whether the tap starts a day.
  return {
      {"played", {"--replay", "{replay}"}, 90},
      {"logo", {}, 12},
      {"menu", {"--scene", "Menu"}, 20},
      {"day", {"--scene", "Game"}, 120},  // a day without customers served ends after about a minute
  };
}

struct Totals {
  int kills = 0;
  int midSave = 0;  // kills after which a save was found half done
  int clean = 0;
  int saves = 0;         // runs after which the session counter had grown
  int overLeftover = 0;  // runs that started beside a leftover temporary file
  int runs = 0;
  void Add(const Totals& o) {
    kills += o.kills;
    midSave += o.midSave;
    clean += o.clean;
    saves += o.saves;
    overLeftover += o.overLeftover;
    runs += o.runs;
  }
};

std::optional<std::string> ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

double EnvNumber(const char* name, double fallback) {
  const char* text = std::getenv(name);
  if (!text || !*text) return fallback;
  char* end = nullptr;
  double value = std::strtod(text, &end);
  if (*end || !(value > 0)) {
    std::cerr << "crash: ignoring " << name << "=" << text << " (not a positive number)\n";
    return fallback;
  }
  return value;
}

// The store as the next start reads it: prefs.json, or the backup when that is missing.
struct StoreView {
  json values = json::object();
  bool present = false;
};

class Chain {
 public:
  Chain(int index, fs::path dir, std::string forno, unsigned seed, const std::atomic<bool>& stop)
      : index_(index), dir_(std::move(dir)), forno_(std::move(forno)), random_(seed), stop_(stop) {}

  // Plays runs until KILLS kills are done, DEADLINE passes or STOP is raised; false on a fault.
  bool Play(int kills, Clock::time_point deadline) {
    fs::create_directories(data());
    std::ofstream(replay()) << kPlayTaps;
    for (Plan& plan : plans_) {
      if (!Calibrate(plan)) return false;
      if (&plan == &plans_.front() && index_ == 0 && !last_.values.contains(ProgressManager::DAYS_KEY)) {
        std::cout << "crash: note: the replayed tap on Play started no day; it may miss its button\n";
      }
    }
    while (totals_.kills < kills && Clock::now() < deadline && !stop_) {
      Plan& plan = plans_[Pick(plans_.size())];
      double gameSeconds = std::uniform_real_distribution<>(0.05, plan.maxSeconds)(random_);
      if (!Run(plan, gameSeconds, KillDelay(plan, gameSeconds))) return false;
    }
    return true;
  }

  const Totals& totals() const { return totals_; }
  const std::string& failure() const { return failure_; }

 private:
  fs::path data() const { return dir_ / "data"; }
  fs::path log() const { return dir_ / "run.log"; }
  fs::path replay() const { return dir_ / "play_taps.jsonl"; }
  fs::path main() const { return data() / "prefs.json"; }
  fs::path backup() const { return data() / "prefs.json.bak"; }
  fs::path temp() const { return data() / "prefs.json.tmp"; }

  size_t Pick(size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(random_); }
  double Uniform(double a, double b) { return std::uniform_real_distribution<>(a, b)(random_); }

  // Clean runs of a few frames and of the longest time, which also give the first saves.
  bool Calibrate(Plan& plan) {
    return Run(plan, 0.05, std::nullopt, &plan.shortWall) && Run(plan, plan.maxSeconds, std::nullopt, &plan.longWall);
  }

  // When to kill a run: never for some, so that saves happen; during start-up; around the
  // quit-time save at the end; or anywhere.
  std::optional<double> KillDelay(const Plan& plan, double gameSeconds) {
    const double wall = plan.WallFor(gameSeconds);
    const size_t roll = Pick(100);
    if (roll < 15) return std::nullopt;
    if (roll < 30) return Uniform(0, plan.shortWall);
    if (roll < 55) return wall * Uniform(0.85, 1.05);
    return Uniform(0, wall * 1.05);
  }

  std::vector<std::string> Command(const Plan& plan, double gameSeconds) {
    std::vector<std::string> command{
        forno_,          "--headless",
        "--data-dir",    data().string(),
        "--seed",        std::to_string(std::uniform_int_distribution<int>(1, 1 << 30)(random_)),
        "--run-seconds", std::to_string(gameSeconds)};
    for (const std::string& arg : plan.args) command.push_back(arg == "{replay}" ? replay().string() : arg);
    return command;
  }

  // Plays one run, killing it after KILL_AFTER seconds if given, and checks the store after it.
  bool Run(const Plan& plan, double gameSeconds, std::optional<double> killAfter, double* wall = nullptr) {
    const std::vector<std::string> command = Command(plan, gameSeconds);
    command_ = std::string("[") + plan.name + "]";
    for (const std::string& arg : command) command_ += " " + arg;
    if (killAfter) command_ += "   (kill after " + std::to_string(*killAfter * 1000) + " ms)";
    ++totals_.runs;
    const Leftovers before = Look();
    if (before.temp) ++totals_.overLeftover;

    std::vector<char*> argv;
    for (const std::string& arg : command) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, 1, log().c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&files, 1, 2);
    pid_t pid = 0;
    const Clock::time_point start = Clock::now();
    const int spawned = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (spawned != 0) return Fail("cannot start the game: " + std::string(std::strerror(spawned)));

    const double limit = killAfter.value_or(kHangSeconds);
    int status = 0;
    bool sentKill = false;
    while (waitpid(pid, &status, WNOHANG) == 0) {
      if (Seconds(Clock::now() - start) >= limit) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        sentKill = true;
        break;
      }
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    if (wall) *wall = Seconds(Clock::now() - start);

    const bool killed = sentKill && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    if (killed && !killAfter) return Fail("the game did not quit within " + std::to_string(kHangSeconds) + " s");
    if (!killed && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) {
      return Fail(WIFEXITED(status) ? "the game exited with code " + std::to_string(WEXITSTATUS(status))
                                    : "the game died of signal " + std::to_string(WTERMSIG(status)));
    }
    return Check(killed, before);
  }

  // What a save cut short leaves: its temporary file, or the backup without prefs.json.
  struct Leftovers {
    std::optional<fs::file_time_type> temp;  // when it was written
    bool onlyBackup = false;
    bool operator==(const Leftovers&) const = default;
  };

  Leftovers Look() const {
    Leftovers found;
    std::error_code error;
    fs::file_time_type time = fs::last_write_time(temp(), error);
    if (!error) found.temp = time;
    found.onlyBackup = !fs::exists(main()) && fs::exists(backup());
    return found;
  }

  // LEFT_BEFORE: what earlier runs had left.
  bool Check(bool killed, const Leftovers& leftBefore) {
    StoreView now;
    for (const fs::path& path : {main(), backup()}) {
      std::optional<std::string> text = ReadText(path);
      if (!text) continue;
      json parsed = json::parse(*text, nullptr, false);
      if (!parsed.is_object()) return Fail(path.filename().string() + " does not load as a JSON object");
      if (!now.present) {
        now.values = std::move(parsed);
        now.present = true;
      }
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(data())) {
      if (entry.path().extension() == ".corrupt") return Fail("the game set aside " + entry.path().filename().string());
    }

    if (killed) {
      ++totals_.kills;
      const Leftovers after = Look();
      if ((after.temp || after.onlyBackup) && after != leftBefore) ++totals_.midSave;
    } else {
      ++totals_.clean;
      if (!fs::exists(main())) return Fail("a clean exit left no prefs.json");
      if (fs::exists(temp())) return Fail("a clean exit left prefs.json.tmp behind");
    }
    if (last_.present && !now.present) return Fail("the store is gone");

    const long before = Count(last_, SessionCounter::PP_sessionCount);
    const long after = Count(now, SessionCounter::PP_sessionCount);
    if (after != before && after != before + 1) {
      return Fail("the session counter went from " + std::to_string(before) + " to " + std::to_string(after));
    }
    if (!killed && after != before + 1) return Fail("a clean exit did not save its session");
    if (after > before) ++totals_.saves;

    for (const auto& [key, value] : last_.values.items()) {
      auto found = now.values.find(key);
      if (found == now.values.end()) return Fail("the stored key " + key + " is lost");
      if (found->is_number() != value.is_number() || found->is_string() != value.is_string()) {
        return Fail("the stored key " + key + " changed from " + value.dump() + " to " + found->dump());
      }
    }
    for (const char* key : kCounters) {
      auto was = last_.values.find(key);
      auto is = now.values.find(key);
      if (was != last_.values.end() && is != now.values.end() && was->is_number() && is->is_number() &&
          is->get<double>() < was->get<double>()) {
        return Fail(std::string("the counter ") + key + " went down from " + was->dump() + " to " + is->dump());
      }
    }
    last_ = std::move(now);
    return true;
  }

  static long Count(const StoreView& view, const char* key) {
    auto found = view.values.find(key);
    return found != view.values.end() && found->is_number_integer() ? found->get<long>() : 0;
  }

  bool Fail(const std::string& what) {
    std::ostringstream out;
    out << "crash: chain " << index_ << ", run " << totals_.runs << ": " << what << "\n  " << command_ << "\n";
    for (const fs::path& path : {main(), backup(), temp()}) {
      if (std::optional<std::string> text = ReadText(path)) {
        out << "  " << path.filename().string() << ":\n" << *text << (text->ends_with('\n') ? "" : "\n");
      }
    }
    out << "  before this run the store held: " << last_.values.dump() << "\n";
    std::string tail = ReadText(log()).value_or("");
    if (tail.size() > 3000) tail = tail.substr(tail.size() - 3000);
    out << "  the game's output (end):\n" << tail;
    failure_ = out.str();
    return false;
  }

  int index_;
  fs::path dir_;
  std::string forno_;
  std::mt19937 random_;
  const std::atomic<bool>& stop_;
  std::vector<Plan> plans_ = Plans();
  StoreView last_;
  Totals totals_;
  std::string command_;
  std::string failure_;
};

int Main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: crash_test FORNO\n";
    return 2;
  }
  const int kills = static_cast<int>(EnvNumber("FORNO_CRASH_KILLS", 200));
  const double seconds = EnvNumber("FORNO_CRASH_SECONDS", 90);
  const auto seed = static_cast<unsigned>(EnvNumber("FORNO_CRASH_SEED", static_cast<double>(std::random_device{}())));
  // Too few runs to say anything: fewer kills than this is a failure (unless fewer were asked for).
  const int enough = std::min(50, kills);

  std::string pattern = (fs::temp_directory_path() / "forno-crash-XXXXXX").string();
  if (!mkdtemp(pattern.data())) {
    std::perror("crash: mkdtemp");
    return 1;
  }
  const fs::path dir = pattern;

  const Clock::time_point start = Clock::now();
  const Clock::time_point deadline =
      start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
  std::atomic<bool> stop = false;
  std::vector<Chain> chains;
  chains.reserve(kChains);
  for (int i = 0; i < kChains; ++i) {
    chains.emplace_back(i, dir / ("chain" + std::to_string(i)), argv[1], seed + static_cast<unsigned>(i), stop);
  }
  std::vector<std::thread> threads;
  for (int i = 0; i < kChains; ++i) {
    const int share = kills / kChains + (i < kills % kChains ? 1 : 0);
    threads.emplace_back([&, i, share] {
      if (!chains[static_cast<size_t>(i)].Play(share, deadline)) stop = true;
    });
  }
  for (std::thread& t : threads) t.join();

  Totals totals;
  bool broken = false;
  for (const Chain& chain : chains) {
    totals.Add(chain.totals());
    if (!chain.failure().empty()) {
      std::cout << chain.failure() << "\n";
      broken = true;
    }
  }
  const double took = Seconds(Clock::now() - start);
  std::printf(
      "crash: %d kills (%d mid-save), %d clean exits, %d saves seen, %d starts beside a leftover .tmp, "
      "%d runs in %.1f s, seed %u%s\n",
      totals.kills, totals.midSave, totals.clean, totals.saves, totals.overLeftover, totals.runs, took, seed,
      totals.kills < kills && !broken ? " (stopped at the time limit)" : "");
  if (broken) {
    std::cout << "crash: the data folders are kept in " << dir.string() << "\n";
    return 1;
  }
  fs::remove_all(dir);
  if (totals.kills < enough) {
    std::cout << "crash: only " << totals.kills << " kills within " << seconds << " s; at least " << enough
              << " are needed\n";
    return 1;
  }
  return 0;
}

}  // namespace
}  // namespace forno_test

int main(int argc, char** argv) { return forno_test::Main(argc, argv); }
