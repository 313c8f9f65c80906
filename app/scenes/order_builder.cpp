#include "app/scenes/order_builder.h"

#include <string>

#include "app/scenes/scene_kit.h"
#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/customers/order.h"
#include "game/customers/order_bubble.h"
#include "game/customers/order_data.h"
#include "game/customers/order_manager.h"

using namespace engine;
using Vorozedo::Order;
using Vorozedo::OrderBubble;
using Vorozedo::OrderIngredient;
using Vorozedo::OrderManager;

namespace order_builder {

namespace {

// The paper hangs under the money counter's row (page y 0-164) and above the worktable's
// drawers (from page y 296 on a 9:16 screen): 124 px of paper, its picture row 80 px high.
constexpr float kPaperTop = 166;
constexpr float kPaperHeight = 124;
constexpr float kPaperEnd = 60;  // paper_left / paper_right
constexpr float kPaperPicture = 80;
constexpr float kRowMiddle = -54;  // the pictures' centre below the paper's top
// The face block: the face in its frame over the patience bar.
constexpr float kFaceBlockWidth = 150;
constexpr float kFrameSize = 88;
constexpr float kFaceSize = 72;
constexpr float kFaceMiddle = -46, kTrackMiddle = -95;
constexpr Vector2 kTrackSize{130, 22};
constexpr Vector2 kLineSize{118, 12};
constexpr float kTabSize = 60;
// The bubble over the counter's wall (page y 300-600), its tail at the head on its left.
constexpr float kBubbleLeft = 190, kBubbleTop = 300;
constexpr Vector2 kBubbleSize{880, 300};
constexpr Vector2 kTailTip{8, 292};  // bubble.svg
constexpr Vector2 kPicturesCentre{468, 128};
constexpr float kPicturesWidth = 760;
constexpr float kBubblePicture = 115;
constexpr float kHeadSize = 230;
constexpr float kHeadLeft = -10, kHeadTop = 400;

// An element of SIZE under PARENT, anchored and pivoted at ANCHOR, placed AT from there.
RectTransform* Box(const std::string& name, Transform* parent, Vector2 anchor, Vector2 pivot, Vector2 at,
                   Vector2 size) {
  auto* rt = static_cast<RectTransform*>(GameObject::CreateWith<RectTransform>(name, parent)->transform());
  rt->SetAnchorMin(anchor);
  rt->SetAnchorMax(anchor);
  rt->SetPivot(pivot);
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(at);
  return rt;
}

Image* Show(RectTransform* rect, const std::string& art) {
  auto* image = rect->gameObject()->AddComponent<Image>();
  if (!art.empty()) image->sprite = scene_kit::Art("orders/" + art);
  image->raycastTarget = false;
  return image;
}

// A picture slot for ingredient I, its picture set once the kitchen's ingredients are known.
OrderIngredient* Slot(Transform* row, int i, float size) {
  RectTransform* rect = Box("Ingredient " + std::to_string(i), row, {0, 0.5f}, {0.5f, 0.5f}, {0, 0}, {size, size});
  Image* image = Show(rect, "");
  image->preserveAspect = true;
  auto* slot = rect->gameObject()->AddComponent<OrderIngredient>();
  slot->_ingredientImage = image;
  return slot;
}

// Fills the paper across its width: two rounded ends and a middle that stretches between them.
void PaperBackground(RectTransform* paper) {
  Show(Box("Left end", paper, {0, 1}, {0, 1}, {0, 0}, {kPaperEnd, kPaperHeight}), "paper_left");
  Show(Box("Right end", paper, {1, 1}, {1, 1}, {0, 0}, {kPaperEnd, kPaperHeight}), "paper_right");
  RectTransform* middle = Box("Middle", paper, {0, 1}, {0.5f, 1}, {0, 0}, {0, kPaperHeight});
  middle->SetAnchorMax({1, 1});
  middle->SetSizeDelta({-2 * kPaperEnd + 2, kPaperHeight});
  Show(middle, "paper_middle");
}

Order* BuildPaper(Transform* page, const Order::Settings& settings) {
  RectTransform* strip =
      scene_kit::PinTo(scene_kit::Element("Order strip", page, 0, kPaperTop, 1080, 0), scene_kit::Edge::Top);
  RectTransform* holder = Box("Order paper holder", strip, {0.5f, 1}, {0.5f, 1}, {540, 0}, {1080, kPaperHeight});
  holder->SetAnchorMin({0, 1});
  holder->SetAnchorMax({0, 1});
  holder->gameObject()->SetActive(false);
  RectTransform* paper = Box("Order paper", holder, {0.5f, 1}, {0.5f, 1}, {0, 0}, {400, kPaperHeight});
  PaperBackground(paper);

  RectTransform* row = Box("Content row", paper, {0, 1}, {0, 1}, {0, 0}, {400, kPaperHeight});
  RectTransform* faceBlock = Box("Face and patience", row, {0, 1}, {0, 1}, {0, 0}, {kFaceBlockWidth, kPaperHeight});
  Show(Box("Face frame", faceBlock, {0, 1}, {0.5f, 0.5f}, {kFaceBlockWidth / 2 + 8, kFaceMiddle - 2},
           {kFrameSize, kFrameSize}),
       "face_frame");
  Image* face = Show(
      Box("Face", faceBlock, {0, 1}, {0.5f, 0.5f}, {kFaceBlockWidth / 2 + 8, kFaceMiddle}, {kFaceSize, kFaceSize}), "");
  face->preserveAspect = true;
  RectTransform* track =
      Box("Patience track", faceBlock, {0, 1}, {0.5f, 0.5f}, {kFaceBlockWidth / 2 + 8, kTrackMiddle}, kTrackSize);
  Show(track, "waiting_track");
  Image* line = Show(Box("Patience", track, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, kLineSize), "waiting_line");

  RectTransform* ingredients =
      Box("Ingredient row", row, {0, 1}, {0, 0.5f}, {kFaceBlockWidth, kRowMiddle}, {200, kPaperPicture});
  RectTransform* arrow = Box("Tab arrow", paper, {1, 1}, {0.5f, 0.5f}, {-38, kRowMiddle}, {kTabSize, kTabSize});
  Show(arrow, "tab_arrow");

  auto* order = holder->gameObject()->AddComponent<Order>();
  order->settings = settings;
  order->_rectTransform = holder;
  order->_paperRectTransform = paper;
  order->_arrow = arrow;
  order->_layoutRect = row;
  order->_clientSatisfactionRect = faceBlock;
  order->_ingredientsLayout = ingredients;
  order->_clientSprite = face;
  order->_waitingLine = line;
  for (int i = 0; i < Order::kSlots; ++i)
    order->_orderIngredientPool[static_cast<size_t>(i)] = Slot(ingredients, i, kPaperPicture);
  holder->gameObject()->SetActive(true);
  return order;
}

OrderBubble* BuildBubble(Transform* page, const OrderBubble::Settings& settings) {
  RectTransform* holder = scene_kit::FullScreen("Order bubble", page);
  holder->gameObject()->SetActive(false);
  RectTransform* view = scene_kit::FullScreen("Bubble view", holder);
  Image* shadow = Show(scene_kit::FullScreen("Bubble shadow", view), "bubble_shadow");

  RectTransform* headPlace =
      scene_kit::PinTo(scene_kit::Element("Head place", view, kHeadLeft, kHeadTop, kHeadSize, 0), scene_kit::Edge::Top);
  Image* head = Show(Box("Head", headPlace, {0.5f, 0.5f}, {0.5f, 1}, {0, 0}, {kHeadSize, kHeadSize}), "");
  head->preserveAspect = true;

  // The bubble grows out of its tail, by the head.
  RectTransform* place = scene_kit::PinTo(
      scene_kit::Element("Bubble place", view, kBubbleLeft + kTailTip.x, kBubbleTop + kTailTip.y, 0, 0),
      scene_kit::Edge::Top);
  RectTransform* bubble =
      Box("Bubble", place, {0, 1}, {kTailTip.x / kBubbleSize.x, 1 - kTailTip.y / kBubbleSize.y}, {0, 0}, kBubbleSize);
  Show(bubble, "bubble");
  RectTransform* row = Box("Pictures", bubble, {0, 1}, {0.5f, 0.5f}, {kPicturesCentre.x, -kPicturesCentre.y},
                           {kPicturesWidth, kBubblePicture});

  auto* orderBubble = holder->gameObject()->AddComponent<OrderBubble>();
  orderBubble->settings = settings;
  orderBubble->_view = view->gameObject();
  orderBubble->_client = head;
  orderBubble->_bgShadow = shadow;
  orderBubble->_bubbleTransform = bubble;
  orderBubble->_ingredientsRow = row;
  for (int i = 0; i < OrderBubble::kSlots; ++i) {
    OrderIngredient* slot = Slot(row, i, kBubblePicture);
    // The row's pictures are placed round its middle.
    auto* rect = static_cast<RectTransform*>(slot->transform());
    rect->SetAnchorMin({0.5f, 0.5f});
    rect->SetAnchorMax({0.5f, 0.5f});
    orderBubble->_orderIngredientPool[static_cast<size_t>(i)] = slot;
  }
  holder->gameObject()->SetActive(true);
  return orderBubble;
}

}  // namespace

OrderManager* BuildOrders(Transform* page) {
  const order_data::Orders data = order_data::Read();
  auto* root = scene_kit::FullScreen("Orders", page);
  root->gameObject()->SetActive(false);
  Image* shade = Show(scene_kit::FullScreen("Order shade", root), "order_shade");
  auto* manager = root->gameObject()->AddComponent<OrderManager>();
  manager->settings = data.manager;
  manager->_fade = shade;
  manager->order = BuildPaper(root, data.paper);
  manager->orderBubble = BuildBubble(root, data.bubble);
  root->gameObject()->SetActive(true);
  return manager;
}

}  // namespace order_builder
