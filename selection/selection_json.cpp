/*
 * Turns a finished search, a duty run or a list of arrangements into JSON, and describes the same
 * shapes as schemas. The writing functions append to a writer that the caller passes in, so each
 * relies on the caller having put the writer where a value or a field may come; the functions
 * returning a string make their own writer and close what they open. Margins, the recommendation
 * and the index lists all refer to positions in the outcome's results, which ties the parts
 * together. Nothing links the schemas to the writers but matching key names, so a field changed in
 * one has to be changed in the other.
 */
#include "selection/selection_json.h"

#include <QJsonArray>

#include "selection/margins.h"

namespace {

// The supply's end pressure is that of a transfer that listed models; with none there is no such transfer.
bool HasSupplyEnd(const SearchOutcome& outcome) {
  return outcome.Duty.Type == kAppTransfer && !outcome.Results.empty();
}

// The key is written even when there is no value, with null in its place, so a reader can count on
// finding it. The schema marks such fields nullable to match.
template <typename T>
void OptionalField(platform::JsonWriter& json, const QString& key, const std::optional<T>& value) {
  json.Key(key);
  if (value)
    json.Value(*value);
  else
    json.Null();
}

// The results of `listed` (indices in the outcome's results), in that order.
void WriteResults(platform::JsonWriter& json, const SearchOutcome& outcome, const std::vector<ResultMargins>& margins,
                  const std::optional<Recommendation>& recommended, const std::vector<size_t>& listed) {
  // Every type but flow is a timed job on a vessel, so it gets minutes and averages where a flow
  // duty gets steady rates. The two sets of keys never appear together in one result.
  const bool vessel = outcome.Duty.Type != kAppFlow;
  json.BeginArray();
  for (const size_t i : listed) {
    // An index past the end is passed over without a word, so the array can be shorter than
    // `listed`. This matters for indices handed in from outside, as in ComparisonJson; those from
    // Every are in range.
    if (i >= outcome.Results.size()) continue;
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
    // Margins are matched to results by index. A result with no entry there still gets its object,
    // only without the share fields, which is why the schema does not require them.
    if (i < margins.size()) {
      const ResultMargins& m = margins[i];
      json.Field("cycle_share", m.CycleShare).Field("ratio_share", m.RatioShare);
      // For a vessel duty these two keys are absent altogether; for a flow duty they are present
      // but may be null.
      if (!vessel) {
        OptionalField(json, QStringLiteral("flow_margin"), m.FlowMargin);
        OptionalField(json, QStringLiteral("air_at_duty"), m.AirAtDuty);
      }
    }
    // The index compared is the one in the outcome's results, not the place in `listed`: with
    // `listed` {4, 1} and a recommended Index of 1, the second object written gets true. Without a
    // recommendation the test stops before the dereference and gives false.
    json.Field("recommended", recommended && recommended->Index == i).EndObject();
  }
  json.EndArray();
}

// The indices in the search's own order: three results give {0, 1, 2}, none gives an empty list
// and so an empty JSON array.
std::vector<size_t> Every(const SearchOutcome& outcome) {
  std::vector<size_t> every(outcome.Results.size());
  for (size_t i = 0; i < every.size(); ++i) every[i] = i;
  return every;
}

}  // namespace

// Writes a bare array, so the caller must already have written the key it belongs to, or be at a
// place where a value may stand.
void WriteSelectionResults(platform::JsonWriter& json, const SearchOutcome& outcome) {
  const std::vector<ResultMargins> margins = Margins(outcome);
  WriteResults(json, outcome, margins, Recommend(outcome, margins), Every(outcome));
}

std::string SelectionJson(const SearchOutcome& outcome) {
  const std::vector<ResultMargins> margins = Margins(outcome);
  // Worked out once and used twice, so the flag inside the results and the separate recommendation
  // object name the same result.
  const std::optional<Recommendation> recommended = Recommend(outcome, margins);
  platform::JsonWriter json;
  json.BeginObject().Field("type", ApplicationTypeName(outcome.Duty.Type)).Key("lines").BeginArray();
  for (const QString& line : outcome.Lines()) json.Value(line);
  json.EndArray().Key("results");
  WriteResults(json, outcome, margins, recommended, Every(outcome));
  // Left out rather than null when it does not apply, unlike the recommendation below, whose key
  // is always there.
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

// Adds fields to an object the caller has opened and must close itself. A null `duty` is allowed
// and is written as null.
void WriteDutyRunFields(platform::JsonWriter& json, const TypedDuty* duty, const DutyRun& run) {
  json.Key("duty");
  if (duty)
    WriteDutyJson(json, *duty);
  else
    json.Null();
  json.Field("outcome", DutyOutcomeName(run.Outcome)).Field("message", run.Message).Key("results");
  // The results key is already written, so both branches must supply an array. A run without a
  // search and a search that listed nothing both give an empty one; only the outcome and the
  // message can tell them apart.
  if (run.Search) {
    WriteSelectionResults(json, *run.Search);
    if (HasSupplyEnd(*run.Search)) json.Field("supply_end_pressure", run.Search->SupplyEndPressure);
  } else {
    json.BeginArray().EndArray();
  }
}

// The duty's type comes as a parameter and decides for the whole list whether the time and total
// air fields are written. An empty list gives an empty array.
void WriteArrangements(platform::JsonWriter& json, std::uint8_t type, const std::vector<Arrangement>& arrangements) {
  json.BeginArray();
  for (const Arrangement& a : arrangements) {
    json.BeginObject()
        .Field("kind", ArrangementKindName(a.Kind))
        .Field("units", a.Units)
        .Field("gas_flow", a.GasFlow)
        .Field("air_used", a.AirUsed);
    // Omitted when not set, not written as null, so the schema has it neither required nor
    // nullable.
    if (a.InterstagePressure) json.Field("interstage_pressure", *a.InterstagePressure);
    if (type != kAppFlow)
      json.Field("minutes", a.Minutes)
          .Field("time", a.Time)
          .Field("total_air", a.TotalAir)
          .Field("average_air", a.AverageAir);
    json.Key("stages").BeginArray();
    // The flows in a stage are those of one unit, as the schema says, while the arrangement's own
    // figures above cover all its units; `units` tells how many the stage has.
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

// Of the outcome only the duty's type is used, and of the list only its Listed entries.
std::string ArrangementsJson(const SearchOutcome& outcome, const ArrangementList& list) {
  platform::JsonWriter json;
  json.BeginObject().Field("type", ApplicationTypeName(outcome.Duty.Type)).Key("arrangements");
  WriteArrangements(json, outcome.Duty.Type, list.Listed);
  json.EndObject();
  return json.Text();
}

// Writes the chosen results in the order given, a repeated index being written twice. Margins and
// recommendation are still taken over the whole search, which keeps the indices aligned; if the
// recommended model is not among those chosen, no object is flagged.
std::string ComparisonJson(const SearchOutcome& outcome, const std::vector<size_t>& results) {
  const std::vector<ResultMargins> margins = Margins(outcome);
  platform::JsonWriter json;
  json.BeginObject().Key("models");
  WriteResults(json, outcome, margins, Recommend(outcome, margins), results);
  json.EndObject();
  return json.Text();
}

namespace {

QJsonObject Typed(const char* type, const QString& description = QString()) {
  QJsonObject schema{{"type", QLatin1String(type)}};
  if (!description.isEmpty()) schema.insert(QStringLiteral("description"), description);
  return schema;
}
// The required names are plain strings and are not checked against the properties, so a misspelt
// one goes unnoticed here.
QJsonObject ObjectOf(const QJsonObject& properties, const QStringList& required) {
  return {{"type", "object"}, {"properties", properties}, {"required", QJsonArray::fromStringList(required)}};
}
QJsonObject ArrayOf(const QJsonObject& items) { return {{"type", "array"}, {"items", items}}; }
// Takes its schema by value, so the one passed in stays unmarked. The keyword is the one OpenAPI
// 3.0 uses for a value that may be null.
QJsonObject Nullable(QJsonObject schema) {
  schema.insert(QStringLiteral("nullable"), true);
  return schema;
}

}  // namespace

QJsonObject SelectionJsonSchema() {
  // One schema serves flow and vessel results alike, so only the four fields written for both,
  // margins or not, are required.
  const QJsonObject result = ObjectOf(
      {{"model", Typed("integer")},
       {"designation", Typed("string")},
       {"gas_flow", Typed("number", QStringLiteral("flow: scfm delivered"))},
       {"air_used", Typed("number", QStringLiteral("flow: scfm of drive air"))},
       {"cycles_per_minute", Typed("number", QStringLiteral("flow"))},
       {"minutes", Typed("integer", QStringLiteral("fill, transfer, empty: the whole minutes shown"))},
       {"time", Typed("number", QStringLiteral("fill, transfer, empty: minutes, unrounded"))},
       {"total_air", Typed("number", QStringLiteral("fill, transfer, empty: scf of drive air"))},
       {"average_air", Typed("number", QStringLiteral("fill, transfer, empty: scfm"))},
       {"average_cycles", Typed("number", QStringLiteral("fill, transfer, empty: cycles per minute"))},
       {"air_limited", Typed("boolean")},
       {"cycle_share", Typed("number", QStringLiteral("cycles per minute over the model's maximum"))},
       {"ratio_share", Typed("number", QStringLiteral("compression ratio over the model's maximum"))},
       {"flow_margin", Nullable(Typed("number", QStringLiteral("flow: delivered / required - 1")))},
       {"air_at_duty", Nullable(Typed("number", QStringLiteral("flow: scfm of drive air at just the required flow")))},
       {"recommended", Typed("boolean")}},
      {"model", "designation", "air_limited", "recommended"});
  // Nullable yet required at the end of this function, because SelectionJson writes the key with
  // either an object or null.
  const QJsonObject recommendation =
      Nullable(ObjectOf({{"model", Typed("integer")}, {"designation", Typed("string")}, {"reason", Typed("string")}},
                        {"model", "designation", "reason"}));
  const QJsonObject miss = ObjectOf({{"model", Typed("integer")},
                                     {"designation", Typed("string")},
                                     {"limit", Typed("string")},
                                     {"need", Typed("number")},
                                     {"has", Typed("number")}},
                                    {"model", "designation", "limit", "need", "has"});
  return ObjectOf({{"type", Typed("string")},
                   {"lines", ArrayOf(Typed("string", QStringLiteral("a line of the list as the screen holds it")))},
                   {"results", ArrayOf(result)},
                   {"supply_end_pressure", Typed("number", QStringLiteral("transfer: psig"))},
                   {"recommendation", recommendation},
                   {"near_misses", ArrayOf(miss)}},
                  {"type", "lines", "results", "recommendation", "near_misses"});
}

QJsonObject ArrangementsJsonSchema() {
  // Every field is required, since WriteArrangements writes all of them for each stage whatever
  // the duty's type.
  const QJsonObject stage =
      ObjectOf({{"model", Typed("integer")},
                {"designation", Typed("string")},
                {"units", Typed("integer")},
                {"inlet", Typed("number", QStringLiteral("psig"))},
                {"outlet", Typed("number", QStringLiteral("psig"))},
                {"gas_flow", Typed("number", QStringLiteral("one unit's scfm"))},
                {"air_used", Typed("number", QStringLiteral("one unit's scfm of drive air"))},
                {"cycles_per_minute", Typed("number", QStringLiteral("one unit's"))}},
               {"model", "designation", "units", "inlet", "outlet", "gas_flow", "air_used", "cycles_per_minute"});
  QJsonObject kind = Typed("string");
  // These strings must equal what ArrangementKindName returns, since that is what the writer puts
  // under this key.
  kind.insert(QStringLiteral("enum"), QJsonArray{"parallel", "series"});
  const QJsonObject arrangement =
      ObjectOf({{"kind", kind},
                {"units", Typed("integer")},
                {"gas_flow", Typed("number", QStringLiteral("scfm the arrangement delivers"))},
                {"air_used", Typed("number", QStringLiteral("scfm of drive air of all its units"))},
                {"interstage_pressure", Typed("number", QStringLiteral("series: psig"))},
                {"minutes", Typed("integer", QStringLiteral("fill, transfer, empty"))},
                {"time", Typed("number", QStringLiteral("fill, transfer, empty"))},
                {"total_air", Typed("number", QStringLiteral("fill, transfer, empty: scf"))},
                {"average_air", Typed("number", QStringLiteral("fill, transfer, empty: scfm"))},
                {"stages", ArrayOf(stage)}},
               {"kind", "units", "gas_flow", "air_used", "stages"});
  return ObjectOf({{"type", Typed("string")}, {"arrangements", ArrayOf(arrangement)}}, {"type", "arrangements"});
}
