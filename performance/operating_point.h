#pragma once
// The operating point and axis extents of the performance graph, for the
// Dimensions & Graphs screen and for the Selected Model display. No window needed.
#include <cstdint>

#include "catalogue/gas_compressibility.h"
#include "catalogue/pump_record.h"
#include "performance/flow_model.h"

struct GraphExtents {
  double OutletExtent = 0;  // Ps: stall outlet pressure, the extent of the outlet axis (psig)
  double ScaleOutlet = 0;   // Po: outlet at which the flow extent is evaluated (psig)
  double FlowExtent = 0;    // F: extent of the flow axis (scfm)
  bool AirClamped = false;  // the air setting was above the model's maximum and the maximum is used
};

// The extents at an operating point, from explicit inputs: the outlet axis to the
// stall pressure at `airDrive` and `inlet` (psig), the flow axis to the flow at the
// model's maximum air drive, efficiency corrected as model `correctionModel`.
// `scalePoint`, when given, receives that flow computation.
GraphExtents ExtentsAt(const TPumpRecord& model, int correctionModel, double airDrive, double inlet, double gasFactor,
                       FlowPoint* scalePoint = nullptr);

// The warning a clamped air setting gives, every time the graph is drawn until it is lowered.
inline const char* const kAirClampedMessage = "Air drive pressure is too high!\rReset to maximum air drive pressure";

// The graph screen's operating point from explicit inputs: the air drive from the air
// setting (clamped to MaxAirPressure), the inlet from GraphInletPressure x the inlet
// scale within the model's limits, the highest inlet the graph allows, the gas's factor
// at that inlet and the extents, efficiency corrected as model `correctionModel`.
struct GraphOperatingPointValues {
  double AirDrive = 0;   // psig
  double Inlet = 0;      // psig
  double MaxInlet = 0;   // psig
  double GasFactor = 0;  // at the inlet
  GraphExtents Extents;
  FlowPoint ScalePoint;  // the flow computation of the flow extent
};
GraphOperatingPointValues GraphOperatingPointAt(const TPumpRecord& model, int correctionModel, double airSetting,
                                                double inletScale, const CompressibilityTable& gas);

// Steps 1..11 of drawing the graph screen's graph on the shared state: AirDrivePressure,
// InletPressure, GraphMaxInlet, GasFactor and the shared results of GasFlowRate as
// GraphOperatingPointAt gives them for CurrentModel, GraphAirSetting and GraphInletScale.
GraphExtents GraphOperatingPoint();

// The inlet a listed model's graph is drawn for: the supply cylinder's start
// pressure for Transfer and Empty Cyl, the constant source's otherwise.
double SelectedModelInlet(std::uint8_t applicationType, double inlet, double supplyStart);

// The same extents for a model chosen on the selection screen: the shared
// AirDrivePressure and InletPressure as they stand (the supply start pressure
// for Transfer and Empty Cyl), no clamps.
GraphExtents SelectedModelScale();
