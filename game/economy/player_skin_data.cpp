#include "game/economy/player_skin_data.h"

#include "engine/data/content.h"
#include "engine/data/data_file.h"

namespace player_skin_data {

using Vorozedo::PlayerSkinData;

namespace {

// A voice pitched beyond these stops sounding like the cook.
constexpr float kLowestPitch = 0.5f;
constexpr float kHighestPitch = 2.0f;

}  // namespace

std::vector<PlayerSkinData> Read() { return ReadFile(engine::Content::Path(kFile), kFile); }

std::vector<PlayerSkinData> ReadFile(const std::string& path, const std::string& name) {
  // With no readable list the cook keeps the one look the kitchen is drawn in.
  std::vector<PlayerSkinData> fallback(1);
  fallback[0].name = "classic";
  const engine::DataFile file = engine::DataFile::Load(path, name);
  if (!file.loaded()) return fallback;
  std::vector<engine::DataFile> entries = file.Objects("skins");
  if (entries.empty() || entries.size() > kMostSkins) {
    file.Complain("skins", "must list 1 to " + std::to_string(kMostSkins) + " skins", "the kitchen's own look");
    return fallback;
  }
  std::vector<PlayerSkinData> skins;
  for (const engine::DataFile& e : entries) {
    PlayerSkinData s;
    s.name = e.String("name", "skin " + std::to_string(skins.size()));
    s.art.body = e.String("body", s.art.body);
    s.art.leftArm = e.String("leftArm", s.art.leftArm);
    s.art.rightArm = e.String("rightArm", s.art.rightArm);
    s.PitchScale = e.InRange("pitchScale", kLowestPitch, kHighestPitch, s.PitchScale);
    skins.push_back(std::move(s));
  }
  return skins;
}

}  // namespace player_skin_data
