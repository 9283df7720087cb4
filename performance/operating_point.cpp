#include "performance/operating_point.h"

#include <cmath>

#include "catalogue/shared_state.h"
#include "performance/performance_model.h"
#include "platform/dialogs.h"
#include "platform/numbers.h"

namespace {

// Outlet extent at the stall pressure, flow extent at the model's maximum air
// drive; overwrites GasFactor and the shared results of GasFlowRate.
GraphExtents ExtentsAtOperatingPoint() {
  GraphExtents x;
  x.OutletExtent = AirDrivePressure * CurrentModel.AreaRatio + InletPressure * CurrentModel.SupplyFactor;
  const double byStall = 0.6666666 * x.OutletExtent;
  const double byInlet = 1.3333 * InletPressure;
  x.ScaleOutlet = byStall < byInlet ? byStall : byInlet;
  GasFactor = CompressibilityFactor(InletPressure);
  x.FlowExtent = GasFlowRate(x.ScaleOutlet, InletPressure, CurrentModel.MaxAirPressure);
  if (x.FlowExtent <= 11) x.FlowExtent = x.FlowExtent + 2;
  return x;
}

}  // namespace

GraphExtents GraphOperatingPoint() {
  const TPumpRecord& m = CurrentModel;
  AirDrivePressure = GraphAirSetting;
  if (AirDrivePressure > m.MaxAirPressure) {
    // GraphAirSetting keeps its value, so every redraw warns until it is lowered.
    platform::AppDialogs().BeepAndMessage(platform::MessageKind::Warning,
                                          QStringLiteral("Air drive pressure is too high!\rReset to maximum "
                                                         "air drive pressure"),
                                          platform::MessageButtons::Ok);
    AirDrivePressure = m.MaxAirPressure;
  }
  InletPressure = platform::TruncToInt(m.GraphInletPressure * GraphInletScale + 0.5);
  GraphMaxInlet = m.MaxInlet >= 0 ? m.MaxInlet : std::fabs(m.MaxInlet) * AirDrivePressure * 0.8;
  if (InletPressure > GraphMaxInlet) InletPressure = GraphMaxInlet;
  if (InletPressure < m.MinInlet) InletPressure = m.MinInlet;  // the minimum wins over the maximum
  if (InletPressure < 5.0) InletPressure = 5.0;
  return ExtentsAtOperatingPoint();
}

GraphExtents SelectedModelScale() {
  if (ApplicationType == kAppTransfer || ApplicationType == kAppEmptyCyl) InletPressure = SupplyStartPressure;
  return ExtentsAtOperatingPoint();
}
