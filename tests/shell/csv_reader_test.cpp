#include "shell/csv_reader.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"

namespace forno_test {
namespace {

using engine::LogCapture;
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

// A comma splits cells only where an even number of double quotes follows it on the line.
TEST(CSVReader, SplitsAtCommasFollowedByAnEvenNumberOfQuotes) {
  struct Case {
    const char* what;
    std::string line;
    std::vector<std::string> cells;
  };
  const std::vector<Case> cases = {
      {"two quoted commas", "k,\"a,b\",\"c,d\"", {"k", "a,b", "c,d"}},
      {"quotes in the middle of a cell", "k,x\"y,z\"w", {"k", "x\"y,z\"w"}},
      {"an empty quoted cell", "k,\"\",v", {"k", "", "v"}},
      {"a cell of quotes only", "k,\"\"\"\"", {"k", ""}},
      {"commas only", "k,,", {"k", "", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<Row> rows = CSVReader::Read("Code,A,B\n" + c.line);
    ASSERT_EQ(rows.size(), 1u);
    std::vector<std::string> cells;
    for (const auto& [name, cell] : rows[0]) cells.push_back(cell);
    EXPECT_EQ(cells, c.cells);
  }
}

// An open quote has no partner on its line: the commas before it stay inside one cell, as the
// rule reads, and the file and line are named once.
TEST(CSVReader, AnUnbalancedQuoteIsReportedOncePerLine) {
  LogCapture log;
  const std::vector<Row> rows =
      CSVReader::Read("Code,EN,ES\nok,Fine,Bien\nbad,\"Oops, it,Uy\nnext,Next,Siguiente", "texts.csv");
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[1], (Row{{"Code", "bad,\"Oops"}, {"EN", " it"}, {"ES", "Uy"}}));
  EXPECT_EQ(rows[2], (Row{{"Code", "next"}, {"EN", "Next"}, {"ES", "Siguiente"}}));
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
  EXPECT_EQ(log.Count("texts.csv line 3"), 1);
}

// A translator's very long line (a whole paragraph, or a pasted file) loads like any other.
TEST(CSVReader, AVeryLongLineLoads) {
  const std::string longText(30000, 'a');
  const std::string quoted = "\"" + std::string(15000, ',') + "\"";
  const std::vector<Row> rows = CSVReader::Read("Code,EN,ES\nlong," + longText + "," + quoted);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0], (Row{{"Code", "long"}, {"EN", longText}, {"ES", std::string(15000, ',')}}));
}

}  // namespace
}  // namespace forno_test
