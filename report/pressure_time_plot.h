#pragma once
// The vessel duties' plot: the receiver's pressure (fill, transfer) and the
// supply cylinder's (transfer, emptying) against time for one listed model,
// through the very steps the search integrated it over, in the duty's units.
// Computed apart from its painting, as the performance graph is.
#include <QColor>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QString>
#include <vector>

#include "platform/canvas.h"
#include "selection/selection_search.h"

// Size of the picture the plot is painted on, in 96-dpi pixels.
inline constexpr int kPlotImageWidth = 619;
inline constexpr int kPlotImageHeight = 400;

struct PressureTimePlot {
  QRect Area;  // the plot's axes: left and bottom edges are the axes
  QString Title;
  QString PressureUnit;  // "psig" or "barg"

  struct Tick {
    int Pixel;  // x of a time tick, y of a pressure tick
    QString Label;
  };
  std::vector<Tick> TimeTicks, PressureTicks;

  struct Series {
    QString Name;  // "Receiver pressure", "Supply pressure"
    QColor Color;
    std::vector<QPointF> Values;  // (minutes, pressure in the duty's unit), one per step
    std::vector<QPoint> Points;   // the same on the picture
    QString EndLabel;             // the final pressure: "1000 psig"
  };
  std::vector<Series> Lines;

  double EndTime = 0;  // minutes: the time the search listed
  int EndX = 0;
  QString EndTimeLabel;  // "2.41 min"
};

// Nothing to plot (empty Lines) for a flow duty or a result without steps.
PressureTimePlot ComputePressureTimePlot(const SelectionDuty& duty, const SelectionResult& result);
// Repaints the whole picture with the plot.
void PaintPressureTimePlot(platform::Picture& picture, const PressureTimePlot& plot);

// Round tick values for an axis over [low, high]: the first tick at or below
// low, the last at or above high, at most about `maxTicks` intervals of 1, 2 or 5
// times a power of ten.
struct AxisTicks {
  double First = 0, Step = 1;
  int Count = 1;  // intervals
  double Last() const { return First + Step * Count; }
  int Decimals() const;  // the decimals a label needs to show the step
};
AxisTicks RoundTicks(double low, double high, int maxTicks);
