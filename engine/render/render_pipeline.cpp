#include "engine/render/render_pipeline.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/art/art_library.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/i_drawable.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"

namespace engine {

namespace {

SDL_Rect Rounded(const Rect& r) {
  const int x0 = static_cast<int>(std::lround(r.xMin())), y0 = static_cast<int>(std::lround(r.yMin()));
  return {x0, y0, static_cast<int>(std::lround(r.xMax())) - x0, static_cast<int>(std::lround(r.yMax())) - y0};
}

// The screen rect a sprite covers, grown to whole pixels and clipped to CLIP.
SDL_Rect ScreenBounds(const SpriteRenderer& sr, const Matrix2D& toScreen, const SDL_Rect& clip) {
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (Vector2 w : sr.WorldCorners()) {
    Vector2 p = toScreen.MultiplyPoint(w);
    x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
  }
  SDL_Rect r{static_cast<int>(std::floor(x0)) - 1, static_cast<int>(std::floor(y0)) - 1, 0, 0};
  r.w = static_cast<int>(std::ceil(x1)) + 1 - r.x;
  r.h = static_cast<int>(std::ceil(y1)) + 1 - r.y;
  SDL_Rect out;
  return SDL_IntersectRect(&r, &clip, &out) ? out : SDL_Rect{0, 0, 0, 0};
}

std::vector<std::pair<std::string, RenderPipeline::Layer>>& layers() {
  static std::vector<std::pair<std::string, RenderPipeline::Layer>> l;
  return l;
}

}  // namespace

void RenderPipeline::RegisterLayer(const std::string& name, Layer layer) {
  for (auto& [n, existing] : layers())
    if (n == name) {
      existing = std::move(layer);
      return;
    }
  layers().emplace_back(name, std::move(layer));
}

Matrix2D RenderPipeline::WorldToScreen(const Camera& camera) {
  const Vector3 o = camera.WorldToScreenPoint({0, 0, 0});
  const Vector3 x = camera.WorldToScreenPoint({1, 0, 0});
  const Vector3 y = camera.WorldToScreenPoint({0, 1, 0});
  return {x.x - o.x, x.y - o.y, y.x - o.x, y.y - o.y, o.x, o.y};
}

void RenderPipeline::DrawFrame(SDL_Renderer* renderer) {
  // The first frame on a renderer waits for the art prepared for it, so that it never shows a
  // neighbouring size scaled instead and a picture taken of it is the same every time.
  const bool fresh = ArtLibrary::Get().renderer() != renderer;
  ArtLibrary::Get().Bind(renderer);
  if (fresh) ArtLibrary::Get().FinishPending();
  for (const auto& [name, layer] : layers())
    if (layer.bind) layer.bind(renderer);
  if (!device_ || device_->renderer() != renderer) {
    device_ = std::make_unique<DrawDevice>(renderer);
    frame_.Release();
  }
  DrawDevice& device = *device_;
  device.drawCalls = 0;
  device.BeginBatch();
  SDL_SetRenderTarget(renderer, nullptr);
  const SDL_Rect clip = Rounded(Screen::viewport());
  bool offscreen = false;
  DrawWorld(device, clip, offscreen);
  if (offscreen) {
    // The world went to the offscreen frame for its masks; it is the whole picture so far.
    device.Flush();
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_SetTextureBlendMode(frame_.texture(), SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer, frame_.texture(), nullptr, nullptr);
  }
  device.SetClip(&clip);
  for (const auto& [name, layer] : layers())
    if (layer.draw) layer.draw(device);
  device.SetClip(nullptr);
  device.EndBatch();
  ArtLibrary::Get().EndFrame();
}

void RenderPipeline::DrawSettledFrame(SDL_Renderer* renderer) {
  DrawFrame(renderer);
  ArtLibrary::Get().FinishPending();
  DrawFrame(renderer);
}

void RenderPipeline::Release() {
  if (device_ && ArtLibrary::Get().renderer() == device_->renderer()) ArtLibrary::Get().Bind(nullptr);
  if (device_)
    for (const auto& [name, layer] : layers())
      if (layer.release) layer.release(device_->renderer());
  frame_.Release();
  masks_.Release();
  device_.reset();
}

void RenderPipeline::RefreshWorldList() {
  if (worldVersion_ == GameObject::structureVersion()) return;
  worldVersion_ = GameObject::structureVersion();
  world_.clear();
  worldMasks_.clear();
  for (Renderer* rend : Engine::Get().FindObjectsOfType<Renderer>())
    if (rend->enabled())
      if (auto* d = dynamic_cast<IDrawable*>(rend)) world_.push_back({rend, d, dynamic_cast<SpriteRenderer*>(rend)});
  for (SpriteMask* m : Engine::Get().FindObjectsOfType<SpriteMask>())
    if (m->enabled()) worldMasks_.push_back(m);
}

void RenderPipeline::MasksFor(size_t index, std::vector<SpriteMask*>& out) const {
  out.clear();
  for (SpriteMask* m : worldMasks_)
    if (m->Affects(items_[index].key)) out.push_back(m);
}

void RenderPipeline::DrawWorld(DrawDevice& device, const SDL_Rect& clip, bool& offscreen) {
  SDL_Renderer* r = device.renderer();
  Camera* camera = Camera::main();

  items_.clear();
  bool anyMasked = false;
  if (camera) {
    RefreshWorldList();
    for (const WorldEntry& e : world_) {
      items_.push_back({&e, e.renderer->SortingKey(), items_.size()});
      anyMasked = anyMasked || (e.sprite && e.sprite->maskInteraction != SpriteMaskInteraction::None);
    }
    // Equal keys keep creation order, so what was made later lies on top.
    std::sort(items_.begin(), items_.end(), [](const WorldItem& a, const WorldItem& b) {
      if (a.key < b.key) return true;
      return !(b.key < a.key) && a.index < b.index;
    });
  }
  const std::vector<SpriteMask*>& masks = worldMasks_;

  int w = 0, h = 0;
  device.OutputSize(w, h);
  if (anyMasked && !masks.empty()) {
    offscreen = frame_.Ensure(r, w, h);
    if (!offscreen && !warnedNoTargets_) {
      warnedNoTargets_ = true;
      Log::Warning(std::string("This renderer cannot draw offscreen (") + SDL_GetError() + "); masks are not applied");
    }
  }
  if (offscreen) SDL_SetRenderTarget(r, frame_.texture());
  device.Clear(kBarColor);
  const SDL_FRect area{static_cast<float>(clip.x), static_cast<float>(clip.y), static_cast<float>(clip.w),
                       static_cast<float>(clip.h)};
  device.FillRect(area, camera ? camera->backgroundColor : Color::FromRGB(0x303030), SDL_BLENDMODE_NONE);
  if (!camera) return;

  const Matrix2D toScreen = WorldToScreen(*camera);
  const float ppu = std::sqrt(std::fabs(toScreen.Determinant()));
  const DrawContext ctx{device, toScreen, ppu, 1, Time::time()};
  device.SetClip(&clip);
  for (size_t i = 0; i < items_.size(); ++i) {
    const WorldEntry& entry = *items_[i].entry;
    SpriteRenderer* sr = entry.sprite;
    const SpriteMaskInteraction mode = sr ? sr->maskInteraction : SpriteMaskInteraction::None;
    if (mode == SpriteMaskInteraction::None) {
      entry.drawable->Draw(ctx);
      continue;
    }
    if (!offscreen) {
      // With no mask anywhere nothing is revealed; a renderer that cannot mask draws it whole.
      if (!masks.empty() || mode == SpriteMaskInteraction::VisibleOutsideMask) entry.drawable->Draw(ctx);
      continue;
    }
    MasksFor(i, maskSet_);
    const bool inside = mode == SpriteMaskInteraction::VisibleInsideMask;
    if (maskSet_.empty()) {
      if (!inside) entry.drawable->Draw(ctx);  // nothing hides it; nothing reveals it
      continue;
    }
    // Neighbours in the order with the same masking are drawn as one group.
    size_t end = i + 1;
    SDL_Rect bounds = ScreenBounds(*sr, toScreen, clip);
    for (; end < items_.size(); ++end) {
      const SpriteRenderer* next = items_[end].entry->sprite;
      if (!next || next->maskInteraction != mode) break;
      MasksFor(end, nextMaskSet_);
      if (nextMaskSet_ != maskSet_) break;
      SDL_Rect b = ScreenBounds(*next, toScreen, clip);
      SDL_UnionRect(&bounds, &b, &bounds);
    }
    if (bounds.w > 0 && bounds.h > 0 && masks_.Begin(device, frame_, bounds)) {
      for (size_t k = i; k < end; ++k) items_[k].entry->drawable->Draw(ctx);
      masks_.End(
          [&](DrawDevice& dev, Color c) {
            for (const SpriteMask* m : maskSet_) m->DrawShapes(dev, toScreen, c);
            dev.Flush();  // before the compositor changes targets
          },
          inside);
      device.SetClip(&clip);
    }
    i = end - 1;
  }
}

}  // namespace engine
