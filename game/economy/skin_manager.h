// Knows every cook skin, which are owned and which one is worn, and tells its listeners when the
// worn one changes. Lives across scenes; the worn skin is stored at once, the owned ones at
// every flush of the preference store.
#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/singleton.h"
#include "game/economy/player_skin_data.h"

namespace Vorozedo {

class SkinManager : public engine::Singleton<SkinManager> {
 public:
  static constexpr const char* SKIN_PROGRESS_KEY = "zYwKUZPPgEvjQ6Xe";
  static constexpr const char* SELECTED_SKIN_KEY = "oJpODKUItNskT4Hu";
  static inline engine::Event<> OnSkinChanged;

  // Every skin in store order, handed over by the builder before the object wakes.
  std::vector<PlayerSkinData> _skins;

  void Awake() override;
  void OnDestroy() override;

  // What a first start owns: the first skin only, so that the store can sell the others.
  std::string GetDefaultString() const;
  std::string GetSkinProgressString() const;
  void LoadSkins();
  void SaveSkins();

  int GetSkinIdx(const PlayerSkinData& skin) const;
  void SetSelectedSkin(int skinIdx);
  void SetSelectedSkin(const PlayerSkinData& skin) { SetSelectedSkin(GetSkinIdx(skin)); }
  void UnlockSkin(int skinIdx);
  bool IsSkinUnblocked(int skinIdx) const;
  const PlayerSkinData* GetSkinWithIdx(int skinIdx) const;
  int SelectedSkinIdx() const { return _selectedSkinIdx; }
  const PlayerSkinData* SelectedSkin() const { return GetSkinWithIdx(_selectedSkinIdx); }

  // The pitch of the cook's voice in the worn skin; 1 with no skin manager.
  static float VoicePitch();

 private:
  bool IsValid(int skinIdx) const { return skinIdx >= 0 && skinIdx < static_cast<int>(_skins.size()); }

  int _selectedSkinIdx = 0;
};

}  // namespace Vorozedo
