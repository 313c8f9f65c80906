// The rating prompt: a dark cover, then a panel that rises into the middle with "rate",
// "don't ask again" and "back". Its shown flag is what the store waits on. Without its panel
// (a scene that only needs the flag) it keeps the flag alone.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

class PopUpRate : public engine::Component {
 public:
  engine::Ref<engine::CanvasGroup> _canvasGroup;
  engine::Ref<engine::Image> _background;
  engine::Ref<engine::RectTransform> _panel;
  bool shown = false;  // from the opening until the closing has ended

  static constexpr const char* kRatedKey = "Rated";
  static constexpr float kHiddenY = -2500;
  static constexpr float kMoveDuration = 0.25f;
  static constexpr float kBgAlpha = 0.75f;

  bool Shown() const { return shown; }

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  void RateShow(bool goIn);
  void Rate();
  void DontAskAgain();
  void Back() { RateShow(false); }

 private:
  bool HasPanel() const { return _canvasGroup && _background && _panel; }
};
