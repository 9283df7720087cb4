#include "performance/graph_drawing.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "catalogue/numeric_entry.h"
#include "catalogue/shared_state.h"
#include "performance/graph_scale.h"
#include "performance/performance_model.h"
#include "platform/dialogs.h"
#include "platform/numbers.h"

using platform::BrushStyle;
using platform::Canvas;
using platform::PenStyle;

namespace {

// The graph's own conversions: outlet psig to bar and scfm to litres per
// minute for the axes, psig to barg with 14.5 for the panel texts.
constexpr double kGraphPanelPsiPerBar = 14.5;
constexpr double kMetricAirLineScfm = 0.88286;  // 10 scfm of these make 0.25 Nm3/min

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

// The part of segment a-b inside `r` (edges included), or false when none
// is. Ends already inside stay exactly where they are.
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
  if (!edge(-dx, x0 - r.left()) || !edge(dx, r.right() - x0) || !edge(-dy, y0 - r.top()) ||
      !edge(dy, r.bottom() - y0))
    return false;
  const QPoint from(platform::RoundToInt(x0 + t0 * dx), platform::RoundToInt(y0 + t0 * dy));
  const QPoint to(platform::RoundToInt(x0 + t1 * dx), platform::RoundToInt(y0 + t1 * dy));
  if (t1 < 1) b = to;
  if (t0 > 0) a = from;
  return true;
}

// The runs of a polyline that lie inside `r`, each from where it enters to where it leaves.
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

void DrawRuns(Canvas& canvas, const std::vector<std::vector<QPoint>>& runs) {
  for (const std::vector<QPoint>& run : runs) {
    if (canvas.PenPos() != run.front()) canvas.MoveTo(run.front().x(), run.front().y());
    for (size_t i = 1; i < run.size(); ++i) canvas.LineTo(run[i].x(), run[i].y());
  }
}

std::vector<QPoint> Flatten(const std::vector<std::vector<QPoint>>& runs) {
  std::vector<QPoint> points;
  for (const std::vector<QPoint>& run : runs) points.insert(points.end(), run.begin(), run.end());
  return points;
}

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

enum class Family { KV, KV8, KV14 };

Family FamilyOf(const TPumpRecord& model) {
  if (model.Series.startsWith(QLatin1Char('8'))) return Family::KV8;
  if (model.Series.startsWith(QLatin1Char('1'))) return Family::KV14;
  return Family::KV;
}

QString GasLabelName(int gas) {
  switch (gas) {
    case 1: return QStringLiteral("Argon");
    case 2: return QStringLiteral("CO 2");
    case 3: return QStringLiteral("Helium");
    case 4: return QStringLiteral("Hydrogen");
    case 5: return QStringLiteral("Natural gas");
    case 6: return QStringLiteral("Nitrogen");
    default: return QString();
  }
}

// The model whose graph is refused at low air, and the limit. The refusal's
// text names the 8KVT-30/150, so it is that model the check is made on: a
// user is never told of one model while looking at another.
constexpr int kLowAirModel = 40;  // 8KVT-30/150
constexpr double kLowAirLimit = 60;

constexpr int kFirstAirLine = 2;
constexpr int kLastAirLine = 24;

}  // namespace

double MinimumGraphAirPressure(int modelNumber) { return modelNumber == kLowAirModel ? kLowAirLimit : 0; }

void CircleLabel(Canvas& canvas, int x, int y, const QString& text) {
  SetBrush(canvas, Qt::white);
  canvas.Ellipse(x - 18, y - 18, x + 18, y);
  canvas.CanvasFont().Color = Qt::black;
  canvas.CanvasBrush().Style = BrushStyle::Clear;
  canvas.TextOut(x - canvas.TextWidth(text) / 2, y - 16, text);
  canvas.CanvasBrush().Style = BrushStyle::Solid;
  canvas.MoveTo(x, y);
}

QRect CircleLabelBounds(const Canvas& canvas, int x, int y, const QString& text) {
  const int w = canvas.TextWidth(text);
  const QRect ellipse(QPoint(x - 18, y - 18), QPoint(x + 17, y - 1));
  const QRect cell(x - w / 2, y - 16, w, canvas.TextHeight(text));
  return ellipse.united(cell);
}

namespace {
bool SingleActing() { return Shared.CurrentModel.Construction == QLatin1String("SA"); }
}  // namespace

QRect BoxLabelBounds(const Canvas& canvas, int x, int y, const QString& text) {
  const int w = canvas.TextWidth(text) / 2;
  const int ax = SingleActing() ? x : x + 3 + w;
  const int ay = SingleActing() ? y - 10 : y;
  return QRect(QPoint(ax - 3 - w, ay - 18), QPoint(ax + w + 2, ay));
}

void BoxLabel(Canvas& canvas, int x, int y, const QString& text) {
  const int w = canvas.TextWidth(text) / 2;
  const int ax = SingleActing() ? x : x + 3 + w;
  const int ay = SingleActing() ? y - 10 : y;
  canvas.MoveTo(x, y);
  canvas.LineTo(ax, ay);
  SetBrush(canvas, Qt::white);
  canvas.Rectangle(ax - 3 - w, ay - 18, ax + w + 3, ay + 1);
  canvas.CanvasFont().Color = Qt::black;
  canvas.TextOut(ax - w, ay - 16, text);
  canvas.MoveTo(ax, ay);
  canvas.LineTo(x, y);
}

GraphOutcome DrawPerformanceGraph(platform::Picture& image, int x0, int y0, double outletExtent,
                                  double flowExtent, GraphPanelCaptions* captions, GraphGeometry* geometry) {
  Canvas canvas(image);
  const TPumpRecord& model = Shared.CurrentModel;
  const bool metric = Shared.DisplayState == kDisplayGraphMetric;
  // Axis units of a pressure in psig and a flow in scfm.
  auto outletUnits = [metric](double psig) { return metric ? psig / kPsiPerBar : psig; };
  auto flowUnits = [metric](double scfm) { return metric ? scfm * kGraphLitresPerCubicFoot : scfm; };

  // Background with a one-pixel black frame.
  SetBrush(canvas, Qt::white);
  SetPen(canvas, Qt::black, canvas.CanvasPen().Width, canvas.CanvasPen().Style);
  canvas.FillRect(0, 0, canvas.Width(), canvas.Height());
  SetBrush(canvas, Qt::black);
  canvas.FrameRect(0, 0, canvas.Width(), canvas.Height());
  SetBrush(canvas, Qt::white);

  // Outlet axis.
  QString outletUnit = QStringLiteral("psi");
  if (metric) {
    outletExtent = platform::TruncToInt(outletExtent / kPsiPerBar);
    outletUnit = QStringLiteral("bar");
  }
  const QString outletTitle = QStringLiteral("Outlet pressure   ") + outletUnit;
  int sx = 0, nx = 0;
  AxisScale(platform::TruncToInt(outletExtent + 0.49), sx, nx);
  const double X = static_cast<double>(nx) * sx / kPlotWidth;
  GraphGeometry unused;
  GraphGeometry& g = geometry ? *geometry : unused;
  g = GraphGeometry{};
  g.OutletStep = sx;
  g.OutletCount = nx;
  g.OutletPerPixel = X;
  if (!(X > 0)) return GraphOutcome::NoScale;

  // Flow axis.
  QString flowUnit = QStringLiteral("scfm");
  if (metric) {
    flowExtent = platform::TruncToInt(flowExtent * kGraphLitresPerCubicFoot);
    flowUnit = QStringLiteral("nl / min");
  }
  int sy = 0, ny = 0;
  AxisScale(platform::TruncToInt(flowExtent + 0.49), sy, ny);
  const double Y = static_cast<double>(ny) * sy / kPlotHeight;
  g.FlowStep = sy;
  g.FlowCount = ny;
  g.FlowPerPixel = Y;

  // Titles.
  SetFont(canvas, 12, graph_colors::Blue, true, true);
  SetPen(canvas, canvas.CanvasPen().Color, 1, PenStyle::Solid);
  canvas.TextOut(x0 + 10, y0 + 22, outletTitle);
  canvas.TextOut(x0 - 40, y0 - 362, QStringLiteral("Gas Flow"));
  canvas.TextOut(x0 - 40, y0 - 342, flowUnit);
  canvas.TextOut(450, 430, model.Series + model.Suffix);

  SetFont(canvas, 10, graph_colors::Blue, false, false);
  canvas.CanvasBrush().Style = BrushStyle::Clear;
  canvas.TextOut(x0 + 10, y0 + 43, QStringLiteral("Performance prediction and curves are for guidance only."));
  canvas.TextOut(x0 + 10, y0 + 58, QStringLiteral("Should certified performance be required please contact factory."));
  canvas.CanvasBrush().Style = BrushStyle::Solid;

  // Legend.
  canvas.CanvasPen().Color = graph_colors::Red;
  CircleLabel(canvas, 150, 36, QStringLiteral(" Ps"));
  const QString supplyLegend = QStringLiteral("= Inlet gas supply  ") + (metric ? "Barg" : "Psig");
  canvas.TextOut(175, 18, supplyLegend);
  canvas.CanvasPen().Color = graph_colors::Fuchsia;
  canvas.Rectangle(360, 17, 386, 35);
  canvas.CanvasPen().Color = Qt::black;
  canvas.TextOut(363, 18, QStringLiteral("QA"));
  canvas.TextOut(392, 18, QStringLiteral("= Air consumption  ") + (metric ? "Nm3 / min" : "Scfm"));
  canvas.CanvasPen().Color = graph_colors::Blue;
  canvas.Rectangle(360, 38, 570, 62);

  const QString airText =
      QStringLiteral("Air drive pressure  ") +
      (metric ? FormatFixed(Shared.AirDrivePressure / kGraphPanelPsiPerBar, 3, 1) + QStringLiteral(" barg")
              : FormatFixed(Shared.AirDrivePressure, 3, 0) + QStringLiteral(" Psig"));
  if (Shared.AirDrivePressure < MinimumGraphAirPressure(model.ModelNumber)) {
    platform::AppDialogs().BeepAndMessage(platform::MessageKind::Warning, QString::fromLatin1(kAirTooLowMessage),
                                          platform::MessageButtons::Ok);
    return GraphOutcome::AirTooLow;
  }
  canvas.TextOut(367, 41, airText);
  if (captions) {
    captions->DrivePressure = airText;
    captions->GasInletPressure =
        QStringLiteral("Gas inlet pressure  ") +
        (metric ? FormatFixed(Shared.InletPressure / kGraphPanelPsiPerBar, 6, 1) + QStringLiteral(" barg")
                : FormatFixed(Shared.InletPressure, 6, 0) + QStringLiteral(" Psig"));
  }

  SetFont(canvas, 10, graph_colors::Blue, false, false);

  // The area beyond the model's maximum outlet pressure is shaded.
  const int M = std::max(0, TruncPixels(outletUnits(model.MaxOutlet), X));
  const bool shaded = M < kPlotWidth;
  if (shaded) {
    SetBrush(canvas, graph_colors::Olive);
    canvas.FillRect(x0 + M, y0 - kPlotHeight, x0 + kPlotWidth, y0);
    SetBrush(canvas, Qt::white);
    g.ShadeStart = M;
  }

  // Outlet ticks, grid and labels.
  for (int i = 1; i <= nx; ++i) {
    const double v = static_cast<double>(i) * sx;
    const int px = x0 + TruncPixels(v, X);
    canvas.CanvasPen().Color = graph_colors::Blue;
    canvas.MoveTo(px, y0 + 5);
    canvas.LineTo(px, y0);
    canvas.CanvasPen().Color = graph_colors::Silver;
    canvas.LineTo(px, y0 - kPlotHeight);
    const QString label = QString::number(v, 'f', 0);
    canvas.TextOut(px - canvas.TextWidth(label) / 2, y0 + 4, label);
  }
  SetPen(canvas, Qt::black, canvas.CanvasPen().Width, PenStyle::Solid);
  canvas.MoveTo(x0, y0);
  canvas.LineTo(x0 + kPlotWidth + 5, y0);

  // Flow ticks, grid and labels.
  for (int i = 1; i <= ny; ++i) {
    const double v = static_cast<double>(i) * sy;
    const int py = y0 - TruncPixels(v, Y);
    canvas.CanvasPen().Color = graph_colors::Blue;
    canvas.MoveTo(x0 - 5, py);
    canvas.LineTo(x0, py);
    canvas.CanvasPen().Color = graph_colors::Silver;
    canvas.LineTo(x0 + kPlotWidth, py);
    const QString label = QString::number(v, 'f', 0);
    canvas.TextOut(x0 - canvas.TextWidth(label) - 10, py - 5, label);
  }
  SetPen(canvas, Qt::black, canvas.CanvasPen().Width, PenStyle::Solid);
  canvas.MoveTo(x0, y0);
  canvas.LineTo(x0, y0 - kPlotHeight - 5);

  if (shaded) {
    canvas.TextOut(x0 + 445, y0 - 304, QStringLiteral("Do not use in"));
    canvas.TextOut(x0 + 445, y0 - 290, QStringLiteral("shaded area. "));
  }

  // The inlet pressures of the five curves. Below 2.25 bar the bar steps run
  // out and the lower curves lie above the graph's inlet; they are drawn all
  // the same, cut at the top of the plot.
  const InletCurvePressures curves = InletCurves(Shared.InletPressure, metric);
  const double* p = curves.Pressures;
  std::copy(std::begin(curves.Pressures), std::end(curves.Pressures), std::begin(g.InletPressures));

  // Where each inlet's curve uses 20, 30 ... 240 scfm of drive air.
  constexpr int kInlets = 5;
  std::array<std::array<double, kLastAirLine + 1>, kInlets> airOutlet{};
  std::array<std::array<double, kLastAirLine + 1>, kInlets> airFlow{};
  for (int J = kLastAirLine; J >= kFirstAirLine; --J) {
    CycleRate(Shared.AirDrivePressure);
    TabulateAirConsumption();
    const double q = metric ? 10.0 * J * kMetricAirLineScfm : 10.0 * J;
    for (int k = 0; k < kInlets; ++k) {
      airOutlet[k][J] = OutletForAirConsumption(q, p[k]);
      Shared.GasFactor = CompressibilityFactor(p[k]);
      airFlow[k][J] = GasFlowRate(airOutlet[k][J], p[k], Shared.AirDrivePressure);
    }
  }

  // Gas flow curves, one per inlet pressure from the inlet to its stall
  // pressure, computed before anything is drawn over the plot. Curves are cut
  // at the edges of the plot: a flow above the flow extent or an inlet beyond
  // the outlet axis would otherwise be drawn over the legend, the scales or
  // off the picture. Their labels stay where the start points put them.
  const QRect plot(QPoint(x0, y0 - kPlotHeight), QPoint(x0 + kPlotWidth, y0));
  struct CurvePlot {
    int Index;  // which of the five inlets, for its colour
    double Inlet;
    std::vector<std::vector<QPoint>> Runs;
    QString Label;
    QPoint Start;
    QPoint LabelAt;
  };
  std::vector<CurvePlot> curvePlots;
  constexpr int kCurvePoints = 25;
  for (int k = 0; k < kInlets; ++k) {
    if (p[k] < model.MinInlet) break;
    Shared.GasFactor = CompressibilityFactor(p[k]);
    const double stall = Shared.AirDrivePressure * model.AreaRatio + p[k] * model.SupplyFactor;
    const double d = (stall - p[k]) / (kCurvePoints - 1);
    std::vector<QPoint> points;
    points.reserve(kCurvePoints);
    for (int i = 0; i < kCurvePoints; ++i) {
      const double outlet = p[k] + i * d;
      const double flow = GasFlowRate(outlet, p[k], Shared.AirDrivePressure);
      points.emplace_back(x0 + TruncPixels(outletUnits(outlet), X), y0 - std::max(0, RoundPixels(flowUnits(flow), Y)));
    }
    CurvePlot curve{k, p[k], ClipPolyline(points, plot), {}, points.front(), {}};
    if (metric) {
      const int decimals = p[k] < 1450 ? 1 : 0;
      curve.Label = FormatFixed(p[k] / kPsiPerBar, 4 + decimals, decimals);
    } else {
      curve.Label = QString::number(platform::TruncToInt(p[k]));
    }
    curve.LabelAt = QPoint(std::max(curve.Start.x(), x0 + 22) - 5, curve.Start.y());
    curvePlots.push_back(std::move(curve));
  }

  // Lines of equal air consumption.
  const Family family = FamilyOf(model);
  canvas.CanvasPen().Color = graph_colors::Fuchsia;
  const int first14KvLine = platform::TruncToInt((Shared.AirDrivePressure + 80) / 10);
  for (int J = kFirstAirLine; J <= kLastAirLine; ++J) {
    if (family == Family::KV8 && J % 2 == 1 && J < 14) continue;
    if (family == Family::KV14 && (J == 2 || J < first14KvLine)) continue;
    const int px0 = TruncPixels(outletUnits(airOutlet[0][J]), X);
    int py0 = TruncPixels(flowUnits(airFlow[0][J]), Y);
    if (px0 <= 0 || py0 <= 0) break;
    py0 = std::min(py0, kPlotHeight);
    const QString label = metric ? FormatFixed(10.0 * J * kGraphLitresPerCubicFoot * kMetricAirLineScfm / 1000, 4, 2)
                                 : QString::number(10 * J);
    std::vector<QPoint> line{QPoint(x0 + px0, y0 - py0)};
    canvas.MoveTo(x0 + px0, y0 - py0);
    canvas.CanvasPen().Style = PenStyle::Solid;
    BoxLabel(canvas, x0 + px0, y0 - py0, label);
    canvas.CanvasPen().Style = PenStyle::Dot;
    for (int k = 1; k < kInlets && p[k] >= model.MinInlet; ++k) {
      const int px = TruncPixels(outletUnits(airOutlet[k][J]), X);
      const int py = TruncPixels(flowUnits(airFlow[k][J]), Y);
      if (px < 1 || py < 1) break;
      line.emplace_back(x0 + px, y0 - py);
    }
    const std::vector<std::vector<QPoint>> runs = ClipPolyline(line, plot);
    DrawRuns(canvas, runs);
    g.AirLines.push_back({10 * J, Flatten(runs)});
  }
  canvas.CanvasPen().Style = PenStyle::Solid;

  static const std::array<QColor, kInlets> kCurveColors = {graph_colors::Red, graph_colors::Purple,
                                                           graph_colors::Green, graph_colors::Maroon,
                                                           graph_colors::Olive};
  for (size_t k = 0; k < curvePlots.size(); ++k) {
    const CurvePlot& curve = curvePlots[k];
    canvas.CanvasPen().Color = kCurveColors[static_cast<size_t>(curve.Index)];
    CircleLabel(canvas, curve.LabelAt.x(), curve.LabelAt.y(), curve.Label);
    DrawRuns(canvas, curve.Runs);
    g.InletCurves.push_back({curve.Inlet, curve.Start, curve.LabelAt, Flatten(curve.Runs)});
  }

  // The duty of the selected model.
  if (Shared.ShowDuty) {
    canvas.CanvasBrush().Style = BrushStyle::Clear;
    canvas.CanvasPen().Width = 1;
    auto pointOf = [&](double outlet, double flow) {
      return QPoint(x0 + TruncPixels(outletUnits(outlet), X), y0 - TruncPixels(flowUnits(flow), Y));
    };
    if (Shared.ApplicationType == kAppFlow) {
      SetPen(canvas, graph_colors::Blue, 2, PenStyle::Solid);
      const QPoint duty = pointOf(Shared.OutletPressure, Shared.GasFlow);
      for (const QPoint& axis : {QPoint(x0, duty.y()), QPoint(duty.x(), y0)}) {
        QPoint a = duty, b = axis;
        if (!ClipSegment(a, b, plot)) continue;
        canvas.MoveTo(a.x(), a.y());
        canvas.LineTo(b.x(), b.y());
      }
      if (plot.contains(duty)) g.DutyPoints.push_back(duty);
    } else if ((Shared.ApplicationType == kAppFillCyl || Shared.ApplicationType == kAppTransfer ||
                Shared.ApplicationType == kAppEmptyCyl) &&
               Shared.ModelIndex >= 1 && Shared.ModelIndex <= kModelCount) {
      SetBrush(canvas, graph_colors::Red);
      canvas.CanvasPen().Color = graph_colors::Red;
      const auto& flows = Shared.FlowTable[static_cast<size_t>(Shared.ModelIndex - 1)];
      for (int j = 0; j < kFlowTablePoints; ++j) {
        const double outlet =
            Shared.ApplicationType == kAppEmptyCyl
                ? Shared.OutletPressure
                : Shared.ReceiverStartPressure + (Shared.ReceiverFinalPressure - Shared.ReceiverStartPressure) * j / 10;
        const QPoint dot = pointOf(outlet, flows[static_cast<size_t>(j)]);
        if (!plot.contains(dot)) continue;
        canvas.Ellipse(dot.x() - 3, dot.y() - 3, dot.x() + 3, dot.y() + 3);
        g.DutyPoints.push_back(dot);
      }
    }
  }

  // The gas, when it is not the perfect gas.
  canvas.CanvasFont().Color = graph_colors::Red;
  const QString gas = GasLabelName(Shared.GasType);
  if (!gas.isEmpty()) {
    SetBrush(canvas, Qt::white);
    SetPen(canvas, graph_colors::Red, 1, canvas.CanvasPen().Style);
    canvas.Rectangle(x0 + 5, y0 - 24, x0 + 305, y0 - 4);
    SetFont(canvas, 10, graph_colors::Red, false, false);
    canvas.TextOut(x0 + 10, y0 - 22, gas + QStringLiteral(" - Compressibility correction included"));
  }
  return GraphOutcome::Drawn;
}
