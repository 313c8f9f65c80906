// Where the designer's files live: the content folder, found by the launcher (or set by a
// test) once at start, and paths inside it.
#pragma once

#include <string>
#include <string_view>

namespace engine {

class Content {
 public:
  static void SetRoot(std::string root) { root_ = std::move(root); }
  static const std::string& Root() { return root_; }
  // RELATIVE inside the content folder ("art/oven.svg"); absolute paths pass through.
  static std::string Path(std::string_view relative);
  // The first folder named "content" next to EXE_DIR or up to three levels above it; empty when none.
  static std::string FindNear(const std::string& exeDir);

 private:
  static inline std::string root_ = "content";
};

}  // namespace engine
