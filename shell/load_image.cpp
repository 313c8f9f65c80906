#include "shell/load_image.h"

#include "engine/core/log.h"
#include "sdk/image_download.h"

void LoadImage::Start() {
  if (address.empty() || !targetImage) return;
  engine::Ref<LoadImage> self = this;
  sdk::ImageDownloader::Get().Download(address, [self](const sdk::ImageDownload& d) {
    if (!self || !self->targetImage) return;
    if (d.result != sdk::ImageDownload::Result::Success) {
      engine::Log::Warning("Picture " + self->address + " not loaded (" + d.error + "); the placeholder stays");
      return;
    }
    engine::Sprite picture(d.file);
    picture.pivot = {0.5f, 0.5f};
    self->targetImage->sprite = picture;
    self->loaded_ = true;
  });
}
