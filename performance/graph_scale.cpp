/*
 * Picks round numbers for the graph: the step and count of an axis, and the five inlet pressures
 * whose curves are drawn. Both choices walk an ordered table and stop at the first entry that
 * fits, so the order of the entries matters.
 */
#include "performance/graph_scale.h"

#include <array>
#include <cmath>

#include "catalogue/numeric_entry.h"
#include "platform/numbers.h"

void AxisScale(int extent, int& step, int& count) {
  if (extent < 0 || extent > 50000) {
    // Only negative extents keep the 10000 step; larger ones always go by 20000.
    step = extent > 10000 ? 20000 : 10000;
    // A part step is rounded up: 70000 / 20000 is 3.5, becomes 4.49 and is cut to 4.
    count = platform::TruncToInt(static_cast<double>(extent) / step + 0.99);
    return;
  }
  struct Range {
    int Below;
    int Step;
  };
  static constexpr std::array<Range, 15> kSteps = {{{10, 1},
                                                    {20, 2},
                                                    {30, 4},
                                                    {50, 5},
                                                    {70, 8},
                                                    {120, 10},
                                                    {300, 20},
                                                    {800, 50},
                                                    {1500, 100},
                                                    {2500, 200},
                                                    {6000, 500},
                                                    {12000, 1000},
                                                    {20000, 2000},
                                                    {25000, 2500},
                                                    {50000, 5000}}};
  step = 10000;  // exactly 50000
  // Limits are exclusive: 799 takes step 50, 800 takes 100.
  for (const Range& r : kSteps) {
    if (extent < r.Below) {
      step = r.Step;
      break;
    }
  }
  // The axis ends at or beyond the extent: 310 gives step 50 and count 7, ending at 350. An extent
  // of 0 gives no steps.
  count = extent / step + (extent % step != 0 ? 1 : 0);
}

namespace {

// With at least 4.5 steps in the inlet, the second curve, at 4 steps, lies half a step or more
// below the first.
constexpr double kInletRatio = 4.5;

constexpr std::array<double, 29> kPsiSteps = {10000, 7500, 6000, 5000, 4000, 3000, 2500, 2000, 1500, 1000,
                                              750,   600,  500,  400,  300,  250,  200,  150,  125,  100,
                                              75,    50,   40,   25,   20,   10,   5,    2,    1};

constexpr std::array<double, 28> kBarSteps = {600, 500, 400, 300, 250, 200, 175, 150, 125, 100,
                                              75,  50,  40,  30,  25,  20,  15,  10,  7.5, 6,
                                              5,   4,   3,   2,   1.5, 1,   0.8, 0.5};

}  // namespace

double InletStepPsi(double inlet) {
  for (double s : kPsiSteps)
    if (inlet / s >= kInletRatio) return s;
  return 1;
}

// Compares in bar but returns psi: 10 bar fits step 2 five times, giving about 29 psi.
double InletStepBar(double inlet) {
  const double bar = inlet / kPsiPerBar;
  for (double s : kBarSteps)
    if (bar / s >= kInletRatio) return s * kPsiPerBar;
  return 0.5 * kPsiPerBar;
}

InletCurvePressures InletCurves(double inlet, bool metric) {
  InletCurvePressures curves;
  const double s = metric ? InletStepBar(inlet) : InletStepPsi(inlet);
  // Starting one step higher keeps the top gap small. 700 psi has step 150 and gives 700, 600,
  // 450, 300, 150; 550 has step 100 and ratio 5.5, so it gives 550, 500, 400, 300, 200.
  const double base = inlet / s >= 5.5 ? 2 * s : s;
  curves.Step = s;
  curves.Pressures[0] = inlet;
  curves.Pressures[1] = base + 3 * s;
  curves.Pressures[2] = base + 2 * s;
  curves.Pressures[3] = base + s;
  curves.Pressures[4] = base;
  return curves;
}
