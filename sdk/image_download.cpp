#include "sdk/image_download.h"

#include <SDL_image.h>
#ifndef __EMSCRIPTEN__
#include <curl/curl.h>
#endif

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <future>
#include <memory>
#include <mutex>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/main_thread.h"
#include "sdk/game_time_latency.h"
#include "sdk/http_threads.h"

namespace sdk {

namespace {

namespace fs = std::filesystem;

constexpr int kMaxSide = 4096;  // pixels; larger pictures are refused after decoding
constexpr std::string_view kKinds[] = {"png", "jpg", "svg"};

// The bytes as fetched, before the main thread has decoded them.
struct Fetched {
  ImageDownload download;
  std::string bytes;
  std::string kind;
};

#ifdef __EMSCRIPTEN__
// libcurl does not run in a browser, and the page's own fetch is not wired in yet: every
// download there ends as a connection error, told once in the log.
void Fetch(const std::string&, const ImageDownloader::Settings&, Fetched& out) {
  static std::once_flag told;
  std::call_once(told, [] { engine::Log::Warning("Picture downloads are not available in the browser build"); });
  out.download = {ImageDownload::Result::ConnectionError, "", "downloads are not available in the browser"};
}
#else
struct Body {
  std::string bytes;
  size_t cap = 0;
  bool tooLarge = false;
};

size_t Append(char* data, size_t size, size_t count, void* user) {
  auto* body = static_cast<Body*>(user);
  const size_t n = size * count;
  if (body->bytes.size() + n > body->cap) {
    body->tooLarge = true;
    return 0;  // ends the transfer
  }
  body->bytes.append(data, n);
  return n;
}

void Fetch(const std::string& url, const ImageDownloader::Settings& settings, Fetched& out) {
  using Result = ImageDownload::Result;
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
  if (!curl) {
    out.download = {Result::ConnectionError, "", "the transfer could not be set up"};
    return;
  }
  Body body;
  body.cap = settings.maxBytes;
  CURL* c = curl.get();
  curl_easy_setopt(c, CURLOPT_URL, url.c_str());
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(c, CURLOPT_MAXREDIRS, 3L);
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, settings.timeoutMs);
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, settings.connectTimeoutMs);
  curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(settings.maxBytes));
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &Append);
  curl_easy_setopt(c, CURLOPT_WRITEDATA, &body);
  // The program's end cuts a transfer short.
  curl_easy_setopt(
      c, CURLOPT_XFERINFOFUNCTION,
      +[](void*, curl_off_t, curl_off_t, curl_off_t, curl_off_t) { return HttpThreads::stopping() ? 1 : 0; });
  curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
  const CURLcode code = curl_easy_perform(c);
  const std::string tooLarge = "larger than " + std::to_string(settings.maxBytes) + " bytes";
  if (body.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
    out.download = {Result::Refused, "", tooLarge};
  } else if (code == CURLE_UNSUPPORTED_PROTOCOL || code == CURLE_URL_MALFORMAT) {
    out.download = {Result::Refused, "", curl_easy_strerror(code)};
  } else if (code != CURLE_OK) {
    out.download = {Result::ConnectionError, "", curl_easy_strerror(code)};
  } else {
    long status = 0;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
    if (status < 200 || status >= 300) {
      out.download = {Result::ProtocolError, "", "the server answered " + std::to_string(status)};
    } else {
      out.download.result = Result::Success;
      out.bytes = std::move(body.bytes);
    }
  }
}
#endif

bool ReadCached(const std::string& path, size_t cap, std::string& bytes) {
  std::error_code ec;
  const auto size = fs::file_size(path, ec);
  if (ec || size > cap) return false;
  std::ifstream in(path, std::ios::binary);
  bytes.resize(size);
  return static_cast<bool>(in.read(bytes.data(), static_cast<std::streamsize>(size)));
}

// Whether the engine can draw BYTES: decoded for real, as the art library would.
bool Decodes(const std::string& bytes, std::string_view kind, std::string& error) {
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SDL_Surface* surface = kind == "svg" ? IMG_LoadSVG_RW(rw) : IMG_LoadTyped_RW(rw, 0, kind == "png" ? "PNG" : "JPG");
  SDL_RWclose(rw);
  if (!surface) {
    error = std::string("the picture cannot be decoded (") + IMG_GetError() + ")";
    return false;
  }
  const bool fits = surface->w > 0 && surface->h > 0 && surface->w <= kMaxSide && surface->h <= kMaxSide;
  if (!fits) error = "the picture is " + std::to_string(surface->w) + " x " + std::to_string(surface->h) + " pixels";
  SDL_FreeSurface(surface);
  return fits;
}

bool WriteCache(const std::string& path, const std::string& bytes, std::string& error) {
  std::error_code ec;
  fs::create_directories(fs::path(path).parent_path(), ec);
  const std::string temp = path + ".part";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out.flush()) {
      error = "the cache file " + temp + " cannot be written";
      fs::remove(temp, ec);
      return false;
    }
  }
  fs::rename(temp, path, ec);
  if (ec) error = "the cache file " + path + " cannot be written (" + ec.message() + ")";
  return !ec;
}

std::string CacheFile(const std::string& dir, const std::string& url, std::string_view kind) {
  uint64_t hash = 1469598103934665603ull;  // FNV-1a: the same name for the same address in every run
  for (unsigned char c : url) hash = (hash ^ c) * 1099511628211ull;
  char name[17];
  std::snprintf(name, sizeof name, "%016llx", static_cast<unsigned long long>(hash));
  return (fs::path(dir) / (std::string(name) + "." + std::string(kind))).string();
}

// On the main thread: the decode test, then the cache, then the caller.
void Finish(Fetched& fetched, const std::string& path, const std::function<void(const ImageDownload&)>& done) {
  ImageDownload& d = fetched.download;
  if (d.result == ImageDownload::Result::Success) {
    if (!Decodes(fetched.bytes, fetched.kind, d.error) || (!d.fromCache && !WriteCache(path, fetched.bytes, d.error))) {
      d.result = ImageDownload::Result::Refused;
      std::error_code ec;
      if (d.fromCache) fs::remove(path, ec);
    } else {
      d.file = path;
    }
  }
  done(d);
}

}  // namespace

std::string_view ImageKind(std::string_view bytes) {
  if (bytes.starts_with("\x89PNG\r\n\x1a\n")) return "png";
  if (bytes.starts_with("\xFF\xD8\xFF")) return "jpg";
  // SVG: text opening with an XML declaration, a comment or the element itself, which comes early.
  std::string_view head = bytes.substr(0, 1024);
  if (head.starts_with("\xEF\xBB\xBF")) head.remove_prefix(3);
  while (!head.empty() && (head.front() == ' ' || head.front() == '\n' || head.front() == '\r' || head.front() == '\t'))
    head.remove_prefix(1);
  if (head.starts_with('<') && head.find("<svg") != std::string_view::npos) return "svg";
  return {};
}

ImageDownloader& ImageDownloader::Get() {
  static ImageDownloader downloader;
  return downloader;
}

std::string ImageDownloader::CachePath(const std::string& url, std::string_view kind) const {
  return CacheFile(cacheDir_, url, kind);
}

void ImageDownloader::Download(const std::string& url, std::function<void(const ImageDownload&)> done) {
  auto refuse = [&done](std::string error) {
    engine::MainThread::Post([done, error] { done({ImageDownload::Result::Refused, "", error}); });
  };
  if (!engine::Application::IsWebURL(url)) return refuse("'" + url + "' is not an http or https address");
  if (cacheDir_.empty()) return refuse("there is no cache folder to keep the picture in");
#ifndef __EMSCRIPTEN__
  static std::once_flag curlReady;
  std::call_once(curlReady, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
#endif

  auto fetched = std::make_shared<Fetched>();
  std::shared_ptr<std::promise<void>> fetchedAll;
  if (GameTimeLatency::on()) {
    fetchedAll = std::make_shared<std::promise<void>>();
    GameTimeLatency::After(settings.gameSeconds,
                           [fetched, ready = fetchedAll->get_future().share(), dir = cacheDir_, url, done] {
                             ready.wait();
                             Finish(*fetched, CacheFile(dir, url, fetched->kind), done);
                           });
  }
  HttpThreads::Start([url, dir = cacheDir_, settings = settings, done = std::move(done), fetched, fetchedAll] {
    for (std::string_view kind : kKinds) {
      const std::string file = CacheFile(dir, url, kind);
      if (!fs::exists(file)) continue;
      if (ReadCached(file, settings.maxBytes, fetched->bytes) && ImageKind(fetched->bytes) == kind) {
        fetched->download = {ImageDownload::Result::Success, "", "", true};
        fetched->kind = kind;
        break;
      }
      std::error_code ec;
      fs::remove(file, ec);  // a damaged cache entry is fetched again
    }
    if (fetched->kind.empty()) {
      Fetch(url, settings, *fetched);
      fetched->kind = ImageKind(fetched->bytes);
      if (fetched->download.result == ImageDownload::Result::Success && fetched->kind.empty())
        fetched->download = {ImageDownload::Result::Refused, "", "the body is not a PNG, JPEG or SVG picture"};
    }
    if (fetchedAll) {
      fetchedAll->set_value();
      return;
    }
    engine::MainThread::Post(
        [fetched, path = CacheFile(dir, url, fetched->kind), done] { Finish(*fetched, path, done); });
  });
}

}  // namespace sdk
