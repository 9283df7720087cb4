/*
 * Computes one operating point of a booster from a model, three pressures and a gas, and prints it
 * as a JSON object. Each option is turned into a checked value first; the gas then gives a
 * compressibility factor at the inlet pressure, and that factor goes into ComputeFlow with the
 * pressures. The result is printed mostly as it comes back, apart from the two cycle figures,
 * which are held at zero for a stalled booster.
 */
#include "catalogue/gas_compressibility.h"
#include "cli/arguments.h"
#include "cli/commands.h"
#include "cli/exit_codes.h"
#include "platform/json_writer.h"
#include "performance/flow_model.h"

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

// A pressure option: present and a number written with a point.
std::optional<double> ReadPressure(const Arguments& options, const QString& name, QString& error) {
  // The error text is set whenever the result is empty and left alone otherwise, so the caller can
  // reuse one string for several pressures and pass it straight to Fail.
  const std::optional<QString> text = options.Value(name);
  if (!text) {
    error = QStringLiteral("option --%1 is required").arg(name);
    return std::nullopt;
  }
  const std::optional<double> value = ParseNumberOption(*text);
  if (!value)
    error = QStringLiteral("--%1 \"%2\" is not a pressure: write a number in psig with a point, such as 150 or -5.5")
                .arg(name, platform::EchoedText(*text));
  // Empty when the text was not a number. No range is tested, so negative gauge pressures pass.
  return value;
}

}  // namespace

int RunPerfCommand(const QStringList& args) {
  Arguments options({"model", "outlet", "inlet", "air", "gas"}, {});
  if (const std::optional<int> exitCode = ParseCommandOptions(options, args, kPerfHelp)) return *exitCode;

  const std::optional<QString> modelText = options.Value("model");
  if (!modelText) return Fail(kExitInvalid, QStringLiteral("option --model is required\n") + kPerfHelp);
  const std::optional<int> model = ParseModelOption(*modelText);
  if (!model)
    return Fail(kExitInvalid,
                QStringLiteral("--model \"%1\" is not a model: give a number 1..%2 or a designation such as "
                               "KV-15 or 8KVT-30/150")
                    .arg(platform::EchoedText(*modelText))
                    .arg(kModelCount));
  // Index 0 is used when --gas is absent; an unknown gas is refused with the list of names rather
  // than replaced by this default.
  int gas = 0;
  if (const std::optional<QString> gasText = options.Value("gas")) {
    const std::optional<int> found = ParseGasOption(*gasText);
    if (!found)
      return Fail(kExitInvalid, QStringLiteral("--gas \"%1\" is not a gas: give 0..6 or one of %2")
                                    .arg(platform::EchoedText(*gasText), GasNames().join(QStringLiteral(", "))));
    gas = *found;
  }
  QString error;
  // The pressures are read in the order outlet, inlet, air, and the first bad one ends the
  // command, so one message is shown even if several are wrong.
  const std::optional<double> outlet = ReadPressure(options, "outlet", error);
  if (!outlet) return Fail(kExitInvalid, error);
  const std::optional<double> inlet = ReadPressure(options, "inlet", error);
  if (!inlet) return Fail(kExitInvalid, error);
  const std::optional<double> air = ReadPressure(options, "air", error);
  if (!air) return Fail(kExitInvalid, error);

  // The reference is taken without a null test, relying on ParseModelOption having accepted the
  // model above.
  const TPumpRecord& record = *CatalogueRow(*model);
  // Taken at the inlet pressure, not the outlet. The same factor is reported as gas_factor, so a
  // reader can see what the flow was computed with.
  const double gasFactor = CompressibilityFactorAt(CompressibilityTableOf(gas), *inlet);
  const FlowPoint point = ComputeFlow(record, *outlet, *inlet, *air, gasFactor);

  // A stalled booster stands still; the model's negative fraction only says how far beyond stall it is.
  const double running = point.CycleFraction > 0 ? point.CycleFraction : 0.0;
  platform::JsonWriter json;
  json.BeginObject()
      .Field("model", record.ModelNumber)
      .Field("designation", TrimmedDesignation(record))
      .Field("stall_air_pressure", point.StallAirPressure)
      .Field("cycle_fraction", running)
      .Field("cycles_per_minute", running * record.MaxCycleRate)
      .Field("compression_ratio", point.CompressionRatio)
      .Field("volumetric_efficiency", point.VolumetricEfficiency)
      .Field("gas_flow", point.GasFlow)
      .Field("air_used", point.AirUsed)
      .Field("gas_factor", gasFactor)
      .EndObject();
  PrintOut(json.Text());
  return kExitSuccess;
}
