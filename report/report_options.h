#pragma once
// The options that ask for a duty report of a search, as `select --report` and the
// web's /api/report.pdf take them, declared once: the listed model (model) or
// arrangement (arrangement), the optional energy estimate (specific-power and
// energy-price, with currency) and the offer's fields. Refusals are values each front
// end words in its own terms.
#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "catalogue/shared_state.h"
#include "graphs/picture_bytes.h"
#include "platform/option_texts.h"
#include "platform/request_declaration.h"
#include "report/arrangement_report.h"
#include "report/duty_report.h"
#include "selection/selection_search.h"

// model (a listed model; or arrangement instead), specific-power, energy-price and currency.
const std::vector<platform::OptionDeclaration>& ReportOptions();
// arrangement K: the report of the K-th arrangement listed, from 1.
platform::OptionDeclaration ArrangementOption();
// reference, revision, customer, project, engineer and valid-until.
const std::vector<platform::OptionDeclaration>& OfferOptions();

// None when the model and the energy options fit together, else the refusal.
std::optional<platform::Refusal> ReportOptionsRefusal(const platform::OptionTexts& options);
// The energy options alone (specific-power, energy-price, currency), as a report of a
// model or of an arrangement takes them: none when they fit together.
std::optional<platform::Refusal> TariffOptionsRefusal(const platform::OptionTexts& options);
// The report of a search's outcome for the options' model, energy tariff (in the
// duty's units) and offer fields over `dutyOffer` (a duty's "offer"), headed by
// `office`; the options checked before.
DutyReport DutyReportOf(const platform::OptionTexts& options, const SearchOutcome& outcome,
                        const std::array<QString, kSelectionEntryCount>& entryTexts, const TAddressData& office,
                        const QString& date, const OfferFields& dutyOffer = {});

// The offer's fields as options: reference, revision, customer, project, engineer and
// valid-until (YYYY-MM-DD). None when every one given can be taken, else the refusal
// naming the option ("--customer is longer than 160 characters").
std::optional<platform::Refusal> OfferOptionsRefusal(const platform::OptionTexts& options);
// The fields given, trimmed, each in place of the same field of `dutyOffer`.
OfferFields OfferOf(const platform::OptionTexts& options, const OfferFields& dutyOffer = {});

// The report of an arrangement: arrangement K (from 1, as `select --arrangements`
// numbers them) instead of a model, with the energy and offer options as for a model.
// None when the options fit together, else the refusal.
std::optional<platform::Refusal> ArrangementOptionsRefusal(const platform::OptionTexts& options);
struct ArrangementReportRequest {
  std::optional<ArrangementReport> Report;
  std::optional<platform::Refusal> Refusal;  // when the arrangement is not listed
};
// The report of the options' arrangement among those of at most `maxUnits` units
// that FindArrangements lists for the outcome; the options checked before.
ArrangementReportRequest ArrangementReportOf(const platform::OptionTexts& options, const SearchOutcome& outcome,
                                             const std::array<QString, kSelectionEntryCount>& entryTexts, int maxUnits,
                                             const TAddressData& office, const QString& date,
                                             const OfferFields& dutyOffer = {});
// The refusal of a report whose model is not listed.
platform::Refusal ReportNotListed(const DutyReport& report);

// The graph the report shows for a listed model (the selection screen's Show Graph for
// the same search), as a screen picture with what paints it again; for an SVG, no image.
PaintedPicture DutyGraphPicture(const SearchOutcome& outcome, const SelectionResult& chosen,
                                PictureFormat format = PictureFormat::Png);
