/*
 * Sums a vessel run's time, air and cycles from each point and the one before, so Add must be
 * called in step order.
 */
#include "selection/vessel_integration.h"

#include <algorithm>

#include "platform/numbers.h"

// Volume over mean flow: 10 at flows 4 and 6 takes 2.
double StepTime(double dV, double f1, double f2) {
  if (f1 + f2 == 0) return 1001;
  return 2 * dV / (f1 + f2);
}

// Rounds up from about 0.02: 2.03 shows 3, 2.01 shows 2.
int MinutesShown(double time) { return platform::TruncToInt(time + 0.98); }

VesselIntegration::VesselIntegration(std::uint8_t type, const VesselSteps& steps, const VesselPoint& start,
                                     double startFlow)
    : fill_(type == kAppFillCyl), steps_(steps), previous_(start) {
  run_.Flows[0] = startFlow;
  run_.Steps[0] = {0, steps.In(0), steps.Out(0)};
}

void VesselIntegration::Add(int s, VesselPoint now) {
  // The previous point is itself capped, so a fill's flow, or otherwise the cycle rate, never
  // rises along the run.
  if (fill_)
    now.Flow = std::min(now.Flow, previous_.Flow);
  else
    now.Cycles = std::min(now.Cycles, previous_.Cycles);
  const size_t i = static_cast<size_t>(std::clamp(s, 1, kVesselSteps));
  run_.Flows[i] = now.Flow;
  const double dt = StepTime(steps_.StepVolume, now.Flow, previous_.Flow);
  // One overlong step fails the run, yet the totals keep accumulating.
  if (dt > kLongestStep) run_.Passed = false;
  run_.LongestStep = std::max(run_.LongestStep, dt);
  run_.Time += dt;
  run_.Steps[i] = {run_.Time, steps_.In(s), steps_.Out(s)};
  run_.TotalAir += (previous_.Air + now.Air) * dt / 2;
  run_.Cycles += (previous_.Cycles + now.Cycles) * dt / 2;
  previous_ = now;
}
