// The two "are you sure?" pop-ups, going home and restarting the day: a group that fades in
// and takes taps once shown, closed by "no" or the back key. What "yes" does is the scene's.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/canvas_group.h"

class ConfirmPopUp : public engine::Component {
 public:
  engine::Ref<engine::CanvasGroup> _canvasGroup;
  bool _shown = false;

  static constexpr float kFadeDuration = 0.25f;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  void Show(bool goIn);
  void Back() { Show(false); }
};

class PopUpHome : public ConfirmPopUp {};
class PopUpRestart : public ConfirmPopUp {};
