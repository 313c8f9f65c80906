// A piece of art as components use it: which file, which part of it, where its pivot is and
// how big it is in the world. A plain value; the art library turns it into textures.
#pragma once

#include <optional>
#include <string>

#include "engine/core/math.h"

namespace engine {

struct Sprite {
  // A part of the art in its own pixels, top-left origin (as the file draws it).
  struct Region {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr bool operator==(const Region&) const = default;
  };

  std::string art;            // path inside the content folder, e.g. "art/tomato.svg"
  Vector2 pivot{0.5f, 0.5f};  // (0, 0) bottom-left, (1, 1) top-right
  float pixelsPerUnit = 100;  // art pixels per world unit
  Vector2 pixelSize{};        // the art's design size; zero takes the file's own size
  Vector2 worldSize{};        // overrides pixelSize / pixelsPerUnit when set
  std::optional<Region> region;

  Sprite() = default;
  Sprite(std::string artPath) : art(std::move(artPath)) {}  // NOLINT: a path reads as a sprite
  Sprite(const char* artPath) : art(artPath) {}             // NOLINT

  bool empty() const { return art.empty(); }
  // Design pixels of the part drawn (the region, or the whole art).
  Vector2 PixelSize() const;
  // World units the sprite covers at scale 1.
  Vector2 WorldSize() const;
  // The drawn part as a fraction of the art: (u0, v0) top-left, (u1, v1) bottom-right.
  void UV(float& u0, float& v0, float& u1, float& v1) const;
  // The pixels to rasterise the whole art at for the drawn part to show SHOWN_W × SHOWN_H
  // pixels, as drawing asks the art library for it.
  struct RasterSize {
    int width = 0, height = 0;
  };
  RasterSize RasterSizeFor(float shownW, float shownH) const;

  bool operator==(const Sprite&) const = default;  // not constexpr: std::string compares at run time in libc++ 14
};

}  // namespace engine
