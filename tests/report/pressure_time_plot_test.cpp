// The vessel duties' pressure-time plot: its points are the search's own steps.
#include <gtest/gtest.h>

#include "report/pressure_time_plot.h"
#include "tests/report/report_test_support.h"

namespace {

// Runs real searches and compares the plot of each listed model with that model's steps, both as
// values in the duty's unit and as points on the plot.
TEST(PressureTimePlot, ItsPointsAreTheSearchsStepsEndingAtTheListedTime) {
  struct Case {
    std::uint8_t Type;
    bool Metric;
    QStringList Names;
  };
  const Case cases[] = {{kAppFillCyl, false, {"Receiver pressure"}},
                        {kAppTransfer, false, {"Receiver pressure", "Supply pressure"}},
                        {kAppTransfer, true, {"Receiver pressure", "Supply pressure"}},
                        {kAppEmptyCyl, true, {"Supply pressure"}}};
  for (const Case& c : cases) {
    // The trace shows the type and the unit system in one number, whose last digit is 1 for
    // metric.
    SCOPED_TRACE(int{c.Type} * 10 + c.Metric);
    const SearchOutcome outcome = ReportOf(ScreenDefaultDuty(c.Type, c.Metric)).Outcome;
    ASSERT_FALSE(outcome.Results.empty());
    for (const SelectionResult& r : outcome.Results) {
      const PressureTimePlot plot = ComputePressureTimePlot(outcome.Duty, r);
      QStringList names;
      for (const PressureTimePlot::Series& line : plot.Lines) {
        names << line.Name;
        ASSERT_EQ(line.Values.size(), r.Steps.size());
        ASSERT_EQ(line.Points.size(), r.Steps.size());
        for (size_t s = 0; s < r.Steps.size(); ++s) {
          const VesselStep& step = r.Steps[s];
          // Steps hold their pressures in psig whatever the duty's units, so the series name picks
          // the field and metric values are divided by kPsiPerBar.
          const double psig = line.Name == "Supply pressure" ? step.Supply : step.Receiver;
          EXPECT_EQ(line.Values[s].x(), step.Time);
          EXPECT_DOUBLE_EQ(line.Values[s].y(), c.Metric ? psig / kPsiPerBar : psig);
          // The area is widened by one unit on each side, so a point on the border or rounded just
          // past it still counts as inside.
          EXPECT_TRUE(plot.Area.adjusted(-1, -1, 1, 1).contains(line.Points[s])) << s;
          if (s > 0) {
            // Time must not run backwards, but equal positions are allowed, since two close steps
            // may fall on the same x.
            EXPECT_GE(line.Points[s].x(), line.Points[s - 1].x());
          }
        }
        EXPECT_EQ(line.Points.back().x(), plot.EndX);
        EXPECT_TRUE(line.EndLabel.endsWith(c.Metric ? " barg" : " psig"));
      }
      EXPECT_EQ(names, c.Names);
      EXPECT_EQ(plot.EndTime, r.Time);
      EXPECT_EQ(plot.EndTimeLabel, FormatFixed(r.Time, 10, 2) + " min");
      EXPECT_EQ(plot.Lines.front().Points.front().x(), plot.Area.left());  // minute 0 on the axis
      // The ticks cover the plot from the axes' ends.
      EXPECT_EQ(plot.TimeTicks.front().Pixel, plot.Area.left());
      EXPECT_EQ(plot.TimeTicks.back().Pixel, plot.Area.right());
      // Vertical positions grow downwards, so the lowest pressure tick belongs at the bottom and
      // the highest at the top.
      EXPECT_EQ(plot.PressureTicks.front().Pixel, plot.Area.bottom());
      EXPECT_EQ(plot.PressureTicks.back().Pixel, plot.Area.top());
    }
  }
  // Nothing to plot for a flow duty.
  const SearchOutcome flow = ReportOf(ScreenDefaultDuty(kAppFlow)).Outcome;
  EXPECT_TRUE(ComputePressureTimePlot(flow.Duty, flow.Results.front()).Lines.empty());
}

TEST(PressureTimePlot, RoundTicksCoverTheRangeInStepsOfOneTwoOrFive) {
  struct Case {
    double Low, High;
    int Max;
    double First, Step;
    int Count, Decimals;
  };
  // Count is the number of intervals, not of ticks, and stays within Max. For 820 to 1000 with at
  // most 8, a step of 20 would need 9 intervals, so the step becomes 50, starting from 800: 800 +
  // 4 x 50 = 1000. A range without width still gets an axis, here 100 to 110.
  const Case cases[] = {
      {0, 2.41, 10, 0, 0.5, 5, 1},   {0, 1000, 8, 0, 200, 5, 0},   {820, 1000, 8, 800, 50, 4, 0},
      {0, 0.07, 10, 0, 0.01, 7, 2},  {56.54, 68.95, 8, 56, 2, 7, 0}, {100, 100, 8, 100, 2, 5, 0},
      {0, 37, 10, 0, 5, 8, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(QString("%1..%2").arg(c.Low).arg(c.High).toStdString());
    const AxisTicks t = RoundTicks(c.Low, c.High, c.Max);
    EXPECT_DOUBLE_EQ(t.First, c.First);
    EXPECT_DOUBLE_EQ(t.Step, c.Step);
    EXPECT_EQ(t.Count, c.Count);
    EXPECT_EQ(t.Decimals(), c.Decimals);
    EXPECT_LE(t.First, c.Low);
    // The small margin absorbs rounding in fractional steps, such as 7 x 0.01 against 0.07.
    EXPECT_GE(t.Last() + 1e-9, c.High);
  }
  // Numbers that are not numbers give one plain interval rather than a loop or a crash.
  EXPECT_EQ(RoundTicks(std::nan(""), 5, 8).Count, 1);
}

}  // namespace
