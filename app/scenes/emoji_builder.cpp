#include "app/scenes/emoji_builder.h"

#include <memory>

#include "app/scenes/scene_kit.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "game/customers/emoji_data.h"

using namespace engine;

namespace emoji_builder {

std::vector<Ref<Vorozedo::Emoji>> BuildEmojis(Transform* parent) {
  auto data = std::make_shared<Vorozedo::EmojiData>();
  data->settings = emoji_data::Read();
  for (size_t i = 0; i < data->emojis.size(); ++i) {
    Sprite picture = scene_kit::Art(data->settings.emojis[i]);
    picture.worldSize = {data->settings.size, data->settings.size};
    data->emojis[i] = picture;
  }
  std::vector<Ref<Vorozedo::Emoji>> emojis;
  for (int i = 0; i < data->settings.count; ++i) {
    GameObject* go = GameObject::Create("Emoji " + std::to_string(i + 1), parent);
    auto* renderer = go->AddComponent<SpriteRenderer>();
    renderer->sortingLayerName = kLayer;
    renderer->sortingOrder = kOrder + i;
    auto* emoji = go->AddComponent<Vorozedo::Emoji>();
    emoji->data = data;
    emoji->spriteRenderer = renderer;
    go->SetActive(false);
    emojis.emplace_back(emoji);
  }
  return emojis;
}

}  // namespace emoji_builder
