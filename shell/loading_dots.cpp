#include "shell/loading_dots.h"

#include <string>

#include "engine/core/time.h"

void LoadingDots::Start() { StartRoutine(Run()); }

engine::Routine LoadingDots::Run() {
  // The progress at which each picture with one more bite replaces the last.
  constexpr std::array<float, 4> kThresholds{20, 40, 55, 75};
  float t = 0;
  while (t < 1.95f) {
    t += engine::Time::deltaTime();
    _progress = t * 50;
    if (_state < 4 && _progress > kThresholds[static_cast<size_t>(_state)]) {
      if (_rend) _rend->sprite = _pizzaBites[static_cast<size_t>(_state)];
      ++_state;
    }
    if (_progressText) _progressText->SetText(std::to_string(static_cast<int>(_progress)) + "%");
    co_await engine::NextFrame();
  }
  if (_progressText) _progressText->SetText("100%");
}
