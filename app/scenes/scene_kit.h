// Small builders shared by the scene compositions: interface elements placed on a 1080 × 1920
// page measured from its top-left corner (the page stays centred on taller screens, and what
// belongs to the top or bottom edge is pinned there), pictures, texts and labelled buttons.
#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text_style.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rich_text.h"

namespace scene_kit {

constexpr engine::Color kInk = engine::Color::FromRGB(0x3B2418);
constexpr engine::Color kCocoa = engine::Color::FromRGB(0x8A5A3C);
constexpr engine::Color kCream = engine::Color::FromRGB(0xF7E7CE);

// A camera and an interface canvas over a plain backdrop; returns the page to build on.
engine::Transform* NewPage(engine::Color backdrop);
// Forno's emblem with the shop's name under it; SIZE is the emblem's width.
void Brand(engine::Transform* page, float top, float size);

// An element whose top-left corner sits x right of and y down from the page's top-left.
engine::RectTransform* Element(const std::string& name, engine::Transform* parent, float x, float y, float w, float h);
// The screen edges an interface element can keep to on screens taller than the page.
enum class Edge { Top, Bottom };

// The room a tall phone's notch (top) and home bar (bottom) take, in canvas units. A screen
// only as tall as the page has no such room and gets none; a taller one at most its extra half.
struct SafeArea {
  float top = 90;
  float bottom = 40;
};
// The inset at EDGE on the current screen.
float SafeInset(Edge edge, const SafeArea& area = {});

// Keeps ELEMENT, placed on the page, as far from EDGE (beyond its safe inset) as it is from the
// page's edge, instead of as far from the page's middle.
engine::RectTransform* PinTo(engine::RectTransform* element, Edge edge);

// An element stretched over its whole parent.
engine::RectTransform* FullScreen(const std::string& name, engine::Transform* parent);

// ART names a picture the way Art does.
engine::Image* Picture(const std::string& name, engine::Transform* parent, const std::string& art, float x, float y,
                       float w, float h);
engine::RichText* Text(const std::string& name, engine::Transform* parent, const std::string& markup, float x, float y,
                       float w, float h, float size, engine::HorizontalAlign align = engine::HorizontalAlign::Center);
// A white outlined label filling its button, a little above centre to sit on the button's face.
engine::RichText* Label(engine::Transform* button, const std::string& markup, float size);
// A picture that takes taps, with a Button on it and an optional label.
engine::Button* LabelledButton(const std::string& name, engine::Transform* parent, const std::string& art, float x,
                               float y, float w, float h, const std::string& label = {}, float labelSize = 0);

// The sprite of content/art/NAME.svg: the one place a picture's name becomes a path.
engine::Sprite Art(const std::string& name);

// A picture in the world drawn at 100 px per unit: art/ART.svg under PARENT at AT, on LAYER at
// ORDER. PIVOT_PX, when given, is the pivot in the file's own pixels from its top-left.
engine::SpriteRenderer* WorldArt(const std::string& name, engine::Transform* parent, const std::string& art,
                                 engine::Vector3 at, const std::string& layer, int order = 0,
                                 engine::Vector2 pivotPx = {-1, -1});
// An empty object that marks a place.
engine::Transform* Marker(const std::string& name, engine::Transform* parent, engine::Vector3 at);

// Binds a text element to a key of the text table: it shows the key's text in the player's
// language, in the label's own style.
void Localize(engine::GameObject* label, const std::string& key);

}  // namespace scene_kit
