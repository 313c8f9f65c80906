#include "app/bot/autoplay.h"

#include "app/bot/player_bot.h"
#include "engine/core/application.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/prefs/player_prefs.h"

namespace bot {

int RunAutoplay(engine::Backend& backend, const AutoplayOptions& options, std::FILE* out) {
  using engine::Application;
  auto frame = [&backend] {
    backend.PollEvents();
    if (Application::quitRequested()) return false;
    // A fixed step in a window too: the same seed plays the same day on any machine.
    engine::Engine::Get().Frame(Fingers::kFrame);
    backend.EndFrame();
    return true;
  };
  PlayerBot player({options.days, options.seed, options.skill}, frame, PointerSink::EngineInput());
  const PlayerBot::Result result = player.Play([out](const DayRecord& day) {
    engine::Log::Info("Autoplay " + day.Line());
    std::fprintf(out, "%s\n", day.Line().c_str());
    std::fflush(out);
  });
  Application::NotifyQuit();
  engine::PlayerPrefs::Save();
  if (!result.waitingFor.empty()) {
    engine::Log::Error("Autoplay stuck on day " + std::to_string(result.days.size() + 1) + ", waiting for " +
                       result.waitingFor);
    std::fprintf(stderr, "forno: stuck on day %zu, waiting for %s\n", result.days.size() + 1,
                 result.waitingFor.c_str());
    return 3;
  }
  return result.finished ? 0 : 1;
}

}  // namespace bot
