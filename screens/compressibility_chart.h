#pragma once
// The compressibility chart: the factor of every gas against pressure,
// 0 to 30000 psi, drawn from the same tables the performance model uses.
#include <QColor>
#include <QPoint>
#include <QRect>
#include <array>

#include "catalogue/gas_compressibility.h"
#include "platform/canvas.h"

struct CompressibilityChartFrame {
  QRect Plot;                        // pixels of the plotting area
  static constexpr double kMaxPsi = 30000;
  static constexpr double kMaxFactor = 3.0;
  QPoint At(double psi, double factor) const;  // pixel of a point of a curve
};

CompressibilityChartFrame CompressibilityChartLayout(int width, int height);

// Colour of each gas's curve and legend entry.
const std::array<QColor, kGasCount>& CompressibilityChartColours();

// The 31-entry table of every gas, built by the one table builder; the shared
// CompressibilityTable is left exactly as it was.
std::array<std::array<double, kCompressibilityEntries>, kGasCount> AllGasTables();

// Draws the chart on the whole picture; the selected gas is drawn last and
// thicker, and its legend entry is bold.
void DrawCompressibilityChart(platform::Picture& picture, int selectedGas);
