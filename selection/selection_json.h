#pragma once
// The JSON a search's outcome is told in: `select --json`, the records of
// `select batch` and the web API's answers write the same figures.
#include <QJsonObject>
#include <string>
#include <vector>

#include "platform/json_writer.h"
#include "selection/arrangements.h"
#include "selection/duty_run.h"
#include "selection/selection_search.h"

// {"type", "lines", "results", for a transfer that listed models "supply_end_pressure",
// "recommendation", "near_misses"}: what `select --json` prints.
std::string SelectionJson(const SearchOutcome& outcome);
// The results array: per listed model its number, designation, figures (always
// imperial), margins and whether it is the recommended one.
void WriteSelectionResults(platform::JsonWriter& json, const SearchOutcome& outcome);
// {"models": [...]}: the results at `results` (indices in the outcome's results, the
// models compared) in that order, each as in SelectionJson.
std::string ComparisonJson(const SearchOutcome& outcome, const std::vector<size_t>& results);
// The fields of a run duty, written into the object `json` has open: "duty" (the
// duty as read; null when it could not be), "outcome", "message", "results", and
// for a transfer that listed models "supply_end_pressure".
void WriteDutyRunFields(platform::JsonWriter& json, const TypedDuty* duty, const DutyRun& run);

// {"type", "arrangements"}: what `select --arrangements --json` prints.
std::string ArrangementsJson(const SearchOutcome& outcome, const ArrangementList& list);
// The arrangements array (figures imperial).
void WriteArrangements(platform::JsonWriter& json, std::uint8_t type, const std::vector<Arrangement>& arrangements);

// The JSON schemas (OpenAPI 3.0's dialect) of what SelectionJson and ArrangementsJson
// write, kept beside the writers.
QJsonObject SelectionJsonSchema();
QJsonObject ArrangementsJsonSchema();
