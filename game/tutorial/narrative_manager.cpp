#include "game/tutorial/narrative_manager.h"

#include <algorithm>

#include "engine/core/time.h"
#include "game/core/progress_manager.h"
#include "game/customers/character_manager.h"
#include "game/customers/client.h"
#include "game/customers/speech_bubble.h"
#include "shell/localization_manager.h"

namespace Vorozedo {

namespace {

int Today() {
  ProgressManager* progress = ProgressManager::Instance();
  return progress ? progress->DaysPlayed() : 0;
}

}  // namespace

std::optional<PizzaOrder> ScriptedOrder(const std::array<bool, kIngredientTypes>& ingredients) {
  const ProgressManager* progress = ProgressManager::Instance();
  PizzaOrder order;
  for (int i = 0; i < kIngredientTypes; ++i) {
    const auto type = static_cast<IngredientType>(i);
    if (!ingredients[static_cast<size_t>(i)] || (progress && !progress->IsIngredientUnlocked(type))) continue;
    order.mask.Set(i, true);
    if (type != IngredientType::Sauce && type != IngredientType::Cheese) ++order.toppingCount;
  }
  if (order.mask.Get() == 0) return std::nullopt;
  return order;
}

void CharacterInteraction::InitializeRandomly() {
  CharacterManager* cast = CharacterManager::Instance();
  CharacterData* character = cast ? cast->GetValidCharacter() : nullptr;
  Characters.clear();
  if (character) Characters.push_back(character);
  CharacterOrdering = character;
  IsRandomOrder = true;
}

const CharacterInteraction* NarrativeEventData::PeekNextCharacterInteraction() const {
  if (IsCompleted() || _currentNarrativeInteractionIdx < 0) return nullptr;
  return &_characterInteractions[static_cast<size_t>(_currentNarrativeInteractionIdx)];
}

const CharacterInteraction* NarrativeEventData::GetNextCharacterInteraction() {
  const CharacterInteraction* next = PeekNextCharacterInteraction();
  if (next) ++_currentNarrativeInteractionIdx;
  return next;
}

bool NarrativeManager::IsThereNarrativeEventToday() const {
  const int today = Today();
  return today >= 0 && static_cast<size_t>(today) < _events.size();
}

NarrativeEventData* NarrativeManager::GetTodaysNarrativeEvent() {
  return IsThereNarrativeEventToday() ? &_events[static_cast<size_t>(Today())] : nullptr;
}

bool NarrativeManager::IsTodaysNarrativeEventCompleted() const {
  return !IsThereNarrativeEventToday() || _events[static_cast<size_t>(Today())].IsCompleted();
}

const CharacterInteraction* NarrativeManager::PeekNextCharacterInteraction() {
  const NarrativeEventData* today = GetTodaysNarrativeEvent();
  return today ? today->PeekNextCharacterInteraction() : nullptr;
}

CharacterInteraction NarrativeManager::GetNextCharacterInteraction() {
  NarrativeEventData* today = GetTodaysNarrativeEvent();
  const CharacterInteraction* scripted = today ? today->GetNextCharacterInteraction() : nullptr;
  if (!scripted) {
    CurrentCharacterInteraction = GetRandomCharacterInteraction();
    return CurrentCharacterInteraction;
  }
  // Scripted characters are present until they leave; a locked one comes as a guest, so what
  // it may order is worked out here rather than by the cast's unlocking.
  if (CharacterManager* cast = CharacterManager::Instance())
    for (CharacterData* character : scripted->Characters) {
      if (!character->IsUnlocked()) character->RefreshIngredientList();
      cast->Take(character);
    }
  CurrentCharacterInteraction = *scripted;
  return CurrentCharacterInteraction;
}

CharacterInteraction NarrativeManager::GetRandomCharacterInteraction() {
  CharacterInteraction interaction;
  interaction.InitializeRandomly();
  return interaction;
}

float NarrativeManager::ReadingTime(const std::string& line) const {
  // Letters, not bytes: UTF-8 continuation bytes are not counted.
  const auto letters = std::count_if(line.begin(), line.end(), [](char c) { return (c & 0xC0) != 0x80; });
  return settings.secondsPerLine + settings.secondsPerLetter * static_cast<float>(letters);
}

void NarrativeManager::PlayScene(const CharacterInteraction& interaction, const std::vector<Client*>& customers) {
  std::vector<engine::Ref<Client>> refs(customers.begin(), customers.end());
  ++scenes_;
  StartRoutine(SceneRoutine(interaction, std::move(refs)));
}

engine::Routine NarrativeManager::SceneRoutine(CharacterInteraction interaction,
                                               std::vector<engine::Ref<Client>> customers) {
  const auto coming = [](const engine::Ref<Client>& c) { return c && c->Popped() && !c->arrived(); };
  while (std::any_of(customers.begin(), customers.end(), coming)) co_await engine::NextFrame{};
  for (const Dialogue& line : interaction.DialogueSequence) {
    const auto speaker = std::find_if(customers.begin(), customers.end(), [&line](const engine::Ref<Client>& c) {
      return c && c->Popped() && c->character() == line.Character;
    });
    if (speaker == customers.end() || !_speechBubble) continue;
    const std::string text = LocalizationManager::Translate(line.DialogueKey);
    _speechBubble->Say(text, (*speaker)->SpeechPoint());
    const float reading = ReadingTime(text);
    for (float shown = 0; shown < reading && _speechBubble && !_speechBubble->tapped();
         shown += engine::Time::deltaTime())
      co_await engine::NextFrame{};
  }
  if (_speechBubble) _speechBubble->Hide();
  for (const engine::Ref<Client>& c : customers)
    if (c) c->Release();
  --scenes_;
}

}  // namespace Vorozedo
