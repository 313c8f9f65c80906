#include "game/tutorial/narrative_manager.h"

#include "game/core/progress_manager.h"

namespace Vorozedo {

namespace {
int Today() {
  ProgressManager* progress = ProgressManager::Instance();
  return progress ? progress->DaysPlayed() : 0;
}
}  // namespace

bool NarrativeManager::IsThereNarrativeEventToday() const {
  const int today = Today();
  return today >= 0 && static_cast<size_t>(today) < _events.size();
}

NarrativeEventData* NarrativeManager::GetTodaysNarrativeEvent() {
  return IsThereNarrativeEventToday() ? &_events[static_cast<size_t>(Today())] : nullptr;
}

bool NarrativeManager::IsTodaysNarrativeEventCompleted() const {
  if (!IsThereNarrativeEventToday()) return true;
  const NarrativeEventData& today = _events[static_cast<size_t>(Today())];
  return today.index >= today.interactionCount;
}

}  // namespace Vorozedo
