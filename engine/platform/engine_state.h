// A clean start for everything the engine keeps between frames: objects and scenes, the
// application's and the screen's facts, sorting layers and input, with the event system
// and the frame's systems installed again. Used when the game boots and by tests that build
// scenes of their own.
#pragma once

namespace engine {

void ResetEngineState();

// Registers the modules the frame drives at their places: tweens after Update and its
// routines, sound after LateUpdate; the glyphs' textures and the interface with drawing, the
// interface first in the pointer's casts. Registering again replaces them.
void InstallFrameSystems();

}  // namespace engine
