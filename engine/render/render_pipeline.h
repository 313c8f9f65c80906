// Draws a frame: the letterbox bars, the world through the main camera in sorting order
// (layer, then order, then depth) with sprite masks applied, then the registered layers over
// it (the interface). Draws onto whatever renderer it is given: the window's, or a software
// one for a screenshot.
#pragma once

#include <SDL.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/draw_device.h"
#include "engine/render/mask_compositor.h"
#include "engine/render/render_target.h"
#include "engine/render/renderer.h"

namespace engine {

class Camera;
class IDrawable;
class SpriteMask;
class SpriteRenderer;

class RenderPipeline {
 public:
  // Outside the game's area on screens of an unusual shape.
  static constexpr Color kBarColor = Color::FromRGB(0x1E1410);

  // Draws the loaded scenes onto RENDERER's output, which is Screen::width × height pixels.
  void DrawFrame(SDL_Renderer* renderer);
  // Draws a frame with every picture at the size it is drawn: once to ask for the sizes the
  // frame needs, then again when the workers have made them. For a picture of one frame (a
  // screenshot), where no later frame would sharpen what grew since it was prepared.
  void DrawSettledFrame(SDL_Renderer* renderer);
  // Lets go of the renderer: its textures, targets and the caches' textures on it.
  void Release();
  // Draw calls made by the last frame.
  int drawCalls() const { return device_ ? device_->drawCalls : 0; }

  // The camera's world-to-screen mapping as one matrix (world y up, screen y down).
  static Matrix2D WorldToScreen(const Camera& camera);

  // A part of every frame kept by a module above drawing, registered at boot so that drawing
  // needs nothing of it: what it draws over the world, or textures it keeps on the renderer.
  struct Layer {
    std::function<void(SDL_Renderer*)> bind = nullptr;     // the frame is about to be drawn on it
    std::function<void(SDL_Renderer*)> release = nullptr;  // a pipeline lets go of it
    std::function<void(DrawDevice&)> draw = nullptr;       // over the world, clipped to the game's area
  };
  // Layers run in the order first registered; registering NAME again replaces it in its place.
  static void RegisterLayer(const std::string& name, Layer layer);

 private:
  // The world's drawables and masks as the hierarchy last stood, rebuilt when it changes, so a
  // settled frame draws with no type lookups and no allocation.
  struct WorldEntry {
    Renderer* renderer;
    IDrawable* drawable;
    SpriteRenderer* sprite;  // null for other renderers, which are never masked
  };
  struct WorldItem {
    const WorldEntry* entry;
    Renderer::SortKey key;
    size_t index;  // creation order, which breaks ties between equal keys
  };
  void RefreshWorldList();
  void DrawWorld(DrawDevice& device, const SDL_Rect& clip, bool& offscreen);
  // The masks acting on the item at INDEX, into OUT.
  void MasksFor(size_t index, std::vector<SpriteMask*>& out) const;

  uint64_t worldVersion_ = UINT64_MAX;
  std::vector<WorldEntry> world_;
  std::vector<SpriteMask*> worldMasks_;
  std::vector<WorldItem> items_;  // this frame's, back to front
  std::vector<SpriteMask*> maskSet_, nextMaskSet_;
  std::unique_ptr<DrawDevice> device_;
  RenderTarget frame_;
  MaskCompositor masks_;
  bool warnedNoTargets_ = false;
};

}  // namespace engine
