#pragma once
// The duty report: one document for the model chosen from a selection list at
// the customer's duty. The enquiry and the whole list with the choice marked, the
// model's figures at the duty and what its drive air costs; its performance graph
// with the duty marked and its data; its dimension drawing in the duty's units;
// for the vessel duties the pressures against time through the search's steps.
// A pure function of its inputs: the selection screen, quorin-booster and the web
// front all print it through the same call.
#include <QString>
#include <array>
#include <optional>

#include "catalogue/shared_state.h"
#include "performance/graph_content.h"
#include "platform/printer.h"
#include "report/running_cost.h"
#include "selection/selection_search.h"

struct DutyReport {
  // The search as it ended: the duty (corrections applied), the listed results
  // with their steps, the flow rows and the transfer note.
  SearchOutcome Outcome;
  // The entries' texts as the user typed them (as corrected), by SelectionEntry.
  std::array<QString, kSelectionEntryCount> EntryTexts;
  int Model = 0;  // the chosen model's number: one of the listed
  TAddressData Office;
  QString Date;
  std::optional<EnergyTariff> Tariff;  // for the energy and its cost
};

inline const QString kReportDocumentTitle = QStringLiteral("Quorin gas boosters duty report");
inline const QString kReportTitle = QStringLiteral("Gas Booster  Duty report");
inline const QString kReportFailed = QStringLiteral("The duty report could not be written.");

// The listed result of the report's model; nullptr when the model is not in the list.
const SelectionResult* ChosenResult(const DutyReport& report);
// The refusal of a model that is not listed.
QString NotListedMessage(const QString& model);

// The graph the report shows: the chosen model's, exactly as "Show Graph" draws it
// for the same search, in the duty's units.
GraphSettings ReportGraphSettings(const SearchOutcome& outcome, const SelectionResult& chosen);

enum class ReportEnd {
  Written,
  NotListed,     // nothing was opened or written
  OutputFailed,  // the printer's ErrorString says why; a PDF file is left as it was
};
struct ReportResult {
  ReportEnd End = ReportEnd::Written;
  int Pages = 0;
};

// Prints the report on `printer`, its output already chosen.
ReportResult PrintDutyReport(platform::Printer& printer, const DutyReport& report);
