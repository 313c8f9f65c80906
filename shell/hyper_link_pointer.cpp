#include "shell/hyper_link_pointer.h"

#include "engine/core/log.h"
#include "engine/ui/rich_text.h"

void HyperLinkPointer::OnPointerClick(const engine::PointerEvent& e) {
  auto* text = GetComponent<engine::RichText>();
  if (!text) return;
  const std::string link = text->LinkAt(e.canvasPosition);
  if (link.empty()) return;
  engine::Log::Info("Link " + link);
  OpenOutsidePage(links.PageNamed(link));
}
