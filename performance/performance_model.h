#pragma once
// The performance model as the screens know it: the operations of the flow
// model (flow_model.h) on CurrentModel, reading their inputs from and leaving
// their results in the shared state. New code that needs no shared state
// calls the flow model directly.
#include <array>

// The cycle column of the last CycleRate call (S0 = air drive pressure, then
// the stall air pressures at cycle fractions 0.1 .. 1.1) and the air
// consumption table of the last TabulateAirConsumption call (A0..A11).
inline std::array<double, 12> CycleColumn{};
inline std::array<double, 12> AirConsumptionTable{};

// Cycle-rate fraction at air drive `airDrive` (psig) against StallAirPressure;
// builds CycleColumn and stores the result in CycleFraction.
double CycleRate(double airDrive);

// Gas flow (scfm) of CurrentModel; sets StallAirPressure, CycleFraction,
// CompressionRatio, VolumetricEfficiency and CycleColumn. Reads GasFactor and
// corrects the efficiency by ModelIndex.
double GasFlowRate(double outlet, double inlet, double airDrive);

// Leaves a flow computation's results where GasFlowRate leaves them.
struct FlowPoint;
void KeepFlowResults(const FlowPoint& point);

// Drive air (scfm) at air drive `airDrive` and cycle fraction `fraction`.
double AirConsumption(double airDrive, double fraction);

// Fills AirConsumptionTable at AirDrivePressure.
void TabulateAirConsumption();

// Outlet pressure (psig) at which the model uses `air` scfm of drive air;
// needs CycleRate and TabulateAirConsumption at the same air drive first.
double OutletForAirConsumption(double air, double inlet);

// Compressibility factor of the current gas at `pressure` psig.
double CompressibilityFactor(double pressure);
