#include "app/bot/bot_skill.h"

namespace bot {

SkillSettings SkillSettings::For(Skill skill) {
  switch (skill) {
    case Skill::perfect: return {};
    case Skill::good: return {0.85f, 0.05f, 0.05f, 0.9f, 0.2f, 1.5f, 0.02f, 2, 0.1f};
    case Skill::sloppy: return {0.45f, 0.35f, 0.35f, 0.5f, 0.5f, 4, 0.25f, 8, 0.35f};
  }
  return {};
}

std::optional<Skill> ParseSkill(const std::string& name) {
  for (Skill s : {Skill::perfect, Skill::good, Skill::sloppy})
    if (name == SkillName(s)) return s;
  return std::nullopt;
}

const char* SkillName(Skill skill) {
  switch (skill) {
    case Skill::perfect: return "perfect";
    case Skill::good: return "good";
    case Skill::sloppy: return "sloppy";
  }
  return "perfect";
}

}  // namespace bot
