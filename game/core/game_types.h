// The game's shared enumerations and the bit set used over them.
#pragma once

#include <cstdint>

namespace Vorozedo {

enum class IngredientType {
  None = -1,
  Sauce = 0,
  Cheese = 1,
  Peperoni = 2,
  Ham = 3,
  Mushroom = 4,
  Olives = 5,
  Sausage = 6,
  Pineapple = 7,
  Count = 8
};
enum class IngredientAmount { Little = 0, Normal = 1, Lots = 2 };
enum class PizzaState { dough = 0, ingredients = 1, oven = 2, cut = 3, box = 4, tosh = 5 };
enum class ToastLevel { cruda = 0, tostada = 1, quemada = 2, Count = 3 };
enum class CutType { cut4 = 0, cut6 = 1, cut8 = 2, Count = 3 };
enum class OvenType { stone = 0, electric1 = 1, electric2 = 2, electric3 = 3, Count = 4 };
enum class UpgradeType { BiggerTips = 0, NumOfOvens = 1, OvenDuration = 2, NumOfRolls = 3, LongDays = 4 };
constexpr int kUpgradeCount = 5;
enum class CurrencyType { None = -1, MONEY = 0, HEARTS = 1, Count = 2 };
enum class GameScreen { delivery = 0, ingredients = 1, oven = 2, Count = 3 };
enum class DoughMovements { up = 0, down = 1, left = 2, right = 3, cwCircle = 4, ccwCircle = 5, Count = 6 };
enum class TutorialType { makePizza = 0, upgrades = 1, ovenBurn = 2, takeMoney = 3, Count = 4 };
enum class DecorationId { Wall = 0, Plant = 1, Painting1 = 2, Painting2 = 3, Menu = 4 };
enum class MyRewards { extraMoney = 0, clientAd = 1 };

// A 32-bit set over an enumeration's values: bit i stands for value i.
class EnumMask {
 public:
  constexpr EnumMask() = default;
  constexpr explicit EnumMask(int32_t raw) : value_(raw) {}
  constexpr void Set(int i, bool on) {
    if (i < 0 || i >= 32) return;
    const uint32_t bit = 1u << i;
    value_ = static_cast<int32_t>(on ? (static_cast<uint32_t>(value_) | bit) : (static_cast<uint32_t>(value_) & ~bit));
  }
  constexpr bool Get(int i) const { return i >= 0 && i < 32 && ((static_cast<uint32_t>(value_) >> i) & 1u) != 0; }
  constexpr int32_t Get() const { return value_; }
  // True when exactly the first N bits are set and no others.
  constexpr bool IsAllSet(int n) const {
    if (n <= 0) return value_ == 0;
    if (n >= 32) return static_cast<uint32_t>(value_) == 0xFFFFFFFFu;
    return static_cast<uint32_t>(value_) == (1u << n) - 1u;
  }

 private:
  int32_t value_ = 0;
};

}  // namespace Vorozedo
