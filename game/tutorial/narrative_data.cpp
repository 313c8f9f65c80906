#include "game/tutorial/narrative_data.h"

#include <algorithm>
#include <optional>
#include <sstream>

#include "engine/data/content.h"
#include "engine/data/data_file.h"
#include "shell/localization_manager.h"

namespace narrative_data {

using Vorozedo::CharacterData;
using Vorozedo::CharacterInteraction;
using Vorozedo::Dialogue;
using Vorozedo::NarrativeEventData;

namespace {

constexpr const char* kLeftOut = "nothing: the interaction is left out";

CharacterData* Named(std::vector<CharacterData>& cast, const std::string& name) {
  const auto it = std::find_if(cast.begin(), cast.end(), [&name](const CharacterData& c) { return c.name() == name; });
  return it == cast.end() ? nullptr : &*it;
}

// The text of FIELD; empty, with its own error line, when it is not text. The caller says
// what a missing one means.
std::string Text(const engine::DataFile& entry, std::string_view field) {
  return entry.Has(field) ? entry.String(field, "") : "";
}

// An optional flag, false when it is not written.
bool Flag(const engine::DataFile& entry, std::string_view field) {
  return entry.Has(field) && entry.Bool(field, false);
}

// "characters": the cast names of who comes in, separated by spaces, each once.
std::vector<CharacterData*> ReadCharacters(const engine::DataFile& entry, std::vector<CharacterData>& cast) {
  std::istringstream words(entry.String("characters", ""));
  std::vector<CharacterData*> out;
  std::string unknown;
  for (std::string word; words >> word;) {
    CharacterData* c = Named(cast, word);
    if (!c || std::find(out.begin(), out.end(), c) != out.end())
      unknown += (unknown.empty() ? "" : " ") + word;
    else
      out.push_back(c);
  }
  if (!unknown.empty())
    entry.Complain("characters", "names no character of the cast, or one twice: '" + unknown + "'",
                   out.empty() ? kLeftOut : "the others");
  else if (out.empty())
    entry.Complain("characters", "names nobody", kLeftOut);
  if (out.size() > kMaxCharacters) {
    entry.Complain("characters", "brings more than " + std::to_string(kMaxCharacters) + " characters",
                   "the first " + std::to_string(kMaxCharacters));
    out.resize(kMaxCharacters);
  }
  return out;
}

std::vector<Dialogue> ReadDialogue(const engine::DataFile& entry, std::vector<CharacterData>& cast,
                                   const CharacterInteraction& scene, const TextCheck& hasText) {
  std::vector<Dialogue> out;
  if (!entry.Has("dialogue")) return out;
  std::vector<engine::DataFile> lines = entry.Objects("dialogue");
  if (lines.size() > kMaxLines) {
    entry.Complain("dialogue", "has more than " + std::to_string(kMaxLines) + " lines",
                   "the first " + std::to_string(kMaxLines));
    lines.erase(lines.begin() + kMaxLines, lines.end());
  }
  for (const engine::DataFile& line : lines) {
    const std::string speaker = Text(line, "character");
    CharacterData* c = Named(cast, speaker);
    if (!c || std::find(scene.Characters.begin(), scene.Characters.end(), c) == scene.Characters.end()) {
      line.Complain("character", "'" + speaker + "' is not one of the interaction's characters",
                    "nothing: the line is left out");
      continue;
    }
    const std::string key = Text(line, "key");
    if (key.empty() || !hasText(key)) {
      line.Complain("key", "'" + key + "' is not a key of the text table", "nothing: the line is left out");
      continue;
    }
    out.push_back({c, key});
  }
  return out;
}

// "pizzaIngredients": one flag per ingredient, Sauce to Pineapple. A short list is filled up
// with false, a long one cut to the eight.
void ReadPizza(const engine::DataFile& entry, CharacterInteraction& scene) {
  std::vector<bool> flags;
  if (entry.Has("pizzaIngredients") || !scene.IsRandomOrder) flags = entry.Bools("pizzaIngredients", {});
  const size_t n = Vorozedo::kIngredientTypes;
  if (!flags.empty() && flags.size() != n)
    entry.Complain("pizzaIngredients",
                   "has " + std::to_string(flags.size()) + " flags for the " + std::to_string(n) + " ingredients",
                   flags.size() < n ? "false for the missing ones" : "the first " + std::to_string(n));
  for (size_t i = 0; i < n && i < flags.size(); ++i) scene.PizzaIngredients[i] = flags[i];
}

std::optional<CharacterInteraction> ReadInteraction(const engine::DataFile& entry, std::vector<CharacterData>& cast,
                                                    const TextCheck& hasText) {
  CharacterInteraction scene;
  if (!entry.Has("characters")) {
    entry.Complain("characters", "is missing", kLeftOut);
    return std::nullopt;
  }
  scene.Characters = ReadCharacters(entry, cast);
  if (scene.Characters.empty()) return std::nullopt;
  scene.CharacterOrdering = scene.Characters.front();
  const std::string ordering = entry.Has("ordering") ? Text(entry, "ordering") : scene.CharacterOrdering->name();
  CharacterData* orderer = Named(cast, ordering);
  if (orderer && std::find(scene.Characters.begin(), scene.Characters.end(), orderer) != scene.Characters.end())
    scene.CharacterOrdering = orderer;
  else
    entry.Complain("ordering", "'" + ordering + "' is not one of the interaction's characters", "the first of them");
  scene.InvisibleIngredients = Flag(entry, "invisibleIngredients");
  scene.InvisibleCharacter = Flag(entry, "invisibleCharacter");
  scene.IsRandomOrder = Flag(entry, "randomOrder");
  ReadPizza(entry, scene);
  scene.DialogueSequence = ReadDialogue(entry, cast, scene, hasText);
  return scene;
}

void ReadDays(const engine::DataFile& file, std::vector<CharacterData>& cast, const TextCheck& hasText,
              std::vector<NarrativeEventData>& events) {
  for (const engine::DataFile& day : file.Objects("days")) {
    const int d = day.Int("day", 0);
    if (d == 0) {
      day.Complain("day", "is 0 or missing; day 0 is the first-pizza tutorial's and carries no script",
                   "nothing: the day is left out");
      continue;
    }
    if (d < 0 || d > kLastDay) {
      day.Complain("day", "is outside 1 to " + std::to_string(kLastDay), "nothing: the day is left out");
      continue;
    }
    const size_t index = static_cast<size_t>(d);
    if (index < events.size() && !events[index]._characterInteractions.empty()) {
      day.Complain("day", std::to_string(d) + " is scripted by an earlier entry", "nothing: the day is left out");
      continue;
    }
    std::vector<engine::DataFile> interactions = day.Objects("interactions");
    if (interactions.size() > kMaxInteractions) {
      day.Complain("interactions", "has more than " + std::to_string(kMaxInteractions),
                   "the first " + std::to_string(kMaxInteractions));
      interactions.erase(interactions.begin() + kMaxInteractions, interactions.end());
    }
    NarrativeEventData event;
    for (const engine::DataFile& entry : interactions)
      if (std::optional<CharacterInteraction> scene = ReadInteraction(entry, cast, hasText))
        event._characterInteractions.push_back(std::move(*scene));
    if (events.size() <= index) events.resize(index + 1);
    events[index] = std::move(event);
  }
}

}  // namespace

NarrativeData ReadFile(const std::string& path, const std::string& name, std::vector<CharacterData>& cast,
                       const TextCheck& hasText) {
  NarrativeData out;
  const engine::DataFile file = engine::DataFile::Load(path, name);
  if (!file.loaded()) return out;
  if (file.Has("reading")) {
    const engine::DataFile reading = file.Object("reading");
    out.settings.secondsPerLine = reading.InRange("secondsPerLine", 0.2f, 30.0f, out.settings.secondsPerLine);
    out.settings.secondsPerLetter = reading.InRange("secondsPerLetter", 0.0f, 1.0f, out.settings.secondsPerLetter);
  }
  ReadDays(file, cast, hasText, out.events);
  return out;
}

NarrativeData Read(std::vector<CharacterData>& cast) {
  // Without a loaded table the keys cannot be checked; the lines show their keys then.
  const LocalizationManager* texts = LocalizationManager::Instance();
  const TextCheck hasText = [texts](const std::string& key) {
    if (!texts || texts->texts.empty()) return true;
    const auto& table = texts->texts.languages.begin()->second;
    return table.contains(key);
  };
  return ReadFile(engine::Content::Path("data/narrative.json"), "data/narrative.json", cast, hasText);
}

}  // namespace narrative_data
