#pragma once
// What `select` says beside the list: the recommended model, the models that
// came nearest when nothing is listed, and the arrangements of several boosters.
#include <QStringList>
#include <optional>
#include <vector>

#include "cli/arguments.h"
#include "selection/selection_search.h"

// Rows as a table's lines: the first `leftColumns` columns to the left, the others
// to the right of their columns, two blanks between; empty columns left out.
QStringList AlignedRows(const std::vector<QStringList>& rows, int leftColumns = 1);

// --max-units N: the most units of an arrangement (default 4), checked; with
// --arrangements only. A refusal prints its message and gives the exit code.
platform::OptionSpec MaxUnitsOption();
std::optional<int> ReadMaxUnits(const Arguments& options, int& maxUnits);

// The lines after the list's table: the recommended model and its reason; or,
// with nothing listed, the nearest models and how many arrangements do the duty.
void PrintAdvice(const SearchOutcome& outcome);

// select --arrangements: the arrangements as a table, or as JSON.
void PrintArrangements(const SearchOutcome& outcome, int maxUnits, bool json);
