// What drawing through the engine costs over drawing with SDL alone: a frame of 1,000 to
// 10,000 sprites, upright or turned, on the software renderer, once through the scene
// (objects, sorting, art library, drawing pass) and once as a bare SDL loop copying the same
// ARGB textures to the same places, one call a sprite, and once more from one atlas in a
// single geometry call. All run in one process, so their times compare directly; per_sprite
// shows the cost stays flat as the count grows, draw_calls what each frame sends. Then a
// frame of 5,000 live particles, moved and drawn.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <vector>

#include "engine/art/art_library.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/data/content.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_pipeline.h"
#include "engine/render/sprite_renderer.h"

namespace {

using namespace engine;

constexpr int kWidth = 540, kHeight = 960;
constexpr float kHalfHeight = 5;     // the camera's
constexpr float kSpriteSize = 0.6f;  // world units: 58 px on this screen
const char* const kColors[] = {"#E5482F", "#4C9A2A", "#FFD35C", "#8A5A3C"};

struct Placement {
  int art;
  Vector2 position;
  float angle;
};

// The same scatter for both loops: COUNT sprites, turned any way or all upright.
std::vector<Placement> Scatter(const benchmark::State& state) {
  const auto count = static_cast<int>(state.range(0));
  const bool turned = state.range(1) != 0;
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> x(-2.6f, 2.6f), y(-4.7f, 4.7f), a(0, 360);
  std::vector<Placement> out;
  for (int i = 0; i < count; ++i) {
    const Vector2 position{x(rng), y(rng)};
    const float angle = a(rng);
    out.push_back({i % 4, position, turned ? angle : 0});
  }
  return out;
}

// Sprite counts by upright (0) or turned (1), the same for both loops.
void Workloads(benchmark::internal::Benchmark* b) {
  b->ArgsProduct({{1000, 2000, 5000, 10000}, {0, 1}})->ArgNames({"sprites", "turned"});
  b->Unit(benchmark::kMillisecond);
}

// What one sprite of the frame costs.
void CountPerSprite(benchmark::State& state) {
  state.counters["per_sprite"] = benchmark::Counter(
      static_cast<double>(state.range(0)), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Four flat round pieces of art with an outline, written to a folder of their own.
std::filesystem::path WriteArt() {
  auto dir = std::filesystem::temp_directory_path() / "forno-render-bench";
  std::filesystem::create_directories(dir / "art");
  for (int i = 0; i < 4; ++i)
    std::ofstream(dir / "art" / ("piece" + std::to_string(i) + ".svg"))
        << "<svg xmlns='http://www.w3.org/2000/svg' width='128' height='128'><circle cx='64' cy='64' r='56' fill='"
        << kColors[i] << "' stroke='#3B2418' stroke-width='8'/><rect x='44' y='30' width='40' height='14' rx='7' "
        << "fill='#FFFFFF' fill-opacity='0.5'/></svg>";
  return dir;
}

struct Canvas {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  ~Canvas() {
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
};

// A fresh engine with the benchmark's art and a camera on a screen of the canvas's size.
void BeginScene() {
  Log::SetEcho(false);
  Engine::Get().Reset();
  const auto dir = WriteArt();
  Content::SetRoot(dir.string());
  Screen::SetSize(kWidth, kHeight);
  GameObject::Create("Camera")->AddComponent<Camera>()->orthographicSize = kHalfHeight;
}

// Times whole engine frames, drawn onto a software canvas, then clears the scene away.
void TimeFrames(benchmark::State& state) {
  Canvas canvas;
  RenderPipeline pipeline;
  Engine::Get().drawHook = [&] { pipeline.DrawFrame(canvas.renderer); };
  Engine::Get().Frame(1.0 / 60);  // starts the components and rasterises the art
  for (auto _ : state) {
    Engine::Get().Frame(1.0 / 60);
    SDL_RenderFlush(canvas.renderer);
  }
  state.counters["draw_calls"] = pipeline.drawCalls();
  pipeline.Release();
  Engine::Get().Reset();
  ArtLibrary::Get().Clear();
  Screen::ResetForTests();
}

void BM_EngineSprites(benchmark::State& state) {
  BeginScene();
  for (const Placement& p : Scatter(state)) {
    auto* go = GameObject::Create("sprite");
    go->transform()->SetPosition(p.position);
    go->transform()->SetLocalEulerAngles({0, 0, p.angle});
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->sprite = Sprite("art/piece" + std::to_string(p.art) + ".svg");
    sr->sprite.pixelsPerUnit = 128 / kSpriteSize;
  }
  TimeFrames(state);
  CountPerSprite(state);
}
BENCHMARK(BM_EngineSprites)->Apply(Workloads);

// The four pieces rasterised as the engine's art library makes them: one texture each, or
// side by side in one atlas texture.
struct BareArt {
  std::vector<SDL_Texture*> textures;
  int raster = 0;
  BareArt(SDL_Renderer* renderer, const std::filesystem::path& dir, bool atlas) {
    const float pixelsPerUnit = kHeight / (2 * kHalfHeight);
    raster = ArtLibrary::SizeStep(static_cast<int>(std::ceil(kSpriteSize * pixelsPerUnit)));
    SDL_Surface* sheet =
        atlas ? SDL_CreateRGBSurfaceWithFormat(0, 4 * raster, raster, 32, SDL_PIXELFORMAT_ARGB8888) : nullptr;
    for (int i = 0; i < 4; ++i) {
      SDL_RWops* rw = SDL_RWFromFile((dir / "art" / ("piece" + std::to_string(i) + ".svg")).c_str(), "rb");
      SDL_Surface* raw = IMG_LoadSizedSVG_RW(rw, raster, raster);
      SDL_RWclose(rw);
      SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
      SDL_FreeSurface(raw);
      if (sheet) {
        SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
        SDL_Rect at{i * raster, 0, raster, raster};
        SDL_BlitSurface(s, nullptr, sheet, &at);
      } else {
        textures.push_back(Texture(renderer, s));
      }
      SDL_FreeSurface(s);
    }
    if (sheet) textures.push_back(Texture(renderer, sheet));
    if (sheet) SDL_FreeSurface(sheet);
  }
  ~BareArt() {
    for (SDL_Texture* t : textures) SDL_DestroyTexture(t);
  }
  static SDL_Texture* Texture(SDL_Renderer* renderer, SDL_Surface* s) {
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, s);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return t;
  }
};

void BM_BareSdlSprites(benchmark::State& state) {
  Canvas canvas;
  const BareArt art(canvas.renderer, WriteArt(), false);
  const float pixelsPerUnit = kHeight / (2 * kHalfHeight);
  const std::vector<Placement> placements = Scatter(state);
  const float size = kSpriteSize * pixelsPerUnit;
  for (auto _ : state) {
    SDL_SetRenderDrawColor(canvas.renderer, 0x30, 0x30, 0x30, 255);
    SDL_RenderClear(canvas.renderer);
    for (const Placement& p : placements) {
      const float cx = kWidth / 2.0f + p.position.x * pixelsPerUnit;
      const float cy = kHeight / 2.0f - p.position.y * pixelsPerUnit;
      const SDL_FRect dst{cx - size / 2, cy - size / 2, size, size};
      SDL_Texture* t = art.textures[static_cast<size_t>(p.art)];
      SDL_SetTextureColorMod(t, 255, 255, 255);
      SDL_SetTextureAlphaMod(t, 255);
      if (p.angle == 0)
        SDL_RenderCopyF(canvas.renderer, t, nullptr, &dst);
      else
        SDL_RenderCopyExF(canvas.renderer, t, nullptr, &dst, -p.angle, nullptr, SDL_FLIP_NONE);
    }
    SDL_RenderFlush(canvas.renderer);
  }
  state.counters["draw_calls"] = static_cast<double>(placements.size());
  CountPerSprite(state);
}
BENCHMARK(BM_BareSdlSprites)->Apply(Workloads);

// The bare loop's sprites from one atlas in a single geometry call a frame: what batching
// could save on this renderer. SDL's software renderer turns upright quads back into one copy
// each and fills turned ones triangle by triangle (unsmoothed), so the call count is not the cost.
void BM_BareSdlAtlasGeometry(benchmark::State& state) {
  Canvas canvas;
  const BareArt art(canvas.renderer, WriteArt(), true);
  const float pixelsPerUnit = kHeight / (2 * kHalfHeight);
  const std::vector<Placement> placements = Scatter(state);
  const float half = kSpriteSize * pixelsPerUnit / 2;
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
  const SDL_Color white{255, 255, 255, 255};
  for (const Placement& p : placements) {
    const float cx = kWidth / 2.0f + p.position.x * pixelsPerUnit;
    const float cy = kHeight / 2.0f - p.position.y * pixelsPerUnit;
    const float c = std::cos(p.angle * kDeg2Rad), s = std::sin(p.angle * kDeg2Rad);
    const float u0 = static_cast<float>(p.art) / 4, u1 = u0 + 0.25f;
    const float corner[4][2] = {{-half, -half}, {half, -half}, {half, half}, {-half, half}};
    const float uv[4][2] = {{u0, 0}, {u1, 0}, {u1, 1}, {u0, 1}};
    const int base = static_cast<int>(vertices.size());
    for (int k = 0; k < 4; ++k)
      vertices.push_back({{cx + corner[k][0] * c + corner[k][1] * s, cy - corner[k][0] * s + corner[k][1] * c},
                          white,
                          {uv[k][0], uv[k][1]}});
    for (int k : {0, 1, 2, 0, 2, 3}) indices.push_back(base + k);
  }
  for (auto _ : state) {
    SDL_SetRenderDrawColor(canvas.renderer, 0x30, 0x30, 0x30, 255);
    SDL_RenderClear(canvas.renderer);
    SDL_RenderGeometry(canvas.renderer, art.textures.front(), vertices.data(), static_cast<int>(vertices.size()),
                       indices.data(), static_cast<int>(indices.size()));
    SDL_RenderFlush(canvas.renderer);
  }
  state.counters["draw_calls"] = 1;
  CountPerSprite(state);
}
BENCHMARK(BM_BareSdlAtlasGeometry)->Apply(Workloads);

// One particle system keeping 5,000 turning, falling, fading particles alive: each frame
// moves them all and draws them as one batch.
void BM_EngineFrame5000Particles(benchmark::State& state) {
  constexpr int kParticles = 5000;
  BeginScene();
  auto* ps = GameObject::Create("particles")->AddComponent<ParticleSystem>();
  ps->sprite = "art/piece1.svg";
  ps->SetMaxParticles(kParticles);
  ps->emission.enabled = false;
  ps->shape = {90, 360, 2.5f};
  ps->startLifetime = 1e6f;  // none die, so every frame has them all
  ps->startSpeed = {0.01f, 0.05f};
  ps->startSize = {0.1f, 0.3f};
  ps->startRotation = {0, 360};
  ps->rotationSpeed = {-90, 90};
  ps->gravity = {0, -0.01f};
  ps->sizeOverLifetime = Keyframes<float>::Between(1, 0.5f);
  ps->colorOverLifetime = Keyframes<Color>::Between(Color::white(), Color{1, 0.8f, 0.6f, 0.5f});
  state.counters["particles"] = ps->Emit(kParticles);
  TimeFrames(state);
}
BENCHMARK(BM_EngineFrame5000Particles)->Unit(benchmark::kMillisecond);

}  // namespace
