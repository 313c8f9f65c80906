// Stand-in for the engine's web texture download: fetches a picture over http or https with
// libcurl on a worker thread, keeps it in a file cache under <data-dir>/cache, and hands the
// cached file back on the main thread once the engine has decoded it. Only PNG, JPEG and SVG
// pictures up to a size cap are taken; anything else is refused with one line.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace sdk {

struct ImageDownload {
  // Connection and protocol errors are the ones worth trying again; a refusal is final.
  enum class Result { Success, ConnectionError, ProtocolError, Refused };

  Result result = Result::Refused;
  std::string file;   // the cached picture (absolute path), on success
  std::string error;  // what went wrong, in one line
  bool fromCache = false;
};

// What a picture's first bytes say it is: "png", "jpg", "svg", or empty for none of those.
std::string_view ImageKind(std::string_view bytes);

class ImageDownloader {
 public:
  struct Settings {
    size_t maxBytes = 4u << 20;  // larger bodies are refused
    long timeoutMs = 15000;      // the whole transfer
    long connectTimeoutMs = 5000;
    // With game-time latency: the game seconds after which the answer is handed over (the main
    // thread waits for a transfer still running then).
    double gameSeconds = 1;
  };

  static ImageDownloader& Get();

  // Where downloaded pictures are kept (created when first needed); empty keeps no cache.
  void SetCacheDir(std::string dir) { cacheDir_ = std::move(dir); }
  const std::string& cacheDir() const { return cacheDir_; }
  Settings settings;

  // Starts fetching URL (or reading it from the cache); DONE runs on the main thread. Callers
  // guard what DONE touches with a Ref: the component may be gone by then.
  void Download(const std::string& url, std::function<void(const ImageDownload&)> done);
  // The cache file URL is kept in, for a picture of KIND.
  std::string CachePath(const std::string& url, std::string_view kind) const;

 private:
  ImageDownloader() = default;
  std::string cacheDir_;
};

}  // namespace sdk
