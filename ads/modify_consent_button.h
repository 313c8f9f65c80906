// The settings screen's button that reopens the AdMob consent form; it shows only once the ads
// manager says the form can be reopened (never on LevelPlay).
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class GameObject;
}

namespace Quillborn {

class ModifyConsentButton : public engine::Component {
 public:
  engine::Ref<engine::GameObject> _buttonObject;

  void Start() override;
  void OnDestroy() override;
  // The button's press handler.
  void ButtonClick();

 private:
  void OnReady();
};

}  // namespace Quillborn
