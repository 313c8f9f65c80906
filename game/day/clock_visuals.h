// The day's sky: a window whose colour goes from dawn to dusk and a sun that rises and sets
// behind the rooftops, both following the fraction of the day passed.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace Vorozedo {

class ClockVisuals : public engine::Component {
 public:
  struct SkyKey {
    float t = 0;  // fraction of the day, 0 to 1
    engine::Color color;
    bool operator==(const SkyKey&) const = default;
  };
  struct Settings {
    // The sky's colour through the day, by rising t.
    std::vector<SkyKey> sky{{0, engine::Color::FromRGB(0xF7B89A)},
                            {0.12f, engine::Color::FromRGB(0xA6DCF0)},
                            {0.6f, engine::Color::FromRGB(0x8FD3F4)},
                            {0.85f, engine::Color::FromRGB(0xF5B070)},
                            {1, engine::Color::FromRGB(0x6A4E82)}};
    // The sun's place in the window (canvas units from its bottom-left) through the day, the
    // values spread evenly from t 0 to 1.
    std::vector<float> sunX{50, 175, 300};
    std::vector<float> sunY{44, 98, 26};
    bool operator==(const Settings&) const = default;
  };
  Settings settings;
  engine::Ref<engine::Image> _sky;
  engine::Ref<engine::RectTransform> _sun;

  void Awake() override { UpdateTime(0); }
  // T is the fraction of the day passed.
  void UpdateTime(float t);
  engine::Color SkyAt(float t) const;
  engine::Vector2 SunAt(float t) const;
  float time() const { return time_; }

 private:
  float time_ = 0;
};

}  // namespace Vorozedo
