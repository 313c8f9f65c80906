#include "engine/platform/engine_state.h"

#include "engine/core/application.h"
#include "engine/core/engine.h"
#include "engine/core/screen.h"
#include "engine/input/event_system.h"
#include "engine/input/input.h"
#include "engine/render/sorting_layers.h"

namespace engine {

void ResetEngineState() {
  Engine::Get().Reset();
  Application::ResetForTests();
  Screen::ResetForTests();
  SortingLayers::Reset();
  Input::Reset();
  EventSystem::Reset();
  EventSystem::Install();
}

}  // namespace engine
