#include "engine/core/application.h"

#include <cctype>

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

bool Application::IsWebURL(std::string_view url) {
  auto lower = [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); };
  for (std::string_view scheme : {"http://", "https://"}) {
    if (url.size() <= scheme.size()) continue;
    bool match = true;
    for (size_t i = 0; i < scheme.size() && match; ++i) match = lower(url[i]) == scheme[i];
    const char host = url[scheme.size()];
    if (match && host != '/' && host != '?' && host != '#') return true;
  }
  return false;
}

void Application::OpenURL(const std::string& url) {
  if (!IsWebURL(url)) {
    Log::Warning("Not opening '" + url + "': only http and https pages are opened");
    return;
  }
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
