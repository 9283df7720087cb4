#pragma once
// The options that ask for a duty report of a search, as `select --report` and the
// web's /api/report.pdf take them: the listed model (model) and the optional energy
// estimate (specific-power and energy-price, with currency), declared once.
#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "catalogue/shared_state.h"
#include "graphs/picture_bytes.h"
#include "platform/option_texts.h"
#include "platform/request_spec.h"
#include "report/duty_report.h"
#include "selection/selection_search.h"

// model, specific-power, energy-price and currency.
const std::vector<platform::OptionSpec>& ReportOptions();
// None when the options fit together, else the refusal.
std::optional<platform::Refusal> ReportOptionsRefusal(const platform::OptionTexts& options);
// The report of a search's outcome for the options' model and energy tariff (in the
// duty's units), headed by `office`; the options checked before.
DutyReport DutyReportOf(const platform::OptionTexts& options, const SearchOutcome& outcome,
                        const std::array<QString, kSelectionEntryCount>& entryTexts, const TAddressData& office,
                        const QString& date);
// The refusal of a report whose model is not listed.
platform::Refusal ReportNotListed(const DutyReport& report);

// The graph the report shows for a listed model (the selection screen's Show Graph for
// the same search), as a screen picture with what paints it again; for an SVG, no image.
PaintedPicture DutyGraphPicture(const SearchOutcome& outcome, const SelectionResult& chosen,
                                PictureFormat format = PictureFormat::Png);
