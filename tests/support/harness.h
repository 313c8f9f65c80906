// Boots the real scenes headless, with a fixed step, a fixed seed and a temporary data
// directory, and drives them the way a player does (see Driver). One Harness at a time.
#pragma once

#include <memory>
#include <string>

#include "engine/core/log.h"
#include "tests/support/driver.h"
#include "tests/support/temp_dir.h"

namespace forno_test {

class Harness : public Driver {
 public:
  struct Options {
    unsigned seed = 1;
    int width = 540;
    int height = 960;
  };

  Harness();
  explicit Harness(Options options);
  ~Harness();
  Harness(const Harness&) = delete;
  Harness& operator=(const Harness&) = delete;

  // Quits the way the platform does: quit hooks run, the preferences are flushed.
  void Quit();

  const engine::LogCapture& log() const { return *log_; }
  const TempDir& dataDir() const { return *dataDir_; }
  std::string PrefsPath() const;

 private:
  Options options_;
  std::unique_ptr<TempDir> dataDir_;
  std::unique_ptr<engine::LogCapture> log_;
};

}  // namespace forno_test
