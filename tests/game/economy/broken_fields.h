// One designer field broken at a time: each gets one error line naming the file and the field,
// and the reader gives the shipped values with only that field back at its default.
#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <vector>

#include "engine/core/log.h"
#include "tests/support/designer_file.h"

namespace forno_test {

template <class Data>
struct BrokenField {
  const char* pointer;  // the field, as a JSON pointer into the shipped file
  nlohmann::json value;
  const char* field;          // the name the error line gives
  void (*reset)(Data& data);  // puts that field's default into DATA
};

// READ(path) reads FILE's kind of data.
template <class Data, class Read>
void ExpectEachBrokenFieldFallsBack(const DesignerFile& file, Read read, const std::vector<BrokenField<Data>>& cases) {
  const Data shipped = read(file.shipped());
  for (const BrokenField<Data>& c : cases) {
    SCOPED_TRACE(c.pointer);
    engine::LogCapture log;
    const Data d = read(file.With(c.pointer, c.value));
    ExpectOneErrorNaming(log, file.name(), c.field);
    Data expected = shipped;
    c.reset(expected);
    EXPECT_EQ(d, expected);
  }
}

}  // namespace forno_test
