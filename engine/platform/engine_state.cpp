#include "engine/platform/engine_state.h"

#include "engine/audio/audio_system.h"
#include "engine/core/application.h"
#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/input/event_system.h"
#include "engine/input/input.h"
#include "engine/render/render_pipeline.h"
#include "engine/render/sorting_layers.h"
#include "engine/text/glyph_cache.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/graphic_raycaster.h"

namespace engine {

void ResetEngineState() {
  Engine::Get().Reset();
  Application::ResetForTests();
  Screen::ResetForTests();
  SortingLayers::Reset();
  Input::Reset();
  EventSystem::Reset();
  EventSystem::Install();
  InstallFrameSystems();
}

void InstallFrameSystems() {
  Engine& engine = Engine::Get();
  engine.RegisterSystem("tweens",
                        {.stage = FrameStage::Animation,
                         .update = [](double) { Tweens::Update(Time::deltaTime(), Time::unscaledDeltaTime()); },
                         .reset = [] { Tweens::KillAll(); },
                         // Tweens of the old scene end with it; only those on persistent objects go on.
                         .sceneUnloading =
                             [] {
                               Tweens::KillIf([](const Object* target) {
                                 const auto* c = dynamic_cast<const Component*>(target);
                                 const auto* go = c ? c->gameObject() : dynamic_cast<const GameObject*>(target);
                                 return !Engine::Get().IsPersistent(go);
                               });
                             }});
  engine.RegisterSystem("sound",
                        {.stage = FrameStage::Sound,
                         .update = [](double realDelta) { AudioSystem::Update(static_cast<float>(realDelta)); },
                         .pause = [](bool paused) { AudioSystem::SetPaused(paused); }});
  // Drawing and the pointer's casts lie below text and the interface; they reach them only so.
  RenderPipeline::RegisterLayer("glyphs", {.bind = [](SDL_Renderer* r) { GlyphCache::Get().Bind(r); },
                                           .release =
                                               [](SDL_Renderer* r) {
                                                 if (GlyphCache::Get().renderer() == r) GlyphCache::Get().Bind(nullptr);
                                               }});
  RenderPipeline::RegisterLayer("interface", {.draw = &Canvas::DrawAll});
  EventSystem::SetInterfaceRaycaster({.screenToCanvas = &Canvas::ScreenToCanvas, .raycast = [](Vector2 canvasPoint) {
                                        Graphic* g = GraphicRaycaster::Raycast(canvasPoint);
                                        return g ? g->gameObject() : nullptr;
                                      }});
}

}  // namespace engine
