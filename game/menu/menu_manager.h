// The main menu's manager: lays out the three side-by-side screens, asks for a rating when the
// rules say so, keeps the side screens and rating away until the first pizza is made, moves
// between the screens and starts the day.
#pragma once

#include "engine/core/ref.h"
#include "engine/core/singleton.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "game/shop_front/front_fade.h"
#include "shell/options_pop_up.h"
#include "shell/pop_up_rate.h"

namespace Vorozedo {

class MenuManager : public engine::Singleton<MenuManager> {
 public:
  static constexpr const char* PP_Rated = "Rated";
  static constexpr const char* PP_secondSessionRateShown = "PP_secondSessionRateShown";
  // The zoom into the shop when the day starts.
  static constexpr float kPlayZoom = 3.125f;

  engine::Ref<FrontFade> _fade;
  engine::Ref<engine::CanvasGroup> _main;
  engine::Ref<engine::RectTransform> _leftScreenContent, _midScreenContent, _rightScreenContent;
  engine::Ref<engine::RectTransform> _mainMenus;
  float _mainMenusMoveX = 0;
  engine::Ref<engine::RectTransform> _background;
  float _bgMoveX = 0;
  engine::Ref<engine::RectTransform> _playButton;
  engine::Ref<engine::RectTransform> _rateButton;
  engine::Ref<engine::RectTransform> _leftScreenButton, _rightScreenButton;
  engine::Ref<OptionsPopUp> _optionsPopup;
  engine::Ref<PopUpRate> _popUpRate;

  void Awake() override;
  void Start() override;

  void Play();
  void MoveLeft();
  void MoveMid();
  void MoveRight();

 private:
  // Whether this visit to the menu asks for a rating; writes the second-launch key.
  static bool ShouldPromptRating();
  // Shows FIRST, slides background and strip to STEPS screens right (−1 left), then hides HIDE.
  void MoveTo(engine::RectTransform* first, float steps, engine::RectTransform* hide, engine::RectTransform* hide2);
};

}  // namespace Vorozedo
