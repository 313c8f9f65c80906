#include "app/launcher.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "ads/ads_manager.h"
#include "app/boot.h"
#include "app/bot/autoplay.h"
#include "app/bot/day_record.h"
#include "app/command_line.h"
#include "app/scenes/scenes.h"
#include "app/sound_preview.h"
#include "engine/core/application.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/core/screen.h"
#include "engine/data/content.h"
#include "engine/platform/app_loop.h"
#include "engine/platform/headless_backend.h"
#include "engine/platform/input_recorder.h"
#include "engine/platform/input_replay.h"
#include "engine/platform/screenshot.h"
#include "engine/platform/sdl_window_backend.h"
#include "engine/prefs/player_prefs.h"
#include "engine/render/render_pipeline.h"
#include "engine/text/font_library.h"
#include "game/customers/rating_explanation.h"
#include "sdk/ads_sandbox/sandbox_settings.h"
#include "sdk/game_time_latency.h"
#include "sdk/remote_config.h"

namespace {

std::string DefaultDataDir() {
  char* path = SDL_GetPrefPath("Forno", "Forno");
  if (!path) return ".";
  std::string dir = path;
  SDL_free(path);
  return dir;
}

// --content DIR, else a content folder beside the executable or a few levels above it.
std::string FindContent(const std::string& given) {
  if (!given.empty()) return std::filesystem::is_directory(given) ? given : std::string();
  char* base = SDL_GetBasePath();
  std::string found = engine::Content::FindNear(base ? base : ".");
  SDL_free(base);
  return found;
}

// --language CODE, else the system's first preferred language ("pt-BR"), else English.
std::string SystemLanguageCode(const std::string& given) {
  if (!given.empty()) return given;
  std::string code = "en";
  if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
    if (locales[0].language) code = locales[0].language;
    if (locales[0].language && locales[0].country) code += std::string("-") + locales[0].country;
    SDL_free(locales);
  }
  return code;
}

}  // namespace

int RunForno(const std::vector<std::string>& args) {
  using namespace engine;
  std::string error;
  std::optional<CommandLine> parsed = CommandLine::Parse(args, error);
  if (!parsed) {
    std::fprintf(stderr, "forno: %s (see --help)\n", error.c_str());
    return 2;
  }
  const CommandLine& cl = *parsed;
  if (cl.help) {
    std::fputs(CommandLine::Usage(), stdout);
    return 0;
  }
  if (cl.version) {
    std::printf("forno %s\n", FORNO_VERSION);
    return 0;
  }

  if (!cl.logFile.empty() && !Log::SetFile(cl.logFile)) {
    std::fprintf(stderr, "forno: cannot write the log file '%s'\n", cl.logFile.c_str());
    return 2;
  }

  // An autoplay's output is its days' lines; the log goes to --log-file alone.
  if (cl.autoplayDays) Log::SetEcho(false);
  std::string content = FindContent(cl.contentDir);
  if (content.empty() && !cl.contentDir.empty()) {
    std::fprintf(stderr, "forno: the content folder '%s' does not exist\n", cl.contentDir.c_str());
    Log::SetFile("");
    return 2;
  }

  // The bot's runs repeat: without --seed they take seed 1.
  const uint32_t timeSeed = static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  const uint32_t seed = cl.seed ? *cl.seed : cl.autoplayDays ? 1u : timeSeed;
  BootGame(cl.dataDir.empty() ? DefaultDataDir() : cl.dataDir, seed, cl.headless);
  sdk::RemoteConfig::SetSourceFile(cl.remoteConfig);
  sdk::ads_sandbox::LoadSettings(cl.adsSandbox);
  // The bot's runs count every stand-in's latency in game time, so a day is the same on any machine.
  sdk::GameTimeLatency::SwitchOn(cl.autoplayDays.has_value());
  // The bot meets no advert unless a sandbox file asks for them.
  if (cl.autoplayDays && cl.adsSandbox.empty())
    for (sdk::ads_sandbox::FormatSettings& format : sdk::ads_sandbox::Settings().formats) format.fillRate = 0;
  Application::systemLanguage = SystemLanguageCode(cl.language);
  Quillborn::AdsManager::SetDeviceCountry(cl.country);
  Quillborn::AdsManager::SetDebuggerSwitch(cl.adsDebug);
  std::string scene = cl.scene.empty() ? FirstSceneName() : cl.scene;
  if (!Engine::Get().HasScene(scene)) {
    std::fprintf(stderr, "forno: unknown scene '%s'\n", scene.c_str());
    ShutdownGame();
    Log::SetFile("");
    return 2;
  }
  Log::Info("Forno " + std::string(FORNO_VERSION) + ", data in " + Application::dataPath + ", seed " +
            std::to_string(seed));
  if (content.empty())
    Log::Warning("No content folder found beside the game; art is drawn as placeholders (pass --content DIR)");
  else
    Content::SetRoot(content);
  FontLibrary::Get().SetOverride(cl.font);
  Vorozedo::RatingExplanation::switchedOn = cl.explainRatings;
  if (!cl.playSound.empty()) {
    const int played = PreviewSound(cl.playSound, Application::dataPath, cl.headless);
    ShutdownGame();
    Log::SetFile("");
    return played;
  }

  const int width = cl.windowWidth > 0 ? cl.windowWidth : Screen::kDefaultWidth;
  const int height = cl.windowHeight > 0 ? cl.windowHeight : Screen::kDefaultHeight;
  // On the heap, as the backend is: in a browser the loop runs on after this stack frame is gone.
  auto pipeline = std::make_unique<RenderPipeline>();
  std::unique_ptr<Backend> backend;
  if (!cl.headless) {
    auto window = std::make_unique<SdlWindowBackend>();
    window->keepStoredSize = cl.windowWidth <= 0;  // --window WxH wins over the remembered size
    if (window->Open(width, height, "Forno")) {
      SDL_Renderer* renderer = window->renderer();
      Engine::Get().drawHook = [drawing = pipeline.get(), renderer] { drawing->DrawFrame(renderer); };
      backend = std::move(window);
      // Only a run with a window leaves for the system's browser.
      Application::SetBrowser(Application::LaunchSystemBrowser);
    } else {
      Log::Info("Running headless");
    }
  }
  if (!backend) {
    // Headless frames draw nothing; a screenshot draws the last one at the end.
    Screen::SetSize(width, height);
    Screen::SetViewport(SdlWindowBackend::Letterbox(width, height));
    backend = std::make_unique<HeadlessBackend>();
  }

  InputRecorder recorder;
  InputReplay replay;
  if ((!cl.record.empty() && !recorder.Open(cl.record)) || (!cl.replay.empty() && !replay.Load(cl.replay))) {
    ShutdownGame();
    Log::SetFile("");
    return 2;
  }

  // Each day's figures, appended to --day-csv as its store is left; a person's days are the player's.
  std::optional<bot::DayRecorder> days;
  if (!cl.dayCsv.empty())
    days.emplace(cl.autoplayDays ? bot::SkillName(cl.botSkill) : "player",
                 [path = cl.dayCsv](const bot::DayRecord& row) { bot::AppendDayCsv(path, row); });

  SceneManager::LoadScene(scene);
  int code = 0;
  if (cl.autoplayDays)
    code = bot::RunAutoplay(*backend, {*cl.autoplayDays, seed, cl.botSkill});
  else
    RunAppLoop(*backend, cl.runSeconds, cl.replay.empty() ? nullptr : &replay);
  days.reset();

  if (PlayerPrefs::HasUnsavedChanges()) {
    Log::Error(PlayerPrefs::WritesToDisk()
                   ? "The last save failed: progress since the last good save is lost"
                   : "This session's progress was not saved, so that nothing replaced the save that cannot be read");
    code = code ? code : 1;
  }
  if (!cl.screenshot.empty()) {
    bool saved = Screenshot::Capture(Screen::width(), Screen::height(), cl.screenshot, [&pipeline](SDL_Renderer* r) {
      pipeline->DrawSettledFrame(r);
      pipeline->Release();
    });
    if (!saved) code = 1;
  }
  pipeline->Release();

  ShutdownGame();
  backend.reset();
  Log::SetFile("");
  return code;
}
