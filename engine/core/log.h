// The platform log: Info/Warning/Error lines to stderr, an optional log file, and a capture
// that tests read.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

class Log {
 public:
  static void Info(std::string_view text);
  static void Warning(std::string_view text);
  static void Error(std::string_view text);
  static void Write(LogLevel level, std::string_view text);

  // Mirrors every line into FILE (appending); empty path closes it. False when it cannot be opened.
  static bool SetFile(const std::string& path);
  // Whether lines also go to stderr (tests turn this off to keep their output readable).
  static void SetEcho(bool echo);
};

// Collects every log line written while it exists. Captures nest; each sees all lines.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogLine>& lines() const { return lines_; }
  // Number of lines (of the given level, or any level) containing TEXT.
  int Count(std::string_view text) const;
  int Count(LogLevel level, std::string_view text = {}) const;
  bool Contains(std::string_view text) const { return Count(text) > 0; }
  void Clear() { lines_.clear(); }

 private:
  friend class Log;
  std::vector<LogLine> lines_;
};

}  // namespace engine
