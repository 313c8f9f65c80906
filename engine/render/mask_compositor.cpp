#include "engine/render/mask_compositor.h"

namespace engine {

void MaskCompositor::Copy(RenderTarget& from, SDL_BlendMode mode) {
  SDL_SetTextureBlendMode(from.texture(), mode);
  SDL_SetTextureColorMod(from.texture(), 255, 255, 255);
  SDL_SetTextureAlphaMod(from.texture(), 255);
  SDL_RenderCopy(device_->renderer(), from.texture(), &area_, &area_);
}

bool MaskCompositor::Begin(DrawDevice& device, RenderTarget& frame, const SDL_Rect& area) {
  SDL_Renderer* r = device.renderer();
  if (!frame.texture() || !work_.Ensure(r, frame.width(), frame.height()) ||
      !mask_.Ensure(r, frame.width(), frame.height()))
    return false;
  device_ = &device;
  frame_ = &frame;
  area_ = area;
  SDL_SetRenderTarget(r, work_.texture());
  SDL_RenderSetClipRect(r, &area_);
  Copy(frame, SDL_BLENDMODE_NONE);
  return true;
}

void MaskCompositor::End(const ShapeDrawer& shapes, bool inside) {
  if (!device_) return;
  SDL_Renderer* r = device_->renderer();
  const SDL_FRect area{static_cast<float>(area_.x), static_cast<float>(area_.y), static_cast<float>(area_.w),
                       static_cast<float>(area_.h)};
  const Color shown = inside ? Color::white() : Color::black();
  const Color hidden = inside ? Color::black() : Color::white();

  // Where the group shows: the copy with the group drawn on it, times the coverage.
  SDL_SetRenderTarget(r, mask_.texture());
  SDL_RenderSetClipRect(r, &area_);
  device_->FillRect(area, hidden, SDL_BLENDMODE_NONE);
  shapes(*device_, shown);
  SDL_SetRenderTarget(r, work_.texture());
  SDL_RenderSetClipRect(r, &area_);
  Copy(mask_, SDL_BLENDMODE_MOD);

  // Where it does not: the frame as it was, times the complement.
  SDL_SetRenderTarget(r, mask_.texture());
  SDL_RenderSetClipRect(r, &area_);
  device_->FillRect(area, shown, SDL_BLENDMODE_NONE);
  shapes(*device_, hidden);

  SDL_SetRenderTarget(r, frame_->texture());
  SDL_RenderSetClipRect(r, &area_);
  Copy(mask_, SDL_BLENDMODE_MOD);
  Copy(work_, SDL_BLENDMODE_ADD);
  SDL_RenderSetClipRect(r, nullptr);
  device_ = nullptr;
  frame_ = nullptr;
}

}  // namespace engine
