// The in-game "leave the shop?" pop-up: a dark cover and a panel that slides up from below,
// opened by its button or the back key; leaving fades out to the menu.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/shop_front/front_fade.h"
#include "shell/options_pop_up.h"
#include "shell/pop_up_slide.h"
#include "shell/set_text.h"

namespace Vorozedo {

class ExitPopUp : public engine::Component, public PopUpSlide {
 public:
  // The pop-up's buttons; its object is shown only while the pop-up is open or moving.
  engine::Ref<engine::CanvasGroup> _exitGroup;
  engine::Ref<engine::RectTransform> _exitPanel;
  engine::Ref<engine::Image> _bg;
  float _targetY = -75;
  bool _exitShown = false;
  engine::Ref<FrontFade> _fade;
  engine::Ref<OptionsPopUp> _options;
  bool _clickable = true;
  // The panel's message: it says the customers are still hungry only while some are waiting.
  engine::Ref<Texts::SetText> _message;
  static constexpr const char* kHungryText = "exitText";
  static constexpr const char* kNoCustomersText = "exitTextNoCustomers";

  void Awake() override;
  void Update() override;
  void LateUpdate() override;

  // Opens or closes the pop-up; ignored while it moves.
  void ShowExit();
  void Menu();
  void BtnSound();

 private:
  void SetButtonsActive(bool active);
  void ChooseMessage();

  // Whether the options pop-up was open when the last frame ended: a back press that closes it
  // must not also open this pop-up, whichever of the two reads the key first.
  bool optionsWereShown_ = false;
};

}  // namespace Vorozedo
