#pragma once
// What the performance graph shows, computed from its settings without
// painting anything: the axes and their ticks, the curves of gas flow for five
// inlet pressures, the lines of equal drive-air consumption, their labels, the
// duty of a selection and the gas note. Painting it is graph_drawing.h's job.
#include <QPoint>
#include <QRect>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "catalogue/gas_compressibility.h"
#include "catalogue/pump_record.h"
#include "catalogue/shared_state.h"

// Size of the picture the graph is painted on.
inline constexpr int kGraphImageWidth = 619;
inline constexpr int kGraphImageHeight = 461;
// Plot area, from the axes' origin to the right and upwards.
inline constexpr int kPlotWidth = 520;
inline constexpr int kPlotHeight = 312;
// Pixel origin of the graph's axes on the picture.
inline constexpr int kGraphOriginX = 50;
inline constexpr int kGraphOriginY = 376;

enum class GraphOutcome {
  Drawn,      // the whole graph
  NoScale,    // the outlet extent gives no axis: background only
  AirTooLow,  // refused after the legend: too little air for the model
};

// The refusal's text.
inline const char* const kAirTooLowMessage = "Air drive pressure to low\rfor 8KVT-30/150 model";
// The air drive pressure below which the graph of `modelNumber` refuses to draw, or 0 when it always draws.
double MinimumGraphAirPressure(int modelNumber);

// The duty a selection marks on its model's graph.
struct GraphDuty {
  std::uint8_t ApplicationType = kAppFlow;
  double Outlet = 0;                                 // psig: Flow's duty point, Empty Cyl's line
  double Flow = 0;                                   // scfm: Flow's duty point
  double ReceiverStart = 0, ReceiverFinal = 0;       // psig: Fill Cyl and Transfer
  std::array<double, kFlowTablePoints> StepFlows{};  // scfm: the model's flows at the eleven steps
};

struct GraphSettings {
  TPumpRecord Model;
  int ModelIndex = 0;       // the number the volumetric efficiency is corrected by
  bool Metric = false;      // bar and l/min rather than psig and scfm
  double AirDrive = 0;      // psig
  double Inlet = 0;         // psig: the highest curve's inlet
  double OutletExtent = 0;  // psig at the right end of the outlet axis
  double FlowExtent = 0;    // scfm at the top of the flow axis
  QPoint Origin{kGraphOriginX, kGraphOriginY};
  int GasType = 0;
  CompressibilityTable Gas = PerfectGasTable();
  std::optional<GraphDuty> Duty;
};

// The two texts the graph gives the Dimensions & Graphs screen's panels.
struct GraphPanelCaptions {
  QString DrivePressure;     // "Air drive pressure  90 Psig"
  QString GasInletPressure;  // "Gas inlet pressure  700 Psig"
};

struct GraphContent {
  GraphOutcome Outcome = GraphOutcome::NoScale;
  QPoint Origin{kGraphOriginX, kGraphOriginY};
  bool Metric = false;
  bool SingleActing = false;  // air-consumption labels above their points rather than to the right

  QString OutletTitle;  // "Outlet pressure   psi"
  QString FlowUnit;     // "scfm"
  QString Designation;  // Series + Suffix
  QString SupplyLegend;
  QString AirLegend;
  QString AirDriveText;                        // empty when refused
  std::optional<GraphPanelCaptions> Captions;  // given when the axes are drawn

  int OutletStep = 0, OutletCount = 0;  // outlet axis ticks, in axis units (psi or bar)
  int FlowStep = 0, FlowCount = 0;      // flow axis ticks (scfm or nl/min)
  double OutletPerPixel = 0;            // axis units per pixel
  double FlowPerPixel = 0;
  int ShadeStart = -1;  // pixels from the origin where the unusable area starts; -1: none

  struct Tick {
    int Pixel;  // x of an outlet tick, y of a flow tick
    QString Label;
  };
  std::vector<Tick> OutletTicks, FlowTicks;

  double InletPressures[5] = {};  // psig, whether drawn or not
  struct Curve {
    int Index = 0;     // which of the five inlets, for its colour
    double Inlet = 0;  // psig
    QPoint Start;      // the point at the inlet pressure, wherever it lies
    QPoint LabelAt;    // where its circle label sits
    QString Label;
    std::vector<std::vector<QPoint>> Runs;  // what is drawn of it inside the plot
    std::vector<QPoint> Points() const;     // the runs one after the other; may be empty
  };
  std::vector<Curve> InletCurves;  // one per inlet at or above the minimum, highest inlet first
  struct AirLine {
    int Scfm = 0;  // 10 x J, whatever the label says
    QString Label;
    QPoint At;  // the label's point, on the highest inlet's curve
    std::vector<std::vector<QPoint>> Runs;
    std::vector<QPoint> Points() const;
  };
  std::vector<AirLine> AirLines;

  bool FlowDuty = false;                             // a point with lines to both axes, else dots
  std::vector<std::pair<QPoint, QPoint>> DutyLines;  // the flow duty's lines, cut at the plot
  std::vector<QPoint> DutyPoints;                    // the duty point, or the dots of a vessel duty

  QString GasLabel;  // empty for the perfect gas
};

GraphContent ComputeGraphContent(const GraphSettings& settings);

// The ticks of an axis of `count` steps of `step` units at `perPixel` units a
// pixel, from the pixel `origin` rightwards (`sign` 1) or upwards (-1).
std::vector<GraphContent::Tick> TicksOfAxis(int origin, int sign, int step, int count, double perPixel);
// The part of segment a-b inside `r` (edges included), or false when none is.
// Ends already inside stay exactly where they are.
bool ClipSegment(QPoint& a, QPoint& b, const QRect& r);
// The runs of a polyline that lie inside `r`, each from where it enters to where it leaves.
std::vector<std::vector<QPoint>> ClipPolyline(const std::vector<QPoint>& points, const QRect& r);
