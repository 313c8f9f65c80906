#include "engine/core/application.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace engine {

std::string Application::systemLanguage = "en";
std::string Application::deviceModel = "desktop";
int Application::systemMemoryMB = 4096;
int Application::screenRefreshRate = 60;
std::string Application::version;
std::string Application::dataPath;

void Application::NotifyPause(bool paused) {
  if (paused_ == paused) return;
  paused_ = paused;
  Engine::Get().PauseSystems(paused);
  Engine::Get().SendApplicationPause(paused);
}

void Application::NotifyFocus(bool focused) { Engine::Get().SendApplicationFocus(focused); }

void Application::NotifyQuit() { Engine::Get().SendApplicationQuit(); }

void Application::NotifyLowMemory() {
  Log::Warning("Low memory");
  lowMemory.Raise();
}

void Application::OpenURL(const std::string& url) {
  Log::Info("Open URL " + url);
  openedURLs_.push_back(url);
}

void Application::ResetForTests() {
  quitRequested_ = false;
  paused_ = false;
  targetFrameRate_ = 60;
  multiTouch_ = false;
  neverSleep_ = false;
  openedURLs_.clear();
  lowMemory.Clear();
}

}  // namespace engine
