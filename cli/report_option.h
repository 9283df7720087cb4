#pragma once
// select --report FILE.pdf: the duty report of a listed model (--model M) or, with
// --arrangements, of a listed arrangement (--arrangement K), with the optional energy
// figures (--specific-power, --energy-price, --currency) and the offer's fields
// (--reference, --revision, --customer, --project, --engineer, --valid-until).
#include <QStringList>
#include <array>
#include <optional>

#include "cli/arguments.h"
#include "selection/offer_fields.h"
#include "selection/selection_search.h"

// The options' checks before the search: an exit code when they are refused.
std::optional<int> CheckReportOptions(const Arguments& options);
// Writes the report when --report is given (the offices already chosen), an arrangement's
// among those of at most `maxUnits` units; the offer's fields over `dutyOffer`. The exit code.
int WriteReportOption(const Arguments& options, const SearchOutcome& outcome,
                      const std::array<QString, kSelectionEntryCount>& entryTexts, int maxUnits,
                      const OfferFields& dutyOffer);
