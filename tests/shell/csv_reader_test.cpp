#include "shell/csv_reader.h"

#include <gtest/gtest.h>

namespace forno_test {
namespace {

using Texts::CSVReader;

using Row = CSVReader::Row;

TEST(CSVReader, SplitsLinesAndCellsAsTheTableIsWritten) {
  struct Case {
    const char* what;
    std::string text;
    std::vector<Row> rows;
  };
  const std::vector<Case> cases = {
      {"every kind of line end",
       "Code,EN\r\na,1\nb,2\rc,3\n\rd,4",
       {{{"Code", "a"}, {"EN", "1"}},
        {{"Code", "b"}, {"EN", "2"}},
        {{"Code", "c"}, {"EN", "3"}},
        {{"Code", "d"}, {"EN", "4"}}}},
      {"a quoted comma stays in its cell",
       "Code,EN\nhi,\"Hello, friend\"",
       {{{"Code", "hi"}, {"EN", "Hello, friend"}}}},
      {"doubled wrapping quotes are all removed", "Code,EN\nhi,\"\"Ciao\"\"", {{{"Code", "hi"}, {"EN", "Ciao"}}}},
      {"inner quotes stay as written",
       "Code,EN\nhi,\"say \"\"hi\"\" now\"",
       {{{"Code", "hi"}, {"EN", "say \"\"hi\"\" now"}}}},
      {"blank lines and empty first cells are skipped",
       "Code,EN\n\n,orphan\nhi,Hello\n",
       {{{"Code", "hi"}, {"EN", "Hello"}}}},
      {"numbers stay text", "Code,EN\n42,3.5", {{{"Code", "42"}, {"EN", "3.5"}}}},
      {"a short line keeps the cells it has", "Code,EN,ES\nhi,Hello", {{{"Code", "hi"}, {"EN", "Hello"}}}},
      {"cells beyond the header are dropped", "Code,EN\nhi,Hello,extra", {{{"Code", "hi"}, {"EN", "Hello"}}}},
      {"a trailing empty cell is kept", "Code,EN\nhi,", {{{"Code", "hi"}, {"EN", ""}}}},
      {"a byte-order mark is not part of the first name",
       "\xEF\xBB\xBF"
       "Code,EN\nhi,Hello",
       {{{"Code", "hi"}, {"EN", "Hello"}}}},
      {"only a header", "Code,EN", {}},
      {"nothing", "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(CSVReader::Read(c.text), c.rows);
  }
}

}  // namespace
}  // namespace forno_test
