// The pieces of the shop front that both the door's opening and its closing move, set by the
// scene; any of them may be missing, and the moves then wait their time instead.
#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rich_text.h"

namespace Vorozedo {

struct FrontParts {
  // Everything that zooms: the facade and all on it, scaled about the door's centre.
  engine::Ref<engine::Transform> doorFrame;
  engine::Ref<engine::RectTransform> door;
  // The dark mask over the front while the lights are off.
  engine::Ref<engine::Image> light;
  // The night's shade over the whole front.
  engine::Ref<engine::Image> bg;
  engine::Ref<engine::RectTransform> calendar;
  engine::Ref<engine::RichText> dayText;
  engine::Ref<engine::Image> sign;
  engine::Ref<engine::RichText> signText;

  // The calendar shows the day about to be played; the sign reads the text of SIGN_KEY.
  void ShowDay(const char* signKey);
  // Turns the sign a quarter round (its width to nothing), puts up PICTURE and the text of
  // TEXT_KEY, and turns it back: half a second.
  void AppendSignTurn(const engine::Tween& seq, engine::Sprite picture, std::string textKey);
  // Slides the door to DOOR_SIZE with its sound, the sign's text and the calendar folding to
  // LABELS_SCALE_X meanwhile: half a second.
  void AppendDoorSlide(const engine::Tween& seq, engine::Vector2 doorSize, float labelsScaleX);
};

}  // namespace Vorozedo
