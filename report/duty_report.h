#pragma once
// The duty report: one document for the model chosen from a selection list at
// the customer's duty, as a technical offer. The offer's fields; the enquiry as
// given with the questions the search asked; the chosen model at the duty with its
// margins and what its drive air costs; the alternatives beside it with the reason
// for the recommendation; its performance graph with the duty marked and its data;
// its dimension drawing in the duty's units; for the vessel duties the pressures
// against time through the search's steps; and the whole list with the choice and
// the recommendation marked. A pure function of its inputs: the selection screen,
// quorin-booster and the web front all print it through the same call.
#include <QString>
#include <array>
#include <optional>

#include "catalogue/shared_state.h"
#include "performance/graph_content.h"
#include "platform/printer.h"
#include "report/report_pages.h"
#include "report/report_sections.h"
#include "report/running_cost.h"
#include "selection/selection_search.h"

struct DutyReport : ReportBasis {
  int Model = 0;  // the chosen model's number: one of the listed
};

inline const QString kReportFailed = QStringLiteral("The duty report could not be written.");

// The listed result of the report's model; nullptr when the model is not in the list.
const SelectionResult* ChosenResult(const DutyReport& report);
// The refusal of a model that is not listed.
QString NotListedMessage(const QString& model);

// The graph the report shows: the chosen model's, exactly as "Show Graph" draws it
// for the same search, in the duty's units.
GraphSettings ReportGraphSettings(const SearchOutcome& outcome, const SelectionResult& chosen);

// Prints the report on `printer`, its output already chosen.
ReportResult PrintDutyReport(platform::Printer& printer, const DutyReport& report);
