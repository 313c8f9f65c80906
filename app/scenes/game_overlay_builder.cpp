#include "app/scenes/game_overlay_builder.h"

#include "app/scenes/exit_pop_up_builder.h"
#include "app/scenes/play_again_button_builder.h"
#include "app/scenes/scene_kit.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

using namespace engine;

namespace game_overlay_builder {

namespace {

constexpr int kOverlayCanvasOrder = 110;  // above the shop front
constexpr int kFadeCanvasOrder = 200;     // above everything

Canvas* MakeCanvas(const char* name, int order) {
  auto* canvas = GameObject::CreateWith<RectTransform>(name)->AddComponent<Canvas>();
  canvas->sortingOrder = order;
  return canvas;
}

Vorozedo::FrontFade* BuildFrontFade() {
  Canvas* canvas = MakeCanvas("Front fade", kFadeCanvasOrder);
  GameObject* go = scene_kit::FullScreen("Cover", canvas->transform())->gameObject();
  go->SetActive(false);
  go->AddComponent<Image>()->color = Color::FromRGB(0x1A0B05);
  auto* fade = go->AddComponent<Vorozedo::FrontFade>();
  fade->_canvasGroup = go->AddComponent<CanvasGroup>();
  go->SetActive(true);
  return fade;
}

}  // namespace

Overlay BuildGameOverlay(OptionsPopUp* options) {
  Overlay overlay;
  overlay.frontFade = BuildFrontFade();
  Transform* page = MakeCanvas("Game overlay", kOverlayCanvasOrder)->transform();
  overlay.playAgain = play_again_button_builder::BuildPlayAgainButton(page, overlay.frontFade);
  overlay.exitPopUp = exit_pop_up_builder::BuildExitPopUp(page, overlay.frontFade, options);
  return overlay;
}

}  // namespace game_overlay_builder
