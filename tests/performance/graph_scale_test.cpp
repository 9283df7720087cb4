/*
 * Checks the arithmetic that divides graph axes and picks inlet pressures for curves. An axis
 * extent becomes a step and a count, written through reference arguments; an inlet pressure
 * becomes a round step in psi or bar, and five curve pressures follow from such a step. Pressures
 * cross these calls in psig even when the step is round in bar.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "catalogue/numeric_entry.h"
#include "performance/graph_scale.h"

namespace {

struct AxisCase {
  int Extent;
  int Step;
  int Count;
};

// Rows sit on both sides of the range limits: 9 still takes step 1, 10 takes 2. The top differs:
// 50000 keeps 10000 and 50001 jumps to 20000. There 100001 still gets five steps, ending just
// short of it, and 100201 gets a sixth.
TEST(AxisScaleTest, StepAndCountByRange) {
  const std::vector<AxisCase> cases = {
      {0, 1, 0},          {1, 1, 1},          {9, 1, 9},          {10, 2, 5},         {19, 2, 10},
      {20, 4, 5},         {29, 4, 8},         {30, 5, 6},         {49, 5, 10},        {50, 8, 7},
      {69, 8, 9},         {70, 10, 7},        {119, 10, 12},      {120, 20, 6},       {299, 20, 15},
      {300, 50, 6},       {799, 50, 16},      {800, 100, 8},      {1499, 100, 15},    {1500, 200, 8},
      {2499, 200, 13},    {2500, 500, 5},     {2999, 500, 6},     {5999, 500, 12},    {6000, 1000, 6},
      {11999, 1000, 12},  {12000, 2000, 6},   {19999, 2000, 10},  {20000, 2500, 8},   {24999, 2500, 10},
      {25000, 5000, 5},   {49999, 5000, 10},  {50000, 10000, 5},  {50001, 20000, 3},  {60000, 20000, 3},
      {100000, 20000, 5}, {100001, 20000, 5}, {100201, 20000, 6}, {-1, 10000, 0},     {-20000, 10000, -1},
  };
  for (const AxisCase& c : cases) {
    // No row expects -7, so an output left unwritten fails.
    int step = -7, count = -7;
    AxisScale(c.Extent, step, count);
    EXPECT_EQ(step, c.Step) << "extent " << c.Extent;
    EXPECT_EQ(count, c.Count) << "extent " << c.Extent;
  }
}

TEST(AxisScaleTest, AxisAlwaysCoversAPositiveExtent) {
  for (int extent = 1; extent <= 50000; extent += (extent < 1000 ? 1 : 97)) {
    int step = 0, count = 0;
    AxisScale(extent, step, count);
    ASSERT_GE(static_cast<long long>(step) * count, extent) << extent;
    // One step fewer must fall short, so the count is the smallest that covers: 19 gives 2 x 10 =
    // 20, while 2 x 9 = 18.
    ASSERT_LT(static_cast<long long>(step) * (count - 1), extent) << extent;
  }
}

TEST(AxisScaleTest, LargestExtentDoesNotOverflow) {
  int step = 0, count = 0;
  AxisScale(2147483647, step, count);
  EXPECT_EQ(step, 20000);
  EXPECT_EQ(count, 107375);
}

// The inlet must hold at least 4.5 steps, limit included: 45000 / 10000 is exactly 4.5.
TEST(InletStepTest, PsiSteps) {
  EXPECT_EQ(InletStepPsi(700), 150);
  EXPECT_EQ(InletStepPsi(1000), 200);
  EXPECT_EQ(InletStepPsi(12000), 2500);
  EXPECT_EQ(InletStepPsi(45000), 10000);
  EXPECT_EQ(InletStepPsi(112.5), 25);  // 40 follows 25 directly: 112.5 / 40 is below 4.5
  EXPECT_EQ(InletStepPsi(5), 1);
  EXPECT_EQ(InletStepPsi(2), 1);  // nothing qualifies
}

TEST(InletStepTest, BarStepsComeBackInPsig) {
  EXPECT_DOUBLE_EQ(InletStepBar(700), 10 * kPsiPerBar);       // 48.3 bar
  EXPECT_DOUBLE_EQ(InletStepBar(12000), 175 * kPsiPerBar);    // 827 bar: 175 comes before 150
  EXPECT_DOUBLE_EQ(InletStepBar(5 * 7.5 * kPsiPerBar), 7.5 * kPsiPerBar);
  EXPECT_DOUBLE_EQ(InletStepBar(5), 0.5 * kPsiPerBar);        // nothing qualifies
}

// The inlet itself comes first, then the four highest multiples of the step below it.
TEST(InletCurvesTest, FivePressuresFromTheInletDown) {
  struct Case {
    double Inlet;
    bool Metric;
    std::vector<double> Expected;
  };
  const double b = kPsiPerBar;
  const std::vector<Case> cases = {
      {700, false, {700, 600, 450, 300, 150}},
      {1000, false, {1000, 800, 600, 400, 200}},
      {12000, false, {12000, 10000, 7500, 5000, 2500}},
      {1100, false, {1100, 1000, 800, 600, 400}},  // 1100 / 200 = 5.5: the lowest curve is two steps up
      {700, true, {700, 40 * b, 30 * b, 20 * b, 10 * b}},
  };
  for (const Case& c : cases) {
    const InletCurvePressures curves = InletCurves(c.Inlet, c.Metric);
    for (int k = 0; k < 5; ++k) EXPECT_NEAR(curves.Pressures[k], c.Expected[k], 1e-9) << c.Inlet << " k " << k;
  }
}

}  // namespace
