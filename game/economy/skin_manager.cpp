/*
 * Keeps ownership as one '0' or '1' per skin in store order, and the worn skin as an index into
 * _skins. Awake reads both, so _skins must be filled by then, and hooks SaveSkins to the
 * preference flush. UnlockSkin changes only the flag in memory; a caller that needs it stored
 * sooner calls SaveSkins itself.
 */
#include "game/economy/skin_manager.h"

#include "engine/core/log.h"
#include "engine/prefs/checked_prefs.h"
#include "engine/prefs/player_prefs.h"
#include "shell/data_saver.h"

namespace Vorozedo {

using engine::PlayerPrefs;

void SkinManager::Awake() {
  // Must come first: the check of the worn skin below reads the Unlocked flags this sets.
  LoadSkins();
  _selectedSkinIdx = engine::ReadStoredInt(SELECTED_SKIN_KEY, 0);
  if (!IsValid(_selectedSkinIdx) || !_skins[static_cast<size_t>(_selectedSkinIdx)].Unlocked) {
    engine::Log::Warning("Skins: the stored worn skin " + std::to_string(_selectedSkinIdx) +
                         " is not an owned skin; wearing skin 0");
    _selectedSkinIdx = 0;
  }
  DataSaver::OnSavePreferences.Subscribe(this, &SkinManager::SaveSkins);
}

void SkinManager::OnDestroy() { DataSaver::OnSavePreferences.UnsubscribeAll(this); }

std::string SkinManager::GetDefaultString() const {
  std::string s(_skins.size(), '0');
  if (!s.empty()) s[0] = '1';
  return s;
}

std::string SkinManager::GetSkinProgressString() const {
  std::string s = engine::ReadStoredString(SKIN_PROGRESS_KEY, GetDefaultString());
  // When the list has grown, new skins start unowned: a stored "101" with 5 skins becomes "10100".
  // The padding also keeps LoadSkins' index within the string.
  if (s.size() < _skins.size()) s.append(_skins.size() - s.size(), '0');
  return s;
}

void SkinManager::LoadSkins() {
  const std::string s = GetSkinProgressString();
  // The first skin is the kitchen's own look and always owned; every other one is owned exactly
  // when its character says so.
  for (size_t i = 0; i < _skins.size(); ++i) _skins[i].SetUnlocked(i == 0 || s[i] == '1');
}

void SkinManager::SaveSkins() {
  std::string s;
  // Built from the flags, so the stored string gets exactly one character per skin, and any
  // surplus from a longer list is dropped.
  for (const PlayerSkinData& skin : _skins) s += skin.Unlocked ? '1' : '0';
  PlayerPrefs::SetString(SKIN_PROGRESS_KEY, s);
}

// Matches by address, so SKIN must be an element of _skins; a copy with the same contents is not
// found and yields 0.
int SkinManager::GetSkinIdx(const PlayerSkinData& skin) const {
  for (size_t i = 0; i < _skins.size(); ++i)
    if (&_skins[i] == &skin) return static_cast<int>(i);
  engine::Log::Error("Couldn't find Skin \"" + skin.name + "\" in GetSkinIdx()");
  return 0;
}

void SkinManager::SetSelectedSkin(int skinIdx) {
  if (!IsValid(skinIdx)) {
    engine::Log::Error("Skins: no skin " + std::to_string(skinIdx) + " to wear");
    return;
  }
  // Ownership is not checked here; SkinButton calls this only for a skin already unlocked. The
  // index is set before the event is raised because listeners read the selection back from this
  // manager.
  _selectedSkinIdx = skinIdx;
  PlayerPrefs::SetInt(SELECTED_SKIN_KEY, skinIdx);
  OnSkinChanged.Raise();
}

void SkinManager::UnlockSkin(int skinIdx) {
  if (IsValid(skinIdx)) _skins[static_cast<size_t>(skinIdx)].SetUnlocked(true);
}

bool SkinManager::IsSkinUnblocked(int skinIdx) const {
  return IsValid(skinIdx) && _skins[static_cast<size_t>(skinIdx)].Unlocked;
}

const PlayerSkinData* SkinManager::GetSkinWithIdx(int skinIdx) const {
  // Points into _skins, so it holds only until that vector is resized or replaced.
  return IsValid(skinIdx) ? &_skins[static_cast<size_t>(skinIdx)] : nullptr;
}

float SkinManager::VoicePitch() {
  const SkinManager* skins = Instance();
  const PlayerSkinData* worn = skins ? skins->SelectedSkin() : nullptr;
  return worn ? worn->PitchScale : 1.0f;
}

}  // namespace Vorozedo
