#include "app/scenes/reviews_scene.h"

#include <memory>
#include <vector>

#include "app/scenes/characters_builder.h"
#include "app/scenes/emoji_builder.h"
#include "app/scenes/pop_review_builder.h"
#include "app/scenes/rating_explanation_builder.h"
#include "app/scenes/scene_kit.h"
#include "app/scenes/shared_managers.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/customers/character_manager.h"
#include "game/customers/emoji.h"
#include "game/customers/pop_reviews_spawner.h"
#include "game/customers/satisfaction_manager.h"
#include "game/economy/leveling_manager.h"

using namespace engine;
using namespace Vorozedo;

namespace {

// World units: the camera shows 27 from top to bottom, as the kitchen does.
constexpr float kHalfHeight = 13.5f;
constexpr float kEmojiRowY = 3.5f, kCustomerY = -3.2f;
// Page units: the panel's height the cards rise to, from its middle.
constexpr float kPanelY = 120;
constexpr float kRepeatSeconds = 9;

// Replays the feedback over and over, so that each part can be watched.
class ReviewsShowcase : public Component {
 public:
  std::vector<Ref<Emoji>> emojis;
  Ref<PopReviewsSpawner> spawner;
  Ref<SatisfactionManager> judge;
  std::vector<CharacterData>* cast = nullptr;

  void Start() override {
    InvokeRepeating(0, kRepeatSeconds, [this] { Replay(); });
  }

 private:
  void Replay() {
    if (cast && !cast->empty() && spawner && !spawner->HasReviews())
      for (int stars = 1; stars <= 5; ++stars)
        spawner->SaveReview(&(*cast)[static_cast<size_t>(stars - 1) % cast->size()], stars);
    if (spawner) spawner->StartSpawning(kPanelY);
    const int stars = Random::Range(1, 6);
    Tween row = Tweens::Sequence();
    for (size_t i = 0; i < emojis.size(); ++i) {
      emojis[i]->transform()->SetLocalPosition({(static_cast<float>(i) - 1) * 1.2f, 0, 0});
      emojis[i]->SetUp(stars);
      row.Insert(static_cast<float>(i) * 0.2f, emojis[i]->Anim());
    }
    if (judge) {
      DeliveredPizza pizza{.sauceCoverage = 0.62f, .cheeseCoverage = 1, .burnt = true};
      pizza.pieces[static_cast<size_t>(IngredientType::Olives)] = 1;
      EnumMask order;
      for (IngredientType t : {IngredientType::Sauce, IngredientType::Cheese, IngredientType::Mushroom})
        order.Set(static_cast<int>(t), true);
      judge->GetPizzaPriceAndSatisfaction(88, order, 1, pizza);
    }
  }
};

}  // namespace

void BuildReviewsScene() {
  AddSharedManagers();
  SortingLayers::SetOrder({"Default", emoji_builder::kLayer});
  auto* camera = GameObject::Create("Main Camera")->AddComponent<Camera>();
  camera->backgroundColor = Color::FromRGB(0x5B3A29);
  camera->orthographicSize = kHalfHeight;
  Transform* page = GameObject::CreateWith<RectTransform>("Canvas")->AddComponent<Canvas>()->transform();
  scene_kit::Text("Title", page, "<b>Reviews</b>", 90, 40, 900, 90, 58)->block.style.color = scene_kit::kCream;

  GameObject* managers = GameObject::Create("Managers");
  managers->SetActive(false);
  auto* showcase = managers->AddComponent<ReviewsShowcase>();
  CharacterManager* characters = characters_builder::AddCharacterManager(managers);
  showcase->cast = &characters->_characters;
  auto* judge = managers->AddComponent<SatisfactionManager>();
  showcase->judge = judge;
  auto* leveling = managers->AddComponent<LevelingManager>();

  // The five emojis by stars, and a row of them rising over a customer.
  auto look = std::make_shared<EmojiData>();
  for (int i = 0; i < EmojiData::kStars; ++i) {
    const float x = (static_cast<float>(i) - 2) * 2.2f;
    SpriteRenderer* emoji = scene_kit::WorldArt("Emoji", nullptr, look->settings.emojis[static_cast<size_t>(i)],
                                                {x, kEmojiRowY, 0}, "Default");
    emoji->sprite.worldSize = {1.8f, 1.8f};
  }
  if (!characters->_characters.empty())
    scene_kit::WorldArt("Customer", nullptr, characters->_characters.front().settings._art[0], {0, kCustomerY, 0},
                        "Default");
  Transform* head = scene_kit::Marker("Over the head", nullptr, {0, kCustomerY + 4, 0});
  showcase->emojis = emoji_builder::BuildEmojis(head);

  // The cards rise to a stand-in panel low on the page.
  RectTransform* panel = scene_kit::Element("Panel", page, 90, 1320, 900, 560);
  auto* panelBack = panel->gameObject()->AddComponent<Image>();
  panelBack->color = Color{1, 1, 1, 0.12f};
  auto* spawner = managers->AddComponent<PopReviewsSpawner>();
  pop_review_builder::SetUpSpawner(*spawner, panel, leveling);
  showcase->spawner = spawner;

  RatingExplanation::switchedOn = true;
  rating_explanation_builder::BuildRatingExplanation(judge);
  managers->SetActive(true);
}
