#include "game/economy/store_data.h"

#include <optional>

#include "engine/data/content.h"
#include "engine/data/data_file.h"
#include "game/economy/decoration_data.h"
#include "game/economy/decoration_item_data.h"
#include "game/economy/player_skin_data.h"

namespace store_data {

using Vorozedo::CurrencyType;
using Vorozedo::DecorationId;
using Vorozedo::IngredientType;
using Vorozedo::StoreButton;
using Vorozedo::StoreManager;
using Vorozedo::UpgradeType;
using Entry = StoreManager::ButtonEntry;

namespace {

constexpr const char* kIngredientNames[] = {"Sauce",    "Cheese", "Peperoni", "Ham",
                                            "Mushroom", "Olives", "Sausage",  "Pineapple"};
constexpr const char* kUpgradeNames[] = {"BiggerTips", "NumOfOvens", "OvenDuration", "NumOfRolls", "LongDays"};

// The index of NAME in NAMES.
template <size_t N>
std::optional<int> IndexOf(const char* const (&names)[N], const std::string& name) {
  for (size_t i = 0; i < N; ++i)
    if (name == names[i]) return static_cast<int>(i);
  return std::nullopt;
}

StoreButton::PurchaseValues ReadTag(const engine::DataFile& e) {
  StoreButton::PurchaseValues v;
  v._price = e.InRange("price", 0, kDearest, v._price);
  const std::string currency = e.String("currency", "MONEY");
  if (currency == "HEARTS") {
    v._currencyType = CurrencyType::HEARTS;
  } else if (currency != "MONEY") {
    e.Complain("currency", "is \"" + currency + "\", not MONEY or HEARTS", "MONEY");
  }
  v._nameKey = e.String("name", "");
  v._descriptionKey = e.String("description", "");
  v._pictureName = e.String("picture", "");
  return v;
}

// One button of the first tab; nothing for an entry that names nothing to sell.
std::optional<Entry> ReadOneTime(const engine::DataFile& e) {
  Entry s;
  if (e.Has("ingredient")) {
    const std::string name = e.String("ingredient", "");
    const std::optional<int> i = IndexOf(kIngredientNames, name);
    if (!i) {
      e.Complain("ingredient", "is \"" + name + "\", no ingredient", "no button");
      return std::nullopt;
    }
    s.kind = Entry::Kind::Ingredient;
    s.ingredient = static_cast<IngredientType>(*i);
  } else if (e.Has("skin")) {
    s.kind = Entry::Kind::Skin;
    s.skin = e.InRange("skin", 0, static_cast<int>(player_skin_data::kMostSkins) - 1, -1);
    if (s.skin < 0) return std::nullopt;
  } else if (e.Has("decoration")) {
    const std::string name = e.String("decoration", "");
    std::optional<int> id;
    for (int d = 0; d < Vorozedo::kDecorationCount; ++d)
      if (name == Vorozedo::DecorationName(static_cast<DecorationId>(d))) id = d;
    if (!id) {
      e.Complain("decoration", "is \"" + name + "\", no decoration place", "no button");
      return std::nullopt;
    }
    s.kind = Entry::Kind::Decoration;
    s.decoration = static_cast<DecorationId>(*id);
    // Look 0 is owned from the start: nothing to sell.
    s.look = e.InRange("look", 1, static_cast<int>(decoration_data::kMostLooks) - 1, -1);
    if (s.look < 0) return std::nullopt;
  } else {
    e.Complain("ingredient", "missing: a button sells an ingredient, a skin or a decoration", "no button");
    return std::nullopt;
  }
  s.values.push_back(ReadTag(e));
  return s;
}

std::optional<Entry> ReadUpgrade(const engine::DataFile& e) {
  const std::string name = e.String("upgrade", "");
  const std::optional<int> i = IndexOf(kUpgradeNames, name);
  // The number of ovens is stored but read by nothing, so it is not for sale.
  if (!i || static_cast<UpgradeType>(*i) == UpgradeType::NumOfOvens) {
    e.Complain("upgrade", "is \"" + name + "\", not an upgrade the store sells", "no button");
    return std::nullopt;
  }
  Entry s;
  s.kind = Entry::Kind::Upgrade;
  s.upgrade = static_cast<UpgradeType>(*i);
  const std::vector<engine::DataFile> levels = e.Objects("levels");
  if (levels.empty() || levels.size() > kMostLevels) {
    e.Complain("levels", "must list 1 to " + std::to_string(kMostLevels) + " levels", "no button");
    return std::nullopt;
  }
  for (const engine::DataFile& level : levels) s.values.push_back(ReadTag(level));
  return s;
}

template <class ReadOne>
std::vector<Entry> ReadList(const engine::DataFile& file, const char* field, ReadOne readOne) {
  std::vector<Entry> buttons;
  std::vector<engine::DataFile> entries = file.Objects(field);
  if (entries.size() > kMostButtons) {
    file.Complain(field, "lists more than " + std::to_string(kMostButtons) + " buttons", "the first ones");
    entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(kMostButtons), entries.end());
  }
  for (const engine::DataFile& e : entries)
    if (std::optional<Entry> s = readOne(e)) buttons.push_back(std::move(*s));
  return buttons;
}

}  // namespace

const char* IngredientName(IngredientType type) {
  const int i = static_cast<int>(type);
  return i >= 0 && i < static_cast<int>(std::size(kIngredientNames)) ? kIngredientNames[i] : "None";
}

const char* UpgradeName(UpgradeType type) {
  const int i = static_cast<int>(type);
  return i >= 0 && i < static_cast<int>(std::size(kUpgradeNames)) ? kUpgradeNames[i] : "None";
}

StoreManager::Settings Read() { return ReadFile(engine::Content::Path(kFile), kFile); }

StoreManager::Settings ReadFile(const std::string& path, const std::string& name) {
  StoreManager::Settings s;
  const engine::DataFile file = engine::DataFile::Load(path, name);
  if (!file.loaded()) return s;
  s._timeIn = file.InRange("timeIn", 0.05f, 5.0f, s._timeIn);
  const engine::DataFile tabs = file.Object("tabColors");
  s._colorOn = tabs.Rgba("on", s._colorOn);
  s._colorOff = tabs.Rgba("off", s._colorOff);
  s._colorFontOn = tabs.Rgba("fontOn", s._colorFontOn);
  s._colorFontOff = tabs.Rgba("fontOff", s._colorFontOff);
  s.ingredientButtons = ReadList(file, "oneTime", ReadOneTime);
  s.upgradeButtons = ReadList(file, "upgrades", ReadUpgrade);
  return s;
}

}  // namespace store_data
