#include "engine/input/input.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>

#include "engine/core/application.h"

namespace engine {
namespace {

constexpr size_t kKeys = static_cast<size_t>(Key::Count);

struct Pointer {
  bool down = false;
  Vector2 position{}, pressPosition{};
};

struct State {
  std::vector<Input::QueuedEvent> queue;
  std::array<bool, kKeys> held{}, wentDown{}, wentUp{};
  std::map<int, Pointer> pointers;
  std::set<int> ignored;  // went down while multi-touch was off and another pointer was down
  std::vector<Touch> touches;
  bool mouseWentDown = false, mouseWentUp = false;
};

State& state() {
  static State s;
  return s;
}

// Key::Count and beyond name no key: never held, never queued.
bool Read(const std::array<bool, kKeys>& flags, Key k) {
  auto i = static_cast<size_t>(k);
  return i < kKeys && flags[i];
}

bool AnotherPointerDown(const State& s, int id) {
  return std::any_of(s.pointers.begin(), s.pointers.end(),
                     [&](const auto& p) { return p.first != id && p.second.down; });
}

Touch* FindTouch(State& s, int id) {
  for (Touch& t : s.touches)
    if (t.fingerId == id) return &t;
  return nullptr;
}

}  // namespace

void Input::QueuePointerDown(int pointerId, Vector2 p) { state().queue.push_back({Kind::PointerDown, pointerId, p}); }
void Input::QueuePointerMove(int pointerId, Vector2 p) { state().queue.push_back({Kind::PointerMove, pointerId, p}); }
void Input::QueuePointerUp(int pointerId, Vector2 p) { state().queue.push_back({Kind::PointerUp, pointerId, p}); }
void Input::QueueKey(Key key, bool down) { state().queue.push_back({Kind::Key, 0, {}, key, down}); }

bool Input::GetKey(Key key) { return Read(state().held, key); }
bool Input::GetKeyDown(Key key) { return Read(state().wentDown, key); }
bool Input::GetKeyUp(Key key) { return Read(state().wentUp, key); }

int Input::touchCount() { return static_cast<int>(state().touches.size()); }

Touch Input::GetTouch(int index) {
  const auto& touches = state().touches;
  return index >= 0 && index < touchCount() ? touches[static_cast<size_t>(index)] : Touch{};
}

bool Input::GetMouseButton(int button) {
  auto it = state().pointers.find(0);
  return button == 0 && it != state().pointers.end() && it->second.down;
}
bool Input::GetMouseButtonDown(int button) { return button == 0 && state().mouseWentDown; }
bool Input::GetMouseButtonUp(int button) { return button == 0 && state().mouseWentUp; }

Vector2 Input::mousePosition() {
  auto it = state().pointers.find(0);
  return it != state().pointers.end() ? it->second.position : Vector2{};
}

void Input::Reset() { state() = State{}; }

void Input::BeginFrame() {
  State& s = state();
  s.wentDown = {};
  s.wentUp = {};
  s.mouseWentDown = s.mouseWentUp = false;
  std::erase_if(s.touches, [](const Touch& t) { return t.phase == TouchPhase::Ended; });
  for (Touch& t : s.touches) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {};
  }
}

Event<const Input::QueuedEvent&>& Input::taken() {
  static Event<const QueuedEvent&> e;
  return e;
}

std::vector<Input::QueuedEvent> Input::TakeQueued() {
  std::vector<QueuedEvent> events = std::exchange(state().queue, {});
  for (const QueuedEvent& e : events) taken().Raise(e);
  return events;
}

std::optional<Input::PointerSample> Input::Apply(const QueuedEvent& e) {
  State& s = state();
  if (e.kind == Kind::Key) {
    auto k = static_cast<size_t>(e.key);
    if (k >= kKeys) return std::nullopt;
    if (e.keyDown && !s.held[k]) s.wentDown[k] = true;
    if (!e.keyDown && s.held[k]) s.wentUp[k] = true;
    s.held[k] = e.keyDown;
    return std::nullopt;
  }

  const int id = e.pointerId;
  const bool single = !Application::multiTouchEnabled();
  if (s.ignored.count(id)) {
    if (e.kind == Kind::PointerUp) s.ignored.erase(id);
    return std::nullopt;
  }
  auto [it, fresh] = s.pointers.try_emplace(id);
  Pointer& p = it->second;
  const Vector2 delta = fresh ? Vector2{} : e.position - p.position;

  switch (e.kind) {
    case Kind::PointerDown:
      if (p.down) return std::nullopt;  // already down: a repeated down means nothing
      if (single && AnotherPointerDown(s, id)) {
        s.ignored.insert(id);
        return std::nullopt;
      }
      p = {true, e.position, e.position};
      if (Touch* t = FindTouch(s, id))  // it lifted earlier this frame
        *t = {id, e.position, {}, TouchPhase::Began};
      else
        s.touches.push_back({id, e.position, {}, TouchPhase::Began});
      if (id == 0) s.mouseWentDown = true;
      return PointerSample{id, PointerPhase::Down, true, e.position, {}, e.position};

    case Kind::PointerMove:
      if (!p.down && single && AnotherPointerDown(s, id)) return std::nullopt;
      p.position = e.position;
      if (Touch* t = p.down ? FindTouch(s, id) : nullptr) {
        t->position = e.position;
        t->deltaPosition += delta;
        if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
      }
      return PointerSample{id, PointerPhase::Move, p.down, e.position, delta, p.pressPosition};

    case Kind::PointerUp:
      if (!p.down) return std::nullopt;
      p.down = false;
      p.position = e.position;
      if (Touch* t = FindTouch(s, id)) {
        t->position = e.position;
        t->deltaPosition += delta;
        t->phase = TouchPhase::Ended;
      }
      if (id == 0) s.mouseWentUp = true;
      return PointerSample{id, PointerPhase::Up, false, e.position, delta, p.pressPosition};

    case Kind::Key: break;
  }
  return std::nullopt;
}

}  // namespace engine
