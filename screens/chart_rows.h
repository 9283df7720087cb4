#pragma once
// The model selection chart's content: 44 fixed rows of nine comma-separated
// fields, kept apart from the catalogue records (some values differ and each
// is shown as stored), and the lines the chart's list shows for them in psig
// and cubic inches or in barg and litres. No widgets, so the command-line
// program prints the very same lines.
#include <QFont>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

inline constexpr int kChartRowCount = 44;
inline constexpr int kChartFieldCount = 9;

// Row n (0-based) as stored: designation, max. rated gas supply, max. rated gas
// outlet, static outlet pressure formula, displacement per cycle, min. inlet,
// max. outlet, max. compression ratio, max. air drive.
const std::array<QString, kChartRowCount>& ChartRows();

// Tab stops of the chart's list, in pixels: where the columns under the
// headings start.
const std::vector<std::int32_t>& ChartTabStops();
// The factor the stops are set with. The list keeps stops in quarters of its
// base unit, so 4 puts each stop at the pixel position given, under its
// heading. (The 3.55 the other lists use lands at 89%: the five longest
// designations would then run past the second stop and push their rows a
// column to the right, and every column would stand left of its heading.)
inline constexpr double kChartTabFactor = 4.0;

// Least width in pixels of each field once right-aligned, fields 1 to 9.
inline constexpr std::array<int, kChartFieldCount> kChartFieldMinWidths = {9, 37, 37, 97, 39, 39, 39, 39, 39};

// The font of the chart's list: the screen's Arial 16-pixel.
QFont ChartListFont();

// Field `field` (1..9) of a row in barg and litres when `metric`, else as stored.
// Interstage limits ("6 Pa", "2.8 pa"), "Atm" and "1/4 Atm", formulas, ratios
// and designations never change.
QString ChartField(int field, const QString& stored, bool metric);

// Width in pixels of a text in the list's font.
using TextWidthFunction = std::function<int(const QString&)>;

// One list line: a tab before each of the nine fields, each field converted and
// right-aligned with leading blanks to its least width.
QString ChartLine(const QString& row, bool metric, const TextWidthFunction& textWidth);
QStringList ChartLines(bool metric, const TextWidthFunction& textWidth);
// The same, measured in ChartListFont() without any window.
QStringList ChartLines(bool metric);
