// The three kitchen screens side by side and the camera that visits them. Until the screens'
// moves and navigation buttons are in, it owns the current screen and the move events, and
// records that the game controller wired it.
#pragma once

#include <array>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "game/core/game_types.h"

namespace Vorozedo {

class ScreenManager : public engine::Component {
 public:
  static constexpr float SCREEN_PIVOT_DIST_X = 15.0f;

  engine::Event<GameScreen> OnStartChangeScreen;
  engine::Event<GameScreen> OnEndChangeScreen;

  // True while the camera moves (and while a pizza is dragged into or out of an oven).
  bool Locked = false;
  float _screenChangeTime = 0.25f;
  std::array<int, 3> _pivots{0, 15, 30};

  GameScreen GetCurrentScreen() const { return _currentScreen; }
  GameScreen prevScreen() const { return prevScreen_; }

  // Wires the automatic navigation-button rules; called once the tutorial is over or skipped.
  void SubscribeToEvents();
  bool subscribed() const { return subscribed_; }

 private:
  GameScreen _currentScreen = GameScreen::delivery;
  GameScreen prevScreen_ = GameScreen::Count;
  bool subscribed_ = false;
};

}  // namespace Vorozedo
