/*
 * Turns an ease name from a data file into its engine::Ease value by searching a table whose index
 * is the enum's value. The same table turns the default back into a name, to serve as the text
 * fallback and in the complaint.
 */
#include "game/customers/designer_ease.h"

#include <iterator>
#include <string>

namespace Vorozedo {

namespace {

using engine::Ease;

// In the order of engine::Ease.
constexpr const char* kNames[] = {
    "Linear",    "InSine",     "OutSine",    "InOutSine",    "InQuad",     "OutQuad",   "InOutQuad",  "InCubic",
    "OutCubic",  "InOutCubic", "InQuart",    "OutQuart",     "InOutQuart", "InQuint",   "OutQuint",   "InOutQuint",
    "InExpo",    "OutExpo",    "InOutExpo",  "InCirc",       "OutCirc",    "InOutCirc", "InBack",     "OutBack",
    "InOutBack", "InElastic",  "OutElastic", "InOutElastic", "InBounce",   "OutBounce", "InOutBounce"};
// This checks the count alone: 31 names against InOutBounce at 30. The order must be kept by hand,
// as the position found is cast straight to Ease.
static_assert(std::size(kNames) == static_cast<size_t>(Ease::InOutBounce) + 1, "one name per Ease");

}  // namespace

Ease ReadEase(const engine::DataFile& file, std::string_view field, Ease def) {
  const std::string fallback = kNames[static_cast<size_t>(def)];
  // The fallback is itself a name in the table, so when String returns it the loop ends at DEF
  // without a complaint.
  const std::string name = file.String(field, fallback);
  for (size_t i = 0; i < std::size(kNames); ++i)
    if (name == kNames[i]) return static_cast<Ease>(i);
  file.Complain(field, "is not an ease name ('" + name + "')", "'" + fallback + "'");
  return def;
}

}  // namespace Vorozedo
