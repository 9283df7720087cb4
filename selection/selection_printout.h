#pragma once
// The selection list printed as a one-page report: the office, the title and
// date, the duty as the user typed it, the column headings with their units,
// every line of the list and the closing lines.
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "catalogue/shared_state.h"
#include "platform/printer.h"
#include "selection/selection_search.h"

struct SelectionReport {
  std::uint8_t Type = kAppFlow;
  bool Metric = false;
  int GasType = 0;
  // The entries' texts as they stand on the screen, by SelectionEntry.
  std::array<QString, kSelectionEntryCount> EntryTexts;
  QString TransferNote;  // printed above the table for "Transfer"
  QStringList Lines;     // the list's lines, results or not
};

// Prints `text` at (x + the page width x fraction, y) on the printer's canvas.
void PrintAt(platform::Printer& printer, int x, int y, const QString& text, double fraction);

// The five printed fields of a list line: the designation and the four value
// columns of a result line; empty fields for any other line.
std::array<QString, 5> PrintFields(const QString& line);

// The description of an application type and the name of a gas as printed.
QString PrintedTypeDescription(std::uint8_t type);
QString PrintedGasName(int gas);
// The five columns' x positions on a page `pageWidth` pixels wide.
std::array<int, 5> PrintColumnsFor(int pageWidth);
// The printed table's heading row and unit row.
std::array<QString, 5> PrintedHeadings(std::uint8_t type);
std::array<QString, 5> PrintedUnitRow(std::uint8_t type, bool metric);
// Prints the duty from `y` with lines `lh` apart, the left edge at `left`: the
// application type, the gas, then the inlet and outlet conditions as typed with
// their units. Returns where what follows goes.
int PrintDuty(platform::Printer& printer, int left, int y, int lh, const SelectionReport& report);

// The units printed with the duty.
struct PrintedUnits {
  QString Pressure, Flow, Air, Volume;
};
PrintedUnits PrintedUnitsOf(bool metric);
// One duty row of a type: a label, the entry's text as typed and its unit, at three fractions of the page.
struct DutyRow {
  int Row;  // lines below the first duty row
  const char* Label;
  SelectionEntry Entry;
  bool Volume;
  double At;  // fraction of the page width of the label; the text and unit follow at +0.175 and +0.25
};
std::vector<DutyRow> DutyRowsOf(std::uint8_t type);

// Where a printed list put its table.
struct SelectionPrintLayout {
  std::array<int, 5> PrintColumns{};  // x of the five columns, in printer pixels
};
// Prints the report on the chosen printer or PDF file; empty when the output
// could not be written (the printer's ErrorString says why).
std::optional<SelectionPrintLayout> PrintSelectionList(platform::Printer& printer, const SelectionReport& report,
                                                       const TAddressData& office, const QString& date);

inline const QString kSelectionDocumentTitle = QStringLiteral("Quorin gas boosters");
