// The background writer behind the analytics and attribution stand-ins: each logged event
// becomes one JSON line {time, name, parameters} in <dir>/<file>, written by a thread of its own
// so that logging never waits on the disk. Past a size cap the file moves to <stem>.1<ext>
// (replacing the older one) and a fresh file starts.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <variant>
#include <vector>

namespace sdk {

// A named value as the analytics and attribution services accept them.
struct Parameter {
  std::string name;
  std::variant<std::string, int64_t, double> value;
};

class EventLog {
 public:
  static constexpr size_t kDefaultMaxBytes = 4u << 20;
  // Lines waiting for the writer; past this many, new ones are dropped (and counted) so that a
  // stalled disk cannot eat the memory.
  static constexpr size_t kMaxQueued = 1u << 16;

  explicit EventLog(std::string fileName) : fileName_(std::move(fileName)) {}
  ~EventLog();  // writes what is queued, then stops the thread
  EventLog(const EventLog&) = delete;
  EventLog& operator=(const EventLog&) = delete;

  // Lines go to DIR from now on (what was appended before is written first); empty drops them.
  void Open(const std::string& dir);
  // Thread-safe; costs a lock and a move, the line is built and written on the writer thread.
  // Dropped when kMaxQueued lines are already waiting.
  void Append(std::string name, std::vector<Parameter> parameters);
  // Returns once every line appended so far is on disk.
  void Flush();
  void SetMaxBytes(size_t bytes) { maxBytes_ = bytes; }

  const std::string& fileName() const { return fileName_; }
  std::string path() const;

 private:
  struct Entry {
    std::chrono::system_clock::time_point time;
    std::string name;
    std::vector<Parameter> parameters;
  };
  void Run();
  void Write(const std::vector<Entry>& batch, const std::string& dir);
  void WriteLine(const std::string& line);

  const std::string fileName_;
  std::atomic<size_t> maxBytes_ = kDefaultMaxBytes;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable written_;
  std::vector<Entry> queue_;
  std::string dir_;
  uint64_t appended_ = 0;
  uint64_t done_ = 0;     // appended entries written (or dropped)
  uint64_t dropped_ = 0;  // refused while the queue was full, not yet reported
  bool flushWanted_ = false;
  bool stop_ = false;
  std::thread thread_;

  // The writer thread's own.
  std::ofstream file_;
  std::string filePath_;
  size_t fileBytes_ = 0;
  bool warned_ = false;    // one line per failure kind is enough
  std::string warnedFor_;  // writer thread only
};

}  // namespace sdk
