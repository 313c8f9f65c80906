// Plays back a file written by InputRecorder: each event is queued again for the frame whose
// time reaches the time it was recorded at, in the order written. Lines that cannot be read
// or hold what no recorder writes are skipped, each with one error line naming the line number.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/input/input.h"

namespace engine {

class InputReplay {
 public:
  // False, with one error line, when PATH is no readable file.
  bool Load(const std::string& path);
  // Queues every event recorded at or before TIME (unscaled seconds) not queued yet.
  void QueueUpTo(double time);
  bool finished() const { return next_ >= events_.size(); }
  size_t size() const { return events_.size(); }

 private:
  struct Timed {
    double time;
    Input::QueuedEvent event;  // position in canvas units
  };
  static std::variant<Timed, const char*> ReadLine(const std::string& line);

  std::vector<Timed> events_;
  size_t next_ = 0;
};

}  // namespace engine
