// Stepping frames while the SDK stand-ins' threads take their real time: an empty frame runs in
// well under a microsecond, so a bound in game seconds would give up long before a worker answers.
#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "tests/support/driver.h"

namespace forno_test {

// Steps frames about a millisecond of real time apart until PRED holds, at most REAL_SECONDS.
inline bool StepUntilForReal(Driver& driver, const std::function<bool()>& pred, double realSeconds = 10) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
  while (!pred()) {
    if (std::chrono::steady_clock::now() > end) return false;
    driver.Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

// Steps frames about a millisecond of real time apart for REAL_SECONDS.
inline void StepForReal(Driver& driver, double realSeconds) {
  StepUntilForReal(
      driver, [] { return false; }, realSeconds);
}

}  // namespace forno_test
