// What a pointer handler is told. Positions are given in all three spaces the game works in.
// The object and component pointers are valid during the call only; keep a Ref instead.
#pragma once

#include "engine/core/math.h"

namespace engine {

class Component;
class GameObject;

enum class PointerPhase { Down, Move, Up, Cancel };

struct PointerEvent {
  int pointerId = 0;  // 0 is also the mouse
  PointerPhase phase = PointerPhase::Down;
  Vector2 position{};        // screen pixels, (0,0) at the top-left, y down
  Vector2 delta{};           // screen movement since this pointer's previous event
  Vector2 pressPosition{};   // screen position where it went down
  Vector2 worldPosition{};   // under Camera::main; zero when there is none
  Vector2 canvasPosition{};  // canvas units, (0,0) at the bottom-left, y up
  bool pressed = false;      // down at this moment (false for an up, a cancel or a hover move)
  // What is under the pointer: an interface element, else a collider's object, else null.
  GameObject* hitObject = nullptr;
  bool overInterface = false;
  // The component that took this pointer's down and holds it, or null.
  Component* pointerPress = nullptr;
};

}  // namespace engine
