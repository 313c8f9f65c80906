// The named sorting layers in the order the game sets; a later layer is drawn above an
// earlier one and is hit first by the pointer. "Default" always exists.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SortingLayers {
 public:
  static constexpr const char* kDefault = "Default";

  // Back to front. "Default" goes first when the list does not name it; repeats are dropped.
  static void SetOrder(std::vector<std::string> names);
  static const std::vector<std::string>& order();
  // The index of NAME in the order; an unknown name sorts as Default, with one warning per name.
  static int IndexOf(std::string_view name);
  // Only "Default" again, and unknown names warn anew.
  static void Reset();
};

}  // namespace engine
