#include "engine/art/art_library.h"

#include <SDL_image.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <cctype>
#include <cmath>
#include <utility>

#include "engine/art/svg_header.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/data/content.h"

namespace engine {

namespace {

constexpr uint64_t kKeepFrames = 300;  // about five seconds unused before a texture goes
constexpr int kUploadScreens = 2;      // screenfuls of finished rasters a frame turns into textures
constexpr int kMaxRaster = 4096;
constexpr int kWorkers = 4;
// A raster this large (256 × 256 and up) is mapped from the system, and goes as soon as its
// picture is drawn at another size.
constexpr size_t kBigBytes = 256 << 10;

bool EndsWith(std::string_view s, std::string_view suffix) {
  if (s.size() < suffix.size()) return false;
  return std::equal(suffix.rbegin(), suffix.rend(), s.rbegin(),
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

// RAW as ARGB8888, the textures' format, taking it over. The SVG reader's ABGR8888 is turned
// in place, its pixels handed to the new surface, so a big raster is never held twice.
SDL_Surface* InArgb(SDL_Surface* raw) {
  SDL_Surface* argb = nullptr;
  if (raw->format->format == SDL_PIXELFORMAT_ABGR8888 && !(raw->flags & SDL_PREALLOC) && raw->pitch == raw->w * 4)
    argb = SDL_CreateRGBSurfaceWithFormatFrom(raw->pixels, raw->w, raw->h, 32, raw->pitch, SDL_PIXELFORMAT_ARGB8888);
  if (argb) {
    argb->flags = (argb->flags & ~SDL_PREALLOC) | (raw->flags & SDL_SIMD_ALIGNED);
    raw->flags |= SDL_PREALLOC;
    auto* pixel = static_cast<Uint32*>(argb->pixels);
    for (auto* end = pixel + static_cast<ptrdiff_t>(argb->w) * argb->h; pixel != end; ++pixel)
      *pixel = (*pixel & 0xFF00FF00u) | ((*pixel & 0xFFu) << 16) | ((*pixel >> 16) & 0xFFu);
  }
  if (!argb) argb = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(raw);
  return argb;
}

}  // namespace

ArtLibrary& ArtLibrary::Get() {
  static ArtLibrary library;
  return library;
}

ArtLibrary::ArtLibrary() {
#ifdef __GLIBC__
  // Rasters are large and short-lived (made on a worker, freed once uploaded). A fixed
  // threshold maps each from the system and hands it back when freed; glibc's sliding one
  // would soon keep them in the heap, where their freed pages stay resident (26 MiB a day).
  mallopt(M_MMAP_THRESHOLD, static_cast<int>(kBigBytes));
#endif
}

ArtLibrary::~ArtLibrary() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  for (std::thread& worker : workers_) worker.join();
  for (Job& job : done_) SDL_FreeSurface(job.surface);
}

void ArtLibrary::Bind(SDL_Renderer* renderer) {
  if (renderer == renderer_) return;
  // Without a renderer there are no textures, only pictures prepared for the first one.
  if (renderer_) DropTextures();
  renderer_ = renderer;
  if (!renderer_) return;
  for (const Unbound& u : std::exchange(unbound_, {})) {
    const auto it = sources_.find(u.art);
    if (it != sources_.end() && Find(it->second, u.plan.step, u.style))
      Enqueue(u.art, it->second, u.plan.width, u.plan.height, u.plan.step, u.style);
  }
}

void ArtLibrary::DropTextures() {
  {
    std::lock_guard lock(mutex_);
    ++generation_;
    queue_.clear();
  }
  unbound_.clear();
  for (auto& [art, src] : sources_) {
    for (Raster& r : src.rasters)
      if (r.art.texture) SDL_DestroyTexture(r.art.texture);
    src.rasters.clear();
  }
  if (placeholder_) SDL_DestroyTexture(placeholder_);
  placeholder_ = nullptr;
}

void ArtLibrary::Clear() {
  DropTextures();
  sources_.clear();
  frame_ = 0;
  sceneFrame_ = 0;
  settings = {};
}

namespace {
size_t BytesOf(const ArtTexture& t) { return t.texture ? size_t{4} * static_cast<size_t>(t.width * t.height) : 0; }
}  // namespace

size_t ArtLibrary::textureBytes() const {
  size_t n = 0;
  for (const auto& [art, src] : sources_)
    for (const Raster& r : src.rasters) n += BytesOf(r.art);
  return n;
}

size_t ArtLibrary::textureCount() const {
  size_t n = 0;
  for (const auto& [art, src] : sources_)
    for (const Raster& r : src.rasters) n += r.art.texture ? 1 : 0;
  return n;
}

int ArtLibrary::SizeStep(int pixels) {
  if (pixels <= 16) return 16;
  double steps = std::ceil(4.0 * std::log2(static_cast<double>(pixels)) - 1e-9);
  int stepped = static_cast<int>(std::ceil(std::exp2(steps / 4.0) - 1e-6));
  return std::min(std::max(stepped, pixels), kMaxRaster);
}

int ArtLibrary::MaxRasterSide() {
  const int screen = std::max(Screen::width(), Screen::height());
  // On the size-step grid like every other raster, so that a capped picture is rastered exactly
  // as an uncapped one of that size would be (the steps keep its edges where they were drawn).
  return std::clamp(SizeStep(static_cast<int>(static_cast<float>(screen) * kScreenFactor)), 16, kMaxRaster);
}

ArtLibrary::Source& ArtLibrary::SourceOf(std::string_view art) {
  auto it = sources_.find(art);
  if (it != sources_.end()) return it->second;
  const std::string name(art);
  Source& src = sources_[name];
  std::string path = Content::Path(name);
  size_t length = 0;
  void* data = SDL_LoadFile(path.c_str(), &length);
  if (!data) {
    Log::Error("Art '" + name + "' is missing (looked for " + path + "); drawing a placeholder");
    return src;
  }
  const auto* begin = static_cast<const unsigned char*>(data);
  auto bytes = std::make_shared<std::vector<unsigned char>>(begin, begin + length);
  SDL_free(data);
  src.svg = EndsWith(art, ".svg");
  if (src.svg) {
    // The SVG reader is only handed a well-formed root of a sane size: it leaks on garbage,
    // and takes seconds and gigabytes on a huge declared size.
    const SvgHeader header = ReadSvgHeader({reinterpret_cast<const char*>(bytes->data()), bytes->size()});
    if (!header.wellFormed) {
      Log::Error("Art '" + name + "' is not a well-formed SVG; drawing a placeholder");
      return src;
    }
    if (header.size && std::max(header.size->x, header.size->y) > static_cast<float>(kMaxDeclaredSide)) {
      Log::Error("Art '" + name + "' declares a size over " + std::to_string(kMaxDeclaredSide) +
                 " pixels; drawing a placeholder");
      return src;
    }
    if (header.size) {
      src.ok = true;
      src.size = *header.size;
      src.bytes = std::move(bytes);
      return src;
    }
  }
  // Only a file whose root cannot tell its size is rasterised to learn it.
  SDL_Surface* natural = Rasterise(*bytes, src.svg, 0, 0, ArtStyle::Normal);
  if (!natural) {
    Log::Error("Art '" + name + "' cannot be read (" + std::string(IMG_GetError()) + "); drawing a placeholder");
    return src;
  }
  src.ok = true;
  src.size = {static_cast<float>(natural->w), static_cast<float>(natural->h)};
  src.bytes = std::move(bytes);
  SDL_FreeSurface(natural);
  return src;
}

SDL_Surface* ArtLibrary::Rasterise(const std::vector<unsigned char>& bytes, bool svg, int width, int height,
                                   ArtStyle style) {
  if (bytes.empty()) return nullptr;
  ++rasterisations_;
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SDL_Surface* raw = svg ? IMG_LoadSizedSVG_RW(rw, width, height) : IMG_Load_RW(rw, 0);
  SDL_RWclose(rw);
  if (!raw) return nullptr;
  if (raw->w <= 0 || raw->h <= 0) {
    SDL_FreeSurface(raw);
    IMG_SetError("empty image");
    return nullptr;
  }
  SDL_Surface* argb = InArgb(raw);
  if (argb && style == ArtStyle::Silhouette) Whiten(argb);
  return argb;
}

Vector2 ArtLibrary::NaturalSize(std::string_view art) { return SourceOf(art).size; }

ArtTexture ArtLibrary::Placeholder() {
  if (!placeholder_ && renderer_) {
    placeholder_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1);
    const Uint32 magenta = 0xFFFF00FF;
    SDL_UpdateTexture(placeholder_, nullptr, &magenta, 4);
    SDL_SetTextureBlendMode(placeholder_, SDL_BLENDMODE_BLEND);
  }
  return {placeholder_, 1, 1, true};
}

ArtTexture ArtLibrary::Upload(std::string_view art, SDL_Surface* surface) {
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
  ArtTexture made{texture, surface->w, surface->h, false};
  SDL_FreeSurface(surface);
  if (!texture) {
    Log::Error("Art '" + std::string(art) + "' could not become a texture (" + std::string(SDL_GetError()) + ")");
    return {};
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return made;
}

ArtLibrary::Plan ArtLibrary::PlanFor(const Source& src, int width, int height) {
  // SVGs keep their aspect: the raster follows the larger of the two scales asked for, its
  // long side rounded up to a size step and kept within what the screen shows. Other images
  // are scaled when drawn.
  if (!src.svg) return {};
  const float scale = std::max(static_cast<float>(std::max(width, 1)) / src.size.x,
                               static_cast<float>(std::max(height, 1)) / src.size.y);
  const float longSide = std::max(src.size.x, src.size.y);
  Plan plan;
  plan.step = std::min(SizeStep(static_cast<int>(std::ceil(longSide * scale - 1e-3f))), MaxRasterSide());
  const float perPixel = static_cast<float>(plan.step) / longSide;
  plan.width = std::max(1, static_cast<int>(std::ceil(src.size.x * perPixel - 1e-3f)));
  plan.height = std::max(1, static_cast<int>(std::ceil(src.size.y * perPixel - 1e-3f)));
  return plan;
}

ArtLibrary::Raster* ArtLibrary::Find(Source& src, int step, ArtStyle style) {
  for (Raster& r : src.rasters)
    if (r.step == step && r.style == style) return &r;
  return nullptr;
}

void ArtLibrary::Prepare(std::string_view art, int width, int height, ArtStyle style) {
  Source& src = SourceOf(art);
  if (!src.ok) return;
  const Plan plan = PlanFor(src, width, height);
  if (Raster* known = Find(src, plan.step, style)) {
    known->prepared = true;
    return;
  }
  src.rasters.push_back({plan.step, style, {}, frame_, true});
  if (renderer_)
    Enqueue(art, src, plan.width, plan.height, plan.step, style);
  else
    unbound_.push_back({std::string(art), plan, style});
}

void ArtLibrary::ReleasePrepared() {
  sceneFrame_ = frame_;
  for (auto& [art, src] : sources_)
    for (Raster& r : src.rasters) r.prepared = false;
}

ArtTexture ArtLibrary::Texture(std::string_view art, int width, int height, ArtStyle style) {
  Source& src = SourceOf(art);
  if (!renderer_) return {};
  if (!src.ok) return Placeholder();
  const Plan plan = PlanFor(src, width, height);
  const int step = plan.step;
  // The exact raster, else the nearest one at least as large, else the largest below.
  Raster* exact = nullptr;
  Raster* nearest = nullptr;
  for (Raster& r : src.rasters) {
    if (r.style != style) continue;
    if (r.step == step) exact = &r;
    if (!r.art.texture) continue;
    if (!nearest || (nearest->step < step ? r.step > nearest->step : r.step >= step && r.step < nearest->step))
      nearest = &r;
  }
  if (exact && exact->art.texture) {
    exact->lastUsed = frame_;
    return exact->art;
  }
  if (nearest) {
    // Already on screen at another size: drawn scaled until the worker has the new one.
    nearest->lastUsed = frame_;
    const ArtTexture scaled = nearest->art;
    if (!exact) {
      src.rasters.push_back({step, style, {}, frame_});
      Enqueue(art, src, plan.width, plan.height, step, style);
    }
    return scaled;
  }
  // Nothing to draw yet: a prepared raster on the workers is waited for, else made here.
  if (exact && !TakeBackOrAwait(art, step, style)) {
    TakeFinished();
    exact = Find(src, step, style);
    if (exact && exact->art.texture) {
      exact->lastUsed = frame_;
      return exact->art;
    }
  }
  SDL_Surface* surface = Rasterise(*src.bytes, src.svg, plan.width, plan.height, style);
  ++drawingThreadRasterisations_;
  if (!surface) return Placeholder();
  ArtTexture made = Upload(art, surface);
  if (!made.texture) return Placeholder();
  exact = Find(src, step, style);
  if (exact)
    *exact = {step, style, made, frame_, exact->prepared};
  else
    src.rasters.push_back({step, style, made, frame_});
  return made;
}

bool ArtLibrary::TakeBackOrAwait(std::string_view art, int step, ArtStyle style) {
  const auto same = [&](const Job& j) { return j.art == art && j.step == step && j.style == style; };
  std::unique_lock lock(mutex_);
  if (const auto queued = std::find_if(queue_.begin(), queue_.end(), same); queued != queue_.end()) {
    queue_.erase(queued);
    return true;
  }
  idle_.wait(lock,
             [&] { return std::none_of(running_.begin(), running_.end(), [&](const Job* j) { return same(*j); }); });
  return false;
}

void ArtLibrary::Enqueue(std::string_view art, const Source& src, int width, int height, int step, ArtStyle style) {
  std::lock_guard lock(mutex_);
  if (workers_.empty()) {
    const int count = std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 1, kWorkers);
    for (int i = 0; i < count; ++i) workers_.emplace_back([this] { Work(); });
  }
  queue_.push_back({std::string(art), src.bytes, src.svg, width, height, step, style, generation_, nullptr});
  wake_.notify_one();
}

void ArtLibrary::Work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [&] { return stop_ || !queue_.empty(); });
    if (stop_) return;
    Job job = std::move(queue_.front());
    queue_.pop_front();
    running_.push_back(&job);
    lock.unlock();
    job.surface = Rasterise(*job.bytes, job.svg, job.width, job.height, job.style);
    lock.lock();
    std::erase(running_, &job);
    done_.push_back(std::move(job));
    idle_.notify_all();
  }
}

void ArtLibrary::TakeFinished(size_t maxBytes) {
  std::vector<Job> finished;
  uint64_t generation = 0;
  {
    std::lock_guard lock(mutex_);
    if (done_.empty()) return;
    finished.swap(done_);
    generation = generation_;
  }
  size_t uploaded = 0;
  for (size_t i = 0; i < finished.size(); ++i) {
    Job& job = finished[i];
    if (uploaded > 0 && uploaded >= maxBytes) {
      // The rest wait for the next frame, so one frame never uploads a whole batch.
      std::lock_guard lock(mutex_);
      done_.insert(done_.begin(), std::make_move_iterator(finished.begin() + static_cast<std::ptrdiff_t>(i)),
                   std::make_move_iterator(finished.end()));
      return;
    }
    auto it = sources_.find(job.art);
    Raster* target = nullptr;
    if (job.generation == generation && it != sources_.end())
      for (Raster& r : it->second.rasters)
        if (r.step == job.step && r.style == job.style && !r.art.texture) target = &r;
    if (!target || !job.surface || !renderer_) {
      // Stale, or the worker could not make it: the scaled texture stays.
      if (job.surface) SDL_FreeSurface(job.surface);
      if (target) std::erase_if(it->second.rasters, [&](const Raster& r) { return &r == target; });
      continue;
    }
    uploaded += size_t{4} * static_cast<size_t>(job.surface->w * job.surface->h);
    target->art = Upload(job.art, job.surface);
    target->lastUsed = std::max(target->lastUsed, frame_);  // new, not yet passed over by a frame
    if (!target->art.texture) std::erase_if(it->second.rasters, [&](const Raster& r) { return &r == target; });
  }
}

void ArtLibrary::FinishPending() {
  {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [&] { return queue_.empty() && running_.empty(); });
  }
  TakeFinished();
}

void ArtLibrary::EndFrame() {
  ++frame_;
  TakeFinished(static_cast<size_t>(kUploadScreens * Screen::width() * Screen::height()) * 4);
  // Once a new scene has drawn its first frame, what only the scene before drew goes.
  const uint64_t keepFrom = frame_ == sceneFrame_ + 1 ? sceneFrame_ : 0;
  size_t bytes = 0;
  for (auto& [art, src] : sources_) {
    // A large size no longer drawn of a picture drawn at another size goes at once, even one
    // prepared for the scene, or a zoom would leave a trail of them.
    bool drawn[2] = {false, false};
    for (const Raster& r : src.rasters)
      if (r.art.texture && r.lastUsed + 1 == frame_) drawn[static_cast<int>(r.style)] = true;
    std::erase_if(src.rasters, [&](Raster& r) {
      if (!r.art.texture) return false;
      const bool unused = !r.prepared && (frame_ - r.lastUsed > kKeepFrames || r.lastUsed < keepFrom);
      const bool superseded =
          drawn[static_cast<int>(r.style)] && r.lastUsed + 1 < frame_ && BytesOf(r.art) >= kBigBytes;
      if (!unused && !superseded) return false;
      SDL_DestroyTexture(r.art.texture);
      return true;
    });
    for (const Raster& r : src.rasters) bytes += BytesOf(r.art);
  }
  // Over the budget, the least recently drawn go first; rasters drawn in the frame just ended
  // (lastUsed == frame_ - 1) and those the scene was prepared with stay.
  while (bytes > settings.budgetBytes) {
    Source* owner = nullptr;
    const Raster* oldest = nullptr;
    for (auto& [art, src] : sources_)
      for (const Raster& r : src.rasters)
        if (r.art.texture && !r.prepared && r.lastUsed + 1 < frame_ && (!oldest || r.lastUsed < oldest->lastUsed)) {
          oldest = &r;
          owner = &src;
        }
    if (!oldest) break;
    bytes -= BytesOf(oldest->art);
    SDL_DestroyTexture(oldest->art.texture);
    std::erase_if(owner->rasters, [&](const Raster& r) { return &r == oldest; });
  }
}

}  // namespace engine
