/*
 * Works out and paints one picture comparing several models at a single duty. ComputeCompareGraph
 * first collects each model's curve in psig and scfm, derives from the curves and the duty how far
 * the axes must reach, scales them, and only then turns everything into clipped pixel geometry and
 * texts. PaintCompareGraph draws that content without computing a flow itself, so
 * CompareGraphContent is the only link between the two steps. Values stay in psig and scfm until
 * ComparePlot or the text helpers convert them for a metric picture.
 */
#include "performance/graph_compare.h"

#include <QRect>
#include <algorithm>
#include <cmath>

#include "catalogue/gas_compressibility.h"
#include "catalogue/numeric_entry.h"
#include "catalogue/unit_texts.h"
#include "performance/flow_model.h"
#include "performance/graph_drawing.h"
#include "performance/graph_scale.h"
#include "platform/numbers.h"

using platform::BrushStyle;
using platform::Canvas;
using platform::PenStyle;

namespace {

// 41 points make 40 equal intervals, so the last point falls on the curve's end.
constexpr int kCurvePoints = 41;
// The pressure axis reaches past the duty's outlet, but never so far that the duty
// is squeezed into a corner by a model that runs on to many times the outlet.
constexpr double kLeastReach = 1.25;
constexpr double kMostReach = 3.0;
constexpr double kHeadroom = 1.1;  // above the highest flow shown
// Pixel offsets are held within 65536 either way, so adding the origin to one cannot overflow an
// int.
constexpr int kCoordinateLimit = 1 << 16;

// Where values land on the picture, in psig and scfm whatever the axes show.
struct ComparePlot {
  QPoint Origin;
  bool Metric = false;
  // Axis units (psi or bar, scfm or nl/min) per pixel. Both must be set before At is used: while
  // one is zero, Pixels returns 0 and every value lands on the axis.
  double PressurePerPixel = 0, FlowPerPixel = 0;
  QRect Area;

  double PressureUnits(double psig) const { return Metric ? psig / kPsiPerBar : psig; }
  double FlowUnits(double scfm) const { return Metric ? scfm * kGraphLitresPerCubicFoot : scfm; }
  static int Pixels(double value, double perPixel) {
    // The negated comparison also catches a NaN scale. A value that is not finite is placed at the
    // axis rather than converted to an int.
    if (!(perPixel > 0) || !std::isfinite(value)) return 0;
    return std::clamp(platform::TruncToInt(value / perPixel), -kCoordinateLimit, kCoordinateLimit);
  }
  // Picture y grows downwards, so the flow is subtracted from the origin. At 2 units per pixel, a
  // pressure of 201 units lands 100 pixels right of the origin, the half pixel being cut off.
  QPoint At(double psig, double scfm) const {
    return {Origin.x() + Pixels(PressureUnits(psig), PressurePerPixel),
            Origin.y() - Pixels(FlowUnits(scfm), FlowPerPixel)};
  }
};

// An axis of about `extent` axis units: its step, its count and its units per pixel.
struct Axis {
  int Step = 0, Count = 0;
  double PerPixel = 0;
};
// The extent is raised to at least 1 so that an axis exists even when every flow is zero. Adding
// 0.49 before truncating rounds to the nearest whole unit, a half going down: 250.6 gives 251,
// 250.5 gives 250.
Axis ScaleAxis(double extent, int pixels) {
  Axis a;
  AxisScale(platform::TruncToInt(std::max(extent, 1.0) + 0.49), a.Step, a.Count);
  a.PerPixel = static_cast<double>(a.Step) * a.Count / pixels;
  return a;
}

bool Finite(double v) { return std::isfinite(v); }

// One model's flow from the duty's inlet to where it stands still or reaches its maximum outlet.
std::vector<std::pair<double, double>> FlowCurve(const TPumpRecord& model, const CompareDuty& duty,
                                                 const CompressibilityTable& gas) {
  // The outlet pressure at which the model stands still at this air drive and inlet.
  const double stall = duty.AirDrive * model.AreaRatio + duty.Inlet * model.SupplyFactor;
  // The end never lies below the inlet. When the stall pressure does, all points fall on the inlet
  // pressure instead of the curve running backwards.
  const double end = std::max(duty.Inlet, std::min(stall, model.MaxOutlet));
  std::vector<std::pair<double, double>> curve;
  if (!Finite(end)) return curve;
  for (int i = 0; i < kCurvePoints; ++i) {
    // With an inlet of 100 and an end of 500 psig the points are 10 psi apart: 100, 110, up to
    // 500.
    const double outlet = duty.Inlet + (end - duty.Inlet) * i / (kCurvePoints - 1);
    const double flow = ComputeFlow(model, gas, outlet, duty.Inlet, duty.AirDrive).GasFlow;
    // A point without a finite flow is left out and its neighbours are joined directly. An
    // infinite one would otherwise blow up the flow axis, since the extents are taken from these
    // points.
    if (Finite(flow)) curve.emplace_back(outlet, std::max(0.0, flow));
  }
  return curve;
}

// Gas 0 and numbers outside the table give an empty text, which makes PaintTexts leave out the
// compressibility note.
QString GasLabelOf(int gas) {
  static const char* const kNames[] = {"", "Argon", "CO 2", "Helium", "Hydrogen", "Natural gas", "Nitrogen"};
  return gas >= 1 && gas < static_cast<int>(std::size(kNames)) ? QString::fromLatin1(kNames[gas]) : QString();
}

// Every type other than a flow duty or an emptied cylinder is titled by its receiver, the same
// split DutyTextOf makes for the vessel's name.
QString PressureTitleOf(const CompareDuty& duty, bool metric) {
  const QString unit = metric ? QStringLiteral("bar") : QStringLiteral("psi");
  if (duty.Type == kAppFlow) return QStringLiteral("Outlet pressure   ") + unit;
  if (duty.Type == kAppEmptyCyl) return QStringLiteral("Supply pressure   ") + unit;
  return QStringLiteral("Receiver pressure   ") + unit;
}

QString DutyTextOf(const CompareDuty& duty, bool metric) {
  using unit_text::Pressure;
  using unit_text::PressureNumber;
  const QString air = QStringLiteral(", air drive ") + Pressure(duty.AirDrive, metric);
  if (duty.Type == kAppFlow)
    return QStringLiteral("Duty  %1 at %2 from %3")
               .arg(unit_text::GasFlow(duty.FlowRequired, metric), Pressure(duty.Outlet, metric),
                    Pressure(duty.Inlet, metric)) +
           air;
  const QString vessel = duty.Type == kAppEmptyCyl ? QStringLiteral("Supply") : QStringLiteral("Receiver");
  return QStringLiteral("%1 from %2 to %3")
             .arg(vessel, PressureNumber(duty.RunStart, metric), Pressure(duty.RunEnd, metric)) +
         air;
}

// Vessel runs are summed up by time and total air, flow duties by their rates at the operating
// point.
QString FiguresOf(const ComparedModel& m, bool vessel, bool metric) {
  if (vessel) return QStringLiteral("%1 min, %2").arg(m.Minutes).arg(unit_text::AirQuantity(m.TotalAir, metric));
  QString text = unit_text::GasFlow(m.Flow, metric) + QStringLiteral(", ") + unit_text::AirRate(m.Air, metric) +
                 QStringLiteral(" air");
  if (m.AirLimited) text += QStringLiteral(", air-limited");
  return text;
}

// This helper and the two below replace the whole font, pen or brush, so an earlier underline or
// dotted style cannot linger into the next drawing step.
void SetFont(Canvas& canvas, int size, const QColor& colour, bool bold, bool underline = false) {
  canvas.CanvasFont() = platform::Font{QStringLiteral("Arial"), size, colour, bold, underline};
}
void SetPen(Canvas& canvas, const QColor& colour, int width, PenStyle style = PenStyle::Solid) {
  canvas.CanvasPen() = platform::Pen{colour, width, style};
}
void SetBrush(Canvas& canvas, const QColor& colour, BrushStyle style = BrushStyle::Solid) {
  canvas.CanvasBrush() = platform::Brush{colour, style};
}

// Each run must hold at least one point, which ClipPolyline ensures. The pen is lifted between
// runs, so the parts of a curve cut off by the plot's edge are not bridged by a line.
void DrawRuns(Canvas& canvas, const std::vector<std::vector<QPoint>>& runs) {
  for (const std::vector<QPoint>& run : runs) {
    canvas.MoveTo(run.front().x(), run.front().y());
    for (size_t i = 1; i < run.size(); ++i) canvas.LineTo(run[i].x(), run[i].y());
  }
}

// The box is 2 * radius + 1 pixels wide and high: radius 3 at x = 100 spans 97 to 104.
void Dot(Canvas& canvas, QPoint at, int radius) {
  canvas.Ellipse(at.x() - radius, at.y() - radius, at.x() + radius + 1, at.y() + radius + 1);
}

// Legend entries in two columns over the plot, each a stroke of its colour, its name and figures.
void PaintLegend(Canvas& canvas, const CompareGraphContent& g) {
  // Right of the flow axis's title, above the plot.
  constexpr int kLeft = 98, kTop = 8, kColumn = 258, kRow = 24;
  // Two entries share a row, an odd one taking a row of its own: three models need two rows. At
  // least one row is kept, so the box never collapses.
  const int rows = static_cast<int>(std::max<size_t>(1, (g.Models.size() + 1) / 2));
  SetBrush(canvas, Qt::white);
  SetPen(canvas, graph_colors::Blue, 1);
  canvas.Rectangle(kLeft - 6, kTop - 4, kLeft - 6 + 2 * kColumn + 2, kTop + rows * kRow);
  for (size_t k = 0; k < g.Models.size(); ++k) {
    const CompareGraphContent::Series& s = g.Models[k];
    const int x = kLeft + static_cast<int>(k % 2) * kColumn;
    const int y = kTop + static_cast<int>(k / 2) * kRow;
    SetPen(canvas, s.Colour, 3);
    canvas.MoveTo(x, y + 8);
    canvas.LineTo(x + 24, y + 8);
    SetPen(canvas, Qt::black, 1);
    SetBrush(canvas, s.Colour);
    Dot(canvas, QPoint(x + 12, y + 8), 3);
    SetBrush(canvas, Qt::white, BrushStyle::Clear);
    SetFont(canvas, 10, Qt::black, true);
    canvas.TextOut(x + 30, y + 1, s.Designation);
    // The name is measured while its bold font is still set. Measuring after the switch to the
    // plain font below could make the figures overlap it.
    const int figuresAt = x + 30 + canvas.TextWidth(s.Designation) + 6;
    SetFont(canvas, 10, Qt::black, false);
    canvas.TextOut(figuresAt, y + 1, s.Figures);
  }
}

void PaintDuty(Canvas& canvas, const CompareGraphContent& g) {
  SetPen(canvas, Qt::black, 1, PenStyle::Dot);
  for (const auto& [from, to] : g.DutyLines) {
    canvas.MoveTo(from.x(), from.y());
    canvas.LineTo(to.x(), to.y());
  }
  SetPen(canvas, Qt::black, 2);
  for (const QPoint& p : g.DutyPoints) {  // a cross
    canvas.MoveTo(p.x() - 6, p.y() - 6);
    canvas.LineTo(p.x() + 7, p.y() + 7);
    canvas.MoveTo(p.x() - 6, p.y() + 6);
    canvas.LineTo(p.x() + 7, p.y() - 7);
  }
  SetBrush(canvas, Qt::white, BrushStyle::Clear);
  SetFont(canvas, 10, Qt::black, false);
  for (const CompareGraphContent::Mark& m : g.DutyLabels) canvas.TextOut(m.At.x(), m.At.y(), m.Text);
}

// Curves and points come from the clipped content, so nothing here needs to check the plot's
// bounds.
void PaintSeries(Canvas& canvas, const CompareGraphContent& g) {
  for (const CompareGraphContent::Series& s : g.Models) {
    SetPen(canvas, s.Colour, 2);
    DrawRuns(canvas, s.Runs);
  }
  // The points over every curve, so that none hides another's point.
  for (const CompareGraphContent::Series& s : g.Models) {
    SetPen(canvas, Qt::black, 1);
    SetBrush(canvas, s.Colour);
    for (const QPoint& p : s.Points) Dot(canvas, p, g.Vessel ? 3 : 4);
  }
}

void PaintTexts(Canvas& canvas, const CompareGraphContent& g) {
  const int x0 = g.Origin.x(), y0 = g.Origin.y();
  SetBrush(canvas, Qt::white, BrushStyle::Clear);
  SetFont(canvas, 12, graph_colors::Blue, true, true);
  canvas.TextOut(x0 - 40, y0 - 362, QStringLiteral("Gas Flow"));
  canvas.TextOut(x0 - 40, y0 - 342, g.FlowUnit);
  canvas.TextOut(x0 + 10, y0 + 22, g.PressureTitle);
  SetFont(canvas, 10, Qt::black, false);
  canvas.TextOut(x0 + 10, y0 + 40, g.DutyText);
  SetFont(canvas, 10, graph_colors::Blue, false);
  canvas.TextOut(x0 + 10, y0 + 54, QStringLiteral("Performance prediction and curves are for guidance only."));
  canvas.TextOut(x0 + 10, y0 + 68, QStringLiteral("Should certified performance be required please contact factory."));
  // The white box covers the lowest strip of the plot, from 24 to 4 pixels above the pressure
  // axis, so it hides curves running there.
  if (!g.GasLabel.isEmpty()) {
    SetBrush(canvas, Qt::white);
    SetPen(canvas, graph_colors::Red, 1);
    canvas.Rectangle(x0 + 5, y0 - 24, x0 + 305, y0 - 4);
    SetFont(canvas, 10, graph_colors::Red, false);
    canvas.TextOut(x0 + 10, y0 - 22, g.GasLabel + QStringLiteral(" - Compressibility correction included"));
  }
}

}  // namespace

// Colours repeat after the fourth: k = 4 is red again. The legend and the curve agree because both
// take the colour stored in the series.
QColor ComparedColour(size_t k) {
  static const QColor kColours[kMostCompared] = {graph_colors::Red, graph_colors::Blue, graph_colors::Green,
                                                 graph_colors::Fuchsia};
  return kColours[k % kMostCompared];
}

CompareGraphContent ComputeCompareGraph(const CompareGraphSettings& s) {
  CompareGraphContent g;
  const CompareDuty& duty = s.Duty;
  g.Vessel = duty.Type != kAppFlow;
  g.PressureTitle = PressureTitleOf(duty, s.Metric);
  g.FlowUnit = s.Metric ? QStringLiteral("nl / min") : QStringLiteral("scfm");
  g.DutyText = DutyTextOf(duty, s.Metric);
  g.GasLabel = GasLabelOf(s.GasType);
  const CompressibilityTable gas = CompressibilityTableOf(s.GasType);
  // Models past the limit are ignored throughout, including when the axes are scaled.
  const size_t shown = std::min(s.Models.size(), kMostCompared);

  // Each model's curve in psig and scfm, then the extents that hold the duty and the curves.
  std::vector<std::vector<std::pair<double, double>>> curves(shown);
  double pressureExtent = 0, flowExtent = 0;
  for (size_t k = 0; k < shown; ++k) {
    const ComparedModel& m = s.Models[k];
    // A vessel's curve is the run's own steps as handed in, with unusable steps skipped. Only a
    // flow duty's curve is computed here.
    if (g.Vessel) {
      for (size_t i = 0; i < kFlowTablePoints; ++i)
        if (Finite(m.StepPressures[i]) && Finite(m.StepFlows[i]))
          curves[k].emplace_back(m.StepPressures[i], std::max(0.0, m.StepFlows[i]));
    } else {
      curves[k] = FlowCurve(m.Model, duty, gas);
    }
  }
  if (g.Vessel) {
    // A run from 500 to 2000 psig with no higher step gives an axis of about 2200 psig.
    pressureExtent = std::max(duty.RunStart, duty.RunEnd);
    for (const auto& curve : curves)
      for (const auto& [p, f] : curve) pressureExtent = std::max(pressureExtent, p);
    pressureExtent *= kHeadroom;
  } else {
    double reach = duty.Outlet * kLeastReach;
    for (const auto& curve : curves)
      if (!curve.empty()) reach = std::max(reach, curve.back().first);
    // With an outlet of 200 psig the axis reaches at least 250. A curve ending at 400 extends it
    // to 400, one ending at 2000 only to the cap of 600.
    pressureExtent = std::min(reach, duty.Outlet * kMostReach);
    // An outlet well below the inlet can leave the axis short of where the curves start. With an
    // outlet of 50, an inlet of 200 and curves ending at 200, the cap gives 150, so the extent
    // becomes 201.
    if (!(pressureExtent > duty.Inlet)) pressureExtent = std::max(reach, duty.Inlet + 1);
    // The required flow and the operating flows count too, so the duty's cross and the models'
    // points fit even when they lie above the curves.
    flowExtent = duty.FlowRequired;
    for (size_t k = 0; k < shown; ++k) flowExtent = std::max(flowExtent, s.Models[k].Flow);
  }
  // Points past the end of the pressure axis are cut off later, so their flows must not stretch
  // the flow axis. This needs the final pressure extent, hence the order.
  for (const auto& curve : curves)
    for (const auto& [p, f] : curve)
      if (p <= pressureExtent) flowExtent = std::max(flowExtent, f);
  flowExtent *= kHeadroom;

  ComparePlot plot;
  plot.Origin = g.Origin;
  plot.Metric = s.Metric;
  // The extents are converted before scaling, so the steps are whole numbers in the unit shown,
  // not converted psi or scfm steps.
  const Axis pressureAxis = ScaleAxis(plot.PressureUnits(pressureExtent), kPlotWidth);
  const Axis flowAxis = ScaleAxis(plot.FlowUnits(flowExtent), kPlotHeight);
  plot.PressurePerPixel = pressureAxis.PerPixel;
  plot.FlowPerPixel = flowAxis.PerPixel;
  // A QRect built from two corners includes both, so points lying exactly on the axes or the far
  // edges count as inside.
  plot.Area = QRect(QPoint(g.Origin.x(), g.Origin.y() - kPlotHeight), QPoint(g.Origin.x() + kPlotWidth, g.Origin.y()));
  g.PressureTicks = TicksOfAxis(g.Origin.x(), 1, pressureAxis.Step, pressureAxis.Count, plot.PressurePerPixel);
  g.FlowTicks = TicksOfAxis(g.Origin.y(), -1, flowAxis.Step, flowAxis.Count, plot.FlowPerPixel);

  for (size_t k = 0; k < shown; ++k) {
    const ComparedModel& m = s.Models[k];
    CompareGraphContent::Series series;
    series.Designation = TrimmedDesignation(m.Model);
    series.Colour = ComparedColour(k);
    series.Figures = FiguresOf(m, g.Vessel, s.Metric);
    std::vector<QPoint> points;
    for (const auto& [p, f] : curves[k]) points.push_back(plot.At(p, f));
    series.Runs = ClipPolyline(points, plot.Area);
    // A vessel gets a dot at each step. A flow duty gets one at the flow handed in, not one read
    // off the curve, so an air-limited model's point can lie below its own curve.
    if (g.Vessel) {
      for (const QPoint& p : points)
        if (plot.Area.contains(p)) series.Points.push_back(p);
    } else if (const QPoint p = plot.At(duty.Outlet, m.Flow); plot.Area.contains(p)) {
      series.Points.push_back(p);
    }
    g.Models.push_back(std::move(series));
  }

  const int top = g.Origin.y() - kPlotHeight;
  if (g.Vessel) {
    // Starts far outside the plot, so the first label is never taken to be close to another. With
    // lines at x = 200 and 230, the gap of 30 is under 48 and "end" goes 16 pixels lower.
    int lastLabelX = -kCoordinateLimit;
    int labelY = top + 2;
    for (const auto& [pressure, text] :
         {std::pair{duty.RunStart, QStringLiteral("start")}, std::pair{duty.RunEnd, QStringLiteral("end")}}) {
      // Both ends share one x and span the plot's height, so the line is dropped, with its label,
      // only when its pressure lies off the axis.
      QPoint a(plot.At(pressure, 0).x(), g.Origin.y()), b(a.x(), top);
      if (!ClipSegment(a, b, plot.Area)) continue;
      g.DutyLines.emplace_back(a, b);
      // A second label close to the first goes below it.
      if (std::abs(a.x() - lastLabelX) < 48) labelY += 16;
      g.DutyLabels.push_back({QPoint(a.x() + 3, labelY), text});
      lastLabelX = a.x();
    }
  } else {
    const QPoint point = plot.At(duty.Outlet, duty.FlowRequired);
    for (const QPoint& axis : {QPoint(g.Origin.x(), point.y()), QPoint(point.x(), g.Origin.y())}) {
      // ClipSegment changes its arguments, so each line starts from a fresh copy of the duty's
      // point.
      QPoint a = point, b = axis;
      if (ClipSegment(a, b, plot.Area)) g.DutyLines.emplace_back(a, b);
    }
    if (plot.Area.contains(point)) g.DutyPoints.push_back(point);
  }
  return g;
}

// The order decides what stays visible: the background wipes the picture, the curves lie over the
// duty's lines, and the legend's white box and the texts cover whatever passes beneath them.
void PaintCompareGraph(platform::Picture& image, const CompareGraphContent& g) {
  Canvas canvas(image);
  SetBrush(canvas, Qt::white);
  SetPen(canvas, Qt::black, 1);
  canvas.FillRect(0, 0, canvas.Width(), canvas.Height());
  SetBrush(canvas, Qt::black);
  canvas.FrameRect(0, 0, canvas.Width(), canvas.Height());
  SetFont(canvas, 10, graph_colors::Blue, false);
  SetBrush(canvas, Qt::white);
  PaintGraphTicks(canvas, g.Origin, g.PressureTicks, g.FlowTicks);
  PaintDuty(canvas, g);
  PaintSeries(canvas, g);
  PaintLegend(canvas, g);
  PaintTexts(canvas, g);
}
