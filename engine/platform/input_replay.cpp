#include "engine/platform/input_replay.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/platform/input_event_names.h"
#include "engine/ui/canvas.h"

namespace engine {

namespace {

// What a recorder writes stays far inside these; anything beyond is a damaged or edited file.
constexpr size_t kMaxLineBytes = 1024;
constexpr size_t kMaxEvents = 1'000'000;
constexpr int kMaxPointerId = 15;
constexpr double kMaxPosition = 1e6;  // canvas units
constexpr double kMaxSeconds = 24 * 60 * 60;

bool IsNumberIn(const nlohmann::json& j, const char* key, double low, double high) {
  if (!j.contains(key) || !j[key].is_number()) return false;
  const double v = j[key].get<double>();
  return std::isfinite(v) && v >= low && v <= high;
}

}  // namespace

// The event LINE records, or the reason it cannot be played.
std::variant<InputReplay::Timed, const char*> InputReplay::ReadLine(const std::string& line) {
  if (line.size() > kMaxLineBytes) return "longer than any recorded event";
  nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
  if (!j.is_object() || !j.contains("t") || !j["t"].is_number() || !j.contains("kind") || !j["kind"].is_string())
    return "not a recorded event";
  std::optional<Input::Kind> kind = KindFromName(j["kind"].get<std::string>());
  if (!kind) return "unknown event kind";
  if (!IsNumberIn(j, "t", 0, kMaxSeconds)) return "its time is not a number of seconds within a day";
  Timed timed{j["t"].get<double>(), Input::QueuedEvent{*kind}};
  Input::QueuedEvent& e = timed.event;
  if (*kind == Input::Kind::Key) {
    std::optional<Key> key =
        j.contains("key") && j["key"].is_string() ? KeyFromName(j["key"].get<std::string>()) : std::nullopt;
    if (!key || !j.contains("down") || !j["down"].is_boolean()) return "key event without a known key";
    e.key = *key;
    e.keyDown = j["down"].get<bool>();
    return timed;
  }
  if (!j.contains("x") || !j["x"].is_number() || !j.contains("y") || !j["y"].is_number() || !j.contains("id") ||
      !j["id"].is_number_integer())
    return "pointer event without a position";
  if (!IsNumberIn(j, "id", 0, kMaxPointerId)) return "pointer id out of range";
  if (!IsNumberIn(j, "x", -kMaxPosition, kMaxPosition) || !IsNumberIn(j, "y", -kMaxPosition, kMaxPosition))
    return "pointer position out of range";
  e.pointerId = j["id"].get<int>();
  e.position = {j["x"].get<float>(), j["y"].get<float>()};
  return timed;
}

bool InputReplay::Load(const std::string& path) {
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) {
    Log::Error("The input recording " + path + " is a folder, not a file");
    return false;
  }
  std::ifstream in(path);
  if (!in) {
    Log::Error("Cannot read the input recording " + path);
    return false;
  }
  events_.clear();
  next_ = 0;
  std::string text;
  int lineNo = 0;
  int firstEarlier = 0;  // the first line timed before the one above it
  int earlier = 0;
  while (std::getline(in, text)) {
    ++lineNo;
    if (text.empty()) continue;
    const std::string where = path + ":" + std::to_string(lineNo) + ": ";
    if (events_.size() >= kMaxEvents) {
      Log::Error(where + "more events than a recording holds (" + std::to_string(kMaxEvents) +
                 "); the rest are left out");
      break;
    }
    auto read = ReadLine(text);
    if (auto* why = std::get_if<const char*>(&read)) {
      Log::Error(where + *why + "; skipped");
      continue;
    }
    Timed timed = std::get<Timed>(read);
    // Played in the order written: an event timed before the one above waits for it.
    if (!events_.empty() && timed.time < events_.back().time) {
      if (earlier++ == 0) firstEarlier = lineNo;
      timed.time = events_.back().time;
    }
    events_.push_back(timed);
  }
  if (earlier > 0)
    Log::Warning(path + ":" + std::to_string(firstEarlier) + ": timed before the line above it (" +
                 std::to_string(earlier) + " such lines); events play in the order written");
  return true;
}

void InputReplay::QueueUpTo(double time) {
  const double epsilon = 1e-6;
  for (; next_ < events_.size() && events_[next_].time <= time + epsilon; ++next_) {
    const Input::QueuedEvent& e = events_[next_].event;
    Vector2 screen = Canvas::CanvasToScreen(e.position);
    switch (e.kind) {
      case Input::Kind::PointerDown: Input::QueuePointerDown(e.pointerId, screen); break;
      case Input::Kind::PointerMove: Input::QueuePointerMove(e.pointerId, screen); break;
      case Input::Kind::PointerUp: Input::QueuePointerUp(e.pointerId, screen); break;
      case Input::Kind::Key: Input::QueueKey(e.key, e.keyDown); break;
    }
  }
}

}  // namespace engine
