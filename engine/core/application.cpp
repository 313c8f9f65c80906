#include "engine/core/application.h"

#include <cctype>
#include <cerrno>

#if (defined(__linux__) || defined(__APPLE__)) && !defined(__EMSCRIPTEN__)
#include <sys/wait.h>
#include <unistd.h>
#endif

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
  pausedByFocus_ = false;
  if (paused_ == paused) return;
  paused_ = paused;
  Engine::Get().PauseSystems(paused);
  Engine::Get().SendApplicationPause(paused);
}

void Application::NotifyFocus(bool focused) {
  // A desktop window left for another pauses as an app sent away does (time stops, the store is
  // flushed); coming back to it resumes that without being an app's return.
  if (!focused && !paused_) {
    NotifyPause(true);
    pausedByFocus_ = true;
  } else if (focused && pausedByFocus_) {
    pausedByFocus_ = false;
    paused_ = false;
    Engine::Get().PauseSystems(false);
  }
  Engine::Get().SendApplicationFocus(focused);
}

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
  if (browser_ && !browser_(url)) Log::Warning("Could not start a browser for '" + url + "'");
}

bool Application::LaunchSystemBrowser(const std::string& url) {
#if (defined(__linux__) || defined(__APPLE__)) && !defined(__EMSCRIPTEN__)
#if defined(__APPLE__)
  const char* opener = "open";
#else
  const char* opener = "xdg-open";
#endif
  // The opener runs in a grandchild, so nobody has to wait for it to end; only calls safe
  // after fork in a threaded program happen in the children.
  const pid_t child = fork();
  if (child < 0) return false;
  if (child == 0) {
    if (fork() == 0) {
      execlp(opener, opener, url.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    _exit(0);
  }
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {}
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
#else
  (void)url;
  return false;
#endif
}

void Application::ResetForTests() {
  quitRequested_ = false;
  paused_ = false;
  pausedByFocus_ = false;
  targetFrameRate_ = 60;
  multiTouch_ = false;
  neverSleep_ = false;
  openedURLs_.clear();
  browser_ = nullptr;
  lowMemory.Clear();
}

}  // namespace engine
