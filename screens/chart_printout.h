#pragma once
// The printed model selection chart: one portrait page with the office's name,
// the title and date, four rows of column headings, the unit row, the chart's
// list lines in nine columns, the formula key and the office's contact lines.
// The screen's "&Print" and `quorin-booster chart` both print through here.
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

#include "catalogue/shared_state.h"
#include "platform/printer.h"
#include "platform/request_declaration.h"

inline const QString kChartDocumentTitle = QStringLiteral("Quorin gas boosters");
inline const QString kChartTitle = QStringLiteral("Gas Booster  Model Selection Chart");
inline const QString kChartKey = QStringLiteral("Pa = Air Drive Pressure       Ps = Supply Inlet Gas Pressure");
inline const QString kChartPrintFailed = QStringLiteral("The model selection chart could not be printed.");

// Where the page put things, in device pixels.
struct ChartPrintLayout {
  int PageWidth = 0;   // W
  int PageHeight = 0;  // H
  int Margin = 0;      // a = W div 16
  int ColumnStep = 0;  // b = W div 40
  int Unit = 0;        // v = H div 320
  int LineHeight = 0;  // h: text height of the print font + 1
  std::array<int, 9> Columns{};
  int TitleY = 0;
  int HeadingY = 0;  // first of the four heading rows
  int UnitRowY = 0;
  int FirstLineY = 0;
  int KeyY = 0;
  int ContactY = 0;
};

// Prints `lines` (the chart list's lines, each a tab before each field) on
// `printer`, whose output is already chosen; `metric` picks the unit row.
// Empty when the output could not be opened or finished.
std::optional<ChartPrintLayout> PrintModelSelectionChart(platform::Printer& printer, const QStringList& lines,
                                                         bool metric, const TAddressData& office, const QString& date);

// The chart's options, as `chart` and the web's /api/chart.pdf take them: the switch
// imperial (psig and cubic inches; else barg and litres) and office.
const std::vector<platform::OptionDeclaration>& ChartOptions();
