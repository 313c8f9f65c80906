// Scripted scenes as a player meets them at the counter: the line in the speech bubble, a tap
// on the bubble to move on, and the customer who takes taps once its scene is over.
#pragma once

#include "engine/core/time.h"
#include "game/core/game_manager.h"
#include "game/customers/client.h"
#include "game/customers/client_manager.h"
#include "game/customers/speech_bubble.h"
#include "game/tutorial/narrative_manager.h"
#include "tests/support/harness.h"

namespace forno_test {

inline Vorozedo::SpeechBubble* SpeechBubbleOf(const Vorozedo::GameManager* game) {
  return game->narrativeManager->_speechBubble.get();
}
// The bubble has popped in whole.
inline bool BubbleUp(const Vorozedo::SpeechBubble* bubble) {
  return bubble->shown() && bubble->transform()->localScale().x >= 1;
}
inline void TapBubble(Harness& h, const Vorozedo::SpeechBubble* bubble) {
  h.Tap(bubble->transform()->position().xy(), Space::World);
}
inline Vorozedo::Client* FirstClickable(const Vorozedo::GameManager* game) {
  for (const auto& slot : game->clientManager->_clients)
    if (slot && slot->Popped() && slot->clickable()) return slot.get();
  return nullptr;
}
// Taps each line of a scene away as it pops in, until a customer takes taps within SECONDS of
// game time; that customer, or null.
inline Vorozedo::Client* WaitForAnOrderTaker(Harness& h, const Vorozedo::GameManager* game, double seconds) {
  const float until = engine::Time::time() + static_cast<float>(seconds);
  while (engine::Time::time() < until) {
    if (Vorozedo::Client* c = FirstClickable(game)) return c;
    if (Vorozedo::SpeechBubble* bubble = SpeechBubbleOf(game); bubble && BubbleUp(bubble)) TapBubble(h, bubble);
    h.StepSeconds(0.1);
  }
  return nullptr;
}

}  // namespace forno_test
