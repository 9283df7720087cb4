/*
 * Answers one flow question about a model with a JSON object on standard output. The options come
 * from FlowQueryOptions, ReadFlowQuery turns them into a query, and FlowQueryJson computes and
 * formats the answer, so this code only passes data along and picks the exit code.
 */
#include "cli/arguments.h"
#include "cli/commands.h"
#include "cli/exit_codes.h"
#include "performance/flow_query.h"

const platform::RequestDeclaration& PerfCommandDeclaration() {
  static const platform::RequestDeclaration declaration = {
      .Command = QStringLiteral("perf"),
      .Summary = QStringLiteral("one flow computation of a model"),
      .Intro = QStringLiteral("One flow computation: the model at an outlet, gas inlet and air drive pressure,\n"
                              "for the gas G."),
      .Options = FlowQueryOptions(),
      .Notes = QStringLiteral("Prints one JSON object: model, designation, stall_air_pressure, cycle_fraction,\n"
                              "cycles_per_minute, compression_ratio, volumetric_efficiency, gas_flow (scfm),\n"
                              "air_used (scfm), gas_factor. A stalled booster reports a cycle fraction and\n"
                              "cycles per minute of 0."),
  };
  return declaration;
}

int RunPerfCommand(const QStringList& args) {
  Arguments options(PerfCommandDeclaration());
  // A value here means parsing has already settled the command, and that value is its exit code.
  if (const std::optional<int> exitCode = ParseCommandOptions(options, args)) return *exitCode;

  platform::Refusal refusal;
  const std::optional<FlowQuery> query = ReadFlowQuery(options, refusal);
  // Without a query there is nothing to compute; the refusal is reported against this command's
  // own declaration.
  if (!query) return FailOptions(refusal, PerfCommandDeclaration());
  PrintOut(FlowQueryJson(*query));
  return kExitSuccess;
}
