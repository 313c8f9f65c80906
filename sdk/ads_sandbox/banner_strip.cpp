/*
 * Keeps a table of test banners by id and, each frame, draws them over the window and turns
 * presses on them into clicks. Show and Hide edit the table; the first Show also registers the
 * draw layer and the press check that read it. The table has no lock, so its callers must stay on
 * the thread that draws and updates.
 */
#include "sdk/ads_sandbox/banner_strip.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/render/render_pipeline.h"
#include "engine/text/text_block.h"
#include "sdk/ads_sandbox/test_ad_overlay.h"

namespace sdk::ads_sandbox {

namespace {

struct Shown {
  std::string network;
  float height;
  bool top;
  std::function<void()> onClicked;

  // Y counts down from the screen's top: with 1920 rows and a height of 100, a bottom banner takes
  // y from 1820, a top one y below 100. X isn't tested, as a strip spans the full width.
  bool Holds(engine::Vector2 p) const {
    const auto screenHeight = static_cast<float>(engine::Screen::height());
    return top ? p.y < height : p.y >= screenHeight - height;
  }
};

std::map<std::string, Shown>& shown() {
  static std::map<std::string, Shown> banners;
  return banners;
}

void Draw(engine::DrawDevice& device) {
  if (shown().empty() || TestAdOverlay::Current()) return;
  // The banner lies outside the game's area, which the pipeline clips to.
  device.SetClip(nullptr);
  const auto width = static_cast<float>(engine::Screen::width());
  for (const auto& [id, banner] : shown()) {
    const float y = banner.top ? 0 : static_cast<float>(engine::Screen::height()) - banner.height;
    device.FillRect({0, y, width, banner.height}, engine::Color::FromRGB(0xFFD34D));
    device.FillRect({2, y + 2, width - 4, banner.height - 4}, engine::Color::FromRGB(0x20303C));
    engine::TextBlock text;
    text.text = "Test ad · " + banner.network;
    text.style.size = banner.height * 0.4f;
    text.style.color = engine::Color::white();
    // Pixels as a y-up space: the text's box runs down from its top-left corner.
    text.Draw(device, {1, 0, 0, -1, 0, 0}, {0, -y}, width, banner.height, engine::Color::white(), 0);
  }
  // Puts the game's clip back, so that layers drawn later stay inside its area.
  const engine::Rect vp = engine::Screen::viewport();
  const SDL_Rect clip{static_cast<int>(std::lround(vp.x)), static_cast<int>(std::lround(vp.y)),
                      static_cast<int>(std::lround(vp.width)), static_cast<int>(std::lround(vp.height))};
  device.SetClip(&clip);
}

// A press on a banner clicks it. The banner lies outside the game's area, where the game's
// pointer casts never look.
void Press(double) {
  if (shown().empty() || TestAdOverlay::Current() || !engine::Input::GetMouseButtonDown(0)) return;
  const engine::Vector2 at = engine::Input::mousePosition();
  // The callbacks are copied out first, as a click may call Show or Hide and change the map being
  // walked.
  std::vector<std::function<void()>> clicked;
  for (const auto& [id, banner] : shown())
    if (banner.Holds(at) && banner.onClicked) clicked.push_back(banner.onClicked);
  for (const auto& click : clicked) click();
}

}  // namespace

void BannerStrip::Show(const std::string& id, const std::string& network, float height, bool top,
                       std::function<void()> onClicked) {
  static const bool registered = [] {
    engine::RenderPipeline::RegisterLayer("ads sandbox banners", {.draw = &Draw});
    engine::Engine::Get().RegisterSystem("ads sandbox banner presses", {.update = &Press});
    return true;
  }();
  (void)registered;
  shown()[id] = {network, height, top, std::move(onClicked)};
}

void BannerStrip::Hide(const std::string& id) { shown().erase(id); }

float BannerStrip::Covered(bool top) {
  // Banners on one edge overlap rather than stack, so 50 and 90 rows cover 90; an edge with none
  // gives 0.
  float rows = 0;
  for (const auto& [id, banner] : shown())
    if (banner.top == top) rows = std::max(rows, banner.height);
  return rows;
}

}  // namespace sdk::ads_sandbox
