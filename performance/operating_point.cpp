#include "performance/operating_point.h"

#include "catalogue/shared_state.h"
#include "performance/flow_model.h"
#include "performance/performance_model.h"
#include "platform/numbers.h"

namespace {

// The graph's margin on an air-dependent inlet limit: above the Adjust dialog's 0.75, so the graph
// draws up to a little more inlet than the dialog offers, and below the searches' 0.95.
constexpr double kGraphInletAirFactor = 0.8;

// The shared state's operating point; overwrites GasFactor and the shared results of GasFlowRate.
GraphExtents ExtentsAtOperatingPoint() {
  Shared.GasFactor = CompressibilityFactor(Shared.InletPressure);
  FlowPoint scalePoint;
  const GraphExtents x = ExtentsAt(Shared.CurrentModel, Shared.ModelIndex, Shared.AirDrivePressure,
                                   Shared.InletPressure, Shared.GasFactor, &scalePoint);
  KeepFlowResults(scalePoint);
  CycleColumn = CycleColumnAt(Shared.CurrentModel, Shared.CurrentModel.MaxAirPressure);
  return x;
}

}  // namespace

GraphExtents ExtentsAt(const TPumpRecord& model, int correctionModel, double airDrive, double inlet,
                       double gasFactor, FlowPoint* scalePoint) {
  GraphExtents x;
  x.OutletExtent = airDrive * model.AreaRatio + inlet * model.SupplyFactor;
  const double byStall = 0.6666666 * x.OutletExtent;
  const double byInlet = 1.3333 * inlet;
  x.ScaleOutlet = byStall < byInlet ? byStall : byInlet;
  const FlowPoint p =
      ComputeFlowCorrectedAs(correctionModel, model, x.ScaleOutlet, inlet, model.MaxAirPressure, gasFactor);
  x.FlowExtent = p.GasFlow;
  if (x.FlowExtent <= 11) x.FlowExtent = x.FlowExtent + 2;
  if (scalePoint) *scalePoint = p;
  return x;
}

GraphExtents GraphOperatingPoint() {
  const TPumpRecord& m = Shared.CurrentModel;
  Shared.AirDrivePressure = Shared.GraphAirSetting;
  // GraphAirSetting keeps its value, so every redraw warns until it is lowered.
  const bool clamped = Shared.AirDrivePressure > m.MaxAirPressure;
  if (clamped) Shared.AirDrivePressure = m.MaxAirPressure;
  Shared.InletPressure = platform::TruncToInt(m.GraphInletPressure * Shared.GraphInletScale + 0.5);
  Shared.GraphMaxInlet = MaxInletAt(m, Shared.AirDrivePressure, kGraphInletAirFactor);
  if (Shared.InletPressure > Shared.GraphMaxInlet) Shared.InletPressure = Shared.GraphMaxInlet;
  if (Shared.InletPressure < m.MinInlet) Shared.InletPressure = m.MinInlet;  // the minimum wins over the maximum
  if (Shared.InletPressure < 5.0) Shared.InletPressure = 5.0;
  GraphExtents extents = ExtentsAtOperatingPoint();
  extents.AirClamped = clamped;
  return extents;
}

double SelectedModelInlet(std::uint8_t applicationType, double inlet, double supplyStart) {
  return applicationType == kAppTransfer || applicationType == kAppEmptyCyl ? supplyStart : inlet;
}

GraphExtents SelectedModelScale() {
  Shared.InletPressure = SelectedModelInlet(Shared.ApplicationType, Shared.InletPressure, Shared.SupplyStartPressure);
  return ExtentsAtOperatingPoint();
}
