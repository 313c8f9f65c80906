#include "app/scenes/skins_builder.h"

#include "app/scenes/scene_kit.h"
#include "engine/core/game_object.h"
#include "game/economy/player_skin_data.h"
#include "game/economy/skin_manager.h"
#include "shell/persistent_object.h"
#include "shell/unique_named_object_instancer.h"

namespace skins_builder {

void AddSkinManager() {
  auto* go = engine::GameObject::Create("SkinsInstancer");
  go->SetActive(false);
  go->AddComponent<UniqueNamedObjectInstancer>()->uniqueNamedObjectTemplate = {
      "Skins", [](engine::GameObject& m) {
        m.AddComponent<PersistentObject>();
        std::vector<Vorozedo::PlayerSkinData> skins = player_skin_data::Read();
        for (Vorozedo::PlayerSkinData& s : skins) {
          s.Body = scene_kit::Art(s.art.body);
          s.LeftArm = scene_kit::Art(s.art.leftArm);
          s.RightArm = scene_kit::Art(s.art.rightArm);
        }
        m.AddComponent<Vorozedo::SkinManager>()->_skins = std::move(skins);
      }};
  go->SetActive(true);
}

Vorozedo::PlayerVisuals* AddPlayerVisuals(engine::GameObject* cook, engine::SpriteRenderer* body,
                                          engine::SpriteRenderer* leftArm, engine::SpriteRenderer* rightArm) {
  auto* visuals = cook->AddComponent<Vorozedo::PlayerVisuals>();
  visuals->_bodySpriteRenderer = body;
  visuals->_leftArmSpriteRenderer = leftArm;
  visuals->_rightArmSpriteRenderer = rightArm;
  return visuals;
}

}  // namespace skins_builder
