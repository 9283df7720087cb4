#include "platform/csv.h"

#include <gtest/gtest.h>

#include <vector>

using platform::CsvCell;
using platform::SplitCsvLine;

TEST(Csv, SplitsALineIntoItsCells) {
  const struct {
    const char* Line;
    QStringList Cells;
  } cases[] = {
      {"flow,90,,250", {"flow", "90", "", "250"}},
      {"", {""}},
      {",", {"", ""}},
      {R"("9,0","say ""yes""",x)", {"9,0", R"(say "yes")", "x"}},
      {R"("",a)", {"", "a"}},
      {R"(a"b,c)", {R"(a"b)", "c"}},  // a quote inside an unquoted cell is kept as it is
  };
  for (const auto& c : cases) {
    QStringList cells;
    EXPECT_TRUE(SplitCsvLine(QString::fromUtf8(c.Line), cells)) << c.Line;
    EXPECT_EQ(cells, c.Cells) << c.Line;
  }
  QStringList cells;
  EXPECT_FALSE(SplitCsvLine(u"flow,\"90", cells));     // never closed
  EXPECT_FALSE(SplitCsvLine(u"\"90\"x,flow", cells));  // text after the closing quote
}

TEST(Csv, CellsAreQuotedOnlyWhenTheyMustBeAndReadBack) {
  EXPECT_EQ(CsvCell("KV-15"), "KV-15");
  EXPECT_EQ(CsvCell("a,b"), "\"a,b\"");
  EXPECT_EQ(CsvCell("Flow rate cannot be zero!\nNo booster needed."),
            "\"Flow rate cannot be zero!\nNo booster needed.\"");
  const QStringList texts = {"plain", "with, comma", R"(say "yes")", ""};
  QStringList written;
  for (const QString& t : texts) written << CsvCell(t);
  QStringList cells;
  // The empty last text makes the joined line end in a comma or in an empty quoted cell; either
  // way the split must still yield four cells.
  ASSERT_TRUE(SplitCsvLine(written.join(','), cells));
  EXPECT_EQ(cells, texts);
}

TEST(Csv, ARecordGoesOnWhileItsLastCellIsInQuotes) {
  const struct {
    std::vector<const char*> Lines;
    bool Open;
  } cases[] = {
      {{"flow,90"}, false},          {{"flow,\"90"}, true},
      {{"flow,\"90", "0\""}, false}, {{"flow,\"say \"\"yes\"\"\""}, false},
      {{"flow,\"say \"\""}, true},   // a doubled quote is no closing one
      {{"flow,\"a\"", "b"}, false},  // after the closing quote, a line break ends the record
      {{"a\"b,c"}, false},           // a quote inside an unquoted cell opens nothing
      {{"\"", "", ""}, true},        {{"x,\"", "\",y"}, false},
  };
  for (const auto& c : cases) {
    platform::CsvQuoteState quotes;
    for (size_t i = 0; i < c.Lines.size(); ++i) {
      if (i > 0) quotes.Feed("\n");
      quotes.Feed(c.Lines[i]);
    }
    EXPECT_EQ(quotes.InQuotedCell(), c.Open) << c.Lines[0];
  }
}
