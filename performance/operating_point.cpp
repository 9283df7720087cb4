/*
 * Works out the pressures a graph is drawn at and how far its axes reach. ExtentsAt is the common
 * calculation; GraphOperatingPointAt first brings the air and inlet within limits, and both return
 * their results without storing them. GraphOperatingPoint and SelectedModelScale feed them from
 * the shared state and write results back there, the scale point's flow included.
 */
#include "performance/operating_point.h"

#include "catalogue/shared_state.h"
#include "performance/flow_model.h"
#include "performance/performance_model.h"
#include "platform/numbers.h"

namespace {

// The graph's margin on an air-dependent inlet limit: above the Adjust dialog's 0.75, so the graph
// draws up to a little more inlet than the dialog offers, and below the searches' 0.95.
constexpr double kGraphInletAirFactor = 0.8;

// Leaves an operating point's flow computation where GasFlowRate leaves its results.
void KeepScaleResults(const TPumpRecord& model, const FlowPoint& scalePoint) {
  KeepFlowResults(scalePoint);
  CycleColumn = CycleColumnAt(model, model.MaxAirPressure);
}

}  // namespace

GraphExtents ExtentsAt(const TPumpRecord& model, int correctionModel, double airDrive, double inlet,
                       double gasFactor, FlowPoint* scalePoint) {
  GraphExtents x;
  x.OutletExtent = airDrive * model.AreaRatio + inlet * model.SupplyFactor;
  const double byStall = 0.6666666 * x.OutletExtent;
  const double byInlet = 1.3333 * inlet;
  // The lower outlet sets the flow scale: an outlet extent of 3000 with an inlet of 300 gives
  // about 2000 and 400, so 400 is used. The flow is then taken at the model's maximum air
  // pressure, not at airDrive.
  x.ScaleOutlet = byStall < byInlet ? byStall : byInlet;
  const FlowPoint p =
      ComputeFlowCorrectedAs(correctionModel, model, x.ScaleOutlet, inlet, model.MaxAirPressure, gasFactor);
  x.FlowExtent = p.GasFlow;
  // Small flows get headroom: 11 becomes 13, while 11.5 stays.
  if (x.FlowExtent <= 11) x.FlowExtent = x.FlowExtent + 2;
  if (scalePoint) *scalePoint = p;
  return x;
}

GraphOperatingPointValues GraphOperatingPointAt(const TPumpRecord& m, int correctionModel, double airSetting,
                                                double inletScale, const CompressibilityTable& gas) {
  GraphOperatingPointValues p;
  p.AirDrive = airSetting;
  // The setting keeps its value, so every redraw warns until it is lowered.
  const bool clamped = p.AirDrive > m.MaxAirPressure;
  if (clamped) p.AirDrive = m.MaxAirPressure;
  // Rounds to whole psig: 166.5 becomes 167.
  p.Inlet = platform::TruncToInt(m.GraphInletPressure * inletScale + 0.5);
  p.MaxInlet = MaxInletAt(m, p.AirDrive, kGraphInletAirFactor);
  if (p.Inlet > p.MaxInlet) p.Inlet = p.MaxInlet;
  if (p.Inlet < m.MinInlet) p.Inlet = m.MinInlet;  // the minimum wins over the maximum
  // Applied last, so 5 psig holds even over a lower maximum.
  if (p.Inlet < 5.0) p.Inlet = 5.0;
  p.GasFactor = CompressibilityFactorAt(gas, p.Inlet);
  p.Extents = ExtentsAt(m, correctionModel, p.AirDrive, p.Inlet, p.GasFactor, &p.ScalePoint);
  // Set after ExtentsAt, whose result replaces the whole struct.
  p.Extents.AirClamped = clamped;
  return p;
}

GraphExtents GraphOperatingPoint() {
  const GraphOperatingPointValues p =
      GraphOperatingPointAt(Shared.CurrentModel, Shared.ModelIndex, Shared.GraphAirSetting, Shared.GraphInletScale,
                            Shared.CompressibilityTable);
  Shared.AirDrivePressure = p.AirDrive;
  Shared.InletPressure = p.Inlet;
  Shared.GraphMaxInlet = p.MaxInlet;
  Shared.GasFactor = p.GasFactor;
  KeepScaleResults(Shared.CurrentModel, p.ScalePoint);
  return p.Extents;
}

double SelectedModelInlet(std::uint8_t applicationType, double inlet, double supplyStart) {
  return applicationType == kAppTransfer || applicationType == kAppEmptyCyl ? supplyStart : inlet;
}

GraphExtents SelectedModelScale() {
  // For Transfer and Empty Cyl this overwrites the shared inlet with the supply's start pressure,
  // and the gas factor below must see the new value. Repeating the call leaves the same inlet.
  Shared.InletPressure = SelectedModelInlet(Shared.ApplicationType, Shared.InletPressure, Shared.SupplyStartPressure);
  Shared.GasFactor = CompressibilityFactor(Shared.InletPressure);
  FlowPoint scalePoint;
  const GraphExtents x = ExtentsAt(Shared.CurrentModel, Shared.ModelIndex, Shared.AirDrivePressure,
                                   Shared.InletPressure, Shared.GasFactor, &scalePoint);
  KeepScaleResults(Shared.CurrentModel, scalePoint);
  return x;
}
