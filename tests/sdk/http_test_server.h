// A tiny HTTP server for the download tests: 127.0.0.1 only, an ephemeral port, a thread of its
// own that answers a bounded number of requests from a fixed table of paths and counts them.
#pragma once

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace forno_test {

class HttpTestServer {
 public:
  struct Reply {
    int status = 200;
    std::string body;
  };

  explicit HttpTestServer(std::map<std::string, Reply> routes, int maxRequests = 32);
  ~HttpTestServer();
  HttpTestServer(const HttpTestServer&) = delete;
  HttpTestServer& operator=(const HttpTestServer&) = delete;

  std::string Url(const std::string& path) const;
  // Requests answered for PATH so far.
  int requests(const std::string& path) const;

 private:
  void Serve(int maxRequests);

  std::map<std::string, Reply> routes_;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  mutable std::mutex mutex_;
  std::map<std::string, int> counts_;
  std::thread thread_;
};

// A real PNG of W x H pixels, as SDL_image writes it.
std::string PngBytes(int w, int h);

}  // namespace forno_test

namespace forno_test {

// An address on 127.0.0.1 where nothing listens.
std::string UnreachableUrl(const std::string& path);

}  // namespace forno_test
