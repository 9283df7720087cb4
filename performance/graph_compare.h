#pragma once
// Two to four models compared on one performance graph at a duty's pressures,
// each in its own colour with a legend, and the duty marked:
// - a flow duty: each model's gas flow against the outlet pressure at the duty's
//   inlet and air drive, up to where it stands still or its maximum outlet, its
//   operating point at the duty's outlet (the flow the search listed, derated to
//   the air available when it was), and the required flow at the outlet marked;
// - a vessel duty: each model's flow at the run's eleven steps against the
//   receiver's pressure (the supply's when a cylinder is emptied), and the
//   pressures where the run starts and ends marked.
// Computed from explicit inputs, then painted on any picture of the graph's size,
// so the screen, the command line and the web paint the same picture.
#include <QColor>
#include <QPoint>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "catalogue/pump_record.h"
#include "catalogue/shared_state.h"
#include "performance/graph_content.h"
#include "platform/canvas.h"

inline constexpr size_t kFewestCompared = 2;
inline constexpr size_t kMostCompared = 4;

struct ComparedModel {
  TPumpRecord Model;
  // Flow duties: the operating point at the duty.
  double Flow = 0;  // scfm
  double Air = 0;   // scfm of drive air
  bool AirLimited = false;
  // Vessel duties: the pressure along the axis and the flow at each step, and the run's sums.
  std::array<double, kFlowTablePoints> StepPressures{};  // psig
  std::array<double, kFlowTablePoints> StepFlows{};      // scfm
  int Minutes = 0;
  double TotalAir = 0;  // scf
};

struct CompareDuty {
  std::uint8_t Type = kAppFlow;
  double AirDrive = 0;      // psig
  double Inlet = 0;         // psig: the curves' inlet (flow duties)
  double Outlet = 0;        // psig: the duty's outlet (flow duties)
  double FlowRequired = 0;  // scfm (flow duties)
  // Vessel duties: the axis's pressure where the run starts and where it ends, psig.
  double RunStart = 0, RunEnd = 0;
};

struct CompareGraphSettings {
  std::vector<ComparedModel> Models;  // at most kMostCompared are painted
  CompareDuty Duty;
  bool Metric = false;  // bar and nl/min rather than psig and scfm
  int GasType = 0;      // the flows are corrected with this gas's compressibility
};

struct CompareGraphContent {
  QPoint Origin{kGraphOriginX, kGraphOriginY};
  bool Vessel = false;
  QString PressureTitle;  // "Outlet pressure   psi", "Receiver pressure   bar"
  QString FlowUnit;       // "scfm", "nl / min"
  std::vector<GraphContent::Tick> PressureTicks, FlowTicks;

  struct Series {
    QString Designation;  // trailing blanks removed
    QColor Colour;
    QString Figures;                        // the legend's figures: "16.2 scfm, 69 scfm air"
    std::vector<std::vector<QPoint>> Runs;  // its curve inside the plot
    std::vector<QPoint> Points;             // its operating point, or the run's steps, inside the plot
  };
  std::vector<Series> Models;

  std::vector<std::pair<QPoint, QPoint>> DutyLines;  // cut at the plot
  std::vector<QPoint> DutyPoints;                    // the required flow at the outlet (flow duties)
  struct Mark {
    QPoint At;
    QString Text;
  };
  std::vector<Mark> DutyLabels;  // vessel duties: "start", "end" above their lines
  QString DutyText;              // "Duty  10 scfm at 200 psig from 100 psig, air drive 90 psig"
  QString GasLabel;              // empty for the perfect gas
};

// The colour of the k-th model compared (red, blue, green, fuchsia).
QColor ComparedColour(size_t k);

CompareGraphContent ComputeCompareGraph(const CompareGraphSettings& settings);
// Repaints the whole picture (kGraphImageWidth x kGraphImageHeight) with the content.
void PaintCompareGraph(platform::Picture& image, const CompareGraphContent& content);
