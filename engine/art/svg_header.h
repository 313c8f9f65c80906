// Reads what an SVG's root element says about the picture before any rasterising: whether the
// root is well formed, and the natural size its width, height and viewBox give.
#pragma once

#include <optional>
#include <string_view>

#include "engine/core/math.h"

namespace engine {

struct SvgHeader {
  bool wellFormed = false;      // an <svg> root, its attributes closed, and a closing tag
  std::optional<Vector2> size;  // whole pixels; empty when the root cannot tell (units, %)
};

SvgHeader ReadSvgHeader(std::string_view text);

}  // namespace engine
