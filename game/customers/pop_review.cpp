/*
 * Fills a review card and flies it as one tween sequence. The star count picks the face, the
 * thumbs picture and the sentence; the sequence then slides, raises and shrinks the card. Its
 * completion hands the card to the level system and destroys it, so nothing else has to end the
 * card.
 */
#include "game/customers/pop_review.h"

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/tween/render_tweens.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rich_text.h"
#include "game/customers/character_data.h"
#include "game/economy/leveling_manager.h"
#include "shell/audio_manager.h"
#include "shell/localization_manager.h"

namespace Vorozedo {

// Four stars and sentence 2 give "review4_2" with the default keys. NUM_STARS must be 1 to kStars,
// as it indexes the keys unchecked.
std::string PopReview::ReviewKey(int numStars, int n) const {
  return settings._starReviewKeys[static_cast<size_t>(numStars - 1)] + "_" + std::to_string(n);
}

void PopReview::SetUp(LevelingManager* levelingManager, float posY, const CharacterData* character, int numStars,
                      bool left) {
  _levelingManager = levelingManager;
  _numStars = numStars;

  if (numStars >= 1 && numStars <= kStars) {
    if (_characterIcon && character)
      _characterIcon->sprite = numStars == 1   ? character->OrderAngrySprite()
                               : numStars <= 3 ? character->OrderNeutralSprite()
                                               : character->OrderHappySprite();
    // From three stars up the icon keeps the picture the scene gave it.
    if (_thumbsIcon && numStars <= 2) _thumbsIcon->sprite = _thumbsDownSprite;
    if (_reviewText && settings._sentencesPerStar > 0)
      _reviewText->SetText(LocalizationManager::Translate(
          ReviewKey(numStars, engine::Random::Range(1, settings._sentencesPerStar + 1))));
  }

  engine::RectTransform* rt = _rectTransform.get();
  if (!rt) return;
  const engine::Vector2 start = settings._initialPos;
  rt->SetAnchoredPosition({left ? -start.x : start.x, start.y});
  // With the default settings the slide runs from 0 to 0.45 s, the card rests until 1.4 s, and the
  // rise and the shrinking run together until 1.9 s, the time GetTotalTime() gives.
  flight_ =
      engine::Tweens::Sequence()
          .SetTarget(this)
          .Append(engine::DOAnchorPosX(rt, 0, settings._toCenterDuration).SetEase(settings._toCenterEase).OnStart([] {
            AudioManager::Play("ingredient");
          }))
          .Insert(settings._toUpStart,
                  engine::DOAnchorPosY(rt, posY, settings._toUpDuration).SetEase(settings._toUpEase).OnStart([] {
                    AudioManager::Play("screenChange");
                  }))
          .Join(engine::DOScale(rt, settings._finalScale, settings._toUpDuration).SetEase(settings._scaleEase))
          .OnComplete([this] {
            // Comes before the destruction because the level system is given the card itself.
            if (_levelingManager) _levelingManager->ReceiveReview(this);
            engine::Destroy(gameObject());
          });
}

}  // namespace Vorozedo
