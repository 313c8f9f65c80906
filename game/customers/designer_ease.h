// An easing curve a designer names in a data file ("OutBack", "InQuad", ...), read and checked
// like every other designer value.
#pragma once

#include <string_view>

#include "engine/data/data_file.h"
#include "engine/tween/ease.h"

namespace Vorozedo {

// The curve named by FIELD of FILE; an unknown name gets one error line naming the file and the
// field, and DEF.
engine::Ease ReadEase(const engine::DataFile& file, std::string_view field, engine::Ease def);

}  // namespace Vorozedo
