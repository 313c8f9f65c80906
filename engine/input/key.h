// The keys the game reads. Back is the phone's back key; the window backend maps Escape to it.
#pragma once

namespace engine {

enum class Key { Back, Return, Space, Left, Right, Up, Down, Count };  // Count: how many keys there are

}  // namespace engine
