#pragma once
// Duties of every type searched as the screen searches them, and the reports of their models.
#include <QString>
#include <QTemporaryDir>
#include <algorithm>

#include "catalogue/numeric_entry.h"
#include "catalogue/shared_state.h"
#include "offices/offices.h"
#include "report/duty_report.h"
#include "selection/selection_search.h"
#include "tests/support/pdf_tools.h"
#include "tests/support/screen_duties.h"

// The search of `duty` with every question answered yes, and the report of its
// model `model` (the first listed when 0), its entries typed as the values read.
inline DutyReport ReportOf(const SelectionDuty& duty, int model = 0) {
  DutyReport r;
  r.Outcome = RunSelection(duty, [](const QString&, platform::MessageButtons) { return true; }, ListFontMeasure());
  SelectionDuty typed = r.Outcome.Duty;
  for (int i = 0; i < kSelectionEntryCount; ++i) {
    const auto entry = static_cast<SelectionEntry>(i);
    const double value = DutyValue(typed, entry);
    const double shown = !duty.Metric ? value
                         : KindOf(entry) == EntryKind::Pressure ? value / kPsiPerBar
                                                                : value * kLitresPerCubicFoot;
    r.EntryTexts[static_cast<size_t>(i)] = EntryText(shown, duty.Metric ? 2 : 0);
  }
  r.Model = model != 0 || r.Outcome.Results.empty() ? model : r.Outcome.Results.front().Model;
  FillBuiltInOffices();
  r.Office = Shared.Offices[1];
  r.Date = QStringLiteral("15/12/2026");
  return r;
}
