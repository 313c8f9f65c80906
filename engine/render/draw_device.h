// The drawing surface everything on screen goes through: textured quads with a tint, any
// rotation or mirroring, free triangles (fills, fans, masks) and plain shapes, in pixels of
// the current target (top-left origin, y down). Wraps an SDL_Renderer, on the GPU or not.
#pragma once

#include <SDL.h>

#include <vector>

#include "engine/core/math.h"

namespace engine {

// Where the corners of a texture part land, in the order top-left, top-right, bottom-right,
// bottom-left of the part as the art shows it.
struct ScreenQuad {
  Vector2 corners[4];
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
};

class DrawDevice {
 public:
  explicit DrawDevice(SDL_Renderer* renderer) : renderer_(renderer) {}

  SDL_Renderer* renderer() const { return renderer_; }
  // Size of the current target in pixels.
  void OutputSize(int& width, int& height) const;

  void Clear(Color color);
  // A texture part of TEX_W × TEX_H pixels onto QUAD, multiplied by TINT.
  void DrawQuad(SDL_Texture* texture, int texW, int texH, const ScreenQuad& quad, Color tint);
  // Free triangles; without INDICES every three vertices make one.
  void DrawTriangles(SDL_Texture* texture, const std::vector<SDL_Vertex>& vertices,
                     const std::vector<int>* indices = nullptr);
  // The same from plain arrays, for callers that keep one buffer for many counts.
  void DrawTriangles(SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount, const int* indices,
                     int indexCount);
  void FillRect(const SDL_FRect& rect, Color color, SDL_BlendMode mode = SDL_BLENDMODE_BLEND);
  // A convex polygon, filled as a fan.
  void FillPolygon(const std::vector<Vector2>& points, Color color);
  void FillCircle(Vector2 centre, float radius, Color color);
  // Limits drawing to RECT (null for the whole target).
  void SetClip(const SDL_Rect* rect);

  static SDL_Color ToSDL(Color c);
  static SDL_Vertex Vertex(Vector2 p, Color c, float u = 0, float v = 0);

  // Draw calls since the counter was last reset; the benchmark and tests read it.
  int drawCalls = 0;

 private:
  SDL_Renderer* renderer_;
};

}  // namespace engine
