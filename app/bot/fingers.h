// The bot's hand: taps, drags, circles and rubs made of pointer events, one sample a frame, fed
// to a pointer sink (the engine's input queue in a game, anything else in a test) while the
// frames run. Points are in the screen, the interface canvas or the world under the main camera.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/math.h"

namespace bot {

enum class Space { Screen, Canvas, World };

// Where a finger's pointer events go: the kind (down, move, up) and the screen point.
struct PointerSink {
  enum class Kind { Down, Move, Up };
  std::function<void(Kind, engine::Vector2)> send;

  // The engine's input queue, the one a window or a touch screen feeds.
  static PointerSink EngineInput();
  // Drops every event: a bot's decisions with no way to act on them.
  static PointerSink Nowhere();
};

class Fingers {
 public:
  // STEP runs one frame; false once the app is quitting.
  Fingers(std::function<bool()> step, PointerSink sink) : step_(std::move(step)), sink_(std::move(sink)) {}

  static engine::Vector2 ToScreen(engine::Vector2 p, Space space);

  // Runs FRAMES frames with the finger lifted; false once the app is quitting.
  bool Wait(int frames = 1);
  bool WaitSeconds(double seconds);
  void Tap(engine::Vector2 p, Space space);
  // Down at the path's start, one sample a frame along it over SECONDS, up at its end.
  void Drag(const std::vector<engine::Vector2>& path, Space space, double seconds);
  void Circle(engine::Vector2 centre, float radius, bool clockwise, Space space, float turns, double seconds);
  // Back and forth over AREA in ROWS lines without lifting.
  void Rub(engine::Rect area, Space space, int rows, double seconds);

  bool quitting() const { return quitting_; }
  void SetSink(PointerSink sink) { sink_ = std::move(sink); }

  static constexpr double kFrame = 1.0 / 60.0;

 private:
  void Send(PointerSink::Kind kind, engine::Vector2 p, Space space);

  std::function<bool()> step_;
  PointerSink sink_;
  bool quitting_ = false;
};

}  // namespace bot
