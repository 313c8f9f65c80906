#include "engine/art/sprite.h"

#include <algorithm>
#include <cmath>

#include "engine/art/art_library.h"

namespace engine {

namespace {
Vector2 ArtSize(const Sprite& s) {
  if (s.pixelSize.x > 0 && s.pixelSize.y > 0) return s.pixelSize;
  return ArtLibrary::Get().NaturalSize(s.art);
}
}  // namespace

Vector2 Sprite::PixelSize() const {
  if (region) return {region->width, region->height};
  return ArtSize(*this);
}

Vector2 Sprite::WorldSize() const {
  if (worldSize.x > 0 && worldSize.y > 0) return worldSize;
  float ppu = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
  return PixelSize() / ppu;
}

void Sprite::UV(float& u0, float& v0, float& u1, float& v1) const {
  u0 = v0 = 0;
  u1 = v1 = 1;
  if (!region) return;
  Vector2 full = ArtSize(*this);
  if (full.x <= 0 || full.y <= 0) return;
  u0 = region->x / full.x;
  v0 = region->y / full.y;
  u1 = (region->x + region->width) / full.x;
  v1 = (region->y + region->height) / full.y;
}

Sprite::RasterSize Sprite::RasterSizeFor(float shownW, float shownH) const {
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
  UV(u0, v0, u1, v1);
  return {static_cast<int>(std::ceil(shownW / std::max(std::fabs(u1 - u0), 1e-3f))),
          static_cast<int>(std::ceil(shownH / std::max(std::fabs(v1 - v0), 1e-3f)))};
}

}  // namespace engine
