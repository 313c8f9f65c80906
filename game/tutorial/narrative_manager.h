// Scripted customer interactions, one list of them per early day. For now each day's event
// is a number of interactions and how far it has got; the day closes only once it is done.
#pragma once

#include <vector>

#include "engine/core/component.h"

namespace Vorozedo {

struct NarrativeEventData {
  int interactionCount = 0;
  int index = 0;
};

class NarrativeManager : public engine::Component {
 public:
  // The events of the first days, in order: day N (days played) uses _events[N].
  std::vector<NarrativeEventData> _events;

  bool IsThereNarrativeEventToday() const;
  NarrativeEventData* GetTodaysNarrativeEvent();
  // True when there is no event today or every interaction of it has been played.
  bool IsTodaysNarrativeEventCompleted() const;
};

}  // namespace Vorozedo
