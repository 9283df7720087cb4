/*
 * Draws the chart in one pass over the whole picture: white ground, grid and scales, axes, curves,
 * then the legend. The curve data comes from AllGasTables, which runs the one table builder for
 * each gas in turn and puts the shared table back afterwards. CompressibilityChartLayout fixes the
 * plotting area from the picture's size, and the frame's At turns pressure and factor into pixels,
 * so grid, labels and curves use the same scale.
 */
#include "screens/compressibility_chart.h"

#include "catalogue/shared_state.h"
#include "platform/numbers.h"

namespace {
// Margins in pixels around the plotting area. The left one holds the factor labels, and the bottom
// one holds the pressure labels and, 19 pixels below the axis, the title.
constexpr int kLeft = 34, kTop = 22, kRight = 12, kBottom = 38;
}

// Linear on both axes; y is subtracted because pixel rows count downwards. The spans are width - 1
// and height - 1, so the largest values land on the last column and the top row. In a 377 x 348
// picture the plot covers x 34 to 364 and y 22 to 309, so 15000 psi at factor 1.0 gives 34 + 165 =
// 199 and 309 - 95.67, cut to 213. Values outside the scales are not clamped.
QPoint CompressibilityChartFrame::At(double psi, double factor) const {
  const double x = Plot.left() + psi / kMaxPsi * (Plot.width() - 1);
  const double y = Plot.bottom() - factor / kMaxFactor * (Plot.height() - 1);
  return {platform::TruncToInt(x), platform::TruncToInt(y)};
}

CompressibilityChartFrame CompressibilityChartLayout(int width, int height) {
  // A picture smaller than its margins still gets a plot of 2 x 2 pixels, never an empty or
  // negative one.
  return {QRect(kLeft, kTop, std::max(2, width - kLeft - kRight), std::max(2, height - kTop - kBottom))};
}

const std::array<QColor, kGasCount>& CompressibilityChartColours() {
  // Indexed by gas number, like the tables and GasNames(), so a new gas needs its colour at the
  // same position.
  static const std::array<QColor, kGasCount> colours = {
      QColor(0, 0, 0),   QColor(128, 0, 160), QColor(220, 0, 0), QColor(240, 140, 0),
      QColor(0, 150, 0), QColor(0, 150, 160), QColor(0, 0, 255)};
  return colours;
}

std::array<std::array<double, kCompressibilityEntries>, kGasCount> AllGasTables() {
  // The builder works in the shared table, so its contents are copied here first.
  const auto saved = Shared.CompressibilityTable;
  std::array<std::array<double, kCompressibilityEntries>, kGasCount> tables{};
  for (int gas = 0; gas < kGasCount; ++gas) {
    BuildCompressibilityTable(gas);
    // Each result must be copied out before the next gas overwrites the shared table.
    std::copy(Shared.CompressibilityTable.begin(), Shared.CompressibilityTable.end(),
              tables[static_cast<size_t>(gas)].begin());
  }
  Shared.CompressibilityTable = saved;
  return tables;
}

void DrawCompressibilityChart(platform::Picture& picture, int selectedGas) {
  using namespace platform;
  const auto tables = AllGasTables();
  const CompressibilityChartFrame frame = CompressibilityChartLayout(picture.Width(), picture.Height());
  const QRect plot = frame.Plot;
  Canvas canvas(picture);
  // Filling the whole picture wipes the previous drawing, so the chart can be redrawn on the same
  // picture.
  canvas.CanvasBrush() = {Qt::white, BrushStyle::Solid};
  canvas.FillRect(0, 0, picture.Width(), picture.Height());

  // grid and scales
  canvas.CanvasFont() = {QStringLiteral("Arial"), 8, Qt::black, false, false};
  canvas.CanvasBrush().Style = BrushStyle::Clear;
  canvas.CanvasPen() = {QColor(200, 200, 200), 1, PenStyle::Solid};
  // Counts in whole tenths, so 0.0, 0.5 and so on up to 3.0 are reached without rounding drift.
  for (int tenth = 0; tenth <= 30; tenth += 5) {
    const double factor = tenth / 10.0;
    const QPoint p = frame.At(0, factor);
    canvas.CanvasPen().Color = QColor(205, 205, 205);
    canvas.MoveTo(plot.left(), p.y());
    canvas.LineTo(plot.right() + 1, p.y());
    const QString label = QString::number(factor, 'f', 1);
    // Right-aligned: the label ends 4 pixels left of the axis and is centred on its grid line.
    canvas.TextOut(plot.left() - 4 - canvas.TextWidth(label), p.y() - canvas.TextHeight(label) / 2, label);
  }
  for (int thousand = 0; thousand <= 30; thousand += 5) {
    const QPoint p = frame.At(thousand * 1000.0, 0);
    canvas.MoveTo(p.x(), plot.top());
    // The extra 4 pixels form a tick below the axis, where the centred label begins.
    canvas.LineTo(p.x(), plot.bottom() + 4);
    const QString label = QString::number(thousand);
    canvas.TextOut(p.x() - canvas.TextWidth(label) / 2, plot.bottom() + 4, label);
  }
  canvas.CanvasPen() = {Qt::black, 1, PenStyle::Solid};
  canvas.MoveTo(plot.left(), plot.top());
  canvas.LineTo(plot.left(), plot.bottom());
  canvas.LineTo(plot.right() + 1, plot.bottom());
  const QString xTitle = QStringLiteral("Pressure  (x 1000 psi)");
  canvas.TextOut(plot.center().x() - canvas.TextWidth(xTitle) / 2, plot.bottom() + 19, xTitle);
  canvas.TextOut(4, 4, QStringLiteral("Compressibility factor"));

  // curves, the selected gas last so it lies on top where curves coincide
  const int selected = (selectedGas >= 0 && selectedGas < kGasCount) ? selectedGas : 0;
  // Entry k of a table is the factor at k x 1000 psi, so entry 30 reaches the right edge. The
  // points are joined by straight lines.
  auto curve = [&](int gas) {
    const auto& table = tables[static_cast<size_t>(gas)];
    canvas.CanvasPen() = {CompressibilityChartColours()[static_cast<size_t>(gas)], gas == selected ? 3 : 2,
                          PenStyle::Solid};
    canvas.MoveTo(frame.At(0, table[0]).x(), frame.At(0, table[0]).y());
    for (int k = 1; k < kCompressibilityEntries; ++k) {
      const QPoint p = frame.At(k * 1000.0, table[static_cast<size_t>(k)]);
      canvas.LineTo(p.x(), p.y());
    }
  };
  for (int gas = 0; gas < kGasCount; ++gas)
    if (gas != selected) curve(gas);
  curve(selected);

  // legend, in the empty upper right where every factor is below 1.2
  const int rowHeight = 14;
  // Each gas takes 14 pixels of height, with 4 spare above and below; seven rows would need 7 x 14
  // + 8 = 106.
  const QRect box(plot.right() - 118, plot.top() + 6, 112, kGasCount * rowHeight + 8);
  canvas.CanvasBrush() = {Qt::white, BrushStyle::Solid};
  canvas.CanvasPen() = {QColor(128, 128, 128), 1, PenStyle::Solid};
  // The white filling hides the grid behind the legend. QRect's right and bottom are the last
  // pixels inside, hence the + 1 for the outer edge.
  canvas.Rectangle(box.left(), box.top(), box.right() + 1, box.bottom() + 1);
  canvas.CanvasBrush().Style = BrushStyle::Clear;
  for (int gas = 0; gas < kGasCount; ++gas) {
    const int y = box.top() + 4 + gas * rowHeight;
    const QColor colour = CompressibilityChartColours()[static_cast<size_t>(gas)];
    canvas.CanvasPen() = {colour, gas == selected ? 3 : 2, PenStyle::Solid};
    canvas.MoveTo(box.left() + 6, y + rowHeight / 2);
    canvas.LineTo(box.left() + 26, y + rowHeight / 2);
    canvas.CanvasFont() = {QStringLiteral("Arial"), 8, Qt::black, gas == selected, false};
    canvas.TextOut(box.left() + 32, y, GasNames()[gas]);
  }
}
