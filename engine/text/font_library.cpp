#include "engine/text/font_library.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/log.h"

namespace engine {

const char* const FontLibrary::kInstalled[] = {
    "/usr/share/fonts/truetype/comfortaa/Comfortaa-Regular.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
};

namespace {

bool Exists(const std::string& path) {
  std::error_code ec;
  return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

// Families name their bold file after the regular one: "X-Regular.ttf" → "X-Bold.ttf",
// "X.ttf" → "X-Bold.ttf".
std::string BoldSibling(const std::string& regular) {
  std::filesystem::path p(regular);
  std::string stem = p.stem().string();
  const std::string suffix = "-Regular";
  if (stem.size() > suffix.size() && stem.ends_with(suffix)) stem.resize(stem.size() - suffix.size());
  std::filesystem::path bold = p.parent_path() / (stem + "-Bold" + p.extension().string());
  return Exists(bold.string()) ? bold.string() : std::string();
}

}  // namespace

FontLibrary& FontLibrary::Get() {
  static FontLibrary library;
  return library;
}

void FontLibrary::SetOverride(std::string path) {
  Clear();
  override_ = std::move(path);
}

void FontLibrary::Locate() {
  if (located_) return;
  located_ = true;
  if (!TTF_WasInit() && TTF_Init() != 0) {
    Log::Error("Text cannot be drawn: " + std::string(TTF_GetError()));
    return;
  }
  if (!override_.empty()) {
    if (Exists(override_))
      regular_ = override_;
    else
      Log::Error("Font '" + override_ + "' is missing; using the installed font");
  }
  for (const char* path : kInstalled)
    if (regular_.empty() && Exists(path)) regular_ = path;
  if (regular_.empty()) {
    Log::Error("No font found (install fonts-comfortaa or fonts-dejavu-core, or pass --font); text is not drawn");
    return;
  }
  bold_ = BoldSibling(regular_);
}

const std::string& FontLibrary::regularPath() {
  Locate();
  return regular_;
}

bool FontLibrary::hasBoldFace() {
  Locate();
  return !bold_.empty();
}

TTF_Font* FontLibrary::Font(FontFace face, int pixelSize, int outline) {
  Locate();
  if (regular_.empty()) return nullptr;
  pixelSize = std::clamp(pixelSize, 1, 1024);
  auto key = std::make_tuple(face, pixelSize, outline);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  const bool ownBold = face == FontFace::Bold && !bold_.empty();
  TTF_Font* font = TTF_OpenFont((ownBold ? bold_ : regular_).c_str(), pixelSize);
  if (!font) {
    Log::Error("Font '" + regular_ + "' cannot be opened: " + TTF_GetError());
    regular_.clear();
    return nullptr;
  }
  if (face == FontFace::Bold && !ownBold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
  if (outline > 0) TTF_SetFontOutline(font, outline);
  TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  fonts_[key] = font;
  return font;
}

void FontLibrary::Clear() {
  for (auto& [key, font] : fonts_) TTF_CloseFont(font);
  fonts_.clear();
  located_ = false;
  regular_.clear();
  bold_.clear();
}

}  // namespace engine
