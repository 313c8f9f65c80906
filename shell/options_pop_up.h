// The options panel: a dark cover and a panel that slides down into view with the sound and
// music switches, the language row, rating and the outside links. Opened by the options button,
// closed by it, its back button or the back key. Without its panel (a scene that only needs the
// shown state) it keeps the state alone.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "shell/outside_page.h"
#include "shell/pop_up_slide.h"

class OptionsPopUp : public engine::Component, public PopUpSlide {
 public:
  engine::Ref<engine::CanvasGroup> _optionsGroup;
  engine::Ref<engine::RectTransform> _optionsPanel;
  engine::Ref<engine::Image> _bg;
  float _targetY = -75;
  bool _optionsShown = false;
  bool _clickable = true;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  // Toggles the panel; ignored while it moves.
  void ShowOptions();
  bool IsShown() const { return _optionsShown; }
  // Hides the panel if shown.
  void Occult();

 private:
  bool HasPanel() const { return _optionsGroup && _optionsPanel && _bg; }
  void SlideOut(bool hideAtEnd);
  void SetShown(bool shown);
};

// The options panel's buttons.
class OptionsManager : public engine::Component {
 public:
  OutsideLinks links;

  void Rate();
  void MoreGameGeneric();
  // One of the four social pages; other indexes do nothing.
  void SocialMedia(int index);
};
