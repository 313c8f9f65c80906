// Everything a player touches in the kitchen is on screen and uncovered: for each screen and
// the moments a player meets there, at the narrowest (9:16) and tallest (9:21) windows and with
// each oven set-up, the on-screen rectangles of the active buttons and colliders stay inside the
// view, do not overlap each other, and the cook never stands over one's centre.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/screen.h"
#include "engine/data/content.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/polygon_collider_2d.h"
#include "engine/prefs/player_prefs.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/core/game_manager.h"
#include "game/customers/order.h"
#include "game/customers/order_decision.h"
#include "game/customers/order_manager.h"
#include "game/kitchen/cook_postures.h"
#include "game/kitchen/screen_manager.h"
#include "game/ovens/oven.h"
#include "game/ovens/oven_selector.h"
#include "game/pizza/dough_input_controller.h"
#include "game/pizza/ingredient_drawer.h"
#include "game/pizza/ingredient_manager.h"
#include "game/pizza/ingredient_shelf.h"
#include "game/pizza/pizza.h"
#include "game/shop_front/door_opening.h"
#include "game/tutorial/tutorial_manager.h"
#include "tests/support/harness.h"
#include "tests/support/temp_dir.h"

namespace forno_test {
namespace {

using namespace engine;
using Vorozedo::GameScreen;

// Screen pixels two rectangles may share before one counts as covering the other: the
// anti-aliased rims of round pictures, and a rectangle's corners round a round shape.
constexpr float kOverlapSlack = 4;
// Screen pixels a rectangle may stand past the view's edge (rounding of the layout).
constexpr float kEdgeSlack = 1;

// The moments a player meets, in the order of a pizza's life.
enum class Moment {
  CounterOpen,     // the counter, the shop front just opened
  DoughOnTable,    // the worktable, a dough to shape
  ToppingOnTable,  // the worktable, a topping on the pizza and the ovens offered
  PizzaBaking,     // the oven wall, the pizza in an oven (the bellows out for the stone oven)
  PizzaOut,        // the oven wall, the baked pizza on the table and the box offered
};

struct Case {
  const char* name;
  int width, height;
  const char* ovens;  // activeOven in data/ovens.json
  Moment moment;
};

std::ostream& operator<<(std::ostream& os, const Case& c) { return os << c.name; }

// One thing on screen: a touchable, or a picture that must stay visible (the money counter).
struct Item {
  std::string name;
  Rect rect;                    // screen pixels, top-left origin
  Transform* object = nullptr;  // a touchable's parts (a drawer's lock, the pizza's layers) are one thing
  bool drawnOverCook = true;    // the interface and what sorts above the cook
};

std::string PathOf(const Transform* t) {
  std::string path;
  for (; t; t = t->parent()) path = "/" + t->gameObject()->name + path;
  return path;
}

std::string Show(const Rect& r) {
  std::ostringstream os;
  os << "[" << r.x << ", " << r.y << " " << r.width << "x" << r.height << "]";
  return os.str();
}

Rect Bounds(const std::vector<Vector2>& points) {
  Vector2 lo = points.front(), hi = points.front();
  for (Vector2 p : points) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  return Rect::MinMax(lo, hi);
}

Rect Intersection(const Rect& a, const Rect& b) {
  const Vector2 lo{std::max(a.xMin(), b.xMin()), std::max(a.yMin(), b.yMin())};
  const Vector2 hi{std::min(a.xMax(), b.xMax()), std::min(a.yMax(), b.yMax())};
  return hi.x > lo.x && hi.y > lo.y ? Rect::MinMax(lo, hi) : Rect{};
}

Rect ScreenRectOfWorld(const std::vector<Vector2>& world) {
  std::vector<Vector2> screen;
  for (Vector2 p : world) screen.push_back(Camera::main()->WorldToScreenPoint(Vector3(p.x, p.y, 0)).xy());
  return Bounds(screen);
}

Rect ScreenRectOfElement(const RectTransform& rt) {
  std::vector<Vector2> screen;
  for (Vector2 c : rt.GetCanvasCorners()) screen.push_back(Canvas::CanvasToScreen(c));
  return Bounds(screen);
}

// The collider's outline in the world, as a few points round it.
std::vector<Vector2> WorldOutline(const Collider2D& c) {
  const Matrix2D m = c.transform()->localToWorldMatrix();
  std::vector<Vector2> local;
  if (const auto* box = dynamic_cast<const BoxCollider2D*>(&c)) {
    for (Vector2 k : {Vector2{-0.5f, -0.5f}, Vector2{0.5f, -0.5f}, Vector2{0.5f, 0.5f}, Vector2{-0.5f, 0.5f}})
      local.push_back({k.x * box->size.x, k.y * box->size.y});
  } else if (const auto* circle = dynamic_cast<const CircleCollider2D*>(&c)) {
    for (int i = 0; i < 16; ++i) {
      const float a = static_cast<float>(i) * 22.5f * kDeg2Rad;
      local.push_back(Vector2{std::cos(a), std::sin(a)} * circle->radius);
    }
  } else if (const auto* polygon = dynamic_cast<const PolygonCollider2D*>(&c)) {
    local = polygon->points;
  }
  std::vector<Vector2> world;
  for (Vector2 p : local) world.push_back(m.MultiplyPoint(c.offset + p));
  return world;
}

// An oven takes no tap (Oven's OnPointerDown does nothing): its collider is where a dragged
// pizza is let go. The pizza rests on the oven screen's table in front of the ovens by design,
// drawn and hit above them, so the two may overlap.
bool PizzaOnOven(const Item& a, const Item& b) {
  const auto isPizza = [](const Item& i) { return i.object->GetComponent<Vorozedo::Pizza>() != nullptr; };
  const auto isOven = [](const Item& i) { return i.object->GetComponent<Vorozedo::Oven>() != nullptr; };
  return (isPizza(a) && isOven(b)) || (isOven(a) && isPizza(b));
}

bool SameThing(const Item& a, const Item& b) {
  for (const Transform* t = a.object; t; t = t->parent())
    if (t == b.object) return true;
  for (const Transform* t = b.object; t; t = t->parent())
    if (t == a.object) return true;
  return false;
}

// A copy of the project's content with the designer's oven set-up set to OVENS.
class ContentWithOvens {
 public:
  explicit ContentWithOvens(const std::string& ovens) {
    const std::filesystem::path shipped = std::filesystem::path(FORNO_SOURCE_DIR) / "content";
    std::filesystem::copy(shipped, root(), std::filesystem::copy_options::recursive);
    nlohmann::json data = nlohmann::json::parse(std::ifstream(shipped / "data/ovens.json"));
    data["activeOven"] = ovens;
    std::ofstream(root() / "data/ovens.json") << data.dump();
  }
  std::filesystem::path root() const { return dir_.path() / "content"; }

 private:
  TempDir dir_;
};

class Touchables : public ::testing::TestWithParam<Case> {
 protected:
  Touchables()
      : content(GetParam().ovens), h(Harness::Options{.width = GetParam().width, .height = GetParam().height}) {}

  void SetUp() override {
    Content::SetRoot(content.root().string());
    // A player past the tutorials, so that the kitchen's own rules drive the buttons.
    PlayerPrefs::SetInt(Vorozedo::TutorialManager::PP_tutorialType,
                        (1 << static_cast<int>(Vorozedo::TutorialType::Count)) - 1);
    h.LoadScene("Game");
    game = Vorozedo::GameManager::Instance();
    ASSERT_NE(game, nullptr);
    screens = game->screenManager.get();
    ASSERT_TRUE(h.StepUntil([this] { return game->doorOpening->opened(); }, 8));
  }

  // Taps a navigation button where it shows once it has slid in, and waits for the move.
  void TapNavigation(Vorozedo::PopButton* button, GameScreen to) {
    ASSERT_TRUE(h.StepUntil([button] { return button->isShown(); }, 3)) << button->name();
    const Rect r = ScreenRectOfElement(*static_cast<RectTransform*>(button->_button->transform()));
    h.Tap(r.center());
    ASSERT_TRUE(h.StepUntil([this, to] { return screens->GetCurrentScreen() == to && !screens->Locked; }, 2));
    h.StepSeconds(0.5);
  }

  // Plays up to MOMENT the way a player does.
  void Reach(Moment moment) {
    // An order on the paper: the counter offers the dough button for it.
    game->orderManager->order->SetUpAndAccept(Vorozedo::TutorialOrder().mask);
    h.StepSeconds(1);
    if (moment == Moment::CounterOpen) return;
    TapNavigation(screens->toDoughButton.get(), GameScreen::ingredients);
    h.Tap(game->doughButton->transform()->position().xy(), Space::World);
    Vorozedo::Pizza* pizza = game->activePizza.get();
    ASSERT_NE(pizza, nullptr);
    // One circle shapes this dough.
    pizza->doughInputController->settings.randomizeSequence = false;
    pizza->doughInputController->settings.fixedSequence = {Vorozedo::DoughMovements::cwCircle};
    ASSERT_TRUE(h.StepUntil([pizza] { return pizza->landed(); }, 2));
    h.StepSeconds(0.6);
    if (moment == Moment::DoughOnTable) return;

    const Vector2 centre = pizza->doughInputController->centre();
    h.Circle(centre, 2.3f, true, Space::World, 1.05f, 0.7);
    ASSERT_TRUE(h.StepUntil([pizza] { return pizza->State == Vorozedo::PizzaState::ingredients; }, 3));
    h.StepSeconds(0.5);
    auto* ham =
        game->ingredientManager->ingredientShelf->ingredientDrawers[static_cast<size_t>(Vorozedo::IngredientType::Ham)]
            .get();
    h.Tap(ham->transform()->position().xy(), Space::World);
    h.Tap(centre, Space::World);
    ASSERT_TRUE(h.StepUntil([this] { return screens->toOvenButton->isShown(); }, 2)) << "a topping offers the ovens";
    if (moment == Moment::ToppingOnTable) return;

    TapNavigation(screens->toOvenButton.get(), GameScreen::oven);
    Vorozedo::Oven* oven = game->ovenSelector->GetFirstFreeOven();
    ASSERT_NE(oven, nullptr);
    const Vector2 ovenAt = oven->transform()->position().xy() + oven->_coll->offset;
    const Vector2 table = pizza->transform()->position().xy();
    h.Drag({table, (table + ovenAt) * 0.5f, ovenAt}, Space::World, 0.4);
    ASSERT_TRUE(h.StepUntil([oven] { return oven->pizzaInside.get() != nullptr; }, 1)) << "the pizza goes in";
    h.StepSeconds(0.5);
    if (moment == Moment::PizzaBaking) return;

    ASSERT_TRUE(h.StepUntil([pizza] { return pizza->GetToastLevel() != Vorozedo::ToastLevel::cruda; }, 20));
    const Vector2 inOven = pizza->transform()->position().xy();
    h.Drag({inOven, (inOven + table) * 0.5f, table}, Space::World, 0.4);
    ASSERT_TRUE(h.StepUntil([this] { return screens->toBoxButton->isShown(); }, 2)) << "a baked pizza offers the box";
  }

  // The active touchables and the money counter, as they show now.
  std::vector<Item> Collect() const {
    std::vector<Item> items;
    const Rect view = Screen::viewport();
    for (Button* b : h.FindAll<Button>(false))
      if (b->enabled() && b->IsInteractable())
        items.push_back({PathOf(b->transform()), ScreenRectOfElement(*static_cast<RectTransform*>(b->transform())),
                         b->transform()});
    const Renderer::SortKey cook = CookKey();
    for (Collider2D* c : h.FindAll<Collider2D>(false)) {
      if (!c->isQueryable()) continue;
      const Rect r = ScreenRectOfWorld(WorldOutline(*c));
      // Another screen's things are wholly out of view.
      if (Intersection(r, view).width <= 0) continue;
      items.push_back({PathOf(c->transform()), r, c->transform(), cook < c->SortingKey()});
    }
    if (GameObject* money = h.FindObject("Money counter"))
      items.push_back(
          {"money counter", ScreenRectOfElement(*static_cast<RectTransform*>(money->transform())), money->transform()});
    return items;
  }

  Renderer::SortKey CookKey() const {
    Renderer::SortKey lowest{1 << 30};
    for (SpriteRenderer* part : game->cook->gameObject()->GetComponentsInChildren<SpriteRenderer>())
      lowest = std::min(lowest, part->SortingKey());
    return lowest;
  }

  std::vector<std::pair<std::string, Rect>> CookParts() const {
    std::vector<std::pair<std::string, Rect>> parts;
    for (SpriteRenderer* part : game->cook->gameObject()->GetComponentsInChildren<SpriteRenderer>()) {
      const auto corners = part->WorldCorners();
      parts.emplace_back(PathOf(part->transform()), ScreenRectOfWorld({corners.begin(), corners.end()}));
    }
    return parts;
  }

  void CheckNow(const std::string& when) {
    const std::vector<Item> items = Collect();
    const Rect view = Screen::viewport();
    for (const Item& item : items) {
      EXPECT_GE(item.rect.xMin(), view.xMin() - kEdgeSlack)
          << when << item.name << " leaves the screen " << Show(item.rect);
      EXPECT_GE(item.rect.yMin(), view.yMin() - kEdgeSlack)
          << when << item.name << " leaves the screen " << Show(item.rect);
      EXPECT_LE(item.rect.xMax(), view.xMax() + kEdgeSlack)
          << when << item.name << " leaves the screen " << Show(item.rect);
      EXPECT_LE(item.rect.yMax(), view.yMax() + kEdgeSlack)
          << when << item.name << " leaves the screen " << Show(item.rect);
    }
    for (size_t i = 0; i < items.size(); ++i)
      for (size_t j = i + 1; j < items.size(); ++j) {
        if (SameThing(items[i], items[j]) || PizzaOnOven(items[i], items[j])) continue;
        const Rect both = Intersection(items[i].rect, items[j].rect);
        EXPECT_FALSE(both.width > kOverlapSlack && both.height > kOverlapSlack)
            << when << items[i].name << " " << Show(items[i].rect) << " and " << items[j].name << " "
            << Show(items[j].rect) << " overlap";
      }
    for (const auto& [part, rect] : CookParts())
      for (const Item& item : items) {
        if (item.drawnOverCook) continue;
        EXPECT_FALSE(rect.Contains(item.rect.center()))
            << when << "the cook's " << part << " " << Show(rect) << " covers the middle of " << item.name << " "
            << Show(item.rect);
      }
  }

  ContentWithOvens content;
  Harness h;
  Vorozedo::GameManager* game = nullptr;
  Vorozedo::ScreenManager* screens = nullptr;
};

TEST_P(Touchables, StayOnScreenAndUncovered) {
  Reach(GetParam().moment);
  if (HasFatalFailure()) return;
  // The cook's poses swing his arms: looked at over the slowest pose's period.
  for (int sample = 0; sample < 6; ++sample) {
    CheckNow("at " + std::to_string(sample * 0.4) + " s: ");
    h.StepSeconds(0.4);
  }
}

// Each screen's moments at 9:16 and 9:21; the oven wall with each oven set-up.
const Case kCases[] = {
    {"Counter_9x16", 540, 960, "stone", Moment::CounterOpen},
    {"Counter_9x21", 540, 1260, "stone", Moment::CounterOpen},
    {"Dough_9x16", 540, 960, "stone", Moment::DoughOnTable},
    {"Dough_9x21", 540, 1260, "stone", Moment::DoughOnTable},
    {"Topping_9x16", 540, 960, "stone", Moment::ToppingOnTable},
    {"Topping_9x21", 540, 1260, "stone", Moment::ToppingOnTable},
    {"StoneBaking_9x16", 540, 960, "stone", Moment::PizzaBaking},
    {"StoneBaking_9x21", 540, 1260, "stone", Moment::PizzaBaking},
    {"StoneOut_9x16", 540, 960, "stone", Moment::PizzaOut},
    {"StoneOut_9x21", 540, 1260, "stone", Moment::PizzaOut},
    {"Electric1Baking_9x16", 540, 960, "electric1", Moment::PizzaBaking},
    {"Electric1Baking_9x21", 540, 1260, "electric1", Moment::PizzaBaking},
    {"Electric1Out_9x16", 540, 960, "electric1", Moment::PizzaOut},
    {"Electric1Out_9x21", 540, 1260, "electric1", Moment::PizzaOut},
    {"Electric2Baking_9x16", 540, 960, "electric2", Moment::PizzaBaking},
    {"Electric2Baking_9x21", 540, 1260, "electric2", Moment::PizzaBaking},
    {"Electric2Out_9x16", 540, 960, "electric2", Moment::PizzaOut},
    {"Electric2Out_9x21", 540, 1260, "electric2", Moment::PizzaOut},
    {"Electric3Baking_9x16", 540, 960, "electric3", Moment::PizzaBaking},
    {"Electric3Baking_9x21", 540, 1260, "electric3", Moment::PizzaBaking},
    {"Electric3Out_9x16", 540, 960, "electric3", Moment::PizzaOut},
    {"Electric3Out_9x21", 540, 1260, "electric3", Moment::PizzaOut},
};

INSTANTIATE_TEST_SUITE_P(Kitchen, Touchables, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace forno_test
