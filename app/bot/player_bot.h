// A player made of code: it looks at what the screen shows (the scene's objects and where
// they are), decides, and acts only through pointer gestures, day after day: the privacy
// notice, the menu, the first pizza's tutorial hands, the customers, the kitchen, the money,
// the summary, the level gift, the store and the next day.
#pragma once

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "app/bot/bot_skill.h"
#include "app/bot/day_record.h"
#include "app/bot/fingers.h"
#include "engine/core/math.h"
#include "game/core/game_types.h"

namespace engine {
class Component;
}
namespace Vorozedo {
class Client;
class GameManager;
class Pizza;
class TutorialHandBase;
}  // namespace Vorozedo

namespace bot {

class PlayerBot {
 public:
  struct Options {
    int days = 1;
    unsigned seed = 1;
    Skill skill = Skill::perfect;
  };
  struct Result {
    bool finished = false;
    std::string waitingFor;  // what a stuck run waited for
    std::vector<DayRecord> days;
  };

  // STEP runs one frame (false once the app quits); the gestures go to SINK.
  PlayerBot(Options options, std::function<bool()> step, PointerSink sink);

  // Plays until the days are done, the app quits or the game is stuck; ON_DAY hears each day.
  Result Play(const std::function<void(const DayRecord&)>& onDay = {});

 private:
  // One look at the screen and the one thing done about it (at least one frame).
  void Decide();
  bool OutsideTheGame();
  bool PopUps();
  bool FollowTutorialHand(Vorozedo::GameManager& game);
  bool BetweenDays(Vorozedo::GameManager& game);
  bool AtTheCounter(Vorozedo::GameManager& game);
  bool Shop(Vorozedo::GameManager& game);

  // The pizza's road for the order on the paper, gesture by gesture.
  void MakePizza(Vorozedo::GameManager& game);
  bool Navigate(Vorozedo::GameManager& game, Vorozedo::GameScreen to);
  void Shape(Vorozedo::GameManager& game, Vorozedo::Pizza& pizza);
  void Top(Vorozedo::GameManager& game, Vorozedo::Pizza& pizza);
  void Bake(Vorozedo::GameManager& game, Vorozedo::Pizza& pizza);
  void CutAndBox(Vorozedo::GameManager& game, Vorozedo::Pizza& pizza);
  void Deliver(Vorozedo::GameManager& game);

  // Frames until PRED holds, at most SECONDS of game time; WHAT names it for a stuck report.
  bool WaitFor(const std::function<bool()>& pred, double seconds, const std::string& what);
  void TapElement(const engine::Component* element);
  bool TapNamedButton(const std::string& name);
  bool Chance(float p);
  float Uniform(float lo, float hi);
  std::string WhatTheScreenShows() const;
  bool Stuck();

  Options options_;
  SkillSettings skill_;
  Fingers fingers_;
  std::mt19937 random_;
  Result result_;
  std::string waitingFor_;
  bool dayStarted_ = false;    // the day's door has opened
  double lastProgressAt_ = 0;  // game time WhatTheScreenShows last changed
  std::string lastSeen_;
  DayRecorder recorder_;  // each day's figures, as the store is left after it
  bool summaryRead_ = false;
  bool shopped_ = false;
  int shopSteps_ = 0;              // taps in today's store so far
  bool boughtToday_ = false;       // something was paid for in today's store
  bool offerTaken_ = false;        // the advertising customer's offer, today
  Vorozedo::EnumMask pizzaOrder_;  // what the pizza being made is for
  engine::Vector2 ovenTable_{};    // where the pizza waits on the oven screen, to take it back to
};

}  // namespace bot
