// The game's typeface: found once from the installed font packages (or given with --font),
// opened per pixel size, with a bold face when the family has one and a faux bold otherwise.
#pragma once

#include <SDL_ttf.h>

#include <map>
#include <string>
#include <tuple>

namespace engine {

enum class FontFace { Regular, Bold };

class FontLibrary {
 public:
  static FontLibrary& Get();
  ~FontLibrary() { Clear(); }
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  // A font file chosen by the player; empty goes back to the installed ones.
  void SetOverride(std::string path);
  // The regular face's file in use; empty when no font could be found.
  const std::string& regularPath();
  // Whether bold comes from a face of its own rather than thickened regular.
  bool hasBoldFace();

  // FACE at PIXEL_SIZE, drawn with an outline of OUTLINE pixels (0 for none); null without a font.
  TTF_Font* Font(FontFace face, int pixelSize, int outline = 0);

  // Closes every font and forgets the files found.
  void Clear();

  // The installed fonts tried in order when nothing is overridden.
  static const char* const kInstalled[];

 private:
  FontLibrary() = default;
  void Locate();

  bool located_ = false;
  std::string override_;
  std::string regular_;
  std::string bold_;
  std::map<std::tuple<FontFace, int, int>, TTF_Font*> fonts_;
};

}  // namespace engine
