// The tutorial manager's object for the game scene: the manager, the world hand over the
// kitchen and the interface hand on a canvas above every other.
#pragma once

#include "game/core/object_template.h"

namespace tutorial_builder {

Vorozedo::ObjectTemplate BuildTutorialManagerTemplate();

}  // namespace tutorial_builder
