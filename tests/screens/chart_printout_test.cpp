// The printed model selection chart: where each text of the page goes.
#include "screens/chart_printout.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QPageSize>
#include <QTemporaryDir>

#include "catalogue/shared_state.h"
#include "offices/offices.h"
#include "screens/chart_rows.h"
#include "tests/support/full_page.h"

namespace {

// One text the page should hold, with X and Y as its left and top in printer pixels.
struct Expected {
  QString Text;
  int X, Y;
  bool Bold;
};

// The parameter is true for the metric chart and false for the imperial one.
class ChartPrintoutTest : public ::testing::TestWithParam<bool> {
 protected:
  // The offices must be filled before a test takes one from Shared; a failed ASSERT here keeps the
  // test body from running.
  void SetUp() override {
    InitialiseSharedState();
    FillBuiltInOffices();
    ASSERT_TRUE(dir.isValid());
  }
  // A whole page of 8 x 11 inches at 600 pixels per inch: 4800 x 6600.
  void LetterPage(platform::Printer& printer, const QString& file) {
    printer.SetPdfOutput(dir.filePath(file));
    SetFullPage(printer, 8, 11);
    printer.SetOrientation(platform::Orientation::Portrait);
  }
  QTemporaryDir dir;
};

TEST_P(ChartPrintoutTest, EveryTextStandsInItsRowAndColumn) {
  const bool metric = GetParam();
  const TAddressData& office = Shared.Offices[3];
  const QStringList lines = ChartLines(metric);
  platform::Printer printer;
  LetterPage(printer, "chart.pdf");
  std::vector<platform::TextRecord> log;
  // Attached before the printing, so that the log holds the page's texts from the first one on.
  printer.SetTextLog(&log);
  const std::optional<ChartPrintLayout> layout = PrintModelSelectionChart(printer, lines, metric, office, "15/12/2026");
  ASSERT_TRUE(layout);
  EXPECT_GT(QFile(dir.filePath("chart.pdf")).size(), 0);

  // a = W div 16, b = W div 40, v = H div 320; columns at a + k b.
  EXPECT_EQ(layout->Margin, 300);
  EXPECT_EQ(layout->ColumnStep, 120);
  // 6600 / 320 is 20.625, cut to 20 by the whole-number division.
  EXPECT_EQ(layout->Unit, 20);
  // The multiples k are 0, 6, 9, 12, 19, 22, 25, 28 and 31, so the fifth column stands at 300 + 19
  // x 120 = 2580. The formula column before it is 7 steps wide.
  const std::array<int, 9> columns = {300, 1020, 1380, 1740, 2580, 2940, 3300, 3660, 4020};
  EXPECT_EQ(layout->Columns, columns);
  ASSERT_FALSE(log.empty());
  const int h = log[0].Height + 1;  // the 10-point font's text height, plus one
  EXPECT_EQ(layout->LineHeight, h);
  // Ten points are 10/72 inch, about 83 pixels here; a font scaled for a 96 dpi screen would be
  // about 13 and fail.
  EXPECT_GT(h, 80);  // 10 points at 600 pixels per inch

  // Built in drawing order, as the texts are compared with the log index by index, while y runs
  // down the page.
  std::vector<Expected> expected;
  expected.push_back({office[1], 300, 0, false});
  int y = 2 * 20 + h;
  expected.push_back({"Gas Booster  Model Selection Chart", 300, y, true});
  expected.push_back({"15/12/2026", 4200, y, false});
  const char* headings[4][9] = {
      {"Model", "Max.", "Max.", "Static Outlet", "Piston", "Min.", "Max.", "Max.", "Max. Air"},
      {"Number", "Rated", "Rated", "Pressure", "Displ.", "Inlet", "Outlet", "Comp.", "Drive"},
      {"", "Gas", "Gas", "Formula", "Per", "Gas", "Gas", "Ratio", ""},
      {"", "Supply", "Outlet", "", "Cycle", "Press.", "Press.", "", ""},
  };
  y += 2 * h;
  for (const auto& row : headings) {
    // An empty heading should leave no record, so the four rows give 9 + 9 + 7 + 5 = 30 texts.
    for (int k = 0; k < 9; ++k)
      if (*row[k]) expected.push_back({row[k], columns[static_cast<size_t>(k)], y, true});
    y += h;
  }
  const QString pressure = metric ? "(barg)" : "(psig)";
  // The five pressure units are drawn before the displacement's, though its column lies between
  // them.
  for (int k : {1, 2, 5, 6, 8}) expected.push_back({pressure, columns[static_cast<size_t>(k)], y, false});
  expected.push_back({metric ? "(litre)" : "(Cu. In.)", columns[4], y, false});
  y += 2 * h;
  for (const QString& line : lines) {
    // The line begins with a tab, so without mid(1) the split would give an empty first field and
    // shift the columns. The aligning blanks stay in the expected text.
    const QStringList fields = line.mid(1).split('\t');
    for (int k = 0; k < 9; ++k) expected.push_back({fields[k], columns[static_cast<size_t>(k)], y, false});
    y += h;
  }
  // y already stands one line below the last row, so this leaves a blank line before the legend.
  y += h;
  expected.push_back({"Pa = Air Drive Pressure       Ps = Supply Inlet Gas Pressure", 300, y, false});
  y += 5 * 20 + h;
  expected.push_back({"Please contact " + office[1] + " if you require assistance.", 300, y, true});
  expected.push_back({"Tel " + office[6] + "    Fax " + office[7], 300, y + h, true});

  // 3 title texts, 30 headings, 6 units, 44 x 9 fields and 3 closing texts make 438. The sizes
  // must agree before the loop indexes both lists.
  ASSERT_EQ(log.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    const platform::TextRecord& r = log[i];
    const Expected& e = expected[i];
    EXPECT_EQ(r.Text, e.Text) << i;
    EXPECT_EQ(QPoint(r.X, r.Y), QPoint(e.X, e.Y)) << e.Text.toStdString();
    EXPECT_EQ(r.TextFont.Bold, e.Bold) << e.Text.toStdString();
    EXPECT_EQ(r.TextFont.Name, "Arial");
    EXPECT_EQ(r.TextFont.Size, 10);
    // Everything on the page.
    EXPECT_LE(r.X + r.Width, layout->PageWidth) << e.Text.toStdString();
    EXPECT_LE(r.Y + r.Height, layout->PageHeight) << e.Text.toStdString();
  }
  // The first line's figures, as the list shows them, under their columns.
  EXPECT_EQ(log[39].Text.trimmed(), "KV - 15");
  // The first row's fields start at record 39, after 3 + 30 + 6 texts, so 40 is the rated supply
  // (2250 psig / 14.5 is about 155 barg), 43 the displacement and 47 the air drive.
  EXPECT_EQ(log[40].Text.trimmed(), metric ? "155" : "2250");
  EXPECT_EQ(log[43].Text.trimmed(), metric ? "0.102" : "6.2");
  EXPECT_EQ(log[47].Text.trimmed(), metric ? "10.3" : "150");
}

INSTANTIATE_TEST_SUITE_P(MetricAndImperial, ChartPrintoutTest, ::testing::Bool());

TEST(ChartPrintout, AnOutputThatCannotBeOpenedPrintsNothingAndSaysSo) {
  QTemporaryDir dir;
  platform::Printer printer;
  printer.SetPdfOutput(dir.filePath("no/such/folder/chart.pdf"));
  TAddressData office;
  // The result is an empty optional, which counts as false here; the default-made office will do,
  // as no page comes out.
  EXPECT_FALSE(PrintModelSelectionChart(printer, ChartLines(true), true, office, "1/1/2026"));
  EXPECT_FALSE(QFile::exists(dir.filePath("no/such/folder/chart.pdf")));
}

}  // namespace
