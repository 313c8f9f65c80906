// The launch screen: shows the logo for a while, fades a cover over it and goes to the menu
// directly, without the scene loader's fade.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"

class LogoScene : public engine::Component {
 public:
  float _animTime = 3;
  engine::Ref<engine::Image> _fade;
  std::string _menuScene = "Menu";

  void Start() override;
  void FadeOut();
  void LoadScene();
};
