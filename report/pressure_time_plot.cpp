/*
 * Turns the steps of a listed result into a pressure-time plot and paints it.
 * ComputePressureTimePlot picks the lines the duty calls for, converts their pressures, lets
 * RoundTicks choose both axes and maps values to pixels. PaintPressureTimePlot then draws from
 * that finished structure and works out only where texts and legend go. When there is nothing to
 * plot, Lines stays empty and the painting stops after the frame and titles.
 */
#include "report/pressure_time_plot.h"

#include <algorithm>
#include <cmath>

#include "catalogue/numeric_entry.h"
#include "platform/named_colours.h"
#include "platform/numbers.h"

using platform::BrushStyle;
using platform::Canvas;
using platform::PenStyle;

namespace {

// The plot's place on the picture: room for the pressure labels at the left, the
// final pressures at the right, the time labels, title and legend below.
const QRect kArea(QPoint(70, 64), QPoint(kPlotImageWidth - 96, kPlotImageHeight - 66));

QString Number(double value, int decimals) { return FormatFixed(value, 10, decimals); }

// Maps `first` to pixel `from` and `last` to pixel `to`. Passing the bottom as `from` turns the
// pressure axis upwards: on an axis of 0 to 1200, with bottom 334 and top 64, 600 lands on 199. An
// empty span returns `from` instead of dividing by zero.
int PixelAt(double value, double first, double last, int from, int to) {
  if (!(last > first)) return from;
  return platform::RoundToInt(from + (value - first) / (last - first) * (to - from));
}

}  // namespace

// Multiplies the step by ten until it is whole, at most six times: 20 needs no decimals, 0.5 one
// and 0.05 two. The tolerance absorbs binary rounding, which could otherwise add needless digits.
int AxisTicks::Decimals() const {
  int decimals = 0;
  for (double s = Step; decimals < 6 && std::abs(s - std::round(s)) > 1e-9 * std::max(1.0, s); s *= 10) ++decimals;
  return decimals;
}

// For 0 to 1000 and 8 ticks the rough step is 125 and its power of ten 100; 1 x 100 is too small,
// so the step is 200 with 5 intervals. For 0 to 2.41 and 10 ticks it is 0.5, again with 5
// intervals, ending at 2.5.
AxisTicks RoundTicks(double low, double high, int maxTicks) {
  AxisTicks t;
  // Ends that are not finite give the default axis, 0 to 1 in one interval.
  if (!std::isfinite(low) || !std::isfinite(high)) return t;
  if (high < low) std::swap(low, high);
  if (high - low < 1e-9 * std::max(1.0, std::abs(high))) {
    // A constant: one interval around it.
    high = low + std::max(1.0, std::abs(low) * 0.1);
  }
  const double rough = (high - low) / std::max(1, maxTicks);
  // The rough step lies between this power and ten times it, so the factor 10 ends the search at
  // the latest. Rounding First down can still add an interval: 1.5 to 9.5 with 8 ticks gives 9.
  const double power = std::pow(10.0, std::floor(std::log10(rough)));
  for (double factor : {1.0, 2.0, 5.0, 10.0}) {
    t.Step = factor * power;
    if (t.Step >= rough) break;
  }
  // The small allowances here and in Count keep an end that is a hair off a whole multiple of the
  // step from adding an extra interval.
  t.First = std::floor(low / t.Step + 1e-9) * t.Step;
  t.Count = std::max(1, platform::TruncToInt(std::ceil((high - t.First) / t.Step - 1e-9)));
  return t;
}

PressureTimePlot ComputePressureTimePlot(const SelectionDuty& duty, const SelectionResult& result) {
  PressureTimePlot plot;
  plot.Area = kArea;
  plot.PressureUnit = duty.Metric ? QStringLiteral("barg") : QStringLiteral("psig");
  const QString designation = result.Designation.trimmed();
  plot.Title = QStringLiteral("Pressure against time - ") + designation;
  // Title and unit are set before this return because the painter shows them even without lines.
  if (duty.Type == kAppFlow || result.Steps.empty()) return plot;

  // The steps hold psig whatever the duty's units, so metric duties divide here, before the axes
  // are chosen.
  const auto pressure = [&duty](double psig) { return duty.Metric ? psig / kPsiPerBar : psig; };
  // A fill gets the receiver line only, emptying the supply line only, and a transfer both.
  const bool receiver = duty.Type == kAppFillCyl || duty.Type == kAppTransfer;
  const bool supply = duty.Type == kAppTransfer || duty.Type == kAppEmptyCyl;
  if (receiver) plot.Lines.push_back({QStringLiteral("Receiver pressure"), named_colour::Red, {}, {}, {}});
  if (supply) plot.Lines.push_back({QStringLiteral("Supply pressure"), named_colour::Blue, {}, {}, {}});
  for (PressureTimePlot::Series& line : plot.Lines) {
    // The colour is what tells the two lines apart here; changing the receiver's red above without
    // this test would plot the wrong pressure.
    const bool isReceiver = line.Color == named_colour::Red;
    for (const VesselStep& step : result.Steps)
      line.Values.emplace_back(step.Time, pressure(isReceiver ? step.Receiver : step.Supply));
  }

  // Reading the first value is possible because a result without steps has already returned.
  double low = plot.Lines.front().Values.front().y(), high = low;
  for (const PressureTimePlot::Series& line : plot.Lines)
    for (const QPointF& v : line.Values) {
      low = std::min(low, v.y());
      high = std::max(high, v.y());
    }
  // Gauge pressure from 0 unless the change is small beside it, when 0 would flatten it.
  if (low >= 0 && high - low > 0.25 * high) low = 0;
  // From 900 to 1000 the change of 100 is below a quarter of 1000, so the axis runs from 900 in
  // steps of 20; from 100 to 1000 it starts at 0 in steps of 200.
  const AxisTicks p = RoundTicks(low, high, 8);
  plot.EndTime = result.Steps.back().Time;
  const AxisTicks t = RoundTicks(0, plot.EndTime, 10);

  const int left = kArea.left(), right = kArea.right(), top = kArea.top(), bottom = kArea.bottom();
  // Both ends are included, so there is one tick more than there are intervals. Each value is
  // computed from First, which keeps rounding errors from adding up.
  for (int i = 0; i <= t.Count; ++i) {
    const double v = t.First + i * t.Step;
    plot.TimeTicks.push_back({PixelAt(v, t.First, t.Last(), left, right), Number(v, t.Decimals())});
  }
  for (int i = 0; i <= p.Count; ++i) {
    const double v = p.First + i * p.Step;
    plot.PressureTicks.push_back({PixelAt(v, p.First, p.Last(), bottom, top), Number(v, p.Decimals())});
  }
  for (PressureTimePlot::Series& line : plot.Lines) {
    // The points use the same ends as the ticks, First and Last, not the data's own range;
    // otherwise the lines would not agree with the grid.
    for (const QPointF& v : line.Values)
      line.Points.emplace_back(PixelAt(v.x(), t.First, t.Last(), left, right),
                               PixelAt(v.y(), p.First, p.Last(), bottom, top));
    line.EndLabel = Number(line.Values.back().y(), duty.Metric ? 2 : 0) + QLatin1Char(' ') + plot.PressureUnit;
  }
  // With 2.41 minutes on an axis to 2.5, between x 70 and 523, the end line stands at 507.
  plot.EndX = PixelAt(plot.EndTime, t.First, t.Last(), left, right);
  plot.EndTimeLabel = Number(plot.EndTime, 2) + QStringLiteral(" min");
  return plot;
}

// Pen, brush and font settings stay in force until changed, so the order of the blocks matters.
void PaintPressureTimePlot(platform::Picture& picture, const PressureTimePlot& plot) {
  Canvas c(picture);
  const QRect a = plot.Area;
  c.CanvasBrush() = {named_colour::White, BrushStyle::Solid};
  c.FillRect(0, 0, c.Width(), c.Height());
  c.CanvasBrush().Color = named_colour::Black;
  c.FrameRect(0, 0, c.Width(), c.Height());
  c.CanvasBrush().Color = named_colour::White;

  c.CanvasFont() = platform::Font{QStringLiteral("Arial"), 12, named_colour::Blue, true, true};
  c.TextOut(a.left() - 50, 8, plot.Title);
  c.TextOut(a.left() + 10, a.bottom() + 22, QStringLiteral("Time   minutes"));
  c.TextOut(a.left() - 60, a.top() - 28, QStringLiteral("Pressure   ") + plot.PressureUnit);
  c.CanvasFont().Underline = false;
  c.CanvasFont().Bold = false;
  c.CanvasFont().Size = 10;
  c.CanvasBrush().Style = BrushStyle::Clear;
  // The code below reads the first and last points of the lines and needs them filled.
  if (plot.Lines.empty()) return;

  // The grid and the ticks, as on the performance graph.
  c.CanvasPen() = {named_colour::Blue, 1, PenStyle::Solid};
  // One stroke in two colours: a blue mark of 5 pixels outside the axis, then silver across the
  // plot from where the mark ended.
  for (const PressureTimePlot::Tick& tick : plot.TimeTicks) {
    c.CanvasPen().Color = named_colour::Blue;
    c.MoveTo(tick.Pixel, a.bottom() + 5);
    c.LineTo(tick.Pixel, a.bottom());
    c.CanvasPen().Color = named_colour::Silver;
    c.LineTo(tick.Pixel, a.top());
    c.TextOut(tick.Pixel - c.TextWidth(tick.Label) / 2, a.bottom() + 4, tick.Label);
  }
  for (const PressureTimePlot::Tick& tick : plot.PressureTicks) {
    c.CanvasPen().Color = named_colour::Blue;
    c.MoveTo(a.left() - 5, tick.Pixel);
    c.LineTo(a.left(), tick.Pixel);
    c.CanvasPen().Color = named_colour::Silver;
    c.LineTo(a.right(), tick.Pixel);
    c.TextOut(a.left() - c.TextWidth(tick.Label) - 10, tick.Pixel - c.TextHeight(tick.Label) / 2, tick.Label);
  }
  // Drawn after the grid so that the black axes cover the silver lines of the first ticks, which
  // fall on the same pixels.
  c.CanvasPen() = {named_colour::Black, 1, PenStyle::Solid};
  c.MoveTo(a.left(), a.top() - 5);
  c.LineTo(a.left(), a.bottom());
  c.LineTo(a.right() + 5, a.bottom());

  // The end of the duty: a dotted line at the listed time.
  c.CanvasPen() = {named_colour::Navy, 1, PenStyle::Dot};
  c.MoveTo(plot.EndX, a.bottom());
  c.LineTo(plot.EndX, a.top());
  c.CanvasFont().Color = named_colour::Navy;
  c.CanvasFont().Bold = true;
  // Above the plot, left of the line: the final pressures stand right of it.
  c.TextOut(plot.EndX - c.TextWidth(plot.EndTimeLabel) - 4, a.top() - c.TextHeight(plot.EndTimeLabel) - 2,
            plot.EndTimeLabel);

  // The lines through the steps, a dot on each step, the final pressure beside the last.
  for (const PressureTimePlot::Series& line : plot.Lines) {
    c.CanvasPen() = {line.Color, 2, PenStyle::Solid};
    c.MoveTo(line.Points.front().x(), line.Points.front().y());
    for (size_t i = 1; i < line.Points.size(); ++i) c.LineTo(line.Points[i].x(), line.Points[i].y());
    // Back to a thin pen, so that the dots' outlines do not get the line's width of 2.
    c.CanvasPen().Width = 1;
    c.CanvasBrush() = {line.Color, BrushStyle::Solid};
    for (const QPoint& p : line.Points) c.Ellipse(p.x() - 3, p.y() - 3, p.x() + 4, p.y() + 4);
    c.CanvasBrush().Style = BrushStyle::Clear;
    c.CanvasFont().Color = line.Color;
    const QPoint end = line.Points.back();
    // The label starts 8 pixels right of the last point, running into the 96 pixels kept free
    // beside the plot area.
    c.TextOut(end.x() + 8, end.y() - c.TextHeight(line.EndLabel) - 2, line.EndLabel);
  }

  // The legend under the plot, on the time title's line, right-aligned.
  c.CanvasFont().Bold = false;
  c.CanvasFont().Color = named_colour::Black;
  const int legendY = a.bottom() + 24;
  int x = a.right();
  // Works from the right edge leftwards, hence the reverse order: the names then read left to
  // right as in Lines. The sample stroke takes 30 to 6 pixels left of its name, and the step of 50
  // leaves 20 clear before the next name.
  for (auto it = plot.Lines.rbegin(); it != plot.Lines.rend(); ++it) {
    x -= c.TextWidth(it->Name);
    c.TextOut(x, legendY, it->Name);
    const int lineY = legendY + c.TextHeight(it->Name) / 2;
    c.CanvasPen() = {it->Color, 2, PenStyle::Solid};
    c.MoveTo(x - 30, lineY);
    c.LineTo(x - 6, lineY);
    x -= 50;
  }
}
