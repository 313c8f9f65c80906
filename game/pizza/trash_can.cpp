#include "game/pizza/trash_can.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/tween/render_tweens.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "game/core/game_manager.h"
#include "game/kitchen/screen_manager.h"
#include "game/pizza/deliver_box.h"
#include "game/pizza/ingredient_manager.h"
#include "game/pizza/pizza.h"
#include "shell/audio_manager.h"

namespace Vorozedo {

using engine::Vector2;
using engine::Vector3;

namespace {
// Seconds the lid takes to lift and to drop back: it shuts as the thrown object lands.
constexpr float kLidLiftTime = 0.15f, kLidDropTime = 0.1f;
}  // namespace

void TrashCan::Awake() {
  if (_button) _button->onClick.Subscribe(this, &TrashCan::Tosh);
  if (_group) {
    _group->alpha = 0;
    _group->blocksRaycasts = false;
  }
}

void TrashCan::Fade(float alpha) {
  if (!_group) return;
  engine::DOKill(_group.get());
  engine::Tween fade = engine::DOFade(_group.get(), alpha, settings.fadeTime);
  if (alpha > 0)
    fade.OnComplete([this] {
      if (_group && shown_ && !throwing_) _group->blocksRaycasts = true;
    });
}

void TrashCan::Show() {
  shown_ = true;
  Fade(1);
}

void TrashCan::Hide() {
  shown_ = false;
  if (_group) _group->blocksRaycasts = false;
  Fade(0);
}

Vector3 TrashCan::MouthInWorld(float z) const {
  GameManager* game = GameManager::Instance();
  engine::Camera* camera = game && game->mainCamera ? game->mainCamera.get() : engine::Camera::main();
  if (!camera || !_image) return {0, 0, z};
  const auto corners = _image->rectTransform()->GetCanvasCorners();
  Vector2 centre{};
  for (const Vector2& c : corners) centre = centre + c * 0.25f;
  const Vector2 screen = engine::Canvas::CanvasToScreen(centre);
  const Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
  return {world.x, world.y, z};
}

void TrashCan::Tosh() {
  if (throwing_) return;
  GameManager* game = GameManager::Instance();
  Pizza* pizza = game ? game->activePizza.get() : nullptr;
  if (!pizza || pizza->State == PizzaState::dough || pizza->State == PizzaState::tosh) {
    engine::Log::Warning("TrashCan: no pizza past its dough to throw away");
    return;
  }
  // A move into the box or an oven that is still running ends where it was going first, so
  // the pizza is not left behind by the box it was dropping into.
  engine::DOKill(pizza, true);
  DeliverBox* box = game->DeliveryBox.get();
  engine::Transform* thrown = box ? box->transform() : pizza->transform();
  // The box stops following its height while it flies.
  if (box) box->SetEnabled(false);

  if (pizza->State == PizzaState::ingredients) {
    if (game->ingredientManager) game->ingredientManager->Select(IngredientType::None);
    if (game->screenManager && game->screenManager->toOvenButton) game->screenManager->toOvenButton->Hide();
  }
  pizza->Tosh();

  throwing_ = true;
  if (_group) _group->blocksRaycasts = false;
  // Aimed in the parent's space: the pizza and the box ride with the camera, which may move.
  engine::Transform* parent = thrown->parent();
  const Vector3 mouth = MouthInWorld(thrown->position().z);
  const Vector3 target = parent ? parent->InverseTransformPoint(mouth) : mouth;
  engine::DOKill(thrown, false);
  engine::Ref<engine::GameObject> object = thrown->gameObject();
  engine::Tweens::Sequence()
      .SetTarget(this)
      .Append(engine::DOLocalMove(thrown, {target.x, target.y, thrown->localPosition().z}, settings.throwTime)
                  .SetEase(engine::Ease::InOutQuart))
      .Join(engine::DOScale(thrown, 0.0f, settings.throwTime).SetEase(engine::Ease::InOutQuart))
      .OnComplete([object] {
        if (object) engine::Destroy(object.get());
      })
      .OnKill([this] { throwing_ = false; });
  AnimateLid();

  if (game->screenManager) game->screenManager->GoToScreen(GameScreen::ingredients);
  AudioManager::Play("trash");
}

void TrashCan::AnimateLid() {
  engine::RectTransform* lid = _lid.get();
  if (!lid) return;
  engine::DOKill(lid, true);
  engine::Tweens::Sequence()
      .SetTarget(lid)
      .Append(engine::DOLocalRotate(lid, {0, 0, settings.lidOpenAngle}, kLidLiftTime).SetEase(engine::Ease::OutBack))
      .AppendInterval(settings.throwTime - (kLidLiftTime + kLidDropTime))
      .Append(engine::DOLocalRotate(lid, {0, 0, 0}, kLidDropTime).SetEase(engine::Ease::InQuad))
      .Append(engine::DOPunchScale(lid, {0.12f, -0.12f, 0}, 0.2f, 6, 1));
}

}  // namespace Vorozedo
