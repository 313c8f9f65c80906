// A designer data file as a typo or a bad merge might leave it; FORNO_FUZZ_READER names which.
#include <string_view>

#include "fuzz/fuzz_input.h"
#include "game/core/progress_data.h"
#include "game/customers/characters_data.h"
#include "game/customers/clients_data.h"
#include "game/customers/emoji_data.h"
#include "game/customers/order_data.h"
#include "game/customers/reviews_data.h"
#include "game/customers/satisfaction_data.h"
#include "game/economy/decoration_data.h"
#include "game/economy/leveling_data.h"
#include "game/economy/player_skin_data.h"
#include "game/economy/store_data.h"
#include "game/ovens/oven_data.h"
#include "game/pizza/cutting_data.h"
#include "game/pizza/deliver_box_data.h"
#include "game/pizza/dough_data.h"
#include "game/pizza/ingredients_data.h"
#include "game/pizza/pizza_data.h"
#include "game/tutorial/narrative_data.h"

namespace {

struct Reader {
  std::string_view name;
  void (*read)(const std::string& path);
};

constexpr Reader kReaders[] = {
    {"ovens", [](const std::string& path) { (void)oven_data::Read(path, "data/ovens.json"); }},
    {"dough", [](const std::string& path) { (void)dough_data::ReadFile(path, "data/dough.json"); }},
    {"pizza", [](const std::string& path) { (void)pizza_data::ReadFile(path, "data/pizza.json"); }},
    {"ingredients", [](const std::string& path) { (void)ingredients_data::ReadFile(path, "data/ingredients.json"); }},
    {"cutting", [](const std::string& path) { (void)cutting_data::ReadFile(path, "data/cutting.json"); }},
    {"box", [](const std::string& path) { (void)deliver_box_data::ReadFile(path, "data/box.json"); }},
    {"progress", [](const std::string& path) { (void)progress_data::ReadProgressFile(path, "data/progress.json"); }},
    {"satisfaction",
     [](const std::string& path) { (void)satisfaction_data::ReadFile(path, "data/satisfaction.json"); }},
    {"emojis", [](const std::string& path) { (void)emoji_data::ReadFile(path, "data/emojis.json"); }},
    {"reviews", [](const std::string& path) { (void)reviews_data::ReadFile(path, "data/reviews.json"); }},
    {"orders", [](const std::string& path) { (void)order_data::ReadFile(path, "data/orders.json"); }},
    {"clients", [](const std::string& path) { (void)clients_data::ReadFile(path, "data/clients.json"); }},
    {"leveling", [](const std::string& path) { (void)leveling_data::ReadFile(path, "data/leveling.json"); }},
    {"store", [](const std::string& path) { (void)store_data::ReadFile(path, "data/store.json"); }},
    {"skins", [](const std::string& path) { (void)player_skin_data::ReadFile(path, "data/skins.json"); }},
    {"decorations", [](const std::string& path) { (void)decoration_data::ReadFile(path, "data/decorations.json"); }},
    {"narrative",
     [](const std::string& path) {
       // The built-in cast, and a text table that has every key but the empty one.
       static std::vector<Vorozedo::CharacterData> cast = [] {
         std::vector<Vorozedo::CharacterData> c;
         for (auto& s : characters_data::DefaultCast()) c.emplace_back(std::move(s));
         return c;
       }();
       (void)narrative_data::ReadFile(path, "data/narrative.json", cast, [](const std::string&) { return true; });
     }},
};

void (*Chosen())(const std::string&) {
  for (const Reader& r : kReaders)
    if (r.name == FORNO_FUZZ_READER) return r.read;
  __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  forno_fuzz::Quiet();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static void (*const read)(const std::string&) = Chosen();
  read(forno_fuzz::AsFile(data, size));
  return 0;
}
