#pragma once
// select --report FILE.pdf --model M: the duty report of a listed model, with the
// optional energy figures (--specific-power, --energy-price, --currency).
#include <QStringList>
#include <array>
#include <optional>

#include "cli/arguments.h"
#include "selection/selection_search.h"

// The options' checks before the search: an exit code when they are refused.
std::optional<int> CheckReportOptions(const Arguments& options);
// Writes the report when --report is given (the offices already chosen); the exit code.
int WriteReportOption(const Arguments& options, const SearchOutcome& outcome,
                      const std::array<QString, kSelectionEntryCount>& entryTexts);
