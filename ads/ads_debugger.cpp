/*
 * Builds a full-screen overlay in code and fills it with the log lines that AdsManager raises.
 * Create wires the component to its widgets, Start prints the heading, and the subscription to the
 * manager's event follows the enabled state. The log is one string, cut to the newest lines and
 * handed whole to the text widget after each change. The two test buttons lead back into
 * AdsManager, and Update handles the key and the gesture that toggle the panel.
 */
#include "ads/ads_debugger.h"

#include <cstdio>

#include "ads/ads_manager.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rich_text.h"

namespace Quillborn {

namespace {

using engine::RectTransform;
using engine::Vector2;

// An element anchored inside PARENT between the fractions MIN and MAX of its rect.
RectTransform* Stretched(const std::string& name, engine::Transform* parent, Vector2 min, Vector2 max) {
  auto* rt = static_cast<RectTransform*>(engine::GameObject::CreateWith<RectTransform>(name, parent)->transform());
  rt->SetAnchorMin(min);
  rt->SetAnchorMax(max);
  rt->SetPivot({0.5f, 0.5f});
  // With no size delta and no offset the rect is exactly what the anchors describe, so the layout
  // scales with its parent.
  rt->SetSizeDelta({0, 0});
  rt->SetAnchoredPosition({0, 0});
  return rt;
}

// left and right are fractions of the parent's width. The height band is fixed at 0.02 to 0.1,
// which keeps the buttons clear of the shade that starts at 0.12.
engine::Button* TestButton(const std::string& label, engine::Transform* parent, float left, float right) {
  RectTransform* rt = Stretched(label, parent, {left, 0.02f}, {right, 0.1f});
  auto* face = rt->gameObject()->AddComponent<engine::Image>();
  auto* button = rt->gameObject()->AddComponent<engine::Button>();
  // The button tints its face: dark, so the white label reads.
  button->colors.normal = engine::Color::FromRGB(0x30343C);
  button->colors.highlighted = engine::Color::FromRGB(0x3C414B);
  button->colors.pressed = engine::Color::FromRGB(0x22252B);
  button->colors.disabled = engine::Color{0.19f, 0.2f, 0.24f, 0.5f};
  face->color = button->colors.normal;  // the tint moves only when the state does
  auto* text = Stretched("Label", rt, {0, 0}, {1, 1})->gameObject()->AddComponent<engine::RichText>();
  // Keeps the label from taking the pointer away from the button's face under it.
  text->raycastTarget = false;
  text->block.text = label;
  text->block.style.size = 34;
  return button;
}

}  // namespace

AdsDebugger* AdsDebugger::Create(const std::string& heading) {
  engine::GameObject* root = engine::GameObject::CreateWith<RectTransform>("AdsManagerDebugger");
  engine::DontDestroyOnLoad(root);
  root->AddComponent<engine::Canvas>()->sortingOrder = 10000;  // over the game and its pop-ups
  RectTransform* panel = Stretched("Panel", root->transform(), {0, 0}, {1, 1});
  auto* shade = Stretched("Shade", panel, {0.02f, 0.12f}, {0.98f, 0.7f})->gameObject()->AddComponent<engine::Image>();
  shade->color = engine::Color{0, 0, 0, 0.6f};
  shade->raycastTarget = false;
  auto* text = Stretched("Log", shade->transform(), {0.02f, 0.01f}, {0.98f, 0.99f})
                   ->gameObject()
                   ->AddComponent<engine::RichText>();
  text->raycastTarget = false;
  text->block.style.size = 26;
  text->block.horizontal = engine::HorizontalAlign::Left;
  text->block.vertical = engine::VerticalAlign::Bottom;  // the newest lines stay in view

  // The component sits on the root and not on the panel it hides, so with the panel inactive
  // Update can still bring it back and new lines are still collected.
  auto* debugger = root->AddComponent<AdsDebugger>();
  // Start reads the heading, so these fields have to be set before it runs; OnEnable needs none of
  // them.
  debugger->heading = heading;
  debugger->m_debugTexts = text;
  debugger->panel = panel->gameObject();
  TestButton("Low memory", panel, 0.02f, 0.48f)->onClick.Subscribe(debugger, &AdsDebugger::ForceLowMemory);
  debugger->ANRButton = TestButton("ANR", panel, 0.52f, 0.98f);
  debugger->ANRButton->onClick.Subscribe(debugger, &AdsDebugger::ANR);
  return debugger;
}

// Erases first, so the heading stands at the top and anything logged before Start is dropped.
void AdsDebugger::Start() { DebugPrint(heading, true); }

// The event belongs to the AdsManager class and not to an instance, so OnDisable has to take this
// subscription back.
void AdsDebugger::OnEnable() { AdsManager::OnLogSent.Subscribe(this, &AdsDebugger::OnLogSent); }

void AdsDebugger::OnDisable() { AdsManager::OnLogSent.Unsubscribe(this, &AdsDebugger::OnLogSent); }

// F9 on a keyboard, or the hidden gesture: taps in the top-left corner, close enough together.
void AdsDebugger::Update() {
  if (engine::Input::GetKeyDown(engine::Key::F9)) SetVisible(!visible());
  if (!engine::Input::GetMouseButtonDown(0)) return;
  const Vector2 p = engine::Input::mousePosition();
  // On a 1920 by 1080 screen the corner is 240 by 135 pixels. A press outside it restarts the
  // count.
  if (p.x > engine::Screen::width() * kToggleCorner || p.y > engine::Screen::height() * kToggleCorner) {
    taps_ = 0;
    return;
  }
  // Unscaled time, so a paused or slowed game does not stretch the gesture.
  const float now = engine::Time::unscaledTime();
  // The window runs from the first tap of a series, not from the previous tap. With taps at 0,
  // 0.5, 1, 1.5 and 2.1 seconds the fifth is too late and becomes the first of a new series.
  if (taps_ == 0 || now - firstTapTime_ > kToggleSeconds) {
    taps_ = 0;
    firstTapTime_ = now;
  }
  if (++taps_ == kToggleTaps) {
    taps_ = 0;
    SetVisible(!visible());
  }
}

bool AdsDebugger::visible() const { return panel && panel->activeSelf(); }

void AdsDebugger::SetVisible(bool on) {
  if (panel) panel->SetActive(on);
}

// Fractions are cut off, and zero, negative or NaN input gives [00:00:00]. For 3725.9 the whole
// part 3725 gives 1 hour, 62 % 60 = 2 minutes and 5 seconds: [01:02:05]. Hours do not wrap at 24.
std::string AdsDebugger::Stamp(double seconds) {
  const long long whole = seconds > 0 ? static_cast<long long>(seconds) : 0;
  char text[32];
  std::snprintf(text, sizeof text, "[%02lld:%02lld:%02lld]", whole / 3600, whole / 60 % 60, whole % 60);
  return text;
}

const char* AdsDebugger::ColorTag(AdLogContext context) {
  switch (context) {
    case AdLogContext::BANNER: return "<color=#00FFFF>";
    case AdLogContext::INTERSTITIAL: return "<color=#00FF00>";
    case AdLogContext::REWARDED: return "<color=yellow>";
    case AdLogContext::REWARDED_INTERSTITIAL: return "<color=#FF7F00>";
    case AdLogContext::APP_OPEN_AD: return "<color=#FF80FF>";
    case AdLogContext::GENERAL: break;
  }
  return "<color=white>";
}

// The stamp is white and the text takes its format's colour. Both tags are closed, so no colour
// runs on into the next line of the joined string.
void AdsDebugger::OnLogSent(const std::string& text, AdLogContext context) {
  Append(std::string(ColorTag(AdLogContext::GENERAL)) + Stamp(engine::Time::unscaledTimeAsDouble()) + " </color>" +
         ColorTag(context) + text + "</color>");
}

void AdsDebugger::DebugPrint(const std::string& text, bool eraseFirst) {
  if (eraseFirst) ClearDebug();
  Append(text);
}

void AdsDebugger::ClearDebug() {
  lines_.clear();
  lineCount_ = 0;
  if (m_debugTexts) m_debugTexts->SetText("");
}

// Counts one line per call, so the count matches the string as long as the text holds no newline
// of its own.
void AdsDebugger::Append(std::string line) {
  lines_ += line + "\n";
  if (++lineCount_ > kMaxLines) {
    // The string ends in a newline by now, so find succeeds and exactly the first line goes,
    // newline included.
    lines_.erase(0, lines_.find('\n') + 1);
    --lineCount_;
  }
  if (m_debugTexts) m_debugTexts->SetText(lines_);
}

// Looks the manager up at the time of the click instead of keeping a pointer, so a click without a
// manager does nothing.
void AdsDebugger::ForceLowMemory() {
  if (AdsManager* ads = AdsManager::Instance()) ads->ForceLowMemoryEvent();
}

void AdsDebugger::ANR() {
  if (AdsManager* ads = AdsManager::Instance()) ads->ForceANR(ANRButton.get());
}

}  // namespace Quillborn
