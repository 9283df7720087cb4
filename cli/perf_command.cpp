#include "cli/arguments.h"
#include "cli/commands.h"
#include "cli/exit_codes.h"
#include "performance/flow_query.h"

namespace {

constexpr const char* kPerfHelp =
    "usage: quorin-booster perf --model N --outlet P --inlet P --air P [--gas G]\n"
    "One flow computation: the model (1..44 or a designation such as KV-15) at an\n"
    "outlet, gas inlet and air drive pressure in psig (negative gauge pressures\n"
    "allowed), for the gas G (0..6 or its name, default 0, the perfect gas).\n"
    "Prints one JSON object: model, designation, stall_air_pressure, cycle_fraction,\n"
    "cycles_per_minute, compression_ratio, volumetric_efficiency, gas_flow (scfm),\n"
    "air_used (scfm), gas_factor. A stalled booster reports a cycle fraction and\n"
    "cycles per minute of 0.";

}  // namespace

int RunPerfCommand(const QStringList& args) {
  Arguments options({"model", "outlet", "inlet", "air", "gas"}, {});
  if (const std::optional<int> exitCode = ParseCommandOptions(options, args, kPerfHelp)) return *exitCode;

  platform::OptionError error;
  const std::optional<FlowQuery> query = ReadFlowQuery(options, error);
  if (!query) return FailOptions(error, kPerfHelp);
  PrintOut(FlowQueryJson(*query));
  return kExitSuccess;
}
