// The names recorded input files use for event kinds and keys.
// Engine-internal: only engine/ and tests/engine/ include this header.
#pragma once

#include <optional>
#include <string>

#include "engine/input/input.h"

namespace engine {

std::string KindName(Input::Kind kind);
std::optional<Input::Kind> KindFromName(const std::string& name);
std::string KeyName(Key key);
std::optional<Key> KeyFromName(const std::string& name);

}  // namespace engine
