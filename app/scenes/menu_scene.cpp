#include "app/scenes/menu_scene.h"

#include "app/scenes/scene_kit.h"
#include "app/scenes/shared_managers.h"
#include "engine/core/game_object.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/canvas_group.h"
#include "game/shop_front/front_fade.h"
#include "shell/app_version.h"
#include "shell/audio_manager.h"
#include "shell/save_notice.h"

using namespace engine;

void BuildMenuScene() {
  AddSharedManagers();
  Transform* page = scene_kit::NewPage(scene_kit::kCream);
  scene_kit::Brand(page, 300, 500);
  // A finished pizza under the name: base 600 px wide drawn 400 wide, so art px × 2/3.
  scene_kit::Picture("Pizza", page, "pizza_base", 340, 1060, 400, 400);
  scene_kit::Picture("Sauce", page, "sauce_layer", 366.7f, 1086.7f, 346.7f, 346.7f);
  scene_kit::Picture("Cheese", page, "cheese_layer", 366.7f, 1086.7f, 346.7f, 346.7f);
  const struct {
    const char* art;
    float x, y;
  } toppings[] = {{"peperoni", 430, 1130}, {"peperoni", 580, 1160}, {"mushroom", 480, 1250}, {"olives", 610, 1280},
                  {"peperoni", 420, 1300}, {"olives", 520, 1150},   {"mushroom", 600, 1360}, {"peperoni", 500, 1360}};
  for (const auto& t : toppings) {
    scene_kit::Picture("Topping", page, "topping_" + std::string(t.art), t.x - 8, t.y - 28, 66, 66)->preserveAspect =
        true;
  }

  Button* play = scene_kit::LabelledButton("Play", page, "button_pill", 280, 1520, 520, 180, " ", 84);
  RichText* playLabel = play->transform()->GetChild(0)->GetComponent<RichText>();
  playLabel->block.style.bold = true;
  scene_kit::Localize(playLabel->gameObject(), "play");
  RichText* version = scene_kit::Text("Version", page, "", 140, 1820, 800, 60, 34);
  version->block.style.color = scene_kit::kCocoa;
  version->gameObject()->AddComponent<AppVersion>();
  // Two lines at most in every language, a little smaller where a translation runs long.
  RichText* notice = scene_kit::Text("Save notice", page, "", 90, 1730, 900, 84, 30);
  notice->block.style.color = scene_kit::kCocoa;
  notice->block.minSize = 22;
  scene_kit::Localize(notice->gameObject(), "saveNotSaving");
  notice->gameObject()->AddComponent<SaveNotice>();

  // The cover the play button fades in before the day starts.
  GameObject* cover = scene_kit::FullScreen("Front fade", page)->gameObject();
  cover->SetActive(false);  // wired before it wakes, so the fader starts clear
  cover->AddComponent<Image>()->color = scene_kit::kInk;
  auto* fade = cover->AddComponent<Vorozedo::FrontFade>();
  fade->_canvasGroup = cover->AddComponent<CanvasGroup>();
  cover->SetActive(true);

  Ref<Vorozedo::FrontFade> fadeRef = fade;
  play->onClick.Subscribe(play, [fadeRef] {
    AudioManager::Play("button");
    if (fadeRef) fadeRef->AppearAndGame(true);
  });
  DOPunchScale(play->transform(), {0.06f, 0.06f, 0}, 1.2f, 2, 0.5f).SetLoops(-1);
}
