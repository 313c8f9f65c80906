// One character of the shop's cast: its pictures, its taste in ingredients, how it hops in,
// whether it may come in yet and the star ratings it has given, kept in the preference store.
#pragma once

#include <array>
#include <string>

#include "engine/art/sprite.h"
#include "game/core/game_types.h"

namespace Vorozedo {

// The character's seven pictures: its body in four moods and its face on the order paper.
enum class CharacterPicture { Idle, Talk, Angry, Happy, OrderHappy, OrderNeutral, OrderAngry, Count };
inline constexpr int kCharacterPictures = static_cast<int>(CharacterPicture::Count);
inline constexpr int kIngredientTypes = static_cast<int>(IngredientType::Count);

// The nearest whole number to VALUE, ties going to the even one (2.5 -> 2, 3.5 -> 4): how an
// average of stars becomes stars.
int RoundHalfToEven(double value);

class CharacterData {
 public:
  static constexpr const char* RATES_KEY = "rv_";
  static constexpr const char* UNLOCKED_KEY = "u_";

  // Designer values (data/characters.json, read by game/customers/characters_data).
  struct Settings {
    std::string _nameKey;  // the storage name, appended to the two key prefixes
    // Art names (as scene_kit::Art takes them), indexed by CharacterPicture.
    std::array<std::string, kCharacterPictures> _art;
    std::array<bool, kIngredientTypes> _ingredientPreferences{};  // indexed by IngredientType
    int _jumps = 2;                                               // hops when walking in
    float _jumpForce = 0.6f;                                      // height of a hop, world units
    float _movementLength = 1.2f;                                 // duration of the walk-in, s
    float _idleDuration = 2.0f;                                   // period of the idle breathing, s
    bool _unlockedByDefault = false;
  };

  CharacterData() = default;
  explicit CharacterData(Settings s) : settings(std::move(s)) {}

  Settings settings;
  // The pictures of settings._art, set by the builder.
  std::array<engine::Sprite, kCharacterPictures> pictures;

  // Loads the ratings and the unlock flag; a character unlocked by default is stored so.
  void Initialize();
  void LoadRates();
  void SaveRates() const;
  // Appends one rating of NUM_STARS (1 to 5) to the history; written by SaveRates.
  void AddRate(int numStars);
  // The average of the ratings, rounded half to even; 0 without any.
  int GetStars() const;
  void UnlockCharacter();
  void LoadUnlockCharacter();
  // What the character can order now: its preferences among the unlocked ingredients.
  void RefreshIngredientList();
  bool CheckIngredientMask(IngredientType type) const { return _ingredientListMask.Get(static_cast<int>(type)); }

  const std::string& name() const { return settings._nameKey; }
  const engine::Sprite& Picture(CharacterPicture p) const { return pictures[static_cast<int>(p)]; }
  const engine::Sprite& IdleSprite() const { return Picture(CharacterPicture::Idle); }
  const engine::Sprite& TalkSprite() const { return Picture(CharacterPicture::Talk); }
  const engine::Sprite& AngrySprite() const { return Picture(CharacterPicture::Angry); }
  const engine::Sprite& HappySprite() const { return Picture(CharacterPicture::Happy); }
  const engine::Sprite& OrderHappySprite() const { return Picture(CharacterPicture::OrderHappy); }
  const engine::Sprite& OrderNeutralSprite() const { return Picture(CharacterPicture::OrderNeutral); }
  const engine::Sprite& OrderAngrySprite() const { return Picture(CharacterPicture::OrderAngry); }
  int Jumps() const { return settings._jumps; }
  float JumpForce() const { return settings._jumpForce; }
  float MovementLength() const { return settings._movementLength; }
  float IdleDuration() const { return settings._idleDuration; }
  bool UnlockedByDefault() const { return settings._unlockedByDefault; }
  bool IsUnlocked() const { return _isUnlocked; }
  EnumMask ingredientListMask() const { return _ingredientListMask; }
  int ingredientCount() const { return _ingredientCount; }
  bool HasBeenAttended() const { return !_ratesString.empty(); }
  const std::string& ratesString() const { return _ratesString; }

 private:
  std::string RatesKey() const { return RATES_KEY + settings._nameKey; }
  std::string UnlockedKey() const { return UNLOCKED_KEY + settings._nameKey; }

  EnumMask _ingredientListMask;
  int _ingredientCount = 0;
  bool _isUnlocked = false;
  std::string _ratesString;  // one digit per rating, oldest first
};

}  // namespace Vorozedo
