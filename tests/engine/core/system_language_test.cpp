#include "engine/core/system_language.h"

#include <gtest/gtest.h>

namespace forno_test {
namespace {

using namespace engine;

TEST(SystemLanguage, NamesALanguageCodeInEnglish) {
  const std::pair<const char*, const char*> cases[] = {
      {"es", "Spanish"},
      {"pt-BR", "Portuguese (Brazil)"},
      {"pt_BR.UTF-8", "Portuguese (Brazil)"},
      {"FR", "French"},
      {"de_AT", "German"},
      {"ja", "Japanese"},
      {"C", "Unknown"},
      {"", "Unknown"},
  };
  for (const auto& [code, name] : cases) EXPECT_EQ(SystemLanguage::NameOf(code), name) << code;
}

}  // namespace
}  // namespace forno_test
