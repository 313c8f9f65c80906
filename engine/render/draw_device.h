// The drawing surface everything on screen goes through: textured quads with a tint, any
// rotation or mirroring, free triangles (fills, fans, masks) and plain shapes, in pixels of
// the current target (top-left origin, y down). Wraps an SDL_Renderer, on the GPU or not.
// While batching, consecutive quads and triangles on one texture go out as one geometry call.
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
  explicit DrawDevice(SDL_Renderer* renderer);

  // The renderer, with everything drawn so far sent to it: callers drawing on it directly
  // (targets, copies) fetch it again after drawing through the device.
  SDL_Renderer* renderer() {
    Flush();
    return renderer_;
  }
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

  // From BeginBatch to EndBatch draws on one texture wait and go out together as soon as
  // something else is drawn, the clip changes, the renderer is fetched or Flush is called;
  // the order of everything drawn stays as it was.
  void BeginBatch() { batching_ = true; }
  void EndBatch();
  void Flush();

  static SDL_Color ToSDL(Color c);
  static SDL_Vertex Vertex(Vector2 p, Color c, float u = 0, float v = 0);

  // Draw calls sent to the renderer since the counter was last reset; the benchmark and
  // tests read it.
  int drawCalls = 0;

 private:
  // Adds triangles on TEXTURE to the waiting batch, sending it first if it is on another one.
  void Add(SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount, const int* indices, int indexCount);

  // A rectangle, upright or turned, as one copy, sending the batch first.
  void Copy(SDL_Texture* texture, int texW, int texH, const ScreenQuad& quad, SDL_Color tint);
  void CopyUpright(SDL_Texture* texture, SDL_Rect src, SDL_FRect dst);

  SDL_Renderer* renderer_;
  bool software_ = false;
  bool batching_ = false;
  SDL_Texture* batchTexture_ = nullptr;
  std::vector<SDL_Vertex> batchVertices_;
  std::vector<int> batchIndices_;
};

}  // namespace engine
