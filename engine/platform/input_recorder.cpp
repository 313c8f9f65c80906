#include "engine/platform/input_recorder.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/platform/input_event_names.h"
#include "engine/ui/canvas.h"

namespace engine {

bool InputRecorder::Open(const std::string& path) {
  out_.open(path, std::ios::trunc);
  if (!out_) {
    Log::Error("Cannot record input into " + path);
    return false;
  }
  connection_ = Input::taken().Subscribe([this](const Input::QueuedEvent& e) {
    nlohmann::json line = {{"t", Time::unscaledTimeAsDouble()}, {"kind", KindName(e.kind)}};
    if (e.kind == Input::Kind::Key) {
      line["key"] = KeyName(e.key);
      line["down"] = e.keyDown;
    } else {
      Vector2 c = Canvas::ScreenToCanvas(e.position);
      line["id"] = e.pointerId;
      line["x"] = c.x;
      line["y"] = c.y;
    }
    out_ << line.dump() << '\n';
    out_.flush();
  });
  return true;
}

InputRecorder::~InputRecorder() { connection_.Disconnect(); }

}  // namespace engine
