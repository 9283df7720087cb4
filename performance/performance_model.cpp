/*
 * Runs the flow model on the shared current model and stores what it yields for later calls. The
 * calls build on each other: CycleRate compares against the StallAirPressure that GasFlowRate
 * leaves, and OutletForAirConsumption reads both tables.
 */
#include "performance/performance_model.h"

#include "catalogue/shared_state.h"
#include "performance/flow_model.h"

// Thin wrappers over the flow model that keep the shared results the screens read.

double CycleRate(double airDrive) {
  CycleColumn = CycleColumnAt(Shared.CurrentModel, airDrive);
  Shared.CycleFraction = CycleFractionAgainst(CycleColumn, Shared.StallAirPressure);
  return Shared.CycleFraction;
}

double GasFlowRate(double outlet, double inlet, double airDrive) {
  // GasFactor is used as it stands, so after a change of gas or inlet it has to be set again
  // before this call.
  const FlowPoint point = ComputeFlowCorrectedAs(Shared.ModelIndex, Shared.CurrentModel, outlet, inlet, airDrive,
                                                 Shared.GasFactor, &CycleColumn);
  KeepFlowResults(point);
  return point.GasFlow;
}

// GasFlow and CycleColumn are not kept here: GasFlowRate returns the one and has the other filled
// through a pointer.
void KeepFlowResults(const FlowPoint& point) {
  Shared.StallAirPressure = point.StallAirPressure;
  Shared.CycleFraction = point.CycleFraction;
  Shared.CompressionRatio = point.CompressionRatio;
  Shared.VolumetricEfficiency = point.VolumetricEfficiency;
}

double AirConsumption(double airDrive, double fraction) {
  return AirConsumptionAt(FamilyOf(Shared.CurrentModel), airDrive, fraction);
}

void TabulateAirConsumption() {
  AirConsumptionTable = AirConsumptionTableAt(FamilyOf(Shared.CurrentModel), Shared.AirDrivePressure);
}

double OutletForAirConsumption(double air, double inlet) {
  return OutletForAir(Shared.CurrentModel, CycleColumn, AirConsumptionTable, air, inlet);
}

double CompressibilityFactor(double pressure) { return CompressibilityFactorAt(Shared.CompressibilityTable, pressure); }
