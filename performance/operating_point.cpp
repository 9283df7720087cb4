#include "performance/operating_point.h"

#include "catalogue/shared_state.h"
#include "performance/performance_model.h"
#include "platform/numbers.h"

namespace {

// The graph's margin on an air-dependent inlet limit: above the Adjust dialog's 0.75, so the graph
// draws up to a little more inlet than the dialog offers, and below the searches' 0.95.
constexpr double kGraphInletAirFactor = 0.8;

// Outlet extent at the stall pressure, flow extent at the model's maximum air
// drive; overwrites GasFactor and the shared results of GasFlowRate.
GraphExtents ExtentsAtOperatingPoint() {
  GraphExtents x;
  x.OutletExtent =
      Shared.AirDrivePressure * Shared.CurrentModel.AreaRatio + Shared.InletPressure * Shared.CurrentModel.SupplyFactor;
  const double byStall = 0.6666666 * x.OutletExtent;
  const double byInlet = 1.3333 * Shared.InletPressure;
  x.ScaleOutlet = byStall < byInlet ? byStall : byInlet;
  Shared.GasFactor = CompressibilityFactor(Shared.InletPressure);
  x.FlowExtent = GasFlowRate(x.ScaleOutlet, Shared.InletPressure, Shared.CurrentModel.MaxAirPressure);
  if (x.FlowExtent <= 11) x.FlowExtent = x.FlowExtent + 2;
  return x;
}

}  // namespace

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

GraphExtents SelectedModelScale() {
  if (Shared.ApplicationType == kAppTransfer || Shared.ApplicationType == kAppEmptyCyl)
    Shared.InletPressure = Shared.SupplyStartPressure;
  return ExtentsAtOperatingPoint();
}
