// The sandbox networks' banners as the player sees them: a marked test banner across the
// screen's top or bottom edge, drawn outside the game's area (the ads layer reserves those
// rows so the game is letterboxed above or below it), hidden behind a full-screen advert, and
// clicked when the player presses on it.
#pragma once

#include <functional>
#include <string>

namespace sdk::ads_sandbox {

class BannerStrip {
 public:
  // Shows banner ID (one per network) of HEIGHT pixels at the top or bottom edge; ON_CLICKED
  // runs on the main thread when the player presses on it.
  static void Show(const std::string& id, const std::string& network, float height, bool top,
                   std::function<void()> onClicked);
  static void Hide(const std::string& id);
  // The pixel rows banners cover at each edge now.
  static float Covered(bool top);
};

}  // namespace sdk::ads_sandbox
