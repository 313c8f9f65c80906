// The shop front's sign words ("openSign", "closedSign") in the player's language.
#pragma once

#include <string>

namespace Vorozedo {

std::string FrontSignText(const std::string& key);

}  // namespace Vorozedo
