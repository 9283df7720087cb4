/*
 * Paints already computed graph content in layers, from the background through legend, axes, air
 * lines and curves to the duty and the gas label. The painters share one canvas and inherit the
 * pen, brush and font left by the one before, so reordering them changes colours and line styles
 * as well as what covers what. The label functions also hand on the pen position, from which
 * DrawRuns may continue a line.
 */
#include "performance/graph_drawing.h"

#include <array>

using platform::BrushStyle;
using platform::Canvas;
using platform::PenStyle;

namespace {

// Setting a brush colour makes the brush solid, as on the canvas the drawing code was written for.
void SetBrush(Canvas& canvas, const QColor& color) {
  canvas.CanvasBrush().Color = color;
  canvas.CanvasBrush().Style = BrushStyle::Solid;
}

void SetFont(Canvas& canvas, int size, const QColor& color, bool bold, bool underline) {
  platform::Font& f = canvas.CanvasFont();
  f.Name = QStringLiteral("Arial");
  f.Size = size;
  f.Color = color;
  f.Bold = bold;
  f.Underline = underline;
}

void SetPen(Canvas& canvas, const QColor& color, int width, PenStyle style) {
  canvas.CanvasPen().Color = color;
  canvas.CanvasPen().Width = width;
  canvas.CanvasPen().Style = style;
}

// Each run needs at least one point, as its front is read first. The pen moves only when it is not
// already at that point, as it is after a label placed there; gaps between runs stay unpainted.
void DrawRuns(Canvas& canvas, const std::vector<std::vector<QPoint>>& runs) {
  for (const std::vector<QPoint>& run : runs) {
    if (canvas.PenPos() != run.front()) canvas.MoveTo(run.front().x(), run.front().y());
    for (size_t i = 1; i < run.size(); ++i) canvas.LineTo(run[i].x(), run[i].y());
  }
}

void PaintBackground(Canvas& canvas) {
  SetBrush(canvas, Qt::white);
  SetPen(canvas, Qt::black, canvas.CanvasPen().Width, canvas.CanvasPen().Style);
  canvas.FillRect(0, 0, canvas.Width(), canvas.Height());
  // FrameRect takes its colour from the brush, so the brush is black for the border only and white
  // again for what follows.
  SetBrush(canvas, Qt::black);
  canvas.FrameRect(0, 0, canvas.Width(), canvas.Height());
  SetBrush(canvas, Qt::white);
}

// Titles, the guidance notes and the legend at the top.
void PaintTitlesAndLegend(Canvas& canvas, const GraphContent& g) {
  const int x0 = g.Origin.x(), y0 = g.Origin.y();
  SetFont(canvas, 12, graph_colors::Blue, true, true);
  SetPen(canvas, canvas.CanvasPen().Color, 1, PenStyle::Solid);
  canvas.TextOut(x0 + 10, y0 + 22, g.OutletTitle);
  canvas.TextOut(x0 - 40, y0 - 362, QStringLiteral("Gas Flow"));
  canvas.TextOut(x0 - 40, y0 - 342, g.FlowUnit);
  canvas.TextOut(450, 430, g.Designation);

  SetFont(canvas, 10, graph_colors::Blue, false, false);
  canvas.CanvasBrush().Style = BrushStyle::Clear;
  canvas.TextOut(x0 + 10, y0 + 43, QStringLiteral("Performance prediction and curves are for guidance only."));
  canvas.TextOut(x0 + 10, y0 + 58, QStringLiteral("Should certified performance be required please contact factory."));
  canvas.CanvasBrush().Style = BrushStyle::Solid;

  // The legend stands at fixed picture pixels and does not follow the origin. The pen colour set
  // here outlines the circle, and CircleLabel leaves the font black for the legend texts.
  canvas.CanvasPen().Color = graph_colors::Red;
  CircleLabel(canvas, 150, 36, QStringLiteral(" Ps"));
  canvas.TextOut(175, 18, g.SupplyLegend);
  canvas.CanvasPen().Color = graph_colors::Fuchsia;
  canvas.Rectangle(360, 17, 386, 35);
  canvas.CanvasPen().Color = Qt::black;
  canvas.TextOut(363, 18, QStringLiteral("QA"));
  canvas.TextOut(392, 18, g.AirLegend);
  canvas.CanvasPen().Color = graph_colors::Blue;
  canvas.Rectangle(360, 38, 570, 62);
}

void PaintAxes(Canvas& canvas, const GraphContent& g) {
  const int x0 = g.Origin.x(), y0 = g.Origin.y();
  SetFont(canvas, 10, graph_colors::Blue, false, false);
  // A start of 0 shades the whole plot; only a negative one means none. The fill comes before the
  // ticks so that grid lines stay visible: with the origin at x 50, a start of 400 fills x 450 to
  // 570.
  if (g.ShadeStart >= 0) {
    SetBrush(canvas, graph_colors::Olive);
    canvas.FillRect(x0 + g.ShadeStart, y0 - kPlotHeight, x0 + kPlotWidth, y0);
    SetBrush(canvas, Qt::white);
  }
  PaintGraphTicks(canvas, g.Origin, g.OutletTicks, g.FlowTicks);
  if (g.ShadeStart >= 0) {
    canvas.TextOut(x0 + 445, y0 - 304, QStringLiteral("Do not use in"));
    canvas.TextOut(x0 + 445, y0 - 290, QStringLiteral("shaded area. "));
  }
}

void PaintAirLines(Canvas& canvas, const GraphContent& g) {
  canvas.CanvasPen().Color = graph_colors::Fuchsia;
  for (const GraphContent::AirLine& line : g.AirLines) {
    canvas.MoveTo(line.At.x(), line.At.y());
    // Solid for the label's box and leader, dotted for the consumption line alone.
    canvas.CanvasPen().Style = PenStyle::Solid;
    BoxLabel(canvas, line.At.x(), line.At.y(), line.Label, g.SingleActing);
    canvas.CanvasPen().Style = PenStyle::Dot;
    DrawRuns(canvas, line.Runs);
  }
  // PaintCurves sets only the pen colour, so a dotted style left here would carry over to the
  // curves.
  canvas.CanvasPen().Style = PenStyle::Solid;
}

void PaintCurves(Canvas& canvas, const GraphContent& g) {
  static const std::array<QColor, 5> kCurveColors = {graph_colors::Red, graph_colors::Purple, graph_colors::Green,
                                                     graph_colors::Maroon, graph_colors::Olive};
  for (const GraphContent::Curve& curve : g.InletCurves) {
    // Index, from 0 to 4, picks the colour rather than the position in the list, so a curve keeps
    // its colour when others are left out.
    canvas.CanvasPen().Color = kCurveColors[static_cast<size_t>(curve.Index)];
    CircleLabel(canvas, curve.LabelAt.x(), curve.LabelAt.y(), curve.Label);
    DrawRuns(canvas, curve.Runs);
  }
}

void PaintDuty(Canvas& canvas, const GraphContent& g) {
  canvas.CanvasBrush().Style = BrushStyle::Clear;
  canvas.CanvasPen().Width = 1;
  if (g.FlowDuty) {
    SetPen(canvas, graph_colors::Blue, 2, PenStyle::Solid);
    for (const auto& [from, to] : g.DutyLines) {
      canvas.MoveTo(from.x(), from.y());
      canvas.LineTo(to.x(), to.y());
    }
    return;
  }
  SetBrush(canvas, graph_colors::Red);
  canvas.CanvasPen().Color = graph_colors::Red;
  for (const QPoint& dot : g.DutyPoints) canvas.Ellipse(dot.x() - 3, dot.y() - 3, dot.x() + 3, dot.y() + 3);
}

void PaintGasLabel(Canvas& canvas, const GraphContent& g) {
  const int x0 = g.Origin.x(), y0 = g.Origin.y();
  canvas.CanvasFont().Color = graph_colors::Red;
  if (g.GasLabel.isEmpty()) return;
  SetBrush(canvas, Qt::white);
  SetPen(canvas, graph_colors::Red, 1, canvas.CanvasPen().Style);
  canvas.Rectangle(x0 + 5, y0 - 24, x0 + 305, y0 - 4);
  SetFont(canvas, 10, graph_colors::Red, false, false);
  canvas.TextOut(x0 + 10, y0 - 22, g.GasLabel + QStringLiteral(" - Compressibility correction included"));
}

}  // namespace

void PaintGraphTicks(Canvas& canvas, QPoint origin, const std::vector<GraphContent::Tick>& outletTicks,
                     const std::vector<GraphContent::Tick>& flowTicks) {
  const int x0 = origin.x(), y0 = origin.y();
  for (const GraphContent::Tick& tick : outletTicks) {
    canvas.CanvasPen().Color = graph_colors::Blue;
    canvas.MoveTo(tick.Pixel, y0 + 5);
    canvas.LineTo(tick.Pixel, y0);
    // One stroke in two colours: blue for the 5 pixels outside the axis, then silver across the
    // plot as the grid line.
    canvas.CanvasPen().Color = graph_colors::Silver;
    canvas.LineTo(tick.Pixel, y0 - kPlotHeight);
    canvas.TextOut(tick.Pixel - canvas.TextWidth(tick.Label) / 2, y0 + 4, tick.Label);
  }
  SetPen(canvas, Qt::black, canvas.CanvasPen().Width, PenStyle::Solid);
  canvas.MoveTo(x0, y0);
  canvas.LineTo(x0 + kPlotWidth + 5, y0);

  for (const GraphContent::Tick& tick : flowTicks) {
    canvas.CanvasPen().Color = graph_colors::Blue;
    canvas.MoveTo(x0 - 5, tick.Pixel);
    canvas.LineTo(x0, tick.Pixel);
    canvas.CanvasPen().Color = graph_colors::Silver;
    canvas.LineTo(x0 + kPlotWidth, tick.Pixel);
    // Right-aligned, ending 10 pixels left of the axis: a 20-pixel label with the axis at x 50
    // spans 20 to 40.
    canvas.TextOut(x0 - canvas.TextWidth(tick.Label) - 10, tick.Pixel - 5, tick.Label);
  }
  // The flow axis comes after both sets of ticks, so its black line covers the grid line of an
  // outlet tick at the origin.
  SetPen(canvas, Qt::black, canvas.CanvasPen().Width, PenStyle::Solid);
  canvas.MoveTo(x0, y0);
  canvas.LineTo(x0, y0 - kPlotHeight - 5);
}

void CircleLabel(Canvas& canvas, int x, int y, const QString& text) {
  SetBrush(canvas, Qt::white);
  canvas.Ellipse(x - 18, y - 18, x + 18, y);
  canvas.CanvasFont().Color = Qt::black;
  canvas.CanvasBrush().Style = BrushStyle::Clear;
  canvas.TextOut(x - canvas.TextWidth(text) / 2, y - 16, text);
  canvas.CanvasBrush().Style = BrushStyle::Solid;
  canvas.MoveTo(x, y);
}

void BoxLabel(Canvas& canvas, int x, int y, const QString& text, bool singleActing) {
  // Half the text width, the box being built around (ax, ay). For text 20 wide at (100, 200), the
  // box spans x 100 to 126 to the right of the point, or x 87 to 113 centred above it on
  // single-acting models.
  const int w = canvas.TextWidth(text) / 2;
  const int ax = singleActing ? x : x + 3 + w;
  const int ay = singleActing ? y - 10 : y;
  canvas.MoveTo(x, y);
  canvas.LineTo(ax, ay);
  SetBrush(canvas, Qt::white);
  canvas.Rectangle(ax - 3 - w, ay - 18, ax + w + 3, ay + 1);
  canvas.CanvasFont().Color = Qt::black;
  canvas.TextOut(ax - w, ay - 16, text);
  // Draws the leader again over the filled box and brings the pen back to (x, y).
  canvas.MoveTo(ax, ay);
  canvas.LineTo(x, y);
}

void PaintGraph(platform::Picture& image, const GraphContent& g) {
  Canvas canvas(image);
  PaintBackground(canvas);
  if (g.Outcome == GraphOutcome::NoScale) return;
  PaintTitlesAndLegend(canvas, g);
  if (g.Outcome == GraphOutcome::AirTooLow) return;
  // Written in the black font CircleLabel left, inside the frame drawn with the legend, which
  // stays empty on a refusal.
  canvas.TextOut(367, 41, g.AirDriveText);
  PaintAxes(canvas, g);
  PaintAirLines(canvas, g);
  PaintCurves(canvas, g);
  if (g.FlowDuty || !g.DutyPoints.empty()) PaintDuty(canvas, g);
  PaintGasLabel(canvas, g);
}
