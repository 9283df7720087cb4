#include "performance/graph_content.h"

#include <QRect>
#include <algorithm>
#include <cmath>

#include "catalogue/numeric_entry.h"
#include "performance/flow_model.h"
#include "performance/graph_scale.h"
#include "platform/numbers.h"

namespace {

// The graph's own conversions: the panel texts and the air drive legend use 14.5
// psi per bar where the axes use 14.50377.
constexpr double kGraphPanelPsiPerBar = 14.5;
constexpr double kMetricAirLineScfm = 0.88286;  // 10 scfm of these make 0.25 Nm3/min

// The model whose graph is refused at low air, and the limit. The refusal's
// text names the 8KVT-30/150, so it is that model the check is made on: a
// user is never told of one model while looking at another.
constexpr int kLowAirModel = 40;  // 8KVT-30/150
constexpr double kLowAirLimit = 60;

constexpr int kFirstAirLine = 2;
constexpr int kLastAirLine = 24;
constexpr int kInlets = 5;
constexpr int kCurvePoints = 25;

// A coordinate computed from a value never leaves this range, so adding the
// origin to it cannot overflow and Qt is never handed absurd geometry.
constexpr int kCoordinateLimit = 1 << 16;

int Clamped(int pixels) { return std::clamp(pixels, -kCoordinateLimit, kCoordinateLimit); }

// Pixels spanned by `value` at `perPixel` units per pixel, truncated toward zero.
int TruncPixels(double value, double perPixel) {
  if (!(perPixel > 0)) return 0;
  return Clamped(platform::TruncToInt(value / perPixel));
}

int RoundPixels(double value, double perPixel) {
  if (!(perPixel > 0)) return 0;
  return Clamped(platform::RoundToInt(value / perPixel));
}

std::vector<QPoint> Flatten(const std::vector<std::vector<QPoint>>& runs) {
  std::vector<QPoint> points;
  for (const std::vector<QPoint>& run : runs) points.insert(points.end(), run.begin(), run.end());
  return points;
}

QString GasLabelName(int gas) {
  switch (gas) {
    case 1:
      return QStringLiteral("Argon");
    case 2:
      return QStringLiteral("CO 2");
    case 3:
      return QStringLiteral("Helium");
    case 4:
      return QStringLiteral("Hydrogen");
    case 5:
      return QStringLiteral("Natural gas");
    case 6:
      return QStringLiteral("Nitrogen");
    default:
      return QString();
  }
}

// The flow of the model at one point of the graph, with the gas factor of its inlet.
double FlowAt(const GraphSettings& s, double outlet, double inlet) {
  return ComputeFlowCorrectedAs(s.ModelIndex, s.Model, outlet, inlet, s.AirDrive, CompressibilityFactorAt(s.Gas, inlet))
      .GasFlow;
}

}  // namespace

bool ClipSegment(QPoint& a, QPoint& b, const QRect& r) {
  const double x0 = a.x(), y0 = a.y();
  const double dx = b.x() - x0, dy = b.y() - y0;
  double t0 = 0, t1 = 1;
  auto edge = [&](double p, double q) {
    if (p == 0) return q >= 0;
    const double t = q / p;
    if (p < 0) {
      if (t > t1) return false;
      t0 = std::max(t0, t);
    } else {
      if (t < t0) return false;
      t1 = std::min(t1, t);
    }
    return true;
  };
  if (!edge(-dx, x0 - r.left()) || !edge(dx, r.right() - x0) || !edge(-dy, y0 - r.top()) || !edge(dy, r.bottom() - y0))
    return false;
  const QPoint from(platform::RoundToInt(x0 + t0 * dx), platform::RoundToInt(y0 + t0 * dy));
  const QPoint to(platform::RoundToInt(x0 + t1 * dx), platform::RoundToInt(y0 + t1 * dy));
  if (t1 < 1) b = to;
  if (t0 > 0) a = from;
  return true;
}

std::vector<std::vector<QPoint>> ClipPolyline(const std::vector<QPoint>& points, const QRect& r) {
  std::vector<std::vector<QPoint>> runs;
  if (points.size() == 1 && r.contains(points[0])) runs.push_back(points);
  for (size_t i = 1; i < points.size(); ++i) {
    QPoint a = points[i - 1], b = points[i];
    if (!ClipSegment(a, b, r)) continue;
    if (runs.empty() || runs.back().back() != a) runs.push_back({a});
    runs.back().push_back(b);
  }
  return runs;
}

std::vector<GraphContent::Tick> TicksOfAxis(int origin, int sign, int step, int count, double perPixel) {
  std::vector<GraphContent::Tick> ticks;
  for (int i = 1; i <= count; ++i) {
    const double v = static_cast<double>(i) * step;
    ticks.push_back({origin + sign * TruncPixels(v, perPixel), QString::number(v, 'f', 0)});
  }
  return ticks;
}

double MinimumGraphAirPressure(int modelNumber) { return modelNumber == kLowAirModel ? kLowAirLimit : 0; }

std::vector<QPoint> GraphContent::Curve::Points() const { return Flatten(Runs); }
std::vector<QPoint> GraphContent::AirLine::Points() const { return Flatten(Runs); }

namespace {

// Where values land on the picture: the axes' units per pixel from the origin, and the
// plot (edges included) at which curves and lines are cut. A flow above the flow extent
// or an inlet beyond the outlet axis would otherwise be drawn over the legend, the
// scales or off the picture. Labels stay where their points put them.
struct PlotArea {
  int X0 = 0, Y0 = 0;
  bool Metric = false;
  double OutletPerPixel = 0, FlowPerPixel = 0;
  QRect Area;

  explicit PlotArea(const GraphContent& g)
      : X0(g.Origin.x()),
        Y0(g.Origin.y()),
        Metric(g.Metric),
        OutletPerPixel(g.OutletPerPixel),
        FlowPerPixel(g.FlowPerPixel),
        Area(QPoint(X0, Y0 - kPlotHeight), QPoint(X0 + kPlotWidth, Y0)) {}

  // Axis units of a pressure in psig and a flow in scfm.
  double OutletUnits(double psig) const { return Metric ? psig / kPsiPerBar : psig; }
  double FlowUnits(double scfm) const { return Metric ? scfm * kGraphLitresPerCubicFoot : scfm; }
  int OutletPixels(double psig) const { return TruncPixels(OutletUnits(psig), OutletPerPixel); }
  int FlowPixels(double scfm) const { return TruncPixels(FlowUnits(scfm), FlowPerPixel); }
  QPoint At(double psig, double scfm) const { return QPoint(X0 + OutletPixels(psig), Y0 - FlowPixels(scfm)); }
};

// The outlet and flow axes' steps and scales; false when the outlet extent gives no axis.
bool ScaleAxes(const GraphSettings& s, GraphContent& g) {
  double outletExtent = s.OutletExtent;
  QString outletUnit = QStringLiteral("psi");
  if (s.Metric) {
    outletExtent = platform::TruncToInt(outletExtent / kPsiPerBar);
    outletUnit = QStringLiteral("bar");
  }
  g.OutletTitle = QStringLiteral("Outlet pressure   ") + outletUnit;
  AxisScale(platform::TruncToInt(outletExtent + 0.49), g.OutletStep, g.OutletCount);
  g.OutletPerPixel = static_cast<double>(g.OutletCount) * g.OutletStep / kPlotWidth;
  if (!(g.OutletPerPixel > 0)) return false;

  double flowExtent = s.FlowExtent;
  g.FlowUnit = QStringLiteral("scfm");
  if (s.Metric) {
    flowExtent = platform::TruncToInt(flowExtent * kGraphLitresPerCubicFoot);
    g.FlowUnit = QStringLiteral("nl / min");
  }
  AxisScale(platform::TruncToInt(flowExtent + 0.49), g.FlowStep, g.FlowCount);
  g.FlowPerPixel = static_cast<double>(g.FlowCount) * g.FlowStep / kPlotHeight;
  return true;
}

// The ticks along both axes and their labels.
void TickAxes(const PlotArea& plot, GraphContent& g) {
  g.OutletTicks = TicksOfAxis(plot.X0, 1, g.OutletStep, g.OutletCount, plot.OutletPerPixel);
  g.FlowTicks = TicksOfAxis(plot.Y0, -1, g.FlowStep, g.FlowCount, plot.FlowPerPixel);
}

// The designation and the legends, drawn even when the graph is refused.
void LabelLegends(const GraphSettings& s, GraphContent& g) {
  g.Designation = s.Model.Series + s.Model.Suffix;
  g.SupplyLegend = QStringLiteral("= Inlet gas supply  ") + (s.Metric ? "Barg" : "Psig");
  g.AirLegend = QStringLiteral("= Air consumption  ") + (s.Metric ? "Nm3 / min" : "Scfm");
}

// The air drive legend and the screen's two panel captions.
void LabelAirDrive(const GraphSettings& s, GraphContent& g) {
  g.AirDriveText = QStringLiteral("Air drive pressure  ") +
                   (s.Metric ? FormatFixed(s.AirDrive / kGraphPanelPsiPerBar, 3, 1) + QStringLiteral(" barg")
                             : FormatFixed(s.AirDrive, 3, 0) + QStringLiteral(" Psig"));
  g.Captions = GraphPanelCaptions{
      g.AirDriveText, QStringLiteral("Gas inlet pressure  ") +
                          (s.Metric ? FormatFixed(s.Inlet / kGraphPanelPsiPerBar, 6, 1) + QStringLiteral(" barg")
                                    : FormatFixed(s.Inlet, 6, 0) + QStringLiteral(" Psig"))};
}

// The area beyond the model's maximum outlet pressure is shaded.
void ShadeBeyondMaxOutlet(const GraphSettings& s, const PlotArea& plot, GraphContent& g) {
  const int m = std::max(0, plot.OutletPixels(s.Model.MaxOutlet));
  if (m < kPlotWidth) g.ShadeStart = m;
}

// Lines of equal air consumption: where each inlet's curve uses 20, 30 ... 240 scfm
// of drive air, labelled on the highest inlet's curve.
void AddAirLines(const GraphSettings& s, const PlotArea& plot, const double* p, GraphContent& g) {
  const TPumpRecord& model = s.Model;
  const CycleColumnValues column = CycleColumnAt(model, s.AirDrive);
  const AirTableValues airTable = AirConsumptionTableAt(FamilyOf(model), s.AirDrive);
  const PistonFamily family = FamilyOf(model);
  const int first14KvLine = platform::TruncToInt((s.AirDrive + 80) / 10);
  for (int J = kFirstAirLine; J <= kLastAirLine; ++J) {
    if (family == PistonFamily::EightKV && J % 2 == 1 && J < 14) continue;  // every 20 scfm up to 120
    if (family == PistonFamily::FourteenKV && (J == 2 || J < first14KvLine)) continue;
    const double q = s.Metric ? 10.0 * J * kMetricAirLineScfm : 10.0 * J;
    std::array<double, kInlets> outlet{}, flow{};
    for (size_t k = 0; k < kInlets; ++k) {
      outlet[k] = OutletForAir(model, column, airTable, q, p[k]);
      flow[k] = FlowAt(s, outlet[k], p[k]);
    }
    const int px0 = plot.OutletPixels(outlet[0]);
    int py0 = plot.FlowPixels(flow[0]);
    if (px0 <= 0 || py0 <= 0) break;
    py0 = std::min(py0, kPlotHeight);
    GraphContent::AirLine line;
    line.Scfm = 10 * J;
    line.Label = s.Metric ? FormatFixed(10.0 * J * kGraphLitresPerCubicFoot * kMetricAirLineScfm / 1000, 4, 2)
                          : QString::number(10 * J);
    line.At = QPoint(plot.X0 + px0, plot.Y0 - py0);
    std::vector<QPoint> points{line.At};
    for (size_t k = 1; k < kInlets && p[k] >= model.MinInlet; ++k) {
      const int px = plot.OutletPixels(outlet[k]);
      const int py = plot.FlowPixels(flow[k]);
      if (px < 1 || py < 1) break;
      points.emplace_back(plot.X0 + px, plot.Y0 - py);
    }
    line.Runs = ClipPolyline(points, plot.Area);
    g.AirLines.push_back(std::move(line));
  }
}

// Gas flow curves, one per inlet pressure from the inlet to its stall pressure.
void AddInletCurves(const GraphSettings& s, const PlotArea& plot, const double* p, GraphContent& g) {
  const TPumpRecord& model = s.Model;
  for (int k = 0; k < kInlets; ++k) {
    if (p[k] < model.MinInlet) break;
    const double stall = s.AirDrive * model.AreaRatio + p[k] * model.SupplyFactor;
    const double d = (stall - p[k]) / (kCurvePoints - 1);
    std::vector<QPoint> points;
    points.reserve(kCurvePoints);
    for (int i = 0; i < kCurvePoints; ++i) {
      const double outlet = p[k] + i * d;
      const double flow = FlowAt(s, outlet, p[k]);
      points.emplace_back(plot.X0 + plot.OutletPixels(outlet),
                          plot.Y0 - std::max(0, RoundPixels(plot.FlowUnits(flow), plot.FlowPerPixel)));
    }
    GraphContent::Curve curve;
    curve.Index = k;
    curve.Inlet = p[k];
    curve.Start = points.front();
    curve.LabelAt = QPoint(std::max(curve.Start.x(), plot.X0 + 22) - 5, curve.Start.y());
    if (s.Metric) {
      const int decimals = p[k] < 1450 ? 1 : 0;
      curve.Label = FormatFixed(p[k] / kPsiPerBar, 4 + decimals, decimals);
    } else {
      curve.Label = QString::number(platform::TruncToInt(p[k]));
    }
    curve.Runs = ClipPolyline(points, plot.Area);
    g.InletCurves.push_back(std::move(curve));
  }
}

// The duty of the selected model: a flow's point with lines to both axes, or the dots of
// a vessel's eleven steps.
void MarkDuty(const GraphDuty& duty, const PlotArea& plot, GraphContent& g) {
  if (duty.ApplicationType == kAppFlow) {
    g.FlowDuty = true;
    const QPoint point = plot.At(duty.Outlet, duty.Flow);
    for (const QPoint& axis : {QPoint(plot.X0, point.y()), QPoint(point.x(), plot.Y0)}) {
      QPoint a = point, b = axis;
      if (ClipSegment(a, b, plot.Area)) g.DutyLines.emplace_back(a, b);
    }
    if (plot.Area.contains(point)) g.DutyPoints.push_back(point);
  } else if (duty.ApplicationType == kAppFillCyl || duty.ApplicationType == kAppTransfer ||
             duty.ApplicationType == kAppEmptyCyl) {
    for (int j = 0; j < kFlowTablePoints; ++j) {
      const double outlet = duty.ApplicationType == kAppEmptyCyl
                                ? duty.Outlet
                                : duty.ReceiverStart + (duty.ReceiverFinal - duty.ReceiverStart) * j / 10;
      const QPoint dot = plot.At(outlet, duty.StepFlows[static_cast<size_t>(j)]);
      if (plot.Area.contains(dot)) g.DutyPoints.push_back(dot);
    }
  }
}

}  // namespace

GraphContent ComputeGraphContent(const GraphSettings& s) {
  GraphContent g;
  g.Origin = s.Origin;
  g.Metric = s.Metric;
  g.SingleActing = s.Model.Construction == QLatin1String("SA");
  if (!ScaleAxes(s, g)) return g;  // background only
  LabelLegends(s, g);
  if (s.AirDrive < MinimumGraphAirPressure(s.Model.ModelNumber)) {
    g.Outcome = GraphOutcome::AirTooLow;
    return g;
  }
  g.Outcome = GraphOutcome::Drawn;
  LabelAirDrive(s, g);

  const PlotArea plot(g);
  ShadeBeyondMaxOutlet(s, plot, g);
  TickAxes(plot, g);
  // The inlet pressures of the five curves. Below 2.25 bar the bar steps run
  // out and the lower curves lie above the graph's inlet; they are drawn all
  // the same, cut at the top of the plot.
  const InletCurvePressures inlets = InletCurves(s.Inlet, s.Metric);
  std::copy(std::begin(inlets.Pressures), std::end(inlets.Pressures), std::begin(g.InletPressures));
  AddAirLines(s, plot, inlets.Pressures, g);
  AddInletCurves(s, plot, inlets.Pressures, g);
  if (s.Duty) MarkDuty(*s.Duty, plot, g);
  g.GasLabel = GasLabelName(s.GasType);
  return g;
}
