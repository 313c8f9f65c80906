// A loading indicator: a percentage that runs to 100 in about two seconds while a pizza
// loses bite after bite. It only entertains; nothing waits for it.
#pragma once

#include <array>

#include "engine/art/sprite.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/rich_text.h"

class LoadingDots : public engine::Component {
 public:
  engine::Ref<engine::RichText> _progressText;
  float _progress = 0;
  engine::Ref<engine::Image> _rend;
  std::array<engine::Sprite, 4> _pizzaBites;
  int _state = 0;

  void Start() override;

 private:
  engine::Routine Run();
};
