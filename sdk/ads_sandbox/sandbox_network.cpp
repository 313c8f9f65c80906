#include "sdk/ads_sandbox/sandbox_network.h"

#include <cmath>
#include <random>
#include <string>

#include "engine/core/engine.h"
#include "sdk/ads_sandbox/sdk_thread.h"
#include "sdk/game_time_latency.h"

namespace sdk::ads_sandbox {

namespace {

// The networks' own dice, apart from the game's seeded stream, so an advert never changes a
// replayed day. With latencies in game time (autoplay) they start the same every run, so the
// latencies and fills they roll repeat too.
std::mt19937& dice() {
  static std::mt19937 d{GameTimeLatency::on() ? 1u : std::random_device{}()};
  return d;
}

float Roll() { return std::uniform_real_distribution<float>(0, 1)(dice()); }

}  // namespace

void AnswerLoad(Format format, std::function<void(LoadOutcome)> answer) {
  const FormatSettings& s = Settings()[format];
  // Rates of exactly 0 or 1 never roll, so a sandbox file can make a run certain.
  auto happens = [](float rate) { return rate >= 1 || (rate > 0 && Roll() < rate); };
  if (happens(s.neverAnswerRate)) return;
  const LoadOutcome outcome = happens(s.failRate)   ? LoadOutcome::Failure
                              : happens(s.fillRate) ? LoadOutcome::Fill
                                                    : LoadOutcome::NoFill;
  const float latency = s.latencySeconds.x + (s.latencySeconds.y - s.latencySeconds.x) * Roll();
  SdkThread::After(latency, [answer = std::move(answer), outcome] { answer(outcome); });
}

void AnswerInitialization(std::function<void()> job) { SdkThread::After(Settings().initSeconds, std::move(job)); }

long long RevenueMicros(Format format) { return std::llround(Settings()[format].revenueMicros); }

void OnNewRun(const char* network, std::function<void()> reset) {
  engine::Engine::Get().RegisterSystem(std::string("ads sandbox ") + network, {.reset = [reset = std::move(reset)] {
                                         SdkThread::Clear();
                                         reset();
                                       }});
}

}  // namespace sdk::ads_sandbox
