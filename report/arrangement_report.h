#pragma once
// The duty report of an arrangement of several boosters (selection/arrangements.h),
// as a technical offer: the offer's fields; the enquiry as given with the questions
// the search asked; the arrangement with every stage's model, units, pressures,
// flow, air and cycles side by side, the interstage pressure, the total drive air
// and what it costs; each distinct model's performance graph with its operating
// point and its data, and its drawing; for the vessel duties the pressures against
// time through the search's steps, with the interstage pressure of each. The
// selection screen's arrangements, quorin-booster (--report FILE.pdf --arrangement K)
// and the web (POST /api/report.pdf?arrangement=K) print it through this one call.
#include "performance/graph_content.h"
#include "platform/printer.h"
#include "report/report_pages.h"
#include "report/report_sections.h"
#include "selection/arrangements.h"

struct ArrangementReport : ReportBasis {
  Arrangement Chosen;  // one that FindArrangements lists for the Outcome
};

// Whether an arrangement can be reported: one or two stages, each of at least one
// unit of a catalogue model, with figures that are numbers, of a search that
// reached its models.
bool Reportable(const ArrangementReport& report);

// The graph the report shows for a stage: its model at the duty's air drive, with
// its operating point marked. A parallel arrangement of a vessel duty marks one
// unit's flow at each of the search's steps, as "Show Graph" marks a single model;
// any other stage its point (of a vessel duty, at the start) at its own inlet and outlet.
GraphSettings StageGraphSettings(const SearchOutcome& outcome, const Arrangement& arrangement,
                                 const ArrangementStage& stage);

// Prints the report on `printer`, its output already chosen; NotListed (nothing
// opened) when it is not Reportable.
ReportResult PrintArrangementReport(platform::Printer& printer, const ArrangementReport& report);
