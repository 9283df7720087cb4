#pragma once
// Duties of every type searched as the screen searches them, the reports of their models
// and arrangements, and what a report's pages hold.
#include <QString>
#include <QTemporaryDir>
#include <algorithm>
#include <vector>

#include "catalogue/numeric_entry.h"
#include "catalogue/shared_state.h"
#include "offices/offices.h"
#include "platform/canvas.h"
#include "report/arrangement_report.h"
#include "report/duty_report.h"
#include "selection/selection_search.h"
#include "tests/support/pdf_tools.h"
#include "tests/support/screen_duties.h"

// The search of `duty` with every question answered yes, its entries typed as the
// values read, headed by the second office.
inline ReportBasis BasisOf(const SelectionDuty& duty) {
  ReportBasis r;
  r.Outcome = RunSelection(
      duty, [](const QString&, platform::MessageButtons) { return true; }, ListFontMeasure());
  SelectionDuty typed = r.Outcome.Duty;
  for (int i = 0; i < kSelectionEntryCount; ++i) {
    const auto entry = static_cast<SelectionEntry>(i);
    const double value = DutyValue(typed, entry);
    const double shown = !duty.Metric                           ? value
                         : KindOf(entry) == EntryKind::Pressure ? value / kPsiPerBar
                                                                : value * kLitresPerCubicFoot;
    r.EntryTexts[static_cast<size_t>(i)] = EntryText(shown, duty.Metric ? 2 : 0);
  }
  FillBuiltInOffices();
  r.Office = Shared.Offices[1];
  r.Date = QStringLiteral("15/12/2026");
  return r;
}

// The report of the search's model `model` (the first listed when 0).
inline DutyReport ReportOf(const SelectionDuty& duty, int model = 0) {
  DutyReport r;
  static_cast<ReportBasis&>(r) = BasisOf(duty);
  r.Model = model != 0 || r.Outcome.Results.empty() ? model : r.Outcome.Results.front().Model;
  return r;
}

// The transfer of the report issue: a 2200 psig supply equalised with a 200 psig receiver
// (to 1965 psig), the receiver filled to 2500 psig.
inline SelectionDuty EqualisedTransferDuty() {
  SelectionDuty transfer = ScreenDefaultDuty(kAppTransfer);
  transfer.AirAvailable = 3000;
  transfer.SupplyStart = 2200;
  transfer.SupplyCapacity = 7.5;
  transfer.ReceiverStart = 200;
  transfer.ReceiverFinal = 2500;
  return transfer;
}

// An offer with every field, the customer as long as it may be.
inline OfferFields FullOffer() {
  OfferFields o;
  o.Reference = QStringLiteral("Q-2027-0147");
  o.Revision = QStringLiteral("C");
  o.Customer = QStringLiteral(
      "Northwind Industrial Gases and Welding Supplies Limited, Research, Development and "
      "Test Centre, Unit 14 Harbour Road Industrial Estate, Port Glasgow, Inverclyde");
  o.Project = QStringLiteral("Enquiry NW-7781: booster for the cylinder test bench");
  o.Engineer = QStringLiteral("A. Engineer");
  o.ValidUntil = QStringLiteral("2027-03-31");
  return o;
}

// The report of the arrangement named `name` (as Arrangement::Name words it) among
// those listed for `duty`; Chosen has no stages when none is so named.
inline ArrangementReport ArrangementReportOf(const SelectionDuty& duty, const QString& name) {
  ArrangementReport r;
  static_cast<ReportBasis&>(r) = BasisOf(duty);
  for (const Arrangement& a : FindArrangements(r.Outcome).Listed)
    if (a.Name() == name) r.Chosen = a;
  return r;
}

// A report's recorded texts page by page: each page begins with the office's line at its top.
inline std::vector<std::vector<platform::TextRecord>> PagesOfLog(const std::vector<platform::TextRecord>& log,
                                                                 const QString& officeLine) {
  std::vector<std::vector<platform::TextRecord>> pages;
  for (const platform::TextRecord& r : log) {
    if (r.Y == 0 && r.Text == officeLine) pages.emplace_back();
    if (!pages.empty()) pages.back().push_back(r);
  }
  return pages;
}