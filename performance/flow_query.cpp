#include "performance/flow_query.h"

#include "catalogue/gas_compressibility.h"
#include "catalogue/option_values.h"
#include "catalogue/pump_record.h"
#include "performance/flow_model.h"
#include "platform/echoed_text.h"
#include "platform/json_writer.h"

namespace {

// A pressure option: present and a number written with a point.
std::optional<double> ReadPressure(const platform::OptionTexts& options, const QString& name,
                                   platform::OptionError& error) {
  const std::optional<QString> text = options.Value(name);
  if (!text) {
    error = {QStringLiteral("option --%1 is required").arg(name)};
    return std::nullopt;
  }
  const std::optional<double> value = ParseNumberOption(*text);
  if (!value)
    error = {QStringLiteral("--%1 \"%2\" is not a pressure: write a number in psig with a point, such as 150 or -5.5")
                 .arg(name, platform::EchoedText(*text))};
  return value;
}

}  // namespace

std::optional<FlowQuery> ReadFlowQuery(const platform::OptionTexts& options, platform::OptionError& error) {
  const std::optional<QString> modelText = options.Value("model");
  if (!modelText) {
    error = {QStringLiteral("option --model is required"), true};
    return std::nullopt;
  }
  FlowQuery query;
  const std::optional<int> model = ParseModelOption(*modelText);
  if (!model) {
    error = {QStringLiteral("--model ") + NotAModelMessage(*modelText)};
    return std::nullopt;
  }
  query.Model = *model;
  if (const std::optional<QString> gasText = options.Value("gas")) {
    const std::optional<int> found = ParseGasOption(*gasText);
    if (!found) {
      error = {QStringLiteral("--gas \"%1\" is not a gas: give 0..6 or one of %2")
                   .arg(platform::EchoedText(*gasText), GasNames().join(QStringLiteral(", ")))};
      return std::nullopt;
    }
    query.Gas = *found;
  }
  struct Range {
    const char* Name;
    double* Value;
    double Lowest;
    double Highest;
  };
  for (const Range r : {Range{"outlet", &query.Outlet, kLowestPressure, kHighestPressure},
                        Range{"inlet", &query.Inlet, kLowestPressure, kHighestPressure},
                        Range{"air", &query.Air, 0, kHighestAirDrive}}) {
    const QString name = QString::fromLatin1(r.Name);
    const std::optional<double> pressure = ReadPressure(options, name, error);
    if (!pressure) return std::nullopt;
    if (!(*pressure >= r.Lowest && *pressure <= r.Highest)) {
      const QString range = QStringLiteral("%1..%2 psig").arg(r.Lowest).arg(r.Highest, 0, 'f', 0);
      error = {name == QLatin1String("air")
                   ? QStringLiteral("--air \"%1\" is beyond the air drive range: give %2")
                         .arg(platform::EchoedText(*options.Value(name)), range)
                   : QStringLiteral("--%1 \"%2\" is beyond the models' tables: give %3")
                         .arg(name, platform::EchoedText(*options.Value(name)), range)};
      return std::nullopt;
    }
    *r.Value = *pressure;
  }
  return query;
}

std::string FlowQueryJson(const FlowQuery& query) {
  const TPumpRecord& record = *CatalogueRow(query.Model);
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
