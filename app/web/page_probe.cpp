#include "app/web/page_probe.h"

#include <emscripten.h>

#include <string>

#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/core/game_manager.h"
#include "game/pizza/pizza.h"
#include "game/tutorial/tutorial_hand.h"
#include "game/tutorial/tutorial_manager.h"

namespace web_page_probe {

namespace {

using Vorozedo::HandGesture;

EM_JS(void, PublishHand, (const char* json), { Module.fornoHand = JSON.parse(UTF8ToString(json)); });
EM_JS(void, AnswerCentre, (bool found, float x, float y), { Module.fornoCentre = found ? [ x, y ] : null; });

// {"kind": "tap"|"drag"|"circle"|"path"|"none", "points": [[x, y]...], "clockwise": bool,
// "pizza": the pizza's stage ("none", "dough", "ingredients", ... "cut"), "done": whether the
// first pizza's tutorial is done}; a circle's second point is on its rim.
class HandProbe : public engine::Component {
 public:
  void LateUpdate() override {
    const std::string json = Describe();
    if (json == published_) return;
    published_ = json;
    PublishHand(json.c_str());
  }

 private:
  static std::string Describe() {
    Vorozedo::GameManager* game = Vorozedo::GameManager::Instance();
    Vorozedo::TutorialManager* tutorial = game ? game->tutorialManager().get() : nullptr;
    HandGesture gesture;
    bool world = false;
    // The interface hand is over the world's when both show.
    if (tutorial && tutorial->uiHand && Shown(*tutorial->uiHand)) {
      gesture = tutorial->uiHand->gesture;
    } else if (tutorial && tutorial->worldHand && Shown(*tutorial->worldHand)) {
      gesture = tutorial->worldHand->gesture;
      world = true;
    }
    static constexpr const char* kStates[] = {"dough", "ingredients", "oven", "cut", "box", "tosh"};
    const char* pizza = game && game->activePizza ? kStates[static_cast<int>(game->activePizza->State)] : "none";
    const bool done = tutorial && tutorial->IsTutorialDone(Vorozedo::TutorialType::makePizza);
    return Json(gesture, world) + R"(,"pizza":")" + pizza + R"(","done":)" + (done ? "true" : "false") + "}";
  }
  static bool Shown(const Vorozedo::TutorialHandBase& hand) {
    return hand.gesture.kind != HandGesture::Kind::None && hand.alpha() > 0.5f;
  }
  static engine::Vector2 ToScreen(engine::Vector2 p, bool world) {
    if (!world) return engine::Canvas::CanvasToScreen(p);
    engine::Camera* camera = engine::Camera::main();
    return camera ? camera->WorldToScreenPoint(engine::Vector3(p.x, p.y, 0)).xy() : p;
  }
  // The gesture's fields, the object left open.
  static std::string Json(const HandGesture& g, bool world) {
    using Kind = HandGesture::Kind;
    static constexpr const char* kNames[] = {"none", "tap", "drag", "circle", "path"};
    std::string points;
    auto add = [&](engine::Vector2 p) {
      const engine::Vector2 s = ToScreen(p, world);
      if (!points.empty()) points += ',';
      points += "[" + std::to_string(s.x) + "," + std::to_string(s.y) + "]";
    };
    if (g.kind == Kind::Circle && g.points.size() >= 2) {
      add(g.points[0]);
      add(g.points[0] + engine::Vector2(g.points[1].x, 0));
    } else {
      for (engine::Vector2 p : g.points) add(p);
    }
    return std::string(R"({"kind":")") + kNames[static_cast<int>(g.kind)] + R"(","points":[)" + points +
           R"(],"clockwise":)" + (g.clockwise ? "true" : "false");
  }

  std::string published_;
};

}  // namespace

void AddHandProbe() { engine::GameObject::Create("Web hand probe")->AddComponent<HandProbe>(); }

}  // namespace web_page_probe

// The page's question: the centre of the active
// interface element called NAME, answered in Module.fornoCentre.
extern "C" EMSCRIPTEN_KEEPALIVE void forno_centre_of(const char* name) {
  engine::GameObject* object = engine::Engine::Get().Find(name);
  engine::RectTransform* rect = object ? engine::RectTransform::Of(object->transform()) : nullptr;
  if (!rect || !object->activeInHierarchy()) return web_page_probe::AnswerCentre(false, 0, 0);
  const auto corners = rect->GetCanvasCorners();
  const engine::Vector2 centre = engine::Canvas::CanvasToScreen((corners[0] + corners[2]) * 0.5f);
  web_page_probe::AnswerCentre(true, centre.x, centre.y);
}
