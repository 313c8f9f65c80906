// The look of the emojis a customer shows over its head after rating a pizza: the five
// pictures by stars, the rise and the fades, and how many a customer shows. Designer data
// (content/data/emojis.json), read and checked here; the builder turns the art names into
// pictures.
#pragma once

#include <array>
#include <string>

#include "engine/art/sprite.h"
#include "engine/tween/ease.h"

namespace Vorozedo {

struct EmojiData {
  static constexpr int kStars = 5;
  struct Settings {
    // Art names under content/art, index = stars - 1 (1 = furious ... 5 = delighted).
    std::array<std::string, kStars> emojis{"emojis/emoji_1", "emojis/emoji_2", "emojis/emoji_3", "emojis/emoji_4",
                                           "emojis/emoji_5"};
    float size = 1.1f;       // world units across
    float yDistance = 1.2f;  // world units of the rise
    float duration = 0.8f;   // seconds of the rise
    engine::Ease ease = engine::Ease::OutBack;
    float fadeInDuration = 0.2f;
    engine::Ease fadeInEase = engine::Ease::OutQuad;
    float fadeOutTime = 1.1f;  // seconds from the start to the fade-out
    float fadeOutDuration = 0.3f;
    engine::Ease fadeOutEase = engine::Ease::InQuad;
    int count = 3;  // emojis one customer shows
    bool operator==(const Settings&) const = default;
  };
  Settings settings;
  // The pictures of settings.emojis, set by the builder.
  std::array<engine::Sprite, kStars> emojis;
};

}  // namespace Vorozedo

namespace emoji_data {

// data/emojis.json.
Vorozedo::EmojiData::Settings Read();
// The same from a file at PATH, named NAME in messages.
Vorozedo::EmojiData::Settings ReadFile(const std::string& path, const std::string& name);

}  // namespace emoji_data
