// The order panel of the customer being served. Not in yet: the game controller only holds it.
#pragma once

#include "engine/core/component.h"

namespace Vorozedo {

class OrderManager : public engine::Component {};

}  // namespace Vorozedo
