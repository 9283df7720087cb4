/*
 * Turns the option texts of a flow request into a checked query and writes the computed operating
 * point as JSON. One table of pressures drives both the declared options and their reading, so
 * names and limits agree in the two. Reading ends at the first refusal; a complete query then goes
 * to FlowQueryJson, which fetches the model record and gas factor and runs the flow model.
 */
#include "performance/flow_query.h"

#include "catalogue/gas_compressibility.h"
#include "catalogue/option_values.h"
#include "catalogue/pump_record.h"
#include "performance/flow_model.h"
#include "platform/echoed_text.h"
#include "platform/json_writer.h"

namespace {

struct PressureOption {
  const char* Name;
  const char* Help;
  double Lowest;
  double Highest;
  // The member pointer says which field of the query the value goes to, so one loop can fill all
  // three.
  double FlowQuery::*Value;
};
// The row order is also the order in which the options are declared and read: with several bad
// pressures, the outlet is refused first.
const PressureOption kPressures[] = {
    {"outlet", "outlet pressure in psig, -14.7..100000 (negative gauge pressures allowed)", kLowestPressure,
     kHighestPressure, &FlowQuery::Outlet},
    {"inlet", "gas inlet pressure in psig, -14.7..100000 (negative gauge pressures allowed)", kLowestPressure,
     kHighestPressure, &FlowQuery::Inlet},
    {"air", "air drive pressure in psig, 0..150", 0, kHighestAirDrive, &FlowQuery::Air},
};

// A pressure option: present, a number written with a point, within its range.
std::optional<double> ReadPressure(const platform::OptionTexts& options, const PressureOption& p,
                                   platform::Refusal& refusal) {
  const QString name = QString::fromLatin1(p.Name);
  const std::optional<QString> text = options.Value(name);
  if (!text) {
    refusal = platform::Refusal::Missing(name);
    return std::nullopt;
  }
  const QString echoed = platform::EchoedText(*text);
  const std::optional<double> value = ParseNumberOption(*text);
  if (!value) {
    refusal = platform::Refusal::Value(
        name, QStringLiteral("\"%1\" is not a pressure: write a number in psig with a point, such as 150 or -5.5")
                  .arg(echoed));
    return std::nullopt;
  }
  // Both limits are allowed. The negated form also refuses a NaN, for which each comparison is
  // false.
  if (!(*value >= p.Lowest && *value <= p.Highest)) {
    // Fixed notation keeps a large upper limit out of exponent form; having no decimals, it suits
    // whole limits only.
    const QString range = QStringLiteral("%1..%2 psig").arg(p.Lowest).arg(p.Highest, 0, 'f', 0);
    refusal = platform::Refusal::Value(
        name, p.Value == &FlowQuery::Air
                  ? QStringLiteral("\"%1\" is beyond the air drive range: give %2").arg(echoed, range)
                  : QStringLiteral("\"%1\" is beyond the models' tables: give %2").arg(echoed, range));
    return std::nullopt;
  }
  return value;
}

}  // namespace

const std::vector<platform::OptionDeclaration>& FlowQueryOptions() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const std::vector<platform::OptionDeclaration> options = [] {
    std::vector<platform::OptionDeclaration> o = {ModelOption()};
    for (const PressureOption& p : kPressures)
      o.push_back({.Name = QString::fromLatin1(p.Name),
                   .Kind = platform::OptionKind::Pressure,
                   .Value = QStringLiteral("P"),
                   .Help = QString::fromLatin1(p.Help),
                   .Required = true,
                   .Lowest = p.Lowest,
                   .Highest = p.Highest});
    o.push_back(platform::WithHelp(GasOption(), QStringLiteral("gas index 0..6 or name (default 0, the perfect gas)")));
    return o;
  }();
  return options;
}

std::optional<FlowQuery> ReadFlowQuery(const platform::OptionTexts& options, platform::Refusal& refusal) {
  FlowQuery query;
  const std::optional<int> model = ReadModelOption(options, refusal);
  if (!model) return std::nullopt;
  query.Model = *model;
  const std::optional<int> gas = ReadGasOption(options, refusal);
  if (!gas) return std::nullopt;
  query.Gas = *gas;
  for (const PressureOption& p : kPressures) {
    const std::optional<double> pressure = ReadPressure(options, p, refusal);
    if (!pressure) return std::nullopt;
    // The member access binds first: this reads as query.*(p.Value).
    query.*p.Value = *pressure;
  }
  return query;
}

std::string FlowQueryJson(const FlowQuery& query) {
  // The row is used without a null test, so query.Model must be a model the catalogue has, as a
  // query from ReadFlowQuery is meant to ensure.
  const TPumpRecord& record = *CatalogueRow(query.Model);
  // Looked up here because the factor is also written out. An inlet of 1500 psig gives the value
  // halfway between entries 1 and 2 of the gas table.
  const double gasFactor = CompressibilityFactorAt(CompressibilityTableOf(query.Gas), query.Inlet);
  const FlowPoint point = ComputeFlow(record, query.Outlet, query.Inlet, query.Air, gasFactor);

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
  return json.Text();
}
