#include "engine/platform/input_replay.h"

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/platform/input_event_names.h"
#include "engine/ui/canvas.h"

namespace engine {

bool InputReplay::Load(const std::string& path) {
  std::ifstream in(path);
  if (!in) {
    Log::Error("Cannot read the input recording " + path);
    return false;
  }
  events_.clear();
  next_ = 0;
  std::string text;
  int lineNo = 0;
  while (std::getline(in, text)) {
    ++lineNo;
    if (text.empty()) continue;
    auto bad = [&](const char* why) { Log::Error(path + ":" + std::to_string(lineNo) + ": " + why + "; skipped"); };
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (!j.is_object() || !j.contains("t") || !j["t"].is_number() || !j.contains("kind") || !j["kind"].is_string()) {
      bad("not a recorded event");
      continue;
    }
    std::optional<Input::Kind> kind = KindFromName(j["kind"].get<std::string>());
    double t = j["t"].get<double>();
    if (!kind || !std::isfinite(t)) {
      bad("unknown event kind");
      continue;
    }
    Input::QueuedEvent e{*kind};
    if (*kind == Input::Kind::Key) {
      std::optional<Key> key =
          j.contains("key") && j["key"].is_string() ? KeyFromName(j["key"].get<std::string>()) : std::nullopt;
      if (!key || !j.contains("down") || !j["down"].is_boolean()) {
        bad("key event without a known key");
        continue;
      }
      e.key = *key;
      e.keyDown = j["down"].get<bool>();
    } else {
      if (!j.contains("x") || !j["x"].is_number() || !j.contains("y") || !j["y"].is_number() || !j.contains("id") ||
          !j["id"].is_number_integer()) {
        bad("pointer event without a position");
        continue;
      }
      e.pointerId = j["id"].get<int>();
      e.position = {j["x"].get<float>(), j["y"].get<float>()};
    }
    events_.push_back({t, e});
  }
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
