#include "selection/selection_json.h"

namespace {

// The supply's end pressure is that of a transfer that listed models; with none there is no such transfer.
bool HasSupplyEnd(const SearchOutcome& outcome) {
  return outcome.Duty.Type == kAppTransfer && !outcome.Results.empty();
}

}  // namespace

void WriteSelectionResults(platform::JsonWriter& json, const SearchOutcome& outcome) {
  const bool vessel = outcome.Duty.Type != kAppFlow;
  json.BeginArray();
  for (const SelectionResult& r : outcome.Results) {
    json.BeginObject().Field("model", r.Model).Field("designation", r.Designation.trimmed());
    if (vessel) {
      json.Field("minutes", r.Minutes)
          .Field("time", r.Time)
          .Field("total_air", r.TotalAir)
          .Field("average_air", r.AverageAir)
          .Field("average_cycles", r.AverageCycles);
    } else {
      json.Field("gas_flow", r.GasFlow).Field("air_used", r.AirUsed).Field("cycles_per_minute", r.CyclesPerMinute);
    }
    json.Field("air_limited", r.AirLimited).EndObject();
  }
  json.EndArray();
}

std::string SelectionJson(const SearchOutcome& outcome) {
  platform::JsonWriter json;
  json.BeginObject().Field("type", ApplicationTypeName(outcome.Duty.Type)).Key("lines").BeginArray();
  for (const QString& line : outcome.Lines()) json.Value(line);
  json.EndArray().Key("results");
  WriteSelectionResults(json, outcome);
  if (HasSupplyEnd(outcome)) json.Field("supply_end_pressure", outcome.SupplyEndPressure);
  json.EndObject();
  return json.Text();
}

void WriteDutyRunFields(platform::JsonWriter& json, const TypedDuty* duty, const DutyRun& run) {
  json.Key("duty");
  if (duty)
    WriteDutyJson(json, *duty);
  else
    json.Null();
  json.Field("outcome", DutyOutcomeName(run.Outcome)).Field("message", run.Message).Key("results");
  if (run.Search) {
    WriteSelectionResults(json, *run.Search);
    if (HasSupplyEnd(*run.Search)) json.Field("supply_end_pressure", run.Search->SupplyEndPressure);
  } else {
    json.BeginArray().EndArray();
  }
}
