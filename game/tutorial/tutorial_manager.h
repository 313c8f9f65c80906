// The scripted tutorials (first pizza, store, burnt pizza, taking money) and their stored
// progress. Until the scripts are in, a manager created for a day whose first-pizza tutorial
// is still to do hands control straight back to the game, so the day runs as usual.
#pragma once

#include "engine/core/component.h"
#include "game/core/game_types.h"

namespace Vorozedo {

class TutorialManager : public engine::Component {
 public:
  static constexpr const char* PP_tutorialType = "OlRUBiZgGIWNB1o";
  static constexpr const char* PP_pizzaTutorialPhase = "IrDOAfWq28FSM8o";
  // The tutorial day's length, in seconds.
  float _tutorialDayTime = 60;

  // Whether every tutorial is done, read from the store (no manager needed).
  static bool AllTutorialDoneS();
  static bool IsTutorialDoneS(TutorialType type);

  void Awake() override;
  void Start() override;

  bool AllTutorialsDone() const { return _mainTutorialDoneMask.IsAllSet(static_cast<int>(TutorialType::Count)); }
  bool IsTutorialDone(TutorialType type) const { return _mainTutorialDoneMask.Get(static_cast<int>(type)); }
  void SetTutorialDone(TutorialType type, bool isDone) { _mainTutorialDoneMask.Set(static_cast<int>(type), isDone); }
  void SaveMasks() const;
  void LoadMasks();

 private:
  EnumMask _mainTutorialDoneMask;
  EnumMask _makePizzaTutorialPhaseDoneMask;
};

}  // namespace Vorozedo
