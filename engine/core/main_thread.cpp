#include "engine/core/main_thread.h"

#include <mutex>
#include <vector>

namespace engine {
namespace {
std::mutex& queueMutex() {
  static std::mutex m;
  return m;
}
std::vector<std::function<void()>>& queue() {
  static std::vector<std::function<void()>> q;
  return q;
}
}  // namespace

void MainThread::Post(std::function<void()> fn) {
  std::lock_guard lock(queueMutex());
  queue().push_back(std::move(fn));
}

void MainThread::Drain() {
  std::vector<std::function<void()>> work;
  {
    std::lock_guard lock(queueMutex());
    work.swap(queue());
  }
  for (auto& fn : work) fn();
}

void MainThread::Clear() {
  std::lock_guard lock(queueMutex());
  queue().clear();
}

}  // namespace engine
