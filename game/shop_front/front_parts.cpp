#include "game/shop_front/front_parts.h"

#include <utility>

#include "engine/tween/render_tweens.h"
#include "engine/tween/transform_tweens.h"
#include "game/core/progress_manager.h"
#include "shell/audio_manager.h"
#include "shell/localization_manager.h"

namespace Vorozedo {

void FrontParts::ShowDay(const char* signKey) {
  ProgressManager* progress = ProgressManager::Instance();
  if (dayText) dayText->SetText(std::to_string((progress ? progress->DaysPlayed() : 0) + 1));
  if (signText) signText->SetText(LocalizationManager::Translate(signKey));
}

void FrontParts::AppendSignTurn(const engine::Tween& seq, engine::Sprite picture, std::string textKey) {
  if (!sign) {
    seq.AppendInterval(0.5f);
    return;
  }
  seq.Append(engine::DOScaleX(sign->transform(), 0, 0.25f));
  seq.AppendCallback([this, picture = std::move(picture), textKey = std::move(textKey)] {
    if (sign) sign->sprite = picture;
    if (signText) signText->SetText(LocalizationManager::Translate(textKey));
  });
  seq.Append(engine::DOScaleX(sign->transform(), 1, 0.25f));
}

void FrontParts::AppendDoorSlide(const engine::Tween& seq, engine::Vector2 doorSize, float labelsScaleX) {
  if (door)
    seq.Append(engine::DOSizeDelta(door.get(), doorSize, 0.5f).OnStart([] { AudioManager::Play("door"); }));
  else
    seq.AppendInterval(0.5f);
  if (signText) seq.Join(engine::DOScaleX(signText->transform(), labelsScaleX, 0.5f));
  if (calendar) seq.Join(engine::DOScaleX(calendar.get(), labelsScaleX, 0.5f));
}

}  // namespace Vorozedo
