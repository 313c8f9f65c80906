// Text markup as a translator might write it.
#include "engine/text/rich_text_markup.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view markup = forno_fuzz::Text(data, size);
  size_t letters = 0;
  for (const engine::TextRun& run : engine::RichTextMarkup::Parse(markup, engine::TextStyle{})) {
    letters += run.text.size();
    if (run.text.empty() || !(run.style.size > 0)) __builtin_trap();
  }
  // Tags only ever take letters away.
  if (letters > markup.size()) __builtin_trap();
  (void)engine::RichTextMarkup::ParseColor(markup);
  return 0;
}
