// A clean start for everything the engine keeps between frames: objects and scenes, the
// application's and the screen's facts, sorting layers and input, with the event system
// installed again. Used when the game boots and by tests that build scenes of their own.
#pragma once

namespace engine {

void ResetEngineState();

}  // namespace engine
