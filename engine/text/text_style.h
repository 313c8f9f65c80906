// How a stretch of text looks: what the rich-text tags change.
#pragma once

#include <string>

#include "engine/core/math.h"

namespace engine {

struct TextStyle {
  Color color = Color::white();
  float size = 48;  // in the text's own units (canvas units for the interface)
  bool bold = false;
  // Each character bobs on its own: a sine by time and position, AMPLITUDE in the text's
  // units, FREQUENCY in cycles per second.
  bool wiggle = false;
  float wiggleAmplitude = 0;  // 0 means a tenth of the size
  float wiggleFrequency = 2;
  // Where a tap on this stretch leads (a link's identifier); empty for plain text.
  std::string link;

  bool operator==(const TextStyle&) const = default;
};

}  // namespace engine
