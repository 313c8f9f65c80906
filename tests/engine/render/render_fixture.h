// Engine tests that draw: a fresh engine, screen and sorting layers, empty art and glyph
// caches, a content folder of the test's own art, and SDL's software renderer on a surface
// whose pixels the test reads.
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/art/art_library.h"
#include "engine/core/screen.h"
#include "engine/data/content.h"
#include "engine/platform/sdl_window_backend.h"
#include "engine/render/draw_device.h"
#include "engine/render/render_pipeline.h"
#include "engine/render/sorting_layers.h"
#include "engine/text/font_library.h"
#include "engine/text/glyph_cache.h"
#include "tests/support/engine_test.h"

namespace forno_test {

using namespace engine;

struct Rgb {
  int r = 0, g = 0, b = 0;
  bool operator==(const Rgb&) const = default;
  friend std::ostream& operator<<(std::ostream& os, const Rgb& c) {
    return os << "rgb(" << c.r << ", " << c.g << ", " << c.b << ")";
  }
};

class RenderTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Screen::ResetForTests();
    SortingLayers::Reset();
    Content::SetRoot(content().str());
    ArtLibrary::Get().Clear();
    GlyphCache::Get().Clear();
    FontLibrary::Get().SetOverride("");
    Resize(540, 960);
  }
  void TearDown() override {
    ArtLibrary::Get().Clear();
    GlyphCache::Get().Clear();
    FreeCanvas();
    EngineTest::TearDown();
    Screen::ResetForTests();
    SortingLayers::Reset();
  }

  // A W × H screen drawn by the software renderer, letterboxed as the window would be.
  void UseScreen(int w, int h) {
    Resize(w, h);
    Screen::SetSize(w, h);
    Screen::SetViewport(SdlWindowBackend::Letterbox(w, h));
  }
  // Runs a frame (so new components start) and draws it onto the canvas.
  void DrawFrame() {
    Step();
    pipeline_.DrawFrame(renderer_);
  }

  // A new software canvas of W × H pixels, cleared to black.
  void Resize(int w, int h) {
    FreeCanvas();
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    ArtLibrary::Get().Bind(renderer_);
    GlyphCache::Get().Bind(renderer_);
    device_ = std::make_unique<DrawDevice>(renderer_);
    device_->Clear(Color::black());
  }

  // Writes an SVG into the test's content folder under art/.
  void WriteArt(const std::string& name, const std::string& svg) {
    std::filesystem::create_directories(content().path() / "art");
    std::ofstream(content().path() / "art" / name) << svg;
  }
  // A plain rectangle of W × H pixels in one colour ("#RRGGBB").
  static std::string SolidSvg(int w, int h, const std::string& fill) {
    return "<svg xmlns='http://www.w3.org/2000/svg' width='" + std::to_string(w) + "' height='" + std::to_string(h) +
           "'><rect width='" + std::to_string(w) + "' height='" + std::to_string(h) + "' fill='" + fill + "'/></svg>";
  }

  Rgb PixelAt(int x, int y) const {
    SDL_RenderFlush(renderer_);
    Uint32 p = static_cast<const Uint32*>(surface_->pixels)[y * (surface_->pitch / 4) + x];
    Uint8 r, g, b;
    SDL_GetRGB(p, surface_->format, &r, &g, &b);
    return {r, g, b};
  }

  // The pixel at (X, Y) is EXPECTED, give or take rounding in the blending.
  void ExpectPixel(int x, int y, Rgb expected, int tolerance = 2) const {
    Rgb got = PixelAt(x, y);
    EXPECT_TRUE(std::abs(got.r - expected.r) <= tolerance && std::abs(got.g - expected.g) <= tolerance &&
                std::abs(got.b - expected.b) <= tolerance)
        << "at (" << x << ", " << y << "): " << got << ", expected " << expected;
  }

  SDL_Surface* surface() const { return surface_; }
  SDL_Renderer* renderer() const { return renderer_; }
  DrawDevice& device() { return *device_; }
  // The test's content folder.
  const TempDir& content() { return tempDir(); }

 private:
  void FreeCanvas() {
    pipeline_.Release();
    ArtLibrary::Get().Bind(nullptr);
    GlyphCache::Get().Bind(nullptr);
    device_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    renderer_ = nullptr;
    surface_ = nullptr;
  }

  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<DrawDevice> device_;
  RenderPipeline pipeline_;
};

}  // namespace forno_test
