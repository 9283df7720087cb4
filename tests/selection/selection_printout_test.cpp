// The selection list printed as a report: what stands where on the page.
#include "selection/selection_printout.h"

#include <gtest/gtest.h>

#include <QPageSize>
#include <QTemporaryDir>
#include <algorithm>

#include "tests/support/full_page.h"

namespace {

using platform::TextRecord;

// Each test prints through a real printer writing a PDF, but the checks read only the text log,
// where every printed string is kept with its position and font. Rows and columns are then rebuilt
// from the Y and X of those records.
class SelectionPrintoutTest : public ::testing::Test {
 protected:
  SelectionPrintoutTest() {
    // Entry 1 is expected both as the page's top line and inside the contact sentence; 6 and 7
    // supply the telephone and fax line.
    office[1] = "Quorin Test Office";
    office[6] = "Tel: 0100";
    office[7] = "Fax: 0101";
  }

  // Prints on a full 8 x 11 inch page at 600 dpi: 4800 x 6600 pixels.
  std::optional<SelectionPrintLayout> Print(const SelectionReport& report) {
    platform::Printer printer;
    printer.SetPdfOutput(dir.filePath("list.pdf"));
    SetFullPage(printer, 8, 11);
    // A test may print several times, and At returns the first match, so records left from an
    // earlier page would be found instead of the new ones.
    log.clear();
    printer.SetTextLog(&log);
    return PrintSelectionList(printer, report, office, "15/12/2026");
  }
  // The match is on the whole text, padding included. The pointer leads into the log and is dead
  // after the next Print; it is null when the text was not printed.
  const TextRecord* At(const QString& text) const {
    for (const TextRecord& r : log)
      if (r.Text == text) return &r;
    return nullptr;
  }
  // The texts printed on the row of `text`, left to right.
  QStringList RowOf(const QString& text) const {
    const TextRecord* anchor = At(text);
    // A row is every record with exactly the anchor's Y. Cells printed as empty strings count too,
    // which is why expected rows contain "" entries. An unknown anchor gives an empty list.
    QStringList row;
    if (!anchor) return row;
    std::vector<const TextRecord*> cells;
    for (const TextRecord& r : log)
      if (r.Y == anchor->Y) cells.push_back(&r);
    // Sorting by X makes the result independent of print order, while cells at the same X keep the
    // order they were printed in.
    std::stable_sort(cells.begin(), cells.end(), [](auto a, auto b) { return a->X < b->X; });
    for (const TextRecord* r : cells) row << r->Text;
    return row;
  }

  // Every printed row from the one of `from` to the one of `to`, both left out, top to bottom.
  std::vector<QStringList> RowsBetween(const QString& from, const QString& to) const {
    std::vector<QStringList> rows;
    const TextRecord* a = At(from);
    const TextRecord* b = At(to);
    if (!a || !b) return rows;
    std::vector<int> ys;
    for (const TextRecord& r : log)
      if (r.Y > a->Y && r.Y < b->Y) ys.push_back(r.Y);
    std::sort(ys.begin(), ys.end());
    // unique drops only neighbouring duplicates, so the sort has to come first.
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
    for (const int y : ys) {
      for (const TextRecord& r : log)
        if (r.Y == y) {
          // One record per Y is enough, since RowOf gathers the rest. RowOf looks the text up
          // again from the start of the log, so the first text logged on a row must not have been
          // printed earlier on another row.
          rows.push_back(RowOf(r.Text));
          break;
        }
    }
    return rows;
  }

  static SelectionReport Report(std::uint8_t type, bool metric, QStringList lines) {
    SelectionReport r;
    r.Type = type;
    r.Metric = metric;
    r.GasType = 2;
    // The values repeat: 100 stands at indexes 2, 4 and 8, and 1000 at 3 and 9. A mix-up between
    // those entries would not show here, so the duty row test replaces them with distinct ones.
    const char* texts[kSelectionEntryCount] = {"90",    "250", "100", "1000", "100", "5.0",
                                               "10.00", "200", "100", "1000", "1.00"};
    for (int i = 0; i < kSelectionEntryCount; ++i) r.EntryTexts[static_cast<size_t>(i)] = texts[i];
    // The note is filled in for every type, so its absence from a page shows that the printout
    // left it out, not that the report had none.
    r.TransferNote = "The pressure in the supply cylinder will be reduced to 820 psig after this transfer.";
    r.Lines = std::move(lines);
    return r;
  }

  QTemporaryDir dir;
  TAddressData office;
  std::vector<TextRecord> log;
};

TEST_F(SelectionPrintoutTest, FlowReportInPageColumns) {
  // After the leading tab come the model, three figures, an empty fifth field and a sixth field,
  // "8". The row expected below ends with the empty fifth cell, so the sixth is not printed.
  const QString line = "\tKVD-1.5\t      25.5\t        46\t        72\t\t          8";
  const std::optional<SelectionPrintLayout> layout = Print(Report(kAppFlow, false, {line}));
  ASSERT_TRUE(layout);
  // left = 4800 div 16 = 300; the columns 4, 7, 10 and 13 twentieths (240 pixels) further on.
  EXPECT_EQ(layout->PrintColumns, (std::array<int, 5>{300, 1260, 1980, 2700, 3420}));
  ASSERT_NE(At("Quorin Test Office"), nullptr);
  EXPECT_EQ(QPoint(At("Quorin Test Office")->X, At("Quorin Test Office")->Y), QPoint(300, 0));
  EXPECT_TRUE(At("Quorin Test Office")->TextFont.Underline);
  const TextRecord* title = At("Gas Booster  Selection choices");
  ASSERT_NE(title, nullptr);
  EXPECT_TRUE(title->TextFont.Bold);
  EXPECT_EQ(RowOf("Gas Booster  Selection choices"), QStringList({"Gas Booster  Selection choices", "15/12/2026"}));
  // 4800 / 8 is 600 pixels, one inch, so the date starts at 4200, seven inches from the left edge.
  EXPECT_EQ(At("15/12/2026")->X, 7 * (4800 / 8));
  EXPECT_EQ(RowOf("Application type"),
            QStringList({"Application type", ":  Constant pressure source feeding continous process"}));
  EXPECT_EQ(At(":  Constant pressure source feeding continous process")->X, 300 + 840);  // 0.175 of the page
  EXPECT_EQ(RowOf("Gas to be boosted"), QStringList({"Gas to be boosted", ":  CO 2"}));
  EXPECT_EQ(RowOf("Air Drive"), QStringList({"Air Drive", "90", "psig"}));
  EXPECT_EQ(RowOf("Gas Inlet"), QStringList({"Gas Inlet", "100", "psig", "Gas outlet", "200", "psig"}));
  EXPECT_EQ(RowOf("Model No."), QStringList({"Model No.", "Flow rate ", "Air Used ", "Cycles / min", ""}));
  const TextRecord* units = nullptr;
  for (const TextRecord& r : log)
    if (r.Text == "scfm" && r.Y > At("Model No.")->Y) units = &r;
  ASSERT_NE(units, nullptr);
  EXPECT_EQ(RowOf("      25.5"), QStringList({"KVD-1.5", "      25.5", "        46", "        72", ""}));
  EXPECT_EQ(At("KVD-1.5")->X, 300);
  EXPECT_EQ(At("Please contact Quorin Test Office if you require assistance.")->X, 300);
  // The printout puts its own "Tel " and "Fax " before the office texts, which already begin with
  // such a word, hence the doubling.
  EXPECT_NE(At("Tel Tel: 0100    Fax Fax: 0101"), nullptr);
  EXPECT_EQ(At(Report(kAppTransfer, false, {}).TransferNote), nullptr);  // only for Transfer
}

TEST_F(SelectionPrintoutTest, HeadingsAndUnitsByTypeAndUnitSystem) {
  struct Case {
    std::uint8_t Type;
    bool Metric;
    QStringList Heading, Units;
  };
  const Case cases[] = {
      {kAppFlow, true, {"Model No.", "Flow rate ", "Air Used ", "Cycles / min", ""}, {"", "nl/min", "n.m3", "", ""}},
      {kAppFillCyl,
       false,
       {"Model No.", "Fill time", "Air Used ", "Cycles / min", "Total Air Used"},
       {"", "minutes", "scfm (average)", "(average)", "scfm"}},
      {kAppTransfer,
       true,
       {"Model No.", "Fill time", "Air Used ", "Cycles / min", "Total Air Used"},
       {"", "minutes", "n.m3 (average)", "(average)", "n.m3"}},
      {kAppEmptyCyl,
       false,
       {"Model No.", "Emptying Time", "Air Used ", "Cycles / min", "Total Air Used"},
       {"", "minutes", "scfm (average)", "(average)", "scfm"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Type);
    ASSERT_TRUE(Print(Report(c.Type, c.Metric, {"No selections"})));
    EXPECT_EQ(RowOf("Model No."), c.Heading);
    // The unit row follows the headings; "No selections" prints one empty row under it.
    const int y = At("Model No.")->Y;
    QStringList unitRow, emptyRow;
    for (const TextRecord& r : log) {
      // The first record logged below the headings fixes the unit row, and its cells are taken in
      // log order without sorting. A list holding only "" is no longer empty, so later records
      // cannot add to it.
      if (r.Y > y && unitRow.isEmpty()) {
        for (const TextRecord& u : log)
          if (u.Y == r.Y) unitRow << u.Text;
      }
    }
    EXPECT_EQ(unitRow, c.Units);
    // The two label rows are one line apart, which gives the line height. Units stand one line
    // below the headings and the first list line two below.
    const int lineHeight = At("Gas to be boosted")->Y - At("Application type")->Y;
    for (const TextRecord& r : log)
      if (r.Y == y + 2 * lineHeight) emptyRow << r.Text;
    // Five empty cells differ from an empty list, which would mean that nothing was printed on
    // that line.
    EXPECT_EQ(emptyRow, QStringList({"", "", "", "", ""}));
    EXPECT_EQ(At(Report(kAppTransfer, false, {}).TransferNote) != nullptr, c.Type == kAppTransfer);
  }
  // The duty rows of a transfer: the receiver on the right, the supply cylinder on the left.
  ASSERT_TRUE(Print(Report(kAppTransfer, true, {})));
  EXPECT_EQ(RowOf("Initial inlet"), QStringList({"Initial inlet", "1000", "barg", "Initial outlet", "100", "barg"}));
  EXPECT_EQ(RowOf("Minimum inlet"), QStringList({"Minimum inlet", "100", "barg", "Final outlet", "1000", "barg"}));
  // The label occurs twice on this row, so the row is looked up by the supply cylinder's value
  // instead.
  EXPECT_EQ(RowOf("5.0"), QStringList({"Vessel capacity", "5.0", "litres", "Vessel capacity", "1.00", "litres"}));
}

// Each entry printed beside its own label: every entry's text is told apart from the others.
TEST_F(SelectionPrintoutTest, TheDutyRowsOfEveryType) {
  struct Case {
    std::uint8_t Type;
    bool Metric;
    std::vector<QStringList> Rows;
  };
  const Case cases[] = {
      {kAppFlow, false, {{"Air Drive", "91", "psig"}, {"Gas Inlet", "103", "psig", "Gas outlet", "108", "psig"}}},
      {kAppFillCyl,
       true,
       {{"Air Drive", "91", "barg"},
        {"Gas Inlet", "103", "barg", "Initial outlet", "109", "barg"},
        {"Final outlet", "1010", "barg"},
        {"Vessel capacity", "1.11", "litres"}}},
      {kAppTransfer,
       false,
       {{"Air Drive", "91", "psig"},
        {"Initial inlet", "1004", "psig", "Initial outlet", "109", "psig"},
        {"Minimum inlet", "105", "psig", "Final outlet", "1010", "psig"},
        {"Vessel capacity", "5.6", "ft.3", "Vessel capacity", "1.11", "ft.3"}}},
      {kAppEmptyCyl,
       false,
       {{"Air Drive", "91", "psig"},
        {"Initial inlet", "1004", "psig", "Gas outlet", "108", "psig"},
        {"Minimum inlet", "105", "psig"},
        {"Vessel capacity", "5.6", "ft.3"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Type);
    SelectionReport report = Report(c.Type, c.Metric, {"No selections"});
    // With all values distinct, each expected cell points to one index: 103 is entry 2 and 108 is
    // entry 7. Entries 1 and 6, "252" and "10.07", belong to no expected row, so printing either
    // among the duty rows fails the comparison.
    const char* texts[kSelectionEntryCount] = {"91",    "252", "103", "1004", "105", "5.6",
                                               "10.07", "108", "109", "1010", "1.11"};
    for (int i = 0; i < kSelectionEntryCount; ++i) report.EntryTexts[static_cast<size_t>(i)] = texts[i];
    ASSERT_TRUE(Print(report));
    std::vector<QStringList> rows = RowsBetween("Inlet conditions", "Model No.");
    // A transfer's note stands between the duty and the table.
    if (c.Type == kAppTransfer) {
      // Calling back on an empty vector is undefined, so the test stops here if no rows were
      // found.
      ASSERT_FALSE(rows.empty());
      EXPECT_EQ(rows.back(), QStringList{report.TransferNote});
      rows.pop_back();
    }
    EXPECT_EQ(rows, c.Rows);
  }
}

TEST_F(SelectionPrintoutTest, FieldsOfTheListLines) {
  // Spaces inside a field are kept, as in "KV-15 ", and the sixth field, "   1", is dropped.
  EXPECT_EQ(PrintFields("\tKV-15 \t  12.3\t  45\t  67\t  89\t   1"),
            (std::array<QString, 5>{"KV-15 ", "  12.3", "  45", "  67", "  89"}));
  const std::array<QString, 5> empty{};
  EXPECT_EQ(PrintFields("No selections"), empty);
  // Splitting at the tabs alone would put this message in the second field; the expected result is
  // five empty fields, so message text does not reach the table.
  EXPECT_EQ(PrintFields("\t\tEnter data for this type of application"), empty);
  EXPECT_EQ(PrintFields(""), empty);
}

TEST_F(SelectionPrintoutTest, AnOutputThatCannotBeWrittenSaysSo) {
  // The printer is made here rather than through Print, whose local printer is gone before its
  // error text could be read.
  platform::Printer printer;
  printer.SetPdfOutput(dir.filePath("no/such/folder/list.pdf"));
  EXPECT_FALSE(PrintSelectionList(printer, Report(kAppFlow, false, {}), office, "today"));
  EXPECT_FALSE(printer.ErrorString().isEmpty());
}

}  // namespace
