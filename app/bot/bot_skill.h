// How close to perfect the bot plays: how much of the pizza it covers, how often it forgets
// or adds a topping, how late it takes a pizza out (or lets it burn), how long it dawdles.
#pragma once

#include <optional>
#include <string>

namespace bot {

enum class Skill { perfect, good, sloppy };

struct SkillSettings {
  float coverage = 1;      // share of the sauce and cheese rub the finger reaches
  float missTopping = 0;   // chance to forget an ordered topping
  float extraTopping = 0;  // chance to add a topping not ordered
  float pieceShare = 1;    // share of the pieces an order needs that are dropped
  float lateOven = 0;      // chance to leave the pizza in the oven past baked
  float lateSeconds = 0;   // how long past baked, when late
  float burn = 0;          // chance to forget the pizza until it burns
  float slowSeconds = 0;   // the most the bot dawdles before serving the next customer
  float wrongSwipe = 0;    // chance to miss a dough move or a cut once

  static SkillSettings For(Skill skill);
};

std::optional<Skill> ParseSkill(const std::string& name);
const char* SkillName(Skill skill);

}  // namespace bot
