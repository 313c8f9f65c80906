// The phone's language by its English name ("Spanish", "Portuguese (Brazil)"), from the code
// the backend or the command line put in Application::systemLanguage ("es", "pt-BR").
#pragma once

#include <string>
#include <string_view>

namespace engine {

class SystemLanguage {
 public:
  static std::string Name();
  // CODE is a two-letter language code, optionally followed by "-" or "_" and a region
  // ("pt_BR.UTF-8" as a locale gives it); "Unknown" for a language not in the list.
  static std::string NameOf(std::string_view code);
};

}  // namespace engine
