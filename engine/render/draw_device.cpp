#include "engine/render/draw_device.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(Mathf::Clamp01(v) * 255.0f)); }

// Cuts a span drawn at [START, START + LENGTH) from the source pixels [FIRST, FIRST + COUNT)
// down to the whole source pixels that reach into [LOW, HIGH), keeping its scale, then trims
// what is left past the target's far edge SIZE when that is under a pixel: the renderer draws
// from whole pixels, and would stretch a copy reaching past the target through a scratch surface.
void CutSpan(float& start, float& length, int& first, int& count, float low, float high, int size) {
  if (start >= 0 && start + length <= static_cast<float>(size)) return;
  const float perSource = length / static_cast<float>(count);
  const int from = std::max(0, static_cast<int>(std::floor((low - start) / perSource)));
  const int to = std::min(count, static_cast<int>(std::ceil((high - start) / perSource)));
  if (to <= from) return;  // nothing of it shows; the renderer skips it
  start += static_cast<float>(from) * perSource;
  length = static_cast<float>(to - from) * perSource;
  first += from;
  count = to - from;
  const int whole = static_cast<int>(start);
  if (whole + static_cast<int>(length) > size && start + length < static_cast<float>(size + 1))
    length = static_cast<float>(size - whole);
}

}  // namespace

SDL_Color DrawDevice::ToSDL(Color c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

SDL_Vertex DrawDevice::Vertex(Vector2 p, Color c, float u, float v) { return SDL_Vertex{{p.x, p.y}, ToSDL(c), {u, v}}; }

DrawDevice::DrawDevice(SDL_Renderer* renderer) : renderer_(renderer) {
  SDL_RendererInfo info;
  software_ = renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

void DrawDevice::OutputSize(int& width, int& height) const {
  if (SDL_Texture* target = SDL_GetRenderTarget(renderer_)) {
    SDL_QueryTexture(target, nullptr, nullptr, &width, &height);
    return;
  }
  SDL_GetRendererOutputSize(renderer_, &width, &height);
}

void DrawDevice::Clear(Color color) {
  Flush();
  SDL_Color c = ToSDL(color);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  SDL_RenderClear(renderer_);
}

void DrawDevice::DrawQuad(SDL_Texture* texture, int texW, int texH, const ScreenQuad& q, Color tint) {
  if (!texture || tint.a <= 0 || texW <= 0 || texH <= 0) return;
  const Vector2 e1 = q.corners[1] - q.corners[0];
  const Vector2 e2 = q.corners[3] - q.corners[0];
  const float w = e1.magnitude(), h = e2.magnitude();
  if (w < 1e-3f || h < 1e-3f) return;
  const SDL_Color c = ToSDL(tint);
  // The software renderer copies rectangles itself, smoothing turned ones, where its
  // triangles would sample without smoothing; a GPU draws batched triangles as well.
  if (software_ && std::fabs(Vector2::Dot(e1, e2)) <= 1e-3f * w * h) {
    Copy(texture, texW, texH, q, c);
    return;
  }
  const SDL_Vertex v[4] = {
      {{q.corners[0].x, q.corners[0].y}, c, {q.u0, q.v0}},
      {{q.corners[1].x, q.corners[1].y}, c, {q.u1, q.v0}},
      {{q.corners[2].x, q.corners[2].y}, c, {q.u1, q.v1}},
      {{q.corners[3].x, q.corners[3].y}, c, {q.u0, q.v1}},
  };
  static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
  Add(texture, v, 4, kIndices, 6);
}

void DrawDevice::Copy(SDL_Texture* texture, int texW, int texH, const ScreenQuad& q, SDL_Color c) {
  Flush();
  ++drawCalls;
  const Vector2 e1 = q.corners[1] - q.corners[0];
  const Vector2 e2 = q.corners[3] - q.corners[0];
  SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(texture, c.a);
  float u0 = q.u0, u1 = q.u1, v0 = q.v0, v1 = q.v1;
  int flip = SDL_FLIP_NONE;
  if (u1 < u0) {
    std::swap(u0, u1);
    flip ^= SDL_FLIP_HORIZONTAL;
  }
  if (v1 < v0) {
    std::swap(v0, v1);
    flip ^= SDL_FLIP_VERTICAL;
  }
  if (Vector2::Cross(e1, e2) < 0) flip ^= SDL_FLIP_VERTICAL;
  SDL_Rect src{static_cast<int>(std::lround(u0 * static_cast<float>(texW))),
               static_cast<int>(std::lround(v0 * static_cast<float>(texH))), 0, 0};
  src.w = std::max(1, static_cast<int>(std::lround(u1 * static_cast<float>(texW))) - src.x);
  src.h = std::max(1, static_cast<int>(std::lround(v1 * static_cast<float>(texH))) - src.y);
  const float w = e1.magnitude(), h = e2.magnitude();
  const Vector2 centre = (q.corners[0] + q.corners[2]) * 0.5f;
  const SDL_FRect dst{centre.x - w * 0.5f, centre.y - h * 0.5f, w, h};
  const double angle = std::atan2(e1.y, e1.x) * kRad2Deg;
  if (angle == 0 && flip == SDL_FLIP_NONE) {
    CopyUpright(texture, src, dst);
    return;
  }
  SDL_RenderCopyExF(renderer_, texture, &src, &dst, angle, nullptr, static_cast<SDL_RendererFlip>(flip));
}

void DrawDevice::CopyUpright(SDL_Texture* texture, SDL_Rect src, SDL_FRect dst) {
  // The software renderer stretches a copy reaching past the target whole into a scratch
  // surface, however little of it shows: cut it to the source pixels that reach what shows.
  int w = 0, h = 0;
  OutputSize(w, h);
  SDL_Rect shown{0, 0, w, h};
  if (SDL_RenderIsClipEnabled(renderer_)) {
    SDL_Rect clip;
    SDL_RenderGetClipRect(renderer_, &clip);
    SDL_IntersectRect(&shown, &clip, &shown);
  }
  const auto f = [](int v) { return static_cast<float>(v); };
  CutSpan(dst.x, dst.w, src.x, src.w, f(shown.x), f(shown.x + shown.w), w);
  CutSpan(dst.y, dst.h, src.y, src.h, f(shown.y), f(shown.y + shown.h), h);
  SDL_RenderCopyF(renderer_, texture, &src, &dst);
}

void DrawDevice::DrawTriangles(SDL_Texture* texture, const std::vector<SDL_Vertex>& vertices,
                               const std::vector<int>* indices) {
  DrawTriangles(texture, vertices.data(), static_cast<int>(vertices.size()), indices ? indices->data() : nullptr,
                indices ? static_cast<int>(indices->size()) : 0);
}

void DrawDevice::DrawTriangles(SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount, const int* indices,
                               int indexCount) {
  if (vertexCount <= 0) return;
  Add(texture, vertices, vertexCount, indices, indexCount);
}

void DrawDevice::Add(SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount, const int* indices,
                     int indexCount) {
  if (!batchVertices_.empty() && texture != batchTexture_) Flush();
  batchTexture_ = texture;
  const int base = static_cast<int>(batchVertices_.size());
  batchVertices_.insert(batchVertices_.end(), vertices, vertices + vertexCount);
  if (indices)
    for (int i = 0; i < indexCount; ++i) batchIndices_.push_back(base + indices[i]);
  else
    for (int i = 0; i < vertexCount; ++i) batchIndices_.push_back(base + i);
  if (!batching_) Flush();
}

void DrawDevice::Flush() {
  if (batchVertices_.empty()) return;
  ++drawCalls;
  if (batchTexture_) {
    SDL_SetTextureColorMod(batchTexture_, 255, 255, 255);
    SDL_SetTextureAlphaMod(batchTexture_, 255);
  }
  SDL_RenderGeometry(renderer_, batchTexture_, batchVertices_.data(), static_cast<int>(batchVertices_.size()),
                     batchIndices_.data(), static_cast<int>(batchIndices_.size()));
  batchVertices_.clear();
  batchIndices_.clear();
}

void DrawDevice::EndBatch() {
  Flush();
  batching_ = false;
}

void DrawDevice::FillRect(const SDL_FRect& rect, Color color, SDL_BlendMode mode) {
  Flush();
  SDL_Color c = ToSDL(color);
  ++drawCalls;
  SDL_SetRenderDrawBlendMode(renderer_, mode);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  SDL_RenderFillRectF(renderer_, &rect);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void DrawDevice::FillPolygon(const std::vector<Vector2>& points, Color color) {
  if (points.size() < 3) return;
  std::vector<SDL_Vertex> v;
  v.reserve((points.size() - 2) * 3);
  for (size_t i = 1; i + 1 < points.size(); ++i) {
    v.push_back(Vertex(points[0], color));
    v.push_back(Vertex(points[i], color));
    v.push_back(Vertex(points[i + 1], color));
  }
  DrawTriangles(nullptr, v);
}

void DrawDevice::FillCircle(Vector2 centre, float radius, Color color) {
  if (radius <= 0) return;
  // Enough segments that the edge never shows a corner at this size.
  int segments = std::clamp(static_cast<int>(radius * 0.8f), 16, 128);
  std::vector<Vector2> points;
  points.reserve(static_cast<size_t>(segments));
  for (int i = 0; i < segments; ++i) {
    float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(segments);
    points.push_back(centre + Vector2{std::cos(a), std::sin(a)} * radius);
  }
  FillPolygon(points, color);
}

void DrawDevice::SetClip(const SDL_Rect* rect) {
  Flush();
  SDL_RenderSetClipRect(renderer_, rect);
}

}  // namespace engine
