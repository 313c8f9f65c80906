#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "sdk/image_download.h"
#include "tests/sdk/http_test_server.h"
#include "tests/support/driver.h"
#include "tests/support/engine_test.h"

namespace forno_test {
namespace {

using sdk::ImageDownload;
using sdk::ImageDownloader;

class HttpDownloadTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    cache = (tempDir().path() / "cache").string();
    ImageDownloader::Get().SetCacheDir(cache);
    ImageDownloader::Get().settings = {};
  }
  ImageDownload Fetch(const std::string& url) {
    std::optional<ImageDownload> got;
    ImageDownloader::Get().Download(url, [&got](const ImageDownload& d) { got = d; });
    EXPECT_TRUE(Driver::StepUntilForReal([&got] { return got.has_value(); }));
    return got.value_or(ImageDownload{});
  }
  bool CacheEmpty() const { return !std::filesystem::exists(cache) || std::filesystem::is_empty(cache); }
  std::string cache;
};

TEST_F(HttpDownloadTest, APictureIsCachedAndNotFetchedAgain) {
  HttpTestServer server({{"/app.png", {200, PngBytes(8, 6)}}});
  const ImageDownload first = Fetch(server.Url("/app.png"));
  ASSERT_EQ(first.result, ImageDownload::Result::Success) << first.error;
  EXPECT_FALSE(first.fromCache);
  EXPECT_TRUE(std::filesystem::exists(first.file));
  EXPECT_EQ(std::filesystem::path(first.file).parent_path(), cache);

  const ImageDownload second = Fetch(server.Url("/app.png"));
  EXPECT_EQ(second.result, ImageDownload::Result::Success);
  EXPECT_TRUE(second.fromCache);
  EXPECT_EQ(second.file, first.file);
  EXPECT_EQ(server.requests("/app.png"), 1);
}

TEST_F(HttpDownloadTest, WhatIsNoPictureOrTooLargeIsRefusedAndNotCached) {
  const std::string fakePng = PngBytes(4, 4).substr(0, 8) + "not really a picture";
  const std::string big = PngBytes(64, 64);
  HttpTestServer server({{"/big.png", {200, big}},
                         {"/page.png", {200, "<html>hello</html>"}},
                         {"/fake.png", {200, fakePng}},
                         {"/gone.png", {404, "missing"}}});
  ImageDownloader::Get().settings.maxBytes = big.size() - 1;
  struct Case {
    std::string url;
    ImageDownload::Result result;
  };
  const Case cases[] = {
      {server.Url("/big.png"), ImageDownload::Result::Refused},
      {server.Url("/page.png"), ImageDownload::Result::Refused},
      {server.Url("/fake.png"), ImageDownload::Result::Refused},
      {server.Url("/gone.png"), ImageDownload::Result::ProtocolError},
      {"file:///etc/passwd", ImageDownload::Result::Refused},
      {"ftp://127.0.0.1/app.png", ImageDownload::Result::Refused},
      {UnreachableUrl("/app.png"), ImageDownload::Result::ConnectionError},
  };
  for (const Case& c : cases) {
    const ImageDownload d = Fetch(c.url);
    EXPECT_EQ(d.result, c.result) << c.url << ": " << d.error;
    EXPECT_FALSE(d.error.empty()) << c.url;
    EXPECT_TRUE(CacheEmpty()) << c.url;
  }
  // Refused schemes never reach the network.
  EXPECT_EQ(server.requests("/app.png"), 0);
}

TEST_F(HttpDownloadTest, TheKindOfAPictureComesFromItsFirstBytes) {
  EXPECT_EQ(sdk::ImageKind(PngBytes(2, 2)), "png");
  EXPECT_EQ(sdk::ImageKind("\xFF\xD8\xFF\xE0rest"), "jpg");
  EXPECT_EQ(sdk::ImageKind("\xEF\xBB\xBF <?xml version=\"1.0\"?><svg width=\"4\"/>"), "svg");
  EXPECT_EQ(sdk::ImageKind("<html><body>svg</body></html>"), "");
  EXPECT_EQ(sdk::ImageKind("GIF89a"), "");
  EXPECT_EQ(sdk::ImageKind(""), "");
}

}  // namespace
}  // namespace forno_test
