#include "engine/platform/input_event_names.h"

#include <array>
#include <utility>

namespace engine {
namespace {

constexpr std::array<std::pair<Input::Kind, const char*>, 4> kKinds{{
    {Input::Kind::PointerDown, "down"},
    {Input::Kind::PointerMove, "move"},
    {Input::Kind::PointerUp, "up"},
    {Input::Kind::Key, "key"},
}};
constexpr std::array<std::pair<Key, const char*>, 8> kKeys{{
    {Key::Back, "Back"},
    {Key::Return, "Return"},
    {Key::Space, "Space"},
    {Key::Left, "Left"},
    {Key::Right, "Right"},
    {Key::Up, "Up"},
    {Key::Down, "Down"},
    {Key::F9, "F9"},
}};

template <class T, size_t N>
std::string NameOf(const std::array<std::pair<T, const char*>, N>& table, T value) {
  for (const auto& [v, n] : table)
    if (v == value) return n;
  return "?";
}

template <class T, size_t N>
std::optional<T> ValueOf(const std::array<std::pair<T, const char*>, N>& table, const std::string& name) {
  for (const auto& [v, n] : table)
    if (name == n) return v;
  return std::nullopt;
}

}  // namespace

std::string KindName(Input::Kind kind) { return NameOf(kKinds, kind); }
std::optional<Input::Kind> KindFromName(const std::string& name) { return ValueOf(kKinds, name); }
std::string KeyName(Key key) { return NameOf(kKeys, key); }
std::optional<Key> KeyFromName(const std::string& name) { return ValueOf(kKeys, name); }

}  // namespace engine
