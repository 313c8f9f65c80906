// Shows a picture fetched from the web in an image. The image keeps the picture it was built
// with until the download succeeds; a failed one logs one line and the placeholder stays.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"

class LoadImage : public engine::Component {
 public:
  engine::Ref<engine::Image> targetImage;
  // From the game's settings (an https address); empty fetches nothing.
  std::string address;

  void Start() override;
  // Whether the downloaded picture is shown.
  bool loaded() const { return loaded_; }

 private:
  bool loaded_ = false;
};
