#include "sdk/ads_sandbox/test_ad_overlay.h"

#include <cmath>

#include "engine/core/application.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/main_thread.h"
#include "engine/core/ref.h"
#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace sdk::ads_sandbox {

namespace {

using engine::Color;
using engine::RectTransform;
using engine::Vector2;

// Set at the end of Show and reset in Close; while it holds an overlay, Show refuses another.
engine::Ref<TestAdOverlay>& current() {
  static engine::Ref<TestAdOverlay> overlay;
  return overlay;
}

// A rect of SIZE centred at AT, a point in fractions of the parent (0,0 bottom-left).
RectTransform* Place(const std::string& name, engine::Transform* parent, Vector2 at, Vector2 size) {
  // Equal anchors pin the rect to one point, so the size delta is its plain size.
  auto* rt = static_cast<RectTransform*>(engine::GameObject::CreateWith<RectTransform>(name, parent)->transform());
  rt->SetAnchorMin(at);
  rt->SetAnchorMax(at);
  rt->SetSizeDelta(size);
  return rt;
}

engine::RichText* Text(const std::string& name, engine::Transform* parent, Vector2 at, const std::string& text,
                       float size, Color color) {
  auto* label = Place(name, parent, at, {1000, size * 1.6f})->gameObject()->AddComponent<engine::RichText>();
  // Labels lie over the buttons and must not take the touches meant for them.
  label->raycastTarget = false;
  label->block.style.size = size;
  label->block.style.color = color;
  label->block.style.bold = true;
  label->SetText(text);
  return label;
}

bool IsRewarded(Format format) { return format == Format::Rewarded || format == Format::RewardedInterstitial; }

}  // namespace

// Returns null when an advert is already up, and then neither callback is ever called.
TestAdOverlay* TestAdOverlay::Show(const Content& content, std::function<void()> onClicked,
                                   std::function<void(bool)> onClosed) {
  if (Current()) return nullptr;
  auto* root = engine::GameObject::CreateWith<RectTransform>("Test ad overlay");
  engine::DontDestroyOnLoad(root);
  auto* overlay = root->AddComponent<TestAdOverlay>();
  // Build reads the content for its labels and countdown, so it has to be set before that call.
  overlay->content_ = content;
  overlay->onClicked_ = std::move(onClicked);
  overlay->onClosed_ = std::move(onClosed);
  overlay->Build();
  current() = overlay;
  // The phone sends the game to the background behind the advert.
  engine::MainThread::Post([] { engine::Application::NotifyPause(true); });
  return overlay;
}

TestAdOverlay* TestAdOverlay::Current() { return current().get(); }

void TestAdOverlay::Build() {
  gameObject()->AddComponent<engine::Canvas>()->sortingOrder = kSortingOrder;
  auto* rt = static_cast<RectTransform*>(transform());
  rt->SetAnchorMin({0, 0});
  rt->SetAnchorMax({1, 1});
  rt->SetSizeDelta({0, 0});

  // The whole screen is the advert: it takes every touch, and a tap on it is a click.
  auto* body = Place("Advert", transform(), {0.5f, 0.5f}, {0, 0});
  // Moving the anchors to the corners turns the size of 0 given above into no margin, so the rect
  // fills its parent.
  body->SetAnchorMin({0, 0});
  body->SetAnchorMax({1, 1});
  body->gameObject()->AddComponent<engine::Image>();
  advert_ = body->gameObject()->AddComponent<engine::Button>();
  // The button tints its graphic: the advert's colour is set through it.
  const Color backdrop = Color::FromRGB(0x20303C);
  advert_->colors = {backdrop, backdrop, Color::FromRGB(0x2A3E4E), backdrop, 0};
  advert_->onClick.Subscribe(this, [this] {
    // A tap may still arrive after Close, so closed_ is checked as well as the callback.
    if (onClicked_ && !closed_) onClicked_();
  });

  Text("Test ad", transform(), {0.5f, 0.62f}, "Test ad", 120, Color::FromRGB(0xFFD34D));
  Text("Network", transform(), {0.5f, 0.54f}, content_.network, 60, Color::white());
  Text("Format", transform(), {0.5f, 0.49f}, ToString(content_.format), 44, Color::FromRGB(0xB8C4CC));
  countdown_ = Text("Countdown", transform(), {0.5f, 0.40f}, "", 56, Color::white());

  auto* closeRect = Place("Close", transform(), {0.86f, 0.95f}, {240, 110});
  closeRect->gameObject()->AddComponent<engine::Image>();
  close_ = closeRect->gameObject()->AddComponent<engine::Button>();
  close_->onClick.Subscribe(this, &TestAdOverlay::Close);
  // Shrinks the label's 1000-wide box to the size of the button.
  Text("Close label", closeRect, {0.5f, 0.5f}, "Close", 48, Color::FromRGB(0x20303C))
      ->rectTransform()
      ->SetSizeDelta({240, 110});
  // Sets the first countdown text and the close button's visibility at once; it needs countdown_
  // and close_ to exist.
  Refresh();
}

void TestAdOverlay::Update() {
  if (closed_) return;
  // Unscaled time keeps the countdown running when the game's time scale is 0.
  elapsed_ += engine::Time::unscaledDeltaTime();
  Refresh();
}

void TestAdOverlay::Refresh() {
  // Rounded up, so 5 seconds with 3.2 elapsed shows 2, and 0 is reached only when the time is
  // really over.
  const int left = static_cast<int>(std::ceil(std::max(0.0f, content_.seconds - elapsed_)));
  if (left > 0)
    countdown_->SetText((IsRewarded(content_.format) ? "Reward in " : "Ends in ") + std::to_string(left));
  else
    countdown_->SetText(IsRewarded(content_.format) ? "Reward earned" : "Thanks for watching");
  close_->gameObject()->SetActive(closable());
}

// Marks the overlay closed first, so a second tap does nothing. The callback is moved to a local
// because the object is being destroyed, and it runs last, with current() already empty, so it may
// show another advert.
void TestAdOverlay::Close() {
  if (closed_ || !closable()) return;
  closed_ = true;
  const bool watched = watchedToEnd();
  auto onClosed = std::move(onClosed_);
  current().reset();
  engine::Destroy(gameObject());
  engine::MainThread::Post([] { engine::Application::NotifyPause(false); });
  if (onClosed) onClosed(watched);
}

}  // namespace sdk::ads_sandbox
