// The engine fixture under the name the core's older tests use.
#pragma once

#include "tests/support/engine_test.h"

namespace engine {

using forno_test::EngineTest;

}  // namespace engine
