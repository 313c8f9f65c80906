// Turns art files under the content folder into textures at the size they are drawn on the
// current screen. SVGs are rasterised per size step, never larger than the screen can show;
// a picture already on screen at another size keeps drawing scaled while the new size is
// rasterised on a worker thread. Pictures a new scene will draw can be prepared ahead on the
// workers; drawing one still being made waits for it rather than making it twice. Textures
// unused for a few seconds go; a large one goes at once when its picture is drawn at another
// size (prepared or not); what only the scene before drew goes once the next scene has drawn
// its first frame; past a budget of bytes the least recently drawn go, never one the scene was
// prepared with or one drawn in the frame just ended. A missing, broken or absurdly large file
// draws as magenta and is reported once.
#pragma once

#include <SDL.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"

namespace engine {

// How a texture is made from the art: as drawn, or as a white shape keeping only its alpha
// (what masks are drawn with).
enum class ArtStyle { Normal, Silhouette };

struct ArtTexture {
  SDL_Texture* texture = nullptr;  // owned by the library; valid until the library drops it
  int width = 0, height = 0;
  bool placeholder = false;
};

class ArtLibrary {
 public:
  // A picture declaring a side longer than this is treated as broken.
  static constexpr int kMaxDeclaredSide = 8192;
  // A raster's long side is at most the screen's long side times this, rounded up to a size step.
  static constexpr float kScreenFactor = 1.5f;
  // How much texture memory the library keeps before the least recently drawn go.
  struct Settings {
    size_t budgetBytes = size_t{48} << 20;
  };
  Settings settings;

  static ArtLibrary& Get();
  ~ArtLibrary();
  ArtLibrary(const ArtLibrary&) = delete;
  ArtLibrary& operator=(const ArtLibrary&) = delete;

  // Textures belong to one renderer; binding another (or none) drops them.
  void Bind(SDL_Renderer* renderer);
  SDL_Renderer* renderer() const { return renderer_; }

  // The art's own size in pixels (the SVG's width and height); the placeholder's when it
  // cannot be read.
  Vector2 NaturalSize(std::string_view art);
  // A texture of ART for drawing about WIDTH × HEIGHT pixels (rounded up to a size step).
  ArtTexture Texture(std::string_view art, int width, int height, ArtStyle style = ArtStyle::Normal);
  // Rasterises ART for about WIDTH × HEIGHT pixels on a worker, ahead of its first draw; the
  // texture is made in EndFrame and kept until the next scene's art is prepared.
  void Prepare(std::string_view art, int width, int height, ArtStyle style = ArtStyle::Normal);
  // Lets the textures prepared for the scene before go once they are unused, and those no
  // longer drawn once the next scene has drawn its first frame (a new scene's preparation
  // starts with this).
  void ReleasePrepared();
  // The raster size a drawn size is rounded up to: quarter-octave steps, at least 16.
  static int SizeStep(int pixels);
  // The longest raster side on the current screen.
  static int MaxRasterSide();

  // Ends a frame: rasters finished on the worker become textures (a couple of screenfuls a
  // frame at most, the rest the frames after), and textures not drawn for a few seconds go.
  void EndFrame();
  // Waits for the worker's rasters and turns them into textures.
  void FinishPending();
  // Forgets every texture, every size and every reported file, and sets the settings back.
  void Clear();
  size_t textureCount() const;
  size_t textureBytes() const;
  // Pictures rasterised since the start (on any thread), and those on the drawing thread; the
  // benchmarks read them.
  static int rasterisations() { return rasterisations_; }
  static int drawingThreadRasterisations() { return drawingThreadRasterisations_; }

 private:
  ArtLibrary();
  using Bytes = std::shared_ptr<const std::vector<unsigned char>>;
  struct Raster {
    int step = 0;  // the long side's step; 0 for pictures drawn at their own size
    ArtStyle style = ArtStyle::Normal;
    ArtTexture art;  // no texture yet while the worker makes it
    uint64_t lastUsed = 0;
    bool prepared = false;  // kept for the scene whatever its use
  };
  struct Source {
    bool ok = false;
    Bytes bytes;
    bool svg = false;
    Vector2 size{64, 64};
    std::vector<Raster> rasters;
  };
  struct Job {
    std::string art;
    Bytes bytes;
    bool svg = false;
    int width = 0, height = 0, step = 0;
    ArtStyle style = ArtStyle::Normal;
    uint64_t generation = 0;
    SDL_Surface* surface = nullptr;
  };
  // A raster's size for a drawn size: the long side's step and the pixels it makes.
  struct Plan {
    int width = 0, height = 0, step = 0;
  };
  // A picture prepared before any renderer was bound; its raster is made once one is.
  struct Unbound {
    std::string art;
    Plan plan;
    ArtStyle style = ArtStyle::Normal;
  };
  struct StringHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };

  Source& SourceOf(std::string_view art);
  static Plan PlanFor(const Source& src, int width, int height);
  static Raster* Find(Source& src, int step, ArtStyle style);
  // Whether the job for this raster is still waiting; it is taken off the queue. Otherwise
  // waits until a worker has finished it.
  bool TakeBackOrAwait(std::string_view art, int step, ArtStyle style);
  static SDL_Surface* Rasterise(const std::vector<unsigned char>& bytes, bool svg, int width, int height,
                                ArtStyle style);
  ArtTexture Upload(std::string_view art, SDL_Surface* surface);
  ArtTexture Placeholder();
  void DropTextures();
  void Enqueue(std::string_view art, const Source& src, int width, int height, int step, ArtStyle style);
  // Turns finished rasters into textures, stopping once MAX_BYTES of them are uploaded.
  void TakeFinished(size_t maxBytes = SIZE_MAX);
  void Work();

  SDL_Renderer* renderer_ = nullptr;
  std::unordered_map<std::string, Source, StringHash, std::equal_to<>> sources_;
  std::vector<Unbound> unbound_;
  SDL_Texture* placeholder_ = nullptr;
  uint64_t frame_ = 0;
  uint64_t sceneFrame_ = 0;  // the first frame the scene now loaded draws
  static inline std::atomic<int> rasterisations_{0};

  static inline std::atomic<int> drawingThreadRasterisations_{0};

  // The workers: jobs wait in queue_, are held in running_ while made and come back in done_;
  // generation_ tells stale ones.
  std::mutex mutex_;
  std::condition_variable wake_, idle_;
  std::deque<Job> queue_;
  std::vector<const Job*> running_;
  std::vector<Job> done_;
  uint64_t generation_ = 0;
  bool stop_ = false;
  std::vector<std::thread> workers_;
};

}  // namespace engine
