#pragma once
// The selection list printed as a one-page report: the office, the title and
// date, the duty as the user typed it, the column headings with their units,
// every line of the list and the closing lines.
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>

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

// The x positions of the printed table's five columns, in printer pixels, as
// the last report placed them.
inline std::array<int, 5> PrintColumns{};

// Prints `text` at (x + the page width x fraction, y) on the printer's canvas.
void PrintAt(platform::Printer& printer, int x, int y, const QString& text, double fraction);

// The five printed fields of a list line: the designation and the four value
// columns of a result line; empty fields for any other line.
std::array<QString, 5> PrintFields(const QString& line);

// Prints the report on the chosen printer or PDF file; false when the output
// could not be written (the printer's ErrorString says why).
bool PrintSelectionList(platform::Printer& printer, const SelectionReport& report, const TAddressData& office,
                        const QString& date);

inline const QString kSelectionDocumentTitle = QStringLiteral("Quorin gas boosters");
