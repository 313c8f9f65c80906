// Pieces the shell's pop-ups are built from: a full-screen root over a dark cover, a framed
// panel in the middle, and texts, buttons and icons placed from the panel's top-left corner.
#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rich_text.h"
#include "services/firebase_button_tap.h"

namespace pop_up_kit {

constexpr engine::Color kCover = engine::Color::FromRGB(0x1A0B05);

struct Frame {
  engine::RectTransform* root = nullptr;  // full screen, stays active so the back key is heard
  engine::Image* cover = nullptr;         // the dark background
  engine::CanvasGroup* group = nullptr;   // the panel's controls
  engine::RectTransform* panel = nullptr;
};

// The pop-up NAME under CANVAS, put after everything else on it, with the panel art ART of
// SIZE centred on the screen. The root is left inactive: activate it once its component is set.
Frame NewFrame(const std::string& name, engine::Transform* canvas, const std::string& art, engine::Vector2 size);

// An element X right of and Y down from PANEL's top-left corner.
engine::RectTransform* InPanel(const std::string& name, engine::Transform* panel, float x, float y, float w, float h);
// The header's title, in the panel art's tomato band.
engine::RichText* Title(engine::Transform* panel, float panelWidth, const std::string& key);
// Styles TEXT as a header's title: white, bold, outlined.
engine::RichText* Whiten(engine::RichText* text);
// A text of the table's KEY in the box X, Y, W, H of PANEL.
engine::RichText* Caption(const std::string& name, engine::Transform* panel, const std::string& key, float x, float y,
                          float w, float h, float size);
// A text of the table's KEY across the panel's body.
engine::RichText* BodyText(const std::string& name, engine::Transform* panel, float panelWidth, const std::string& key,
                           float y, float h, float size);
// A pill button with the table's KEY on it; it plays "button" when pressed.
engine::Button* PillButton(const std::string& name, engine::Transform* panel, bool red, float x, float y, float w,
                           const std::string& key);
// A round button with ICON on it; it plays "button" when pressed unless CLICKS is false (a
// switch whose action clicks itself).
engine::Button* RoundButton(const std::string& name, engine::Transform* panel, const std::string& icon, float x,
                            float y, float size, bool clicks = true);
// BUTTON's presses are sent as the analytics event EVENT with PARAMETERS.
void CountTaps(engine::Button* button, const std::string& event,
               std::vector<FirebaseButtonTap::FirebaseParameter> parameters = {});
// The round close button in the header's right corner.
engine::Button* CloseButton(engine::Transform* panel, float panelWidth);

}  // namespace pop_up_kit
