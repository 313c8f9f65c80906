// Names table-driven cases after their `name` field, in test names and in failure output.
#pragma once

#include <gtest/gtest.h>

#include <string>

namespace forno_test {

struct CaseName {
  template <class Case>
  std::string operator()(const ::testing::TestParamInfo<Case>& c) const {
    return c.param.name;
  }
};

}  // namespace forno_test
