// What the running application tells the game and what the game asks of it: pause, focus,
// quit and low-memory notices, opening outside pages, the frame rate and device facts.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"

namespace engine {

class Application {
 public:
  // Asks the app loop to end after this frame; quit hooks run before it stops.
  static void Quit() { quitRequested_ = true; }
  static bool quitRequested() { return quitRequested_; }

  // Raised by the backend; components also get OnApplicationPause/Focus/Quit.
  static void NotifyPause(bool paused);
  static void NotifyFocus(bool focused);
  static void NotifyQuit();
  static void NotifyLowMemory();
  static inline Event<> lowMemory;
  static bool isPaused() { return paused_; }

  // Opens an outside page with the browser set by SetBrowser, keeping each request so tests
  // and the shell can see what was asked for. Only web pages are opened; any other scheme
  // (file:, intent:, javascript:, ...) gets one warning and nothing else. With no browser set
  // (tests, headless runs) the request is only kept.
  static void OpenURL(const std::string& url);
  // Whether URL is an http or https address (scheme in any case) with a host.
  static bool IsWebURL(std::string_view url);
  static const std::vector<std::string>& openedURLs() { return openedURLs_; }
  // What opens a page; returns whether it could be started.
  using Browser = std::function<bool(const std::string& url)>;
  static void SetBrowser(Browser browser) { browser_ = std::move(browser); }
  // The desktop's own browser (xdg-open on Linux, open on macOS), started with the address as
  // its one argument, never through a shell, and not waited for.
  static bool LaunchSystemBrowser(const std::string& url);

  static int targetFrameRate() { return targetFrameRate_; }
  static void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }
  static bool multiTouchEnabled() { return multiTouch_; }
  static void SetMultiTouchEnabled(bool on) { multiTouch_ = on; }
  static bool neverSleep() { return neverSleep_; }
  static void SetNeverSleep(bool on) { neverSleep_ = on; }

  // Device facts, set once at start by the backend from the system (or the command line).
  static std::string systemLanguage;  // two-letter code, e.g. "en"
  static std::string deviceModel;
  static int systemMemoryMB;
  static int screenRefreshRate;
  static std::string version;   // the product's, set by the app at boot
  static std::string dataPath;  // where prefs.json and the caches live

  static void ResetForTests();

 private:
  static inline bool quitRequested_ = false;
  static inline bool paused_ = false;
  static inline bool pausedByFocus_ = false;  // paused by a lost focus, not by going to the background
  static inline int targetFrameRate_ = 60;
  static inline bool multiTouch_ = false;
  static inline bool neverSleep_ = false;
  static inline std::vector<std::string> openedURLs_;
  static inline Browser browser_;
};

}  // namespace engine
