#include "game/core/front_sign_text.h"

namespace Vorozedo {

std::string FrontSignText(const std::string& key) {
  // English until the localization table is in.
  if (key == "openSign") return "OPEN";
  if (key == "closedSign") return "CLOSED";
  return key;
}

}  // namespace Vorozedo
