// One review card popping up over the level panel after closing: the character's face by its
// stars, a thumbs picture and a review sentence; it slides in from the side, rises and shrinks
// into place, then hands its stars to the level system and goes.
#pragma once

#include <array>
#include <string>

#include "engine/art/sprite.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

namespace engine {
class Image;
class RectTransform;
class RichText;
}  // namespace engine

namespace Vorozedo {

class CharacterData;
class LevelingManager;

class PopReview : public engine::Component {
 public:
  static constexpr int kStars = 5;
  // The designer's values (content/data/reviews.json); positions in canvas units.
  struct Settings {
    engine::Vector2 _initialPos{900, -120};  // start beside the panel; mirrored for a card from the left
    float _toCenterDuration = 0.45f;
    engine::Ease _toCenterEase = engine::Ease::OutBack;
    float _toUpStart = 1.4f;  // seconds from the start to the rise
    float _toUpDuration = 0.5f;
    engine::Ease _toUpEase = engine::Ease::InBack;
    float _finalScale = 0.35f;
    engine::Ease _scaleEase = engine::Ease::InQuad;
    // The review sentences' text keys by stars - 1: each names _sentencesPerStar sentences,
    // KEY_1 to KEY_n, and a card says one of its star count's at random.
    std::array<std::string, kStars> _starReviewKeys{"review1", "review2", "review3", "review4", "review5"};
    int _sentencesPerStar = 5;
    bool operator==(const Settings&) const = default;
  };
  Settings settings;

  // Scene parts, set by the builder.
  engine::Ref<engine::RectTransform> _rectTransform;
  engine::Ref<engine::Image> _characterIcon;
  engine::Ref<engine::RichText> _reviewText;
  engine::Ref<engine::Image> _thumbsIcon;
  engine::Sprite _thumbsDownSprite;

  // Fills the card for CHARACTER's NUM_STARS and starts its flight, from the left when LEFT,
  // up to POS_Y; at the end LEVELING_MANAGER receives it and the card is destroyed.
  void SetUp(LevelingManager* levelingManager, float posY, const CharacterData* character, int numStars, bool left);
  // Seconds from SetUp to the card's end.
  float GetTotalTime() const { return settings._toUpStart + settings._toUpDuration; }
  int NumStars() const { return _numStars; }
  // The text key of sentence N (1 to _sentencesPerStar) of NUM_STARS.
  std::string ReviewKey(int numStars, int n) const;

 private:
  engine::Ref<LevelingManager> _levelingManager;
  int _numStars = 0;
  engine::Tween flight_;
};

}  // namespace Vorozedo
