#include "engine/input/event_system.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/ref.h"
#include "engine/core/screen.h"
#include "engine/input/i_drag_handler.h"
#include "engine/input/i_pointer_cancel_handler.h"
#include "engine/input/i_pointer_click_handler.h"
#include "engine/input/i_pointer_down_handler.h"
#include "engine/input/i_pointer_enter_handler.h"
#include "engine/input/i_pointer_exit_handler.h"
#include "engine/input/i_pointer_up_handler.h"
#include "engine/input/input.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/camera.h"

namespace engine {
namespace {

struct PointerState {
  Vector2 position{}, pressPosition{};
  Ref<Component> claimer;
  Ref<Component> clickTarget;
  std::vector<Ref<GameObject>> entered;  // the object under the pointer and its parents, outermost first
};

std::map<int, PointerState>& pointers() {
  static std::map<int, PointerState> p;
  return p;
}

EventSystem::InterfaceRaycaster& interfaceRaycaster() {
  static EventSystem::InterfaceRaycaster r;
  return r;
}

Vector2 ScreenToCanvas(Vector2 screenPoint) {
  const auto& toCanvas = interfaceRaycaster().screenToCanvas;
  return toCanvas ? toCanvas(screenPoint) : Vector2{};
}

bool Usable(const Component* c) { return c && !c->IsDestroying() && c->isActiveAndEnabled(); }

GameObject* ParentOf(const GameObject* go) {
  Transform* p = go->transform()->parent();
  return p ? p->gameObject() : nullptr;
}

// The first usable component implementing HANDLER on FROM or up its parents.
template <class Handler>
Component* FindHandler(GameObject* from) {
  for (GameObject* go = from; go; go = ParentOf(go))
    for (const auto& c : go->components())
      if (Usable(c.get()) && dynamic_cast<Handler*>(c.get())) return c.get();
  return nullptr;
}

template <class Handler>
void Send(Component* c, const PointerEvent& e, void (Handler::*method)(const PointerEvent&)) {
  if (auto* h = dynamic_cast<Handler*>(c)) (h->*method)(e);
}

// Every usable HANDLER on GO. The list is taken first: a handler may add or remove components.
template <class Handler>
void SendToObject(GameObject* go, const PointerEvent& e, void (Handler::*method)(const PointerEvent&)) {
  std::vector<Ref<Component>> targets;
  for (const auto& c : go->components())
    if (dynamic_cast<Handler*>(c.get())) targets.emplace_back(c.get());
  for (const Ref<Component>& r : targets)
    if (Component* c = r.get(); Usable(c)) Send(c, e, method);
}

bool Contains(const std::vector<Ref<GameObject>>& objects, const GameObject* go) {
  for (const Ref<GameObject>& r : objects)
    if (r == go) return true;
  return false;
}

std::vector<Ref<GameObject>> ChainOf(GameObject* hit) {
  std::vector<Ref<GameObject>> chain;
  for (GameObject* go = hit; go; go = ParentOf(go)) chain.emplace_back(go);
  std::reverse(chain.begin(), chain.end());
  return chain;
}

// The state is updated before any handler runs, so a handler that moves things sees it settled.
void MoveHover(PointerState& st, GameObject* hit, const PointerEvent& e) {
  std::vector<Ref<GameObject>> now = ChainOf(hit);
  std::vector<Ref<GameObject>> before = std::exchange(st.entered, now);
  for (auto it = before.rbegin(); it != before.rend(); ++it)
    if (GameObject* go = it->get(); go && !Contains(now, go)) SendToObject(go, e, &IPointerExitHandler::OnPointerExit);
  for (const Ref<GameObject>& r : now)
    if (GameObject* go = r.get(); go && !Contains(before, go))
      SendToObject(go, e, &IPointerEnterHandler::OnPointerEnter);
}

void ExitAll(PointerState& st, const PointerEvent& e) {
  std::vector<Ref<GameObject>> before = std::exchange(st.entered, {});
  for (auto it = before.rbegin(); it != before.rend(); ++it)
    if (GameObject* go = it->get()) SendToObject(go, e, &IPointerExitHandler::OnPointerExit);
}

PointerEvent Describe(int id, PointerPhase phase, Vector2 position, const EventSystem::Hit& hit) {
  PointerEvent e;
  e.pointerId = id;
  e.phase = phase;
  e.position = position;
  e.worldPosition = hit.worldPosition;
  e.canvasPosition = hit.canvasPosition;
  e.hitObject = hit.object;
  e.overInterface = hit.overInterface;
  return e;
}

void SendCancel(int id, const PointerState& st, Component* claimer) {
  EventSystem::Hit where;
  where.canvasPosition = ScreenToCanvas(st.position);
  if (Camera* cam = Camera::main()) where.worldPosition = cam->ScreenToWorldPoint(st.position).xy();
  PointerEvent e = Describe(id, PointerPhase::Cancel, st.position, where);
  e.pressPosition = st.pressPosition;
  e.pointerPress = claimer;
  Send(claimer, e, &IPointerCancelHandler::OnPointerCancel);
}

void EndClaimWithCancel(int id, PointerState& st) {
  Component* claimer = st.claimer.get();
  st.claimer.reset();  // first, so the cancel handler may do anything
  if (claimer) SendCancel(id, st, claimer);
}

void Route(const Input::PointerSample& s) {
  EventSystem::Hit hit = EventSystem::Raycast(s.position);
  PointerState& st = pointers()[s.pointerId];
  st.position = s.position;
  st.pressPosition = s.pressPosition;
  PointerEvent e = Describe(s.pointerId, s.phase, s.position, hit);
  e.delta = s.delta;
  e.pressPosition = s.pressPosition;
  e.pressed = s.pressed;
  e.pointerPress = st.claimer.get();

  switch (s.phase) {
    case PointerPhase::Down: {
      EndClaimWithCancel(s.pointerId, st);  // still held only if Input was reset mid-press
      MoveHover(st, hit.object, e);
      st.clickTarget = FindHandler<IPointerClickHandler>(hit.object);
      Ref<Component> press = FindHandler<IPointerDownHandler>(hit.object);
      if (!press) break;
      e.pointerPress = press.get();
      Send(press.get(), e, &IPointerDownHandler::OnPointerDown);
      // The claim starts once its down is handled; a handler that disabled or destroyed
      // itself meanwhile claimed nothing and gets its cancel now.
      if (Usable(press.get()))
        st.claimer = press;
      else if (Component* gone = press.get())
        SendCancel(s.pointerId, st, gone);
      break;
    }
    case PointerPhase::Move:
      MoveHover(st, hit.object, e);
      if (Component* c = st.claimer.get()) {
        if (!Usable(c))
          EndClaimWithCancel(s.pointerId, st);  // destroyed, freed only at the frame's end
        else if (s.delta != Vector2{})
          Send(c, e, &IDragHandler::OnDrag);
      }
      break;
    case PointerPhase::Up: {
      Ref<Component> claimer = std::exchange(st.claimer, {});
      Ref<Component> clickTarget = std::exchange(st.clickTarget, {});
      if (Component* c = claimer.get()) {
        if (Usable(c))
          Send(c, e, &IPointerUpHandler::OnPointerUp);
        else
          SendCancel(s.pointerId, st, c);
      }
      // Looked up after the up: a handler that hid its button in OnPointerUp gets no click.
      if (Component* c = clickTarget.get(); Usable(c) && FindHandler<IPointerClickHandler>(hit.object) == c)
        Send(c, e, &IPointerClickHandler::OnPointerClick);
      ExitAll(st, e);
      pointers().erase(s.pointerId);
      break;
    }
    case PointerPhase::Cancel: break;
  }
}

}  // namespace

bool EventSystem::IsAnyPointerHeld() {
  for (const auto& [id, st] : pointers())
    if (Usable(st.claimer.get())) return true;
  return false;
}

void EventSystem::Install() {
  Engine& engine = Engine::Get();
  // Left alone when already set: the hook may be running right now.
  if (auto* fn = engine.inputHook.target<void (*)()>(); !fn || *fn != &ProcessFrame) engine.inputHook = &ProcessFrame;
  if (auto* fn = engine.disableHook.target<void (*)(Component*)>(); !fn || *fn != &ReleaseDisabled)
    engine.disableHook = &ReleaseDisabled;
}

void EventSystem::Reset() { pointers().clear(); }

void EventSystem::SetInterfaceRaycaster(InterfaceRaycaster raycaster) { interfaceRaycaster() = std::move(raycaster); }

EventSystem::Hit EventSystem::Raycast(Vector2 screenPosition) {
  Hit hit;
  hit.canvasPosition = ScreenToCanvas(screenPosition);
  Camera* cam = Camera::main();
  if (cam) hit.worldPosition = cam->ScreenToWorldPoint(screenPosition).xy();
  if (!Screen::viewport().Contains(screenPosition)) return hit;
  const auto& castInterface = interfaceRaycaster().raycast;
  if (GameObject* over = castInterface ? castInterface(hit.canvasPosition) : nullptr) {
    hit.object = over;
    hit.overInterface = true;
  } else if (cam) {
    if (Collider2D* c = Physics2D::OverlapPoint(hit.worldPosition)) hit.object = c->gameObject();
  }
  return hit;
}

void EventSystem::ProcessFrame() {
  Input::BeginFrame();
  for (const Input::QueuedEvent& raw : Input::TakeQueued())
    if (std::optional<Input::PointerSample> sample = Input::Apply(raw)) Route(*sample);
}

void EventSystem::ReleaseDisabled(Component* c) {
  for (auto& [id, st] : pointers()) {
    if (st.clickTarget.get() == c) st.clickTarget.reset();
    if (st.claimer.get() == c) EndClaimWithCancel(id, st);
  }
}

}  // namespace engine
