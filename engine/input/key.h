// The keys the game reads. Back is the phone's back key; the window backend maps Escape to it.
// F9 is the developer's key for the debug overlays.
#pragma once

namespace engine {

enum class Key { Back, Return, Space, Left, Right, Up, Down, F9, Count };  // Count: how many keys there are

}  // namespace engine
