// The gift card of a level-up: a wrapped box that glides to the middle of the screen and,
// tapped, opens on the reward - a new topping or customer in a polaroid, or money - before the
// level panel leaves for the store.
#pragma once

#include "engine/art/sprite.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/tween/ease.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class RichText;
}  // namespace engine

namespace Vorozedo {

class LevelingManager;

class LevelUpGift : public engine::Component {
 public:
  // The designer's values (content/data/leveling.json, "gift").
  struct Settings {
    engine::Color _polaroidRewardTint = engine::Color::FromRGB(0xF2C14E);  // the photo behind a new customer
    float _fadeInDuration = 0.35f;
    float _toCenterDuration = 0.6f;
    engine::Ease _toCenterEase = engine::Ease::OutBack;
    float _centerScale = 1;
    float _animationDuration = 2.2f;  // seconds from the tap to leaving for the store
    bool operator==(const Settings&) const = default;
  };
  Settings settings;

  // Scene parts, set by the builder. The reward card (frame, picture, character, text) is
  // hidden inside the box until it opens.
  engine::Ref<engine::Image> _rewardImage;
  engine::Ref<engine::Image> _characterImage;
  engine::Ref<engine::RichText> _rewardText;
  engine::Ref<engine::GameObject> _polaroidFrame;
  engine::Sprite _polaroidSprite;
  engine::Sprite _moneySprite;
  engine::Ref<LevelingManager> _levelingManager;
  engine::Ref<engine::Image> _xpBarCircleBackground;
  engine::Ref<engine::CanvasGroup> _canvasGroup;
  // What glides to the middle, where it starts, and where it goes.
  engine::Ref<engine::RectTransform> _giftParent;
  engine::Vector2 _startPosition;
  float _startScale = 0.4f;
  engine::Vector2 _centerPosition;
  // The opening: the lid flies off, the box fades and the reward card grows out of it.
  engine::Ref<engine::RectTransform> _box;
  engine::Ref<engine::RectTransform> _lid;
  engine::Ref<engine::RectTransform> _rewardCard;

  void RewardIngredient(const engine::Sprite& ingredientSprite);
  void RewardCharacter(const engine::Sprite& characterSprite);
  void RewardMoney(int amount);
  // The tap on the gift: opens it once it has reached the middle.
  void TryOpen();
  void FadeOut();

  bool readyToBeOpened() const { return _readyToBeOpened; }
  bool opening() const { return opening_; }

 private:
  void ShowReward(const engine::Sprite& picture, engine::Color tint, bool polaroid, const engine::Sprite* character,
                  const std::string& text);
  void DoAnimation();

  bool _readyToBeOpened = false;
  bool opening_ = false;
};

}  // namespace Vorozedo
