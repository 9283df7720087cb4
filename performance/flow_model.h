#pragma once
// The booster performance model as functions of explicit inputs: a model
// record, the operating pressures and the gas, in; the operating point, out.
// Nothing here reads or writes the shared state, so the searches, the graph,
// the command-line program and the benchmarks can run it as often as they
// like. An impossible operating point gives a flow of 0.001 scfm.
#include <array>

#include "catalogue/gas_compressibility.h"
#include "catalogue/pump_record.h"
#include "performance/cycle_tables.h"

// The family table interpolated at one air drive pressure: element 0 is the
// air drive pressure itself, element k the stall air pressure (psig) at which
// the booster runs at the cycle fraction k / 10.
using CycleColumnValues = std::array<double, kCycleColumnSize>;
// Drive air (scfm) at the cycle fractions 0, 0.1 .. 1.1 of one air drive pressure.
using AirTableValues = std::array<double, kCycleColumnSize>;

// The result of one flow computation.
struct FlowPoint {
  double StallAirPressure = 0;  // psig: the air drive that would just balance the outlet
  double CycleFraction = 0;     // of MaxCycleRate; 0 or below: stalled
  double CompressionRatio = 0;  // absolute outlet / absolute inlet, at least 1
  double VolumetricEfficiency = 0;
  double GasFlow = 0;  // scfm
  double AirUsed = 0;  // scfm of drive air at that cycle fraction
};

CycleColumnValues CycleColumnAt(const TPumpRecord& model, double airDrive);
// The cycle fraction at which a booster with this column runs against `stallAir`.
double CycleFractionAgainst(const CycleColumnValues& column, double stallAir);

// Gas flow and drive air of `model` at the given outlet, inlet and air drive
// pressures (psig); `gasFactor` is the compressibility factor at the inlet.
// `column`, when given, receives the cycle column of the air drive pressure.
FlowPoint ComputeFlow(const TPumpRecord& model, double outlet, double inlet, double airDrive, double gasFactor,
                      CycleColumnValues* column = nullptr);
// The same with the volumetric-efficiency correction of model `correctionModel`
// rather than the record's own number: the screens correct by the model index
// they hold, which names the loaded model unless a caller sets them apart.
FlowPoint ComputeFlowCorrectedAs(int correctionModel, const TPumpRecord& model, double outlet, double inlet,
                                 double airDrive, double gasFactor, CycleColumnValues* column = nullptr);
// The same with the factor looked up in the gas's table at the inlet pressure.
FlowPoint ComputeFlow(const TPumpRecord& model, const CompressibilityTable& gas, double outlet, double inlet,
                      double airDrive);

// Absolute outlet over absolute inlet pressure, at least 1 (a booster never expands gas).
double CompressionRatioOf(double outlet, double inlet);

// Drive air (scfm) of the model's family at an air drive pressure and cycle fraction.
double AirConsumptionAt(PistonFamily family, double airDrive, double fraction);
AirTableValues AirConsumptionTableAt(PistonFamily family, double airDrive);

// The outlet pressure (psig) at which the model uses `air` scfm of drive air at
// inlet `inlet`, from the cycle column and the air table of one air drive pressure.
double OutletForAir(const TPumpRecord& model, const CycleColumnValues& column, const AirTableValues& airTable,
                    double air, double inlet);

// The gas's compressibility factor at `pressure` psig.
double CompressibilityFactorAt(const CompressibilityTable& gas, double pressure);
