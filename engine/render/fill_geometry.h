// The part of a rectangle a filled image shows: a bar that grows from one edge, or a sweep
// round the centre starting at one edge, as triangles in the rectangle's unit square (x right,
// y up, (0, 0) at the bottom-left).
#pragma once

#include <array>
#include <vector>

#include "engine/core/math.h"

namespace engine {

enum class FillMethod { Horizontal, Vertical, Radial360 };
// Where the fill starts: Horizontal uses Left/Right, Vertical Bottom/Top, Radial360 any
// (the edge its sweep begins from, seen from the centre).
enum class FillOrigin { Left, Right, Bottom, Top };

using UnitTriangle = std::array<Vector2, 3>;

std::vector<UnitTriangle> FillTriangles(FillMethod method, FillOrigin origin, bool clockwise, float amount);

}  // namespace engine
