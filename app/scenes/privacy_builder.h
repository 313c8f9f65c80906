// Builds the privacy-policy notice of the first run: the policy's text with its link and the
// accept button. Once it has been accepted the notice removes itself as the scene starts.
#pragma once

#include "engine/core/transform.h"
#include "shell/policy_popup.h"

namespace privacy_builder {

// Put it last on CANVAS, over everything, so nothing else can be touched until it is accepted.
PolicyPopup* BuildPrivacyNotice(engine::Transform* canvas);

}  // namespace privacy_builder
