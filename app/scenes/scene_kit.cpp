#include "app/scenes/scene_kit.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "shell/set_text.h"

using namespace engine;

namespace scene_kit {

Transform* NewPage(Color backdrop) {
  GameObject::Create("Main Camera")->AddComponent<Camera>()->backgroundColor = backdrop;
  Transform* page = GameObject::CreateWith<RectTransform>("Canvas")->AddComponent<Canvas>()->transform();
  FullScreen("Backdrop", page)->gameObject()->AddComponent<Image>()->color = backdrop;
  return page;
}

void Brand(Transform* page, float top, float size) {
  const float x = (Canvas::kReferenceResolution.x - size) / 2;
  Picture("Emblem", page, "logo_emblem", x, top, size, size)->preserveAspect = true;
  RichText* name = Text("Name", page, "<b>Forno</b>", 140, top + size * 1.02f, 800, size * 0.32f, size * 0.27f);
  name->block.style.color = Color::FromRGB(0xD8432F);
  name->block.outlineWidth = size / 70;
}

RectTransform* Element(const std::string& name, Transform* parent, float x, float y, float w, float h) {
  auto* rt = static_cast<RectTransform*>(GameObject::CreateWith<RectTransform>(name, parent)->transform());
  rt->SetAnchorMin({0, 0.5f});
  rt->SetAnchorMax({0, 0.5f});
  rt->SetPivot({0, 1});
  rt->SetSizeDelta({w, h});
  rt->SetAnchoredPosition({x, Canvas::kReferenceResolution.y / 2 - y});
  return rt;
}

float SafeInset(Edge edge, const SafeArea& area) {
  const float spare = std::max(0.0f, (Canvas::size().y - Canvas::kReferenceResolution.y) / 2);
  return std::min(spare, edge == Edge::Top ? area.top : area.bottom);
}

RectTransform* PinTo(RectTransform* element, Edge edge) {
  const bool top = edge == Edge::Top;
  const float anchorY = top ? 1.0f : 0.0f;
  // Measured from the page's middle before, from the edge now.
  const float middleToEdge = Canvas::kReferenceResolution.y / 2 + SafeInset(edge);
  element->SetAnchorMin({element->anchorMin().x, anchorY});
  element->SetAnchorMax({element->anchorMax().x, anchorY});
  element->SetAnchoredPosition(element->anchoredPosition() + Vector2{0, top ? -middleToEdge : middleToEdge});
  return element;
}

RectTransform* FullScreen(const std::string& name, Transform* parent) {
  auto* rt = static_cast<RectTransform*>(GameObject::CreateWith<RectTransform>(name, parent)->transform());
  rt->SetAnchorMin({0, 0});
  rt->SetAnchorMax({1, 1});
  rt->SetPivot({0.5f, 0.5f});
  rt->SetSizeDelta({0, 0});
  rt->SetAnchoredPosition({0, 0});
  return rt;
}

Image* Picture(const std::string& name, Transform* parent, const std::string& art, float x, float y, float w, float h) {
  auto* image = Element(name, parent, x, y, w, h)->gameObject()->AddComponent<Image>();
  image->sprite = Art(art);
  image->raycastTarget = false;
  return image;
}

RichText* Text(const std::string& name, Transform* parent, const std::string& markup, float x, float y, float w,
               float h, float size, HorizontalAlign align) {
  auto* text = Element(name, parent, x, y, w, h)->gameObject()->AddComponent<RichText>();
  text->raycastTarget = false;
  text->block.text = markup;
  text->block.style.size = size;
  text->block.style.color = kInk;
  text->block.horizontal = align;
  return text;
}

RichText* Label(Transform* button, const std::string& markup, float size) {
  RichText* label = Text("Label", button, markup, 0, 0, 0, 0, size);
  label->block.style.color = Color::white();
  label->block.outlineWidth = size / 16;
  auto* rect = static_cast<RectTransform*>(label->transform());
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({1, 1});
  rect->SetPivot({0.5f, 0.5f});
  rect->SetSizeDelta({0, -8});
  rect->SetAnchoredPosition({0, 4});
  return label;
}

Button* LabelledButton(const std::string& name, Transform* parent, const std::string& art, float x, float y, float w,
                       float h, const std::string& label, float labelSize) {
  Image* face = Picture(name, parent, art, x, y, w, h);
  face->raycastTarget = true;
  auto* button = face->gameObject()->AddComponent<Button>();
  if (!label.empty()) Label(face->transform(), label, labelSize);
  return button;
}

Sprite Art(const std::string& name) { return Sprite("art/" + name + ".svg"); }

SpriteRenderer* WorldArt(const std::string& name, Transform* parent, const std::string& art, Vector3 at,
                         const std::string& layer, int order, Vector2 pivotPx) {
  auto* sr = Marker(name, parent, at)->gameObject()->AddComponent<SpriteRenderer>();
  sr->sprite = Art(art);
  if (pivotPx.x >= 0) {
    const Vector2 size = sr->sprite.PixelSize();
    sr->sprite.pivot = {pivotPx.x / size.x, 1 - pivotPx.y / size.y};
  }
  sr->sortingLayerName = layer;
  sr->sortingOrder = order;
  return sr;
}

Transform* Marker(const std::string& name, Transform* parent, Vector3 at) {
  auto* go = GameObject::Create(name, parent);
  go->transform()->SetLocalPosition(at);
  return go->transform();
}

void Localize(GameObject* label, const std::string& key) { label->AddComponent<Texts::SetText>()->textCode = key; }

}  // namespace scene_kit
