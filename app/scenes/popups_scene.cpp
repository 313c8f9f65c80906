#include "app/scenes/popups_scene.h"

#include "app/scenes/confirm_builder.h"
#include "app/scenes/options_builder.h"
#include "app/scenes/privacy_builder.h"
#include "app/scenes/rate_builder.h"
#include "app/scenes/scene_kit.h"
#include "app/scenes/shared_managers.h"
#include "engine/core/log.h"

using namespace engine;

void BuildPopUpsScene() {
  AddSharedManagers();
  Transform* page = scene_kit::NewPage(scene_kit::kCream);
  scene_kit::Brand(page, 160, 360);
  const struct {
    const char* name;
    const char* key;
  } buttons[] = {
      {"Show options", "options"}, {"Show rate", "rate"}, {"Show home", "homeTitle"}, {"Show restart", "restartTitle"}};
  Button* opens[4];
  for (int i = 0; i < 4; ++i) {
    opens[i] = scene_kit::LabelledButton(buttons[i].name, page, "button_pill", 240,
                                         820 + 230.0f * static_cast<float>(i), 600, 190, " ", 46);
    scene_kit::Localize(opens[i]->transform()->GetChild(0)->gameObject(), buttons[i].key);
  }
  OptionsPopUp* options = options_builder::BuildOptionsPopUp(page);
  PopUpRate* rate = rate_builder::BuildRatePopUp(page);
  PopUpHome* home = confirm_builder::BuildHomePopUp(page, [] { Log::Info("Home confirmed"); });
  PopUpRestart* restart = confirm_builder::BuildRestartPopUp(page, [] { Log::Info("Restart confirmed"); });
  privacy_builder::BuildPrivacyNotice(page);
  opens[0]->onClick.Subscribe(options, &OptionsPopUp::ShowOptions);
  opens[1]->onClick.Subscribe(rate, [rate] { rate->RateShow(true); });
  opens[2]->onClick.Subscribe(home, [home] { home->Show(true); });
  opens[3]->onClick.Subscribe(restart, [restart] { restart->Show(true); });
}
