// The cross-promotion button for the one promoted app: shows its picture and opens its page
// once the remote configuration has loaded them, the maker's own until then.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"

class RemoteButton : public engine::Component {
 public:
  engine::Ref<engine::Image> img;
  std::string link;

  void Awake() override;
  // Takes the remote picture and link when they are loaded, else the defaults.
  void Init();
  // The button's press handler.
  void OpenRemoteConfig();
};
