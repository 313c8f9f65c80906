#include "app/scenes/characters_builder.h"

#include "app/scenes/scene_kit.h"
#include "game/customers/characters_data.h"

namespace characters_builder {

namespace {

std::vector<Vorozedo::CharacterData> CastOf(const characters_data::CharactersData& data) {
  std::vector<Vorozedo::CharacterData> cast;
  cast.reserve(data.cast.size());
  for (const Vorozedo::CharacterData::Settings& s : data.cast) {
    Vorozedo::CharacterData& c = cast.emplace_back(s);
    for (int p = 0; p < Vorozedo::kCharacterPictures; ++p) c.pictures[p] = scene_kit::Art(s._art[p]);
  }
  return cast;
}

}  // namespace

std::vector<Vorozedo::CharacterData> BuildCast() { return CastOf(characters_data::Read()); }

Vorozedo::CharacterManager* AddCharacterManager(engine::GameObject* object) {
  const characters_data::CharactersData data = characters_data::Read();
  auto* manager = object->AddComponent<Vorozedo::CharacterManager>();
  manager->settings = data.manager;
  manager->_characters = CastOf(data);
  return manager;
}

}  // namespace characters_builder
