/*
 * Collects the limits a booster fails and names them for JSON. AddPressureMisses compares a
 * model's catalogue figures with the pressures of a duty and appends each failure to a LimitMisses
 * list, which the caller owns and may already have filled with other misses.
 */
#include "selection/model_limits.h"

namespace {
constexpr double kInletLimitFactor = 0.95;  // of |MaxInlet| x air drive, for two-stage models
}  // namespace

QString LimitName(Limit limit) {
  switch (limit) {
    case Limit::Flow:
      return QStringLiteral("flow");
    case Limit::Stall:
      return QStringLiteral("stall");
    case Limit::DriveAir:
      return QStringLiteral("drive_air");
    case Limit::MinimumInlet:
      return QStringLiteral("minimum_inlet");
    case Limit::MaximumInlet:
      return QStringLiteral("maximum_inlet");
    case Limit::Outlet:
      return QStringLiteral("outlet");
    case Limit::Ratio:
      return QStringLiteral("ratio");
    case Limit::EndFlow:
      return QStringLiteral("end_flow");
    case Limit::StartCycles:
      return QStringLiteral("start_cycles");
    case Limit::StepTime:
      return QStringLiteral("step_time");
    case Limit::Time:
      return QStringLiteral("time");
  }
  return QStringLiteral("flow");
}

// Appends in test order. The array has one slot per limit, and an addition beyond that is dropped.
void LimitMisses::Add(Limit which, double need, double has) {
  if (count_ < misses_.size()) misses_[count_++] = {which, need, has};
}

double InletLimit(const TPumpRecord& model, double airDrive) { return MaxInletAt(model, airDrive, kInletLimitFactor); }

// Tests all four limits without stopping at the first failure, so one model can gain several
// misses. With a MinInlet of 50, a lowest inlet of 49 passes and 48.9 misses, recorded against 50
// rather than 49.
void AddPressureMisses(const TPumpRecord& model, double airDrive, const WorkingPressures& at, LimitMisses& misses) {
  // Written as the tests that pass, so that a figure that is not a number misses.
  if (!(model.MinInlet - 1 <= at.LowestInlet)) misses.Add(Limit::MinimumInlet, at.LowestInlet, model.MinInlet);
  const double inletLimit = InletLimit(model, airDrive);
  if (!(at.HighestInlet <= inletLimit)) misses.Add(Limit::MaximumInlet, at.HighestInlet, inletLimit);
  if (!(at.HighestOutlet <= model.MaxOutlet)) misses.Add(Limit::Outlet, at.HighestOutlet, model.MaxOutlet);
  if (!(at.Ratio <= model.MaxCompressionRatio)) misses.Add(Limit::Ratio, at.Ratio, model.MaxCompressionRatio);
}
