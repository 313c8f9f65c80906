// The language picker as the options panel shows it: a band the width of the page with each
// language's own name on a panel of its own, swiped sideways, with arrows hinting at the swipe.
#pragma once

#include "engine/core/transform.h"
#include "shell/language_selector.h"

namespace language_selector_builder {

// The band Y down from PARENT's top and H tall, opened on the player's language.
LanguageSelector* BuildLanguageSelector(engine::Transform* parent, float y, float h);

}  // namespace language_selector_builder
