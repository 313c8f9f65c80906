// Writes every pointer and key event the frames take to a JSON-lines file, in canvas
// coordinates with the time they were taken, so a session can be replayed exactly.
#pragma once

#include <fstream>
#include <string>

#include "engine/core/event.h"

namespace engine {

class InputRecorder {
 public:
  // Starts recording into PATH; false (with an error line) when the file cannot be written.
  bool Open(const std::string& path);
  ~InputRecorder();

 private:
  std::ofstream out_;
  Connection connection_;
};

}  // namespace engine
