// One look of the cook (designer data, content/data/skins.json): the pictures the cook's rig
// wears, the pitch of the cook's voice, and whether the player owns it.
#pragma once

#include <string>
#include <vector>

#include "engine/art/sprite.h"

namespace Vorozedo {

struct PlayerSkinData {
  // The art's names as written; the builder makes the sprites below from them.
  struct Art {
    std::string body = "cook_body";
    std::string leftArm = "cook_arm_left";
    std::string rightArm = "cook_arm_right";
  };
  std::string name;  // for log lines
  Art art;
  engine::Sprite Body;
  engine::Sprite LeftArm;
  engine::Sprite RightArm;
  // Pitch factor of the cook's voice ("ohoh", "mammaMia", "woohoo").
  float PitchScale = 1;
  bool Unlocked = false;

  void SetUnlocked(bool v) { Unlocked = v; }
};

}  // namespace Vorozedo

namespace player_skin_data {

// Skins the store can list (the unlock string keeps one character per skin).
constexpr size_t kMostSkins = 32;
constexpr const char* kFile = "data/skins.json";

std::vector<Vorozedo::PlayerSkinData> Read();
std::vector<Vorozedo::PlayerSkinData> ReadFile(const std::string& path, const std::string& name);

}  // namespace player_skin_data
