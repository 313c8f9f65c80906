// What the app loop needs from a platform: events in, the length of the next frame, and the
// end of a frame. The headless backend steps a fixed clock; the window backend runs on SDL.
#pragma once

namespace engine {

class Backend {
 public:
  virtual ~Backend() = default;
  // Feeds pointer, key and application events into the engine.
  virtual void PollEvents() = 0;
  // Real seconds the coming frame covers.
  virtual double NextFrameDelta() = 0;
  // Shows the frame just drawn and paces the loop.
  virtual void EndFrame() = 0;
  virtual bool headless() const = 0;
};

}  // namespace engine
