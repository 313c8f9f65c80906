// A reviewing page for the drawing: masked sprites, filled images, rich text in the six
// languages, buttons and the sample art, laid out on one screen.
#pragma once

void BuildGalleryScene();
