// Models compared on one graph: each curve is its model's flow at the duty's inlet
// and stays inside the plot, each operating point lies on its curve at the duty's
// outlet, the duty is marked, and the painting names every model in its colour.
#include "performance/graph_compare.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <algorithm>
#include <cmath>

#include "catalogue/gas_compressibility.h"
#include "catalogue/shared_state.h"
#include "performance/flow_model.h"

namespace {

// Checks comparison graphs at two levels: the geometry ComputeCompareGraph returns, and the pixels
// and texts PaintCompareGraph makes from it. Flow duties come from TypicalFlow, with figures taken
// from the flow model, while vessel duties get invented step tables so that the expected positions
// are known. The helpers turn pixels back into pressures and flows through the axis ticks. These
// two constants are catalogue row numbers, and the first test ties them to the designations KVD-4
// and KVD-7.
constexpr int kKvd4 = 9;
constexpr int kKvd7 = 10;

// The row pointer is dereferenced unchecked, so n must be a number the catalogue holds.
const TPumpRecord& Model(int n) { return *CatalogueRow(n); }

// The typical request: 10 scfm from 100 to 200 psig at 90 psig of drive air.
CompareGraphSettings TypicalFlow(const std::vector<int>& models) {
  CompareGraphSettings s;
  // The order here is inlet 100 then outlet 200, whereas ComputeFlow below takes the outlet first,
  // then the inlet, then the air drive. The last two values are the run's start and end, which
  // only vessel duties use.
  s.Duty = {kAppFlow, 90, 100, 200, 10, 0, 0};
  for (int n : models) {
    const FlowPoint p = ComputeFlow(Model(n), PerfectGasTable(), 200, 100, 90);
    ComparedModel m;
    m.Model = Model(n);
    m.Flow = p.GasFlow;
    m.Air = p.AirUsed;
    s.Models.push_back(m);
  }
  return s;
}

QRect PlotOf(const CompareGraphContent& g) {
  // Pixel rows grow downwards, so the top edge is the origin's y less the plot height. A QRect
  // built from two corners includes both, so points lying exactly on the axes or on the far edges
  // count as inside.
  return QRect(QPoint(g.Origin.x(), g.Origin.y() - kPlotHeight), QPoint(g.Origin.x() + kPlotWidth, g.Origin.y()));
}

// Pixels from a point to the nearest segment of the runs.
double DistanceToRuns(QPointF p, const std::vector<std::vector<QPoint>>& runs) {
  // Stays at 1e9 when no run has two points, so a missing curve fails a distance check instead of
  // passing it. Segments are taken within one run only, so a gap between runs is not bridged.
  double best = 1e9;
  for (const auto& run : runs)
    for (size_t i = 1; i < run.size(); ++i) {
      const QPointF a = run[i - 1], b = run[i];
      const QPointF d = b - a;
      const double length = QPointF::dotProduct(d, d);
      // Position of the perpendicular foot along the segment, clamped to its ends; a zero-length
      // segment is treated as its first point. For a segment from (0,0) to (10,0) and the point
      // (12,3), t is 1.2 cut to 1, and the distance is hypot(2,3), about 3.6.
      const double t = length > 0 ? std::clamp(QPointF::dotProduct(p - a, d) / length, 0.0, 1.0) : 0;
      const QPointF q = a + t * d;
      best = std::min(best, std::hypot(p.x() - q.x(), p.y() - q.y()));
    }
  return best;
}

// The pixel of an axis tick by its label.
int TickAt(const std::vector<GraphContent::Tick>& ticks, const QString& label) {
  for (const GraphContent::Tick& t : ticks)
    if (t.Label == label) return t.Pixel;
  // ADD_FAILURE records the failure without stopping the test, so a value must still be returned.
  ADD_FAILURE() << "no tick " << label.toStdString();
  return 0;
}

TEST(CompareGraph, EachCurveIsItsModelsFlowAndHoldsItsOperatingPoint) {
  const CompareGraphContent g = ComputeCompareGraph(TypicalFlow({kKvd4, kKvd7}));
  ASSERT_EQ(g.Models.size(), 2u);
  EXPECT_FALSE(g.Vessel);
  EXPECT_EQ(g.PressureTitle, "Outlet pressure   psi");
  EXPECT_EQ(g.FlowUnit, "scfm");
  const QRect plot = PlotOf(g);
  // Both duty pressures must fall on labelled ticks, because the labels are matched as exact text.
  const int x100 = TickAt(g.PressureTicks, "100"), x200 = TickAt(g.PressureTicks, "200");
  // Flow per pixel from the highest flow tick.
  const GraphContent::Tick& top = g.FlowTicks.back();
  // Holds for a linear flow axis with zero at the origin.
  const double scfmPerPixel = top.Label.toDouble() / (g.Origin.y() - top.Pixel);
  for (size_t k = 0; k < g.Models.size(); ++k) {
    const CompareGraphContent::Series& s = g.Models[k];
    SCOPED_TRACE(s.Designation.toStdString());
    EXPECT_EQ(s.Colour, ComparedColour(k));
    ASSERT_FALSE(s.Runs.empty());
    for (const auto& run : s.Runs)
      for (const QPoint& p : run) EXPECT_TRUE(plot.contains(p)) << p.x() << "," << p.y();
    // The curve starts at the inlet with the flow there.
    const QPoint start = s.Runs.front().front();
    EXPECT_EQ(start.x(), x100);
    // The series are expected in the order the models were given, so index 0 is KVD-4. Outlet
    // equals inlet here, which is where the curve begins.
    const double atInlet = ComputeFlow(Model(k == 0 ? kKvd4 : kKvd7), PerfectGasTable(), 100, 100, 90).GasFlow;
    // Allows one and a half pixels, since the plotted point is rounded to whole pixels.
    EXPECT_NEAR((g.Origin.y() - start.y()) * scfmPerPixel, atInlet, 1.5 * scfmPerPixel);
    // The operating point at the duty's outlet, on the curve.
    ASSERT_EQ(s.Points.size(), 1u);
    EXPECT_EQ(s.Points[0].x(), x200);
    EXPECT_LE(DistanceToRuns(s.Points[0], s.Runs), 2.0);
  }
  EXPECT_EQ(g.Models[0].Designation, "KVD-4");
  EXPECT_EQ(g.Models[1].Designation, "KVD-7");
  // A smaller y is higher on the picture, hence less-than for the larger flow.
  EXPECT_LT(g.Models[0].Points[0].y(), g.Models[1].Points[0].y()) << "16.2 scfm stands above 10.3";
  EXPECT_NE(g.Models[0].Colour, g.Models[1].Colour);
  EXPECT_EQ(g.Models[0].Figures, "16.2 scfm, 69 scfm air");

  // The duty: a cross at 10 scfm and 200 psig, with lines to both axes.
  ASSERT_EQ(g.DutyPoints.size(), 1u);
  EXPECT_EQ(g.DutyPoints[0].x(), x200);
  EXPECT_NEAR((g.Origin.y() - g.DutyPoints[0].y()) * scfmPerPixel, 10, scfmPerPixel);
  EXPECT_EQ(g.DutyLines.size(), 2u);
  EXPECT_EQ(g.DutyText, "Duty  10 scfm at 200 psig from 100 psig, air drive 90 psig");
}

TEST(CompareGraph, PaintsEveryModelInItsColourWithItsLegendAndTheDuty) {
  const CompareGraphContent g = ComputeCompareGraph(TypicalFlow({kKvd4, kKvd7}));
  std::vector<platform::TextRecord> texts;
  platform::Picture picture(kGraphImageWidth, kGraphImageHeight);
  // The log has to be attached before painting, and the vector must outlive the painting that
  // writes to it.
  picture.TextLog = &texts;
  PaintCompareGraph(picture, g);
  QStringList drawn;
  for (const platform::TextRecord& t : texts) drawn << t.Text;
  for (const char* expected : {"KVD-4", "KVD-7", "16.2 scfm, 69 scfm air", "10.3 scfm, 71 scfm air", "Gas Flow",
                               "Outlet pressure   psi", "Duty  10 scfm at 200 psig from 100 psig, air drive 90 psig"})
    EXPECT_TRUE(drawn.contains(expected)) << expected << " in " << drawn.join('|').toStdString();
  // No text leaves the picture.
  for (const platform::TextRecord& t : texts) {
    EXPECT_GE(t.X, 0) << t.Text.toStdString();
    EXPECT_LE(t.X + t.Width, kGraphImageWidth) << t.Text.toStdString();
    EXPECT_LE(t.Y + t.Height, kGraphImageHeight) << t.Text.toStdString();
  }
  platform::Canvas canvas(picture);
  // Looks at the 3 by 3 block around the point, because a computed position can be a pixel away
  // from what was painted.
  const auto paintedNear = [&](QPoint at, const QColor& colour) {
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy)
        if (canvas.Pixels(at.x() + dx, at.y() + dy) == colour) return true;
    return false;
  };
  for (const CompareGraphContent::Series& s : g.Models) {
    SCOPED_TRACE(s.Designation.toStdString());
    EXPECT_TRUE(paintedNear(s.Points[0], s.Colour)) << "its operating point";
    // The middle of its curve's first run shows its colour.
    const std::vector<QPoint>& run = s.Runs.front();
    // The two middle points of the run, which needs at least two: with 25 points they are numbers
    // 11 and 12. Halving their sum rounds to a whole pixel, which paintedNear tolerates.
    const QPoint a = run[run.size() / 2 - 1], b = run[run.size() / 2];
    EXPECT_TRUE(paintedNear((a + b) / 2, s.Colour)) << "its curve";
  }
}

TEST(CompareGraph, AVesselDutyShowsEachModelsStepsAndWhereTheRunStartsAndEnds) {
  for (const std::uint8_t type : {kAppFillCyl, kAppEmptyCyl}) {
    SCOPED_TRACE(type);
    const bool empty = type == kAppEmptyCyl;
    CompareGraphSettings s;
    s.Duty.Type = type;
    s.Duty.AirDrive = 90;
    s.Duty.RunStart = empty ? 1000 : 100;  // an emptying's supply falls
    s.Duty.RunEnd = empty ? 100 : 1000;
    for (int n : {kKvd4, kKvd7}) {
      ComparedModel m;
      m.Model = Model(n);
      for (size_t i = 0; i < kFlowTablePoints; ++i) {
        // Steps are evenly spaced from start to end: step 3 is 100 + 900 x 3 / 10 = 370 psig when
        // filling and 1000 - 270 = 730 psig when emptying. Step 10 lands on the end of the run.
        m.StepPressures[i] = s.Duty.RunStart + (s.Duty.RunEnd - s.Duty.RunStart) * static_cast<double>(i) / 10;
        // The two models get flows 3 apart at each step, so their series stay distinct.
        m.StepFlows[i] = (n == kKvd4 ? 6.0 : 3.0) - 0.2 * static_cast<double>(i);
      }
      // The row number doubles as test data: KVD-4 is row 9, which gives the 9 min and 900 scf
      // expected in its figures.
      m.Minutes = n;
      m.TotalAir = 100.0 * n;
      s.Models.push_back(m);
    }
    const CompareGraphContent g = ComputeCompareGraph(s);
    EXPECT_TRUE(g.Vessel);
    EXPECT_EQ(g.PressureTitle, empty ? "Supply pressure   psi" : "Receiver pressure   psi");
    ASSERT_EQ(g.Models.size(), 2u);
    const QRect plot = PlotOf(g);
    for (const CompareGraphContent::Series& series : g.Models) {
      // An assertion rather than an expectation, since the loop below indexes every step.
      ASSERT_EQ(series.Points.size(), kFlowTablePoints);
      for (size_t i = 1; i < kFlowTablePoints; ++i)  // along the run, in the order of the steps
        EXPECT_EQ(series.Points[i].x() > series.Points[i - 1].x(), !empty);
      for (const QPoint& p : series.Points) EXPECT_TRUE(plot.contains(p));
    }
    EXPECT_EQ(g.Models[0].Figures, "9 min, 900 scf");
    ASSERT_EQ(g.DutyLines.size(), 2u);
    ASSERT_EQ(g.DutyLabels.size(), 2u);
    EXPECT_EQ(g.DutyLabels[0].Text, "start");
    EXPECT_EQ(g.DutyLabels[1].Text, "end");
    // Each duty line is a pair of points, and its first point's x places the run's start or end on
    // the pressure axis.
    EXPECT_EQ(g.DutyLines[0].first.x(), g.Models[0].Points.front().x()) << "the start line at the first step";
    EXPECT_EQ(g.DutyLines[1].first.x(), g.Models[0].Points.back().x()) << "the end line at the last step";
    EXPECT_TRUE(g.DutyPoints.empty());
  }
}

TEST(CompareGraph, FourModelsAtMostEachInItsOwnColourAndMetricAxes) {
  // Five models are given so that the limit has something to cut.
  CompareGraphSettings s = TypicalFlow({8, kKvd4, kKvd7, 28, 29});
  s.Metric = true;
  // The flows were already computed with the perfect gas table, so here the gas shows in the
  // label, not in the figures.
  s.GasType = 4;
  const CompareGraphContent g = ComputeCompareGraph(s);
  ASSERT_EQ(g.Models.size(), kMostCompared);
  for (size_t a = 0; a < g.Models.size(); ++a)
    for (size_t b = a + 1; b < g.Models.size(); ++b) EXPECT_NE(g.Models[a].Colour, g.Models[b].Colour);
  EXPECT_EQ(g.PressureTitle, "Outlet pressure   bar");
  EXPECT_EQ(g.FlowUnit, "nl / min");
  EXPECT_EQ(g.GasLabel, "Hydrogen");
  EXPECT_TRUE(g.DutyText.contains("barg")) << g.DutyText.toStdString();
  // The axes reach the duty's 13.8 bar outlet and the highest operating flow.
  EXPECT_GT(g.PressureTicks.back().Label.toDouble(), 200 / 14.50377);
  double highest = 0;
  // Converts scfm to nl / min: 16.2 scfm is about 459. The maximum is taken over all five given
  // models, including any the graph left out.
  for (const ComparedModel& m : s.Models) highest = std::max(highest, m.Flow * 28.317);
  EXPECT_GT(g.FlowTicks.back().Label.toDouble(), highest);
}

TEST(CompareGraph, FiguresThatAreNotNumbersDrawNothingOutsideThePlot) {
  CompareGraphSettings s;
  // The run from 100 to 1000 psig is itself finite; only the model's step figures are bad.
  s.Duty = {kAppFillCyl, 90, 100, 0, 0, 100, 1000};
  ComparedModel m;
  m.Model = Model(kKvd4);
  m.StepPressures.fill(std::nan(""));
  m.StepFlows.fill(std::numeric_limits<double>::infinity());
  s.Models = {m, m};
  const CompareGraphContent g = ComputeCompareGraph(s);
  // Each model keeps its series even when it has nothing to plot.
  ASSERT_EQ(g.Models.size(), 2u);
  for (const CompareGraphContent::Series& series : g.Models) {
    EXPECT_TRUE(series.Runs.empty());
    EXPECT_TRUE(series.Points.empty());
  }
}

}  // namespace
