// The privacy-policy notice of the first run: a cover over everything that fades in, then a
// panel that grows with the policy's link and an accept button, the only way to close it. Once
// accepted ("Policy" = 1) it never shows again; until then nothing under it can be touched.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas_group.h"

class PolicyPopup : public engine::Component {
 public:
  engine::Ref<engine::Transform> _panel;
  engine::Ref<engine::CanvasGroup> _backgroundCanvasGroup;

  static constexpr const char* PP_policy = "Policy";
  static constexpr float kFadeDuration = 0.5f;
  static constexpr float kGrowDuration = 0.5f;
  static constexpr float kGrowDelay = 2.0f;
  static constexpr float kShrinkDuration = 0.25f;

  // Whether the notice still waits to be accepted.
  static bool Pending();

  void Start() override;
  void OnDestroy() override;

  void ShowPolicy();
  void HidePolicy();
};
