#include "app/scenes/client_ad_builder.h"

#include "app/scenes/scene_kit.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rich_text.h"
#include "game/customers/client.h"
#include "game/customers/client_ad.h"
#include "game/customers/client_ad_data.h"
#include "game/customers/client_ad_pop_up.h"
#include "game/customers/client_manager.h"
#include "shell/scale_idle_animation.h"

using namespace engine;

namespace client_ad_builder {

namespace {

constexpr int kCanvasOrder = 105;        // over the kitchen's interface, under the game overlay
constexpr Vector2 kPanelSize{900, 780};  // popup_panel.svg
constexpr Vector2 kBreathScale{1.03f, 0.97f};

// Halfway between the first and the last place at the counter.
Vector3 MiddleOfTheCounter(const Vorozedo::ClientManager& manager) {
  if (manager._clients.empty() || !manager._clients.front() || !manager._clients.back()) return {};
  const Vector3 a = manager._clients.front()->transform()->localPosition();
  const Vector3 b = manager._clients.back()->transform()->localPosition();
  return (a + b) * 0.5f;
}

Vorozedo::ClientAd* BuildCustomer(Vorozedo::ClientManager& manager, Transform* deliveryScreen,
                                  const Vorozedo::ClientAd::Settings& settings) {
  auto* root = GameObject::Create("Advertising customer", deliveryScreen);
  root->SetActive(false);
  root->transform()->SetLocalPosition(MiddleOfTheCounter(manager));
  Transform* customer = scene_kit::Marker("Customer", root->transform(), manager.settings.startPosition);
  auto* breath = customer->gameObject()->AddComponent<ScaleIdleAnimation>();
  breath->_startsOnCreate = false;
  breath->_finalScale = kBreathScale;
  SpriteRenderer* body = scene_kit::WorldArt("Body", customer, "client_ad/ad_customer_happy", {0, 0, 0}, "Clients",
                                             Vorozedo::Client::kBodyOrder, {220, 820});
  auto* ad = root->AddComponent<Vorozedo::ClientAd>();
  ad->settings = settings;
  // Both pictures stand on the body's feet: the pivot WorldArt gave the first.
  ad->happySprite = body->sprite;
  ad->talkSprite = scene_kit::Art("client_ad/ad_customer_talk");
  ad->talkSprite.pivot = body->sprite.pivot;
  ad->_customer = customer;
  ad->_clientSprite = body;
  ad->_idleAnimation = breath;
  ad->_manager = &manager;
  return ad;
}

RectTransform* Centred(const std::string& name, Transform* parent, Vector2 size, Vector2 at) {
  auto* rt = static_cast<RectTransform*>(GameObject::CreateWith<RectTransform>(name, parent)->transform());
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(at);
  return rt;
}

// An element X right of and Y down from the panel's top-left corner.
RectTransform* InPanel(const std::string& name, Transform* panel, float x, float y, float w, float h) {
  return Centred(name, panel, {w, h}, {x + (w - kPanelSize.x) / 2, (kPanelSize.y - h) / 2 - y});
}

// A text of the panel, the full width inside its margins, showing the text table's KEY.
RichText* PanelText(const std::string& name, Transform* panel, const std::string& key, float y, float h, float size) {
  auto* text = InPanel(name, panel, 60, y, kPanelSize.x - 120, h)->gameObject()->AddComponent<RichText>();
  scene_kit::Localize(text->gameObject(), key);
  text->raycastTarget = false;
  text->block.style.size = size;
  return text;
}

Button* OfferButton(const std::string& name, Transform* panel, const std::string& art, float x,
                    const std::string& key) {
  RectTransform* rt = InPanel(name, panel, x, 600, 360, 125);
  rt->gameObject()->AddComponent<Image>()->sprite = scene_kit::Art(art);
  scene_kit::Localize(scene_kit::Label(rt, "", 50)->gameObject(), key);
  return rt->gameObject()->AddComponent<Button>();
}

Vorozedo::ClientAdPopUp* BuildOffer(const Vorozedo::ClientAdPopUp::Settings& settings) {
  auto* canvas = GameObject::CreateWith<RectTransform>("Advertising offer canvas")->AddComponent<Canvas>();
  canvas->sortingOrder = kCanvasOrder;
  RectTransform* root = scene_kit::FullScreen("Advertising offer", canvas->transform());
  root->gameObject()->SetActive(false);
  auto* group = root->gameObject()->AddComponent<CanvasGroup>();

  auto* bg = scene_kit::FullScreen("Offer dimming", root)->gameObject()->AddComponent<Image>();
  bg->color = Color::FromRGB(0x1A0B05);
  bg->color.a = 0;

  RectTransform* panel = Centred("Offer panel", root, kPanelSize, {0, settings.bubbleOutScreenY});
  panel->gameObject()->AddComponent<Image>()->sprite = scene_kit::Art("popup_panel");
  RichText* title = PanelText("Offer title", panel, "clientAdTitle", 28, 150, 46);
  title->block.style.color = Color::white();
  title->block.style.bold = true;
  title->block.outlineWidth = 4;
  InPanel("Offer icon", panel, 300, 200, 300, 200)->gameObject()->AddComponent<Image>()->sprite =
      scene_kit::Art("client_ad/offer_icon");
  PanelText("Offer text", panel, "clientAdOffer", 420, 150, 42)->block.style.color = scene_kit::kCocoa;

  auto* popUp = root->gameObject()->AddComponent<Vorozedo::ClientAdPopUp>();
  popUp->settings = settings;
  popUp->_bg = bg;
  popUp->_bubble = panel;
  popUp->_group = group;
  OfferButton("Offer watch", panel, "button_pill", kPanelSize.x - 60 - 360, "clientAdWatch")
      ->onClick.Subscribe(popUp, &Vorozedo::ClientAdPopUp::RewardAdButton);
  OfferButton("Offer no thanks", panel, "button_pill_red", 60, "clientAdNoThanks")
      ->onClick.Subscribe(popUp, &Vorozedo::ClientAdPopUp::NoThanksButton);
  return popUp;
}

}  // namespace

Vorozedo::ClientAdPopUp* BuildClientAd(Vorozedo::ClientManager& manager, Transform* deliveryScreen) {
  const client_ad_data::ClientAdData data = client_ad_data::Read();
  Vorozedo::ClientAdPopUp* popUp = BuildOffer(data.popUp);
  Vorozedo::ClientAd* ad = BuildCustomer(manager, deliveryScreen, data.customer);
  ad->_popUp = popUp;
  popUp->_clientAd = ad;
  manager._clientAdPopUp = popUp;
  return popUp;
}

}  // namespace client_ad_builder
