#include "engine/ui/rich_text.h"

#include "engine/ui/rect_transform.h"

namespace engine {

void RichText::Draw(const DrawContext& ctx) {
  RectTransform* rt = rectTransform();
  if (!rt || block.text.empty()) return;
  Color tint = color;
  tint.a *= ctx.alpha;
  if (tint.a <= 0) return;
  const Rect r = rt->rect();
  block.Draw(ctx.device, ctx.toScreen * rt->localToCanvasMatrix(), {r.xMin(), r.yMax()}, r.width, r.height, tint,
             ctx.time);
}

std::string RichText::LinkAt(Vector2 canvasPoint) {
  RectTransform* rt = rectTransform();
  if (!rt || block.text.empty()) return {};
  const Rect r = rt->rect();
  const Vector2 local = rt->localToCanvasMatrix().Inverse().MultiplyPoint(canvasPoint);
  return block.LinkAt(local, {r.xMin(), r.yMax()}, r.width, r.height);
}

}  // namespace engine
