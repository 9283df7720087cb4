#pragma once
// The JSON a search's outcome is told in: `select --json`, the records of
// `select batch` and the web API's answers write the same figures.
#include <string>

#include "platform/json_writer.h"
#include "selection/duty_run.h"
#include "selection/selection_search.h"

// {"type", "lines", "results", and for a transfer that listed models "supply_end_pressure"}:
// what `select --json` prints.
std::string SelectionJson(const SearchOutcome& outcome);
// The results array: per listed model its number, designation and figures (always imperial).
void WriteSelectionResults(platform::JsonWriter& json, const SearchOutcome& outcome);
// The fields of a run duty, written into the object `json` has open: "duty" (the
// duty as read; null when it could not be), "outcome", "message", "results", and
// for a transfer that listed models "supply_end_pressure".
void WriteDutyRunFields(platform::JsonWriter& json, const TypedDuty* duty, const DutyRun& run);
