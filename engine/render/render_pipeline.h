// Draws a frame: the letterbox bars, the world through the main camera in sorting order
// (layer, then order, then depth) with sprite masks applied, then every canvas over it in
// its sorting order, faded by its canvas groups. Draws onto whatever renderer it is given:
// the window's, or a software one for a screenshot.
#pragma once

#include <SDL.h>

#include <memory>

#include "engine/core/math.h"
#include "engine/render/draw_device.h"
#include "engine/render/mask_compositor.h"
#include "engine/render/render_target.h"

namespace engine {

class Camera;

class RenderPipeline {
 public:
  // Outside the game's area on screens of an unusual shape.
  static constexpr Color kBarColor = Color::FromRGB(0x1E1410);

  // Draws the loaded scenes onto RENDERER's output, which is Screen::width × height pixels.
  void DrawFrame(SDL_Renderer* renderer);
  // Lets go of the renderer: its textures, targets and the caches' textures on it.
  void Release();
  // Draw calls made by the last frame.
  int drawCalls() const { return device_ ? device_->drawCalls : 0; }

  // The camera's world-to-screen mapping as one matrix (world y up, screen y down).
  static Matrix2D WorldToScreen(const Camera& camera);

 private:
  void DrawWorld(DrawDevice& device, const SDL_Rect& clip, bool& offscreen);
  void DrawInterface(DrawDevice& device);

  std::unique_ptr<DrawDevice> device_;
  RenderTarget frame_;
  MaskCompositor masks_;
  bool warnedNoTargets_ = false;
};

}  // namespace engine
