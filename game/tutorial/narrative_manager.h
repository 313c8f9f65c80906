// The scripted customers of the early days: for day d (days played) the designers' list of
// interactions, handed out one by one to the customer roster, and the dialogue those customers
// speak in a speech bubble before the one who orders takes taps. The day cannot close before
// its script has played out; the script's progress lives only in memory, so a restarted app
// plays the day's script from its start.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "game/customers/character_data.h"
#include "game/customers/order_decision.h"

namespace Vorozedo {

class Client;
class SpeechBubble;

// One line of a scripted scene: who says it and its key in the text table.
struct Dialogue {
  CharacterData* Character = nullptr;
  std::string DialogueKey;
};

// Who comes in together, what they say, who of them orders and what.
struct CharacterInteraction {
  // Entries of the cast, which outlives every customer scene.
  std::vector<CharacterData*> Characters;
  std::vector<Dialogue> DialogueSequence;
  CharacterData* CharacterOrdering = nullptr;
  bool InvisibleIngredients = false;
  bool InvisibleCharacter = false;
  bool IsRandomOrder = false;
  // Included in the scripted pizza, by IngredientType.
  std::array<bool, kIngredientTypes> PizzaIngredients{};

  // One random customer of the cast (taken until it leaves) with a random order.
  void InitializeRandomly();
  // Its customers wait for a scene before ordering: several of them, or lines to say.
  bool IsScene() const { return Characters.size() > 1 || !DialogueSequence.empty(); }
};

// The scripted pizza of INGREDIENTS, less what the shop cannot make yet; none when nothing is left.
std::optional<PizzaOrder> ScriptedOrder(const std::array<bool, kIngredientTypes>& ingredients);

// One scripted day: its interactions and the next one to hand out.
struct NarrativeEventData {
  std::vector<CharacterInteraction> _characterInteractions;
  int _currentNarrativeInteractionIdx = 0;

  bool IsCompleted() const {
    return _currentNarrativeInteractionIdx >= static_cast<int>(_characterInteractions.size());
  }
  // The interaction at the index (which then advances), or null at the end.
  const CharacterInteraction* GetNextCharacterInteraction();
  // The same without handing it out.
  const CharacterInteraction* PeekNextCharacterInteraction() const;
};

class NarrativeManager : public engine::Component {
 public:
  // The designer's values (content/data/narrative.json, read by narrative_data); the only defaults.
  struct Settings {
    // A line stays up for this long plus a little for each of its letters, unless tapped away.
    float secondsPerLine = 1.5f;
    float secondsPerLetter = 0.05f;
    bool operator==(const Settings&) const = default;
  } settings;

  // Scene data, set by the builder: the events by day number, and the bubble the lines show in.
  std::vector<NarrativeEventData> _events;
  engine::Ref<SpeechBubble> _speechBubble;
  // The last interaction handed out.
  CharacterInteraction CurrentCharacterInteraction;

  bool IsThereNarrativeEventToday() const;
  NarrativeEventData* GetTodaysNarrativeEvent();
  // True when there is no event today or every interaction of it has been handed out.
  bool IsTodaysNarrativeEventCompleted() const;
  // Today's next scripted interaction without handing it out; null when none is left.
  const CharacterInteraction* PeekNextCharacterInteraction();
  // Today's next scripted interaction, else a random one.
  CharacterInteraction GetNextCharacterInteraction();
  static CharacterInteraction GetRandomCharacterInteraction();

  // Plays the scene of INTERACTION with CUSTOMERS (the one of each of its characters that came
  // in): once all have arrived, each line in the bubble over its speaker; then the companions
  // leave and the one who orders takes taps.
  void PlayScene(const CharacterInteraction& interaction, const std::vector<Client*>& customers);
  // How long LINE stays up untapped.
  float ReadingTime(const std::string& line) const;
  // A scene is playing.
  bool playingScene() const { return scenes_ > 0; }

 private:
  engine::Routine SceneRoutine(CharacterInteraction interaction, std::vector<engine::Ref<Client>> customers);
  int scenes_ = 0;
};

}  // namespace Vorozedo
