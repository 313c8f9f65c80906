/*
 * Writes events as lines of JSON from a background thread, so that Append only has to queue them.
 * Run swaps the queue out under the mutex, writes the batch without it, then raises done_, which
 * Flush waits for. The open file, its size and the warning state are used by the writer thread
 * alone and need no lock.
 */
#include "sdk/event_log.h"

#include <filesystem>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/log.h"

namespace sdk {

namespace {
// The writer wakes this often to pick up lines; Flush and the destructor wake it at once.
constexpr std::chrono::milliseconds kPoll{20};

std::string Serialize(const std::chrono::system_clock::time_point time, const std::string& name,
                      const std::vector<Parameter>& parameters) {
  nlohmann::ordered_json line;
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count();
  line["time"] = static_cast<double>(ms) / 1000.0;
  line["name"] = name;
  nlohmann::ordered_json values = nlohmann::ordered_json::object();
  for (const Parameter& p : parameters) {
    // Each value keeps its own JSON type; when a name comes twice, the last value wins.
    std::visit([&](const auto& v) { values[p.name] = v; }, p.value);
  }
  line["parameters"] = std::move(values);
  // Invalid UTF-8 is replaced, as the default handler would throw on the writer thread. Line
  // breaks inside strings are escaped, so one event stays one line.
  return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}
}  // namespace

EventLog::~EventLog() {
  {
    std::lock_guard lock(mutex_);
    // Run stops only once the queue is empty, so lines still waiting are written first.
    stop_ = true;
  }
  wake_.notify_one();
  if (thread_.joinable()) thread_.join();
}

std::string EventLog::path() const {
  std::lock_guard lock(mutex_);
  return dir_.empty() ? std::string() : (std::filesystem::path(dir_) / fileName_).string();
}

void EventLog::Open(const std::string& dir) {
  // Sends what is already queued to the old directory before the switch.
  Flush();
  std::lock_guard lock(mutex_);
  dir_ = dir;
}

void EventLog::Append(std::string name, std::vector<Parameter> parameters) {
  Entry entry{std::chrono::system_clock::now(), std::move(name), std::move(parameters)};
  std::lock_guard lock(mutex_);
  // The newest event is the one lost. It is not counted in appended_, or Flush would wait for it
  // forever.
  if (queue_.size() >= kMaxQueued) {
    ++dropped_;
    return;
  }
  queue_.push_back(std::move(entry));
  ++appended_;
  if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
}

void EventLog::Flush() {
  std::unique_lock lock(mutex_);
  if (!thread_.joinable()) return;
  // Fixed here, so events added during the wait do not prolong it.
  const uint64_t target = appended_;
  flushWanted_ = true;
  wake_.notify_one();
  written_.wait(lock, [&] { return done_ >= target; });
}

void EventLog::Run() {
  std::vector<Entry> batch;
  std::unique_lock lock(mutex_);
  for (;;) {
    // Append does not wake the writer; the timeout picks its lines up.
    wake_.wait_for(lock, kPoll, [&] { return stop_ || flushWanted_; });
    flushWanted_ = false;
    if (queue_.empty()) {
      if (stop_) break;
      continue;
    }
    batch.swap(queue_);
    const std::string dir = dir_;
    const uint64_t dropped = std::exchange(dropped_, 0);
    lock.unlock();
    if (dropped > 0)
      engine::Log::Warning(fileName_ + ": " + std::to_string(dropped) + " events dropped, the writer fell behind");
    Write(batch, dir);
    lock.lock();
    done_ += batch.size();
    batch.clear();
    written_.notify_all();
  }
  file_.close();
}

void EventLog::Write(const std::vector<Entry>& batch, const std::string& dir) {
  // One warning for each place the lines are sent to.
  if (dir != warnedFor_) {
    warnedFor_ = dir;
    warned_ = false;
  }
  if (dir.empty()) {
    if (!warned_) engine::Log::Warning(fileName_ + ": no data directory yet, events are dropped");
    warned_ = true;
    return;
  }
  const std::string path = (std::filesystem::path(dir) / fileName_).string();
  // A file that could not be opened is tried again with the next batch: the data directory may
  // only be made after the first events were sent.
  if (path != filePath_ || !file_.is_open()) {
    file_.close();
    file_.clear();
    filePath_ = path;
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    const auto size = std::filesystem::file_size(path, ec);
    // A file not there yet gives an error and counts as 0 bytes.
    fileBytes_ = ec ? 0 : static_cast<size_t>(size);
    file_.open(path, std::ios::app | std::ios::binary);
  }
  for (const Entry& e : batch) WriteLine(Serialize(e.time, e.name, e.parameters));
  file_.flush();
  if (!file_ && !warned_) {
    engine::Log::Error("Cannot write " + filePath_ + ": events are dropped");
    warned_ = true;
  }
}

void EventLog::WriteLine(const std::string& line) {
  // A line longer than the limit still goes into an empty file, without moving it first.
  if (fileBytes_ > 0 && fileBytes_ + line.size() > maxBytes_) {
    file_.close();
    std::filesystem::path rotated(filePath_);
    // "a.log" becomes "a.1.log", replacing an earlier one.
    rotated.replace_filename(rotated.stem().string() + ".1" + rotated.extension().string());
    std::error_code ec;
    std::filesystem::rename(filePath_, rotated, ec);
    if (ec) engine::Log::Error("Cannot move " + filePath_ + " to " + rotated.string() + ": " + ec.message());
    // If the move failed, appending keeps the old lines.
    file_.open(filePath_, ec ? std::ios::app | std::ios::binary : std::ios::trunc | std::ios::binary);
    fileBytes_ = 0;
  }
  file_ << line;
  fileBytes_ += line.size();
}

}  // namespace sdk
