#include "engine/data/content.h"

#include <filesystem>

namespace engine {

std::string Content::Path(std::string_view relative) {
  std::filesystem::path p(relative);
  if (p.is_absolute()) return p.string();
  return (std::filesystem::path(root_) / p).string();
}

std::string Content::FindNear(const std::string& exeDir) {
  std::error_code ec;
  std::filesystem::path dir = std::filesystem::absolute(exeDir, ec).lexically_normal();
  if (!dir.has_filename()) dir = dir.parent_path();  // "build/" names the same folder as "build"
  for (int up = 0; up <= 3 && !dir.empty(); ++up) {
    std::filesystem::path candidate = dir / "content";
    if (std::filesystem::is_directory(candidate, ec)) return candidate.string();
    if (dir == dir.parent_path()) break;
    dir = dir.parent_path();
  }
  return {};
}

}  // namespace engine
