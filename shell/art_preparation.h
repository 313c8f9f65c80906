// Rasterises on the art library's workers the pictures a freshly built scene's sprites and
// images will draw, at the size they are built to show, so that neither the scene's first
// frames nor a picture first shown mid-play rasterise on the drawing thread.
#pragma once

namespace art_preparation {

// Every sprite and image of the loaded scenes, shown or not; those prepared for the scene
// before are let go.
void PrepareLoadedScenes();

}  // namespace art_preparation
