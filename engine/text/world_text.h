// Text in the world (prices over a counter, a customer's remark): rich-text markup at its
// transform, sorted with the sprites by sorting layer and order. Sizes are in world units.
#pragma once

#include "engine/render/i_drawable.h"
#include "engine/render/renderer.h"
#include "engine/text/text_block.h"

namespace engine {

class WorldText : public Renderer, public IDrawable {
 public:
  WorldText();

  TextBlock block;
  Color color = Color::white();
  // The box the text wraps and aligns in, centred on the transform; a zero width never
  // wraps and aligns about the transform's position.
  Vector2 boxSize{};

  void SetText(std::string text) { block.text = std::move(text); }
  const std::string& text() const { return block.text; }

  void Draw(const DrawContext& context) override;
};

}  // namespace engine
