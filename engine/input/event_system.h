// Routes pointer input to components. In the frame's input phase it applies the events queued
// on Input in order and casts each pointer first through the registered interface raycaster
// (the topmost graphic that is a raycast target and not made transparent by its canvas
// groups), then through the 2D colliders under Camera::main; an interface hit hides the world
// behind it.
//
// From the object hit, handlers are looked for up the hierarchy. The first component that
// takes the down (IPointerDownHandler) claims the pointer: its drags (IDragHandler) and its
// up go to that component alone, wherever the pointer moves; if the claimer is disabled,
// deactivated or destroyed first it gets a cancel instead (IPointerCancelHandler), at once,
// and nothing more. A click goes to the first click handler up from where the pointer went
// down when it is also the first one up from where it lifts. Enter and exit follow the
// pointer over objects and their parents, pressed or hovering; a lift exits them all.
#pragma once

#include <functional>

#include "engine/core/math.h"

namespace engine {

class Component;
class GameObject;

class EventSystem {
 public:
  // Wires the routing into the engine's input phase and its disable hook. Call it after each
  // Engine::Reset (which unhooks it); calling it again changes nothing.
  static void Install();
  // Forgets every pointer's claim and hover, sending nothing (at boot and between tests, never
  // from inside a handler).
  static void Reset();

  struct Hit {
    GameObject* object = nullptr;  // the interface element, else the collider's object
    bool overInterface = false;
    Vector2 worldPosition{};  // under Camera::main; zero when there is none
    Vector2 canvasPosition{};
  };
  // What a pointer at this screen point would hit. Nothing is hit on the letterbox bars.
  static Hit Raycast(Vector2 screenPosition);
  // Whether some pointer is down and claimed by a live component (a drag or a press in progress).
  static bool IsAnyPointerHeld();

  // The interface that pointers are cast through before the world, registered at boot by the
  // module above input that draws it. Unset, nothing is over the world.
  struct InterfaceRaycaster {
    std::function<Vector2(Vector2 screenPoint)> screenToCanvas = nullptr;
    std::function<GameObject*(Vector2 canvasPoint)> raycast = nullptr;  // null lets the ray through
  };
  static void SetInterfaceRaycaster(InterfaceRaycaster raycaster);

 private:
  static void ProcessFrame();
  static void ReleaseDisabled(Component* c);
};

}  // namespace engine
