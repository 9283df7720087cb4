#pragma once
// The performance graph: gas flow against outlet pressure for five inlet
// pressures, crossed by lines of equal drive-air consumption, painted on a
// picture in psig and scfm (DisplayState 4) or bar and l/min (DisplayState 5).
#include <QColor>
#include <QPoint>
#include <QRect>
#include <QString>
#include <vector>

#include "platform/canvas.h"
#include "platform/named_colours.h"

// Size of the picture the graph is painted on.
inline constexpr int kGraphImageWidth = 619;
inline constexpr int kGraphImageHeight = 461;
// Plot area, from the axes' origin to the right and upwards.
inline constexpr int kPlotWidth = 520;
inline constexpr int kPlotHeight = 312;

// The named colours the graph uses.
namespace graph_colors = named_colour;

// The two texts the graph gives the Dimensions & Graphs screen's panels. The
// graph fills both when it draws its axes; when it refuses to draw (too little
// air for the model) or has no outlet scale it leaves them as they were.
struct GraphPanelCaptions {
  QString DrivePressure;     // "Air drive pressure  90 Psig"
  QString GasInletPressure;  // "Gas inlet pressure  700 Psig"
};

// What the graph computed and where it drew its curves, for callers that
// need to know (tests, the command-line program); pixel positions are on the picture.
struct GraphGeometry {
  int OutletStep = 0, OutletCount = 0;  // outlet axis ticks, in axis units (psi or bar)
  int FlowStep = 0, FlowCount = 0;      // flow axis ticks (scfm or nl/min)
  double OutletPerPixel = 0;            // axis units per pixel
  double FlowPerPixel = 0;
  int ShadeStart = -1;                  // pixels from the origin where the shading starts; -1: none
  double InletPressures[5] = {};        // psig, whether drawn or not
  struct Curve {
    double Inlet = 0;                   // psig
    QPoint Start;                       // the point at the inlet pressure, wherever it lies
    QPoint LabelAt;                     // where its circle label sits
    std::vector<QPoint> Points;         // what is drawn of it inside the plot; may be empty
  };
  std::vector<Curve> InletCurves;       // one per inlet at or above the minimum, highest inlet first
  struct AirLine {
    int Scfm = 0;                       // 10 x J, whatever the label says
    std::vector<QPoint> Points;         // the point on the highest inlet's curve first
  };
  std::vector<AirLine> AirLines;
  std::vector<QPoint> DutyPoints;       // the duty point, or the dots of a fill, transfer or emptying
};

enum class GraphOutcome {
  Drawn,         // the whole graph
  NoScale,       // the outlet extent gives no axis: background only
  AirTooLow,     // refused after the legend, with the warning shown
};

// Paints the whole graph of CurrentModel at AirDrivePressure and
// InletPressure with the axes' origin at (x0, y0). `outletExtent` (psig) and
// `flowExtent` (scfm) are the axis extents. Overwrites the shared results of
// the performance model and GasFactor. `captions` may be null.
GraphOutcome DrawPerformanceGraph(platform::Picture& image, int x0, int y0, double outletExtent,
                                  double flowExtent, GraphPanelCaptions* captions = nullptr,
                                  GraphGeometry* geometry = nullptr);

// An ellipse label sitting on (x, y), outlined in the current pen colour; leaves the pen at (x, y).
void CircleLabel(platform::Canvas& canvas, int x, int y, const QString& text);
// A boxed label with a leader from (x, y): above the point on single-acting
// models, to its right on the others; leaves the pen at (x, y).
void BoxLabel(platform::Canvas& canvas, int x, int y, const QString& text);

// The pixels the two labels cover.
QRect CircleLabelBounds(const platform::Canvas& canvas, int x, int y, const QString& text);
QRect BoxLabelBounds(const platform::Canvas& canvas, int x, int y, const QString& text);

// The air drive pressure below which the graph of `modelNumber` refuses to
// draw, or 0 when it always draws.
double MinimumGraphAirPressure(int modelNumber);

// The refusal's text.
inline const char* const kAirTooLowMessage = "Air drive pressure to low\rfor 8KVT-30/150 model";
