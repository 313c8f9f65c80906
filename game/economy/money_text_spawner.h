// The "+amount$" texts that float up from a pile as its money is taken, from a small pool:
// with every text in flight, a collection shows none.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/text/world_text.h"
#include "engine/tween/ease.h"

namespace Vorozedo {

class MoneyTextSpawner : public engine::Component {
 public:
  struct Settings {
    float yDistance = 1.5f;  // world units a text rises
    float duration = 0.9f;   // seconds of the rise and fade
    engine::Ease ease = engine::Ease::OutQuad;
    bool operator==(const Settings&) const = default;
  };
  Settings settings;
  std::vector<engine::Ref<engine::WorldText>> _textPool;

  void Awake() override;
  void SpawnText(float amount, engine::Vector3 initPos);
  // "+" the amount with two decimals and "$".
  static std::string Format(float amount);

 private:
  std::deque<engine::Ref<engine::WorldText>> queue_;
};

}  // namespace Vorozedo
