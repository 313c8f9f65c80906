// Interface text: rich-text markup laid out in its RectTransform's rect — wrapped to its
// width, aligned within it — and drawn over the canvas with optional outline and shadow.
#pragma once

#include "engine/render/i_drawable.h"
#include "engine/text/text_block.h"
#include "engine/ui/graphic.h"

namespace engine {

class RichText : public Graphic, public IDrawable {
 public:
  // Text, base style (size in canvas units), alignment, wrapping, effects. The base style's
  // colour is multiplied by the graphic's color, so fades and tints act on the whole text.
  TextBlock block;

  void SetText(std::string text) { block.text = std::move(text); }
  const std::string& text() const { return block.text; }

  // The link (a <link=ID> stretch) under CANVAS_POINT, or empty.
  std::string LinkAt(Vector2 canvasPoint);

  void Draw(const DrawContext& context) override;
};

}  // namespace engine
