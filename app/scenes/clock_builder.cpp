#include "app/scenes/clock_builder.h"

#include "app/scenes/scene_kit.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"

using namespace engine;

namespace clock_builder {

namespace {
// The window on the 1080-wide page: right of the money counter, left of the exit button.
constexpr float kX = 523, kY = 30, kW = 350, kH = 130;
constexpr float kSunSize = 56;

// A picture over the whole window, drawn after what is already in it.
void Layer(const char* name, Transform* window, const char* art) {
  RectTransform* rect = scene_kit::Picture(name, window, art, 0, 0, 0, 0)->rectTransform();
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({1, 1});
  rect->SetPivot({0.5f, 0.5f});
  rect->SetAnchoredPosition({0, 0});
}
}  // namespace

Vorozedo::ClockVisuals* BuildClock(Vorozedo::Clock& clock, const clock_data::ClockData& data) {
  auto* canvas = GameObject::CreateWith<RectTransform>("Day clock")->AddComponent<Canvas>();
  Image* sky = scene_kit::Picture("Sky", canvas->transform(), "clock/sky", kX, kY, kW, kH);
  GameObject* go = sky->gameObject();
  go->SetActive(false);  // wakes with its parts
  scene_kit::PinTo(sky->rectTransform(), scene_kit::Edge::Top);

  Image* sun = scene_kit::Picture("Sun", sky->transform(), "clock/sun", 0, 0, kSunSize, kSunSize);
  RectTransform* sunRect = sun->rectTransform();
  sunRect->SetAnchorMin({0, 0});
  sunRect->SetAnchorMax({0, 0});
  sunRect->SetPivot({0.5f, 0.5f});
  Layer("Rooftops", sky->transform(), "clock/rooftops");
  Layer("Frame", sky->transform(), "clock/frame");

  auto* visuals = go->AddComponent<Vorozedo::ClockVisuals>();
  visuals->settings = data.visuals;
  visuals->_sky = sky;
  visuals->_sun = sunRect;
  clock.settings = data.clock;
  clock._clockVisuals = visuals;
  go->SetActive(true);
  return visuals;
}

}  // namespace clock_builder
