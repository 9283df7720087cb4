#include "selection/selection_json.h"

#include "selection/margins.h"

namespace {

// The supply's end pressure is that of a transfer that listed models; with none there is no such transfer.
bool HasSupplyEnd(const SearchOutcome& outcome) {
  return outcome.Duty.Type == kAppTransfer && !outcome.Results.empty();
}

template <typename T>
void OptionalField(platform::JsonWriter& json, const QString& key, const std::optional<T>& value) {
  json.Key(key);
  if (value)
    json.Value(*value);
  else
    json.Null();
}

void WriteResults(platform::JsonWriter& json, const SearchOutcome& outcome, const std::vector<ResultMargins>& margins,
                  const std::optional<Recommendation>& recommended) {
  const bool vessel = outcome.Duty.Type != kAppFlow;
  json.BeginArray();
  for (size_t i = 0; i < outcome.Results.size(); ++i) {
    const SelectionResult& r = outcome.Results[i];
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
    json.Field("air_limited", r.AirLimited);
    if (i < margins.size()) {
      const ResultMargins& m = margins[i];
      json.Field("cycle_share", m.CycleShare).Field("ratio_share", m.RatioShare);
      if (!vessel) {
        OptionalField(json, QStringLiteral("flow_margin"), m.FlowMargin);
        OptionalField(json, QStringLiteral("air_at_duty"), m.AirAtDuty);
      }
    }
    json.Field("recommended", recommended && recommended->Index == i).EndObject();
  }
  json.EndArray();
}

}  // namespace

void WriteSelectionResults(platform::JsonWriter& json, const SearchOutcome& outcome) {
  const std::vector<ResultMargins> margins = Margins(outcome);
  WriteResults(json, outcome, margins, Recommend(outcome, margins));
}

std::string SelectionJson(const SearchOutcome& outcome) {
  const std::vector<ResultMargins> margins = Margins(outcome);
  const std::optional<Recommendation> recommended = Recommend(outcome, margins);
  platform::JsonWriter json;
  json.BeginObject().Field("type", ApplicationTypeName(outcome.Duty.Type)).Key("lines").BeginArray();
  for (const QString& line : outcome.Lines()) json.Value(line);
  json.EndArray().Key("results");
  WriteResults(json, outcome, margins, recommended);
  if (HasSupplyEnd(outcome)) json.Field("supply_end_pressure", outcome.SupplyEndPressure);
  json.Key("recommendation");
  if (recommended)
    json.BeginObject()
        .Field("model", recommended->Model)
        .Field("designation", recommended->Designation)
        .Field("reason", recommended->Reason)
        .EndObject();
  else
    json.Null();
  json.Key("near_misses").BeginArray();
  for (const NearMiss& m : NearMisses(outcome))
    json.BeginObject()
        .Field("model", m.Model)
        .Field("designation", m.Designation)
        .Field("limit", LimitName(m.Miss.Which))
        .Field("need", m.Miss.Need)
        .Field("has", m.Miss.Has)
        .EndObject();
  json.EndArray().EndObject();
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

void WriteArrangements(platform::JsonWriter& json, std::uint8_t type, const std::vector<Arrangement>& arrangements) {
  json.BeginArray();
  for (const Arrangement& a : arrangements) {
    json.BeginObject()
        .Field("kind", ArrangementKindName(a.Kind))
        .Field("units", a.Units)
        .Field("gas_flow", a.GasFlow)
        .Field("air_used", a.AirUsed);
    if (a.InterstagePressure) json.Field("interstage_pressure", *a.InterstagePressure);
    if (type != kAppFlow)
      json.Field("minutes", a.Minutes)
          .Field("time", a.Time)
          .Field("total_air", a.TotalAir)
          .Field("average_air", a.AverageAir);
    json.Key("stages").BeginArray();
    for (const ArrangementStage& s : a.Stages)
      json.BeginObject()
          .Field("model", s.Model)
          .Field("designation", s.Designation)
          .Field("units", s.Units)
          .Field("inlet", s.Inlet)
          .Field("outlet", s.Outlet)
          .Field("gas_flow", s.GasFlow)
          .Field("air_used", s.AirUsed)
          .Field("cycles_per_minute", s.CyclesPerMinute)
          .EndObject();
    json.EndArray().EndObject();
  }
  json.EndArray();
}

std::string ArrangementsJson(const SearchOutcome& outcome, const ArrangementList& list) {
  platform::JsonWriter json;
  json.BeginObject().Field("type", ApplicationTypeName(outcome.Duty.Type)).Key("arrangements");
  WriteArrangements(json, outcome.Duty.Type, list.Listed);
  json.EndObject();
  return json.Text();
}
