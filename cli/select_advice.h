#pragma once
// What `select` says beside the list: the recommended model, the models that
// came nearest when nothing is listed, the arrangements of several boosters, and
// listed models compared.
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
std::optional<int> CheckMaxUnits(const Arguments& options, int& maxUnits);

// --compare M1,M2[,M3,M4] with --out FILE.svg|FILE.png, checked before the search: the
// models named. A refusal prints its message and gives the exit code.
std::optional<int> CheckCompareOptions(const Arguments& options, std::vector<int>& models);
// The listed models compared: the graph written to --out, their figures and margins
// printed side by side (with --json as {"models": [...]}); the exit code, 2 when one
// is not listed.
int WriteComparison(const Arguments& options, const SearchOutcome& outcome, const std::vector<int>& models);

// The lines after the list's table: the recommended model and its reason; or,
// with nothing listed, the nearest models and how many arrangements do the duty.
void PrintAdvice(const SearchOutcome& outcome);

// select --arrangements: the arrangements as a table, or as JSON.
void PrintArrangements(const SearchOutcome& outcome, int maxUnits, bool json);
