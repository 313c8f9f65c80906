#include "engine/art/art_library.h"

#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string_view>

#include "engine/core/log.h"
#include "engine/data/content.h"

namespace engine {

namespace {

constexpr uint64_t kKeepFrames = 300;  // about five seconds unused before a texture goes
constexpr int kMaxRaster = 4096;

bool EndsWith(const std::string& s, const char* suffix) {
  std::string_view sv(suffix);
  if (s.size() < sv.size()) return false;
  return std::equal(sv.rbegin(), sv.rend(), s.rbegin(),
                    [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

// Keeps the alpha and whitens the colour, so a mask can be drawn from any art.
void Whiten(SDL_Surface* s) {
  SDL_LockSurface(s);
  for (int y = 0; y < s->h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x) {
      Uint8 r, g, b, a;
      SDL_GetRGBA(row[x], s->format, &r, &g, &b, &a);
      row[x] = SDL_MapRGBA(s->format, 255, 255, 255, a);
    }
  }
  SDL_UnlockSurface(s);
}

}  // namespace

ArtLibrary& ArtLibrary::Get() {
  static ArtLibrary library;
  return library;
}

void ArtLibrary::Bind(SDL_Renderer* renderer) {
  if (renderer == renderer_) return;
  DropTextures();
  renderer_ = renderer;
}

void ArtLibrary::DropTextures() {
  for (auto& [key, e] : textures_) SDL_DestroyTexture(e.art.texture);
  textures_.clear();
  if (placeholder_) SDL_DestroyTexture(placeholder_);
  placeholder_ = nullptr;
}

void ArtLibrary::Clear() {
  DropTextures();
  sources_.clear();
  frame_ = 0;
}

int ArtLibrary::SizeStep(int pixels) {
  if (pixels <= 16) return 16;
  double steps = std::ceil(4.0 * std::log2(static_cast<double>(pixels)) - 1e-9);
  int stepped = static_cast<int>(std::ceil(std::exp2(steps / 4.0) - 1e-6));
  return std::min(std::max(stepped, pixels), kMaxRaster);
}

const ArtLibrary::Source& ArtLibrary::SourceOf(const std::string& art) {
  auto it = sources_.find(art);
  if (it != sources_.end()) return it->second;
  Source& src = sources_[art];
  std::string path = Content::Path(art);
  size_t length = 0;
  void* data = SDL_LoadFile(path.c_str(), &length);
  if (!data) {
    Log::Error("Art '" + art + "' is missing (looked for " + path + "); drawing a placeholder");
    return src;
  }
  const auto* bytes = static_cast<const unsigned char*>(data);
  src.bytes.assign(bytes, bytes + length);
  SDL_free(data);
  src.svg = EndsWith(art, ".svg");
  // The SVG reader is only handed what looks like an SVG: it leaks on plain garbage.
  const std::string_view text(reinterpret_cast<const char*>(src.bytes.data()), src.bytes.size());
  if (src.svg && text.find("<svg") == std::string_view::npos) {
    Log::Error("Art '" + art + "' is not an SVG; drawing a placeholder");
    src.bytes.clear();
    return src;
  }
  SDL_Surface* natural = Rasterise(src, 0, 0);
  if (!natural) {
    Log::Error("Art '" + art + "' cannot be read (" + std::string(IMG_GetError()) + "); drawing a placeholder");
    src.bytes.clear();
    return src;
  }
  src.ok = true;
  src.size = {static_cast<float>(natural->w), static_cast<float>(natural->h)};
  SDL_FreeSurface(natural);
  return src;
}

SDL_Surface* ArtLibrary::Rasterise(const Source& src, int width, int height) {
  if (src.bytes.empty()) return nullptr;
  SDL_RWops* rw = SDL_RWFromConstMem(src.bytes.data(), static_cast<int>(src.bytes.size()));
  SDL_Surface* raw = src.svg ? IMG_LoadSizedSVG_RW(rw, width, height) : IMG_Load_RW(rw, 0);
  SDL_RWclose(rw);
  if (!raw) return nullptr;
  if (raw->w <= 0 || raw->h <= 0) {
    SDL_FreeSurface(raw);
    IMG_SetError("empty image");
    return nullptr;
  }
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(raw);
  return argb;
}

Vector2 ArtLibrary::NaturalSize(const std::string& art) { return SourceOf(art).size; }

ArtTexture ArtLibrary::Placeholder() {
  if (!placeholder_ && renderer_) {
    placeholder_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1);
    const Uint32 magenta = 0xFFFF00FF;
    SDL_UpdateTexture(placeholder_, nullptr, &magenta, 4);
    SDL_SetTextureBlendMode(placeholder_, SDL_BLENDMODE_BLEND);
  }
  return {placeholder_, 1, 1, true};
}

ArtTexture ArtLibrary::Texture(const std::string& art, int width, int height, ArtStyle style) {
  const Source& src = SourceOf(art);
  if (!renderer_) return {};
  if (!src.ok) return Placeholder();
  // SVGs keep their aspect: the raster follows the larger of the two scales asked for, its
  // long side rounded up to a size step. Other images are scaled when drawn.
  int w = 0, h = 0, step = 0;
  if (src.svg) {
    const float scale = std::max(static_cast<float>(std::max(width, 1)) / src.size.x,
                                 static_cast<float>(std::max(height, 1)) / src.size.y);
    const float longSide = std::max(src.size.x, src.size.y);
    step = SizeStep(static_cast<int>(std::ceil(longSide * scale - 1e-3f)));
    w = std::max(1, static_cast<int>(std::ceil(src.size.x * static_cast<float>(step) / longSide - 1e-3f)));
    h = std::max(1, static_cast<int>(std::ceil(src.size.y * static_cast<float>(step) / longSide - 1e-3f)));
  }
  Key key{art, step, style};
  auto it = textures_.find(key);
  if (it != textures_.end()) {
    it->second.lastUsed = frame_;
    return it->second.art;
  }
  SDL_Surface* surface = Rasterise(src, w, h);
  if (!surface) return Placeholder();
  if (style == ArtStyle::Silhouette) Whiten(surface);
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
  ArtTexture made{texture, surface->w, surface->h, false};
  SDL_FreeSurface(surface);
  if (!texture) {
    Log::Error("Art '" + art + "' could not become a texture (" + std::string(SDL_GetError()) + ")");
    return Placeholder();
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  textures_[key] = {made, frame_};
  return made;
}

void ArtLibrary::EndFrame() {
  ++frame_;
  std::erase_if(textures_, [&](auto& kv) {
    if (frame_ - kv.second.lastUsed <= kKeepFrames) return false;
    SDL_DestroyTexture(kv.second.art.texture);
    return true;
  });
}

}  // namespace engine
