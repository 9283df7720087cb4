#pragma once
// One flow computation asked by name (the `perf` command, the web's /api/perf):
// its options read and checked, and its figures as the JSON object both print.
#include <optional>
#include <string>

#include "platform/option_texts.h"
#include "platform/request_declaration.h"

struct FlowQuery {
  int Model = 1;      // 1..44
  double Outlet = 0;  // psig
  double Inlet = 0;   // psig
  double Air = 0;     // psig
  int Gas = 0;        // 0..6
};

// The options model, outlet, inlet, air (psig, negative gauge pressures allowed)
// and gas (default 0). The outlet and inlet lie between full vacuum and the highest
// pressure of the models' tables, the air up to the highest drive pressure the selection
// searches evaluate every model at (above a model's own maximum the cycle tables are
// extrapolated, as the searches do, so that `perf` repeats any figure a search lists).
inline constexpr double kLowestPressure = -14.7;    // psig: full vacuum
inline constexpr double kHighestPressure = 100000;  // psig
inline constexpr double kHighestAirDrive = 150;     // psig
const std::vector<platform::OptionDeclaration>& FlowQueryOptions();
// nullopt with the refusal when an option is missing or refused.
std::optional<FlowQuery> ReadFlowQuery(const platform::OptionTexts& options, platform::Refusal& refusal);

// The system's calling order: the model, the gas factor at the inlet pressure, the gas
// flow, then the air consumption at the resulting cycle fraction. One JSON object:
// model, designation, stall_air_pressure, cycle_fraction, cycles_per_minute,
// compression_ratio, volumetric_efficiency, gas_flow, air_used, gas_factor; a stalled
// booster stands still (fraction and cycles 0), an infinite value is null.
std::string FlowQueryJson(const FlowQuery& query);
