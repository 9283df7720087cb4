#pragma once
// The time integration of the vessel searches (fill, transfer, empty): the ten
// equal steps of gas moved, and the sums over them of whatever delivers the gas,
// one model or an arrangement of several. The flow at each step is the
// caller's; the integration applies the type's rules and adds the step's time,
// air and cycles by the trapezium rule.
#include <array>
#include <cstdint>

#include "catalogue/shared_state.h"

// One of the eleven points a vessel search integrates over: the minutes
// from the start and the two vessels' pressures (psig) at that step.
struct VesselStep {
  double Time = 0;
  double Supply = 0;    // the supply cylinder, or the constant source of a fill
  double Receiver = 0;  // the receiver, or the line an emptying feeds
};

// The pressures of the ten equal steps of gas moved, and how much each step moves.
struct VesselSteps {
  double InStart = 0, InEnd = 0;    // supply pressure at steps 0 and 10
  double OutStart = 0, OutEnd = 0;  // receiver or line pressure at steps 0 and 10
  double StepVolume = 0;            // dV, scf
  double In(int s) const { return InStart - s * (InStart - InEnd) / 10; }
  double Out(int s) const { return OutStart + s * (OutEnd - OutStart) / 10; }
};
inline constexpr int kVesselSteps = 10;  // steps 1..10 after the start, step 0

// The limits of a run that are not a model's (a model is tested against them too).
inline constexpr double kLongestStep = 500;     // minutes
inline constexpr double kShortestTime = 0.033;  // minutes: a shorter run is not listed
inline constexpr double kSmallestStep = 0.01;   // scf: a smaller dV moves nothing

// What delivers the gas at one step: flow (scfm), drive air (scfm) and cycles a minute.
struct VesselPoint {
  double Flow = 0;
  double Air = 0;
  double Cycles = 0;
};

// The sums of an integration over the ten steps.
struct VesselRun {
  bool Passed = true;      // no step took longer than kLongestStep
  double LongestStep = 0;  // minutes
  double Time = 0, TotalAir = 0, Cycles = 0;
  std::array<double, kFlowTablePoints> Flows{};
  std::array<VesselStep, kFlowTablePoints> Steps{};
};

// Minutes to move `dV` scf at the mean of two flows; 1001 when both are 0.
double StepTime(double dV, double f1, double f2);
// The whole minutes a list shows for a time: 1.01 minutes show as 1, 1.05 as 2.
int MinutesShown(double time);

// Adds the steps of a run one at a time.
class VesselIntegration {
 public:
  // `start` is the point the first step integrates from; `startFlow` the flow
  // kept for step 0 (a derated model's, whose start point is its free-running one).
  VesselIntegration(std::uint8_t type, const VesselSteps& steps, const VesselPoint& start, double startFlow);
  // The point the next step integrates from, which a derated model caps.
  VesselPoint& Previous() { return previous_; }
  // Adds step s (1..10) at `now` after the type's rule: a fill's flow never rises,
  // a transfer's or an emptying's cycle rate never rises.
  void Add(int s, VesselPoint now);
  const VesselRun& Run() const { return run_; }

 private:
  bool fill_;
  VesselSteps steps_;
  VesselPoint previous_;
  VesselRun run_;
};
