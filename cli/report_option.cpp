#include "cli/report_option.h"

#include "catalogue/shared_state.h"
#include "cli/exit_codes.h"
#include "platform/app_paths.h"
#include "platform/printer.h"
#include "report/duty_report.h"
#include "report/report_options.h"

namespace {

int Refuse(const QString& message) { return Fail(kExitInvalid, QStringLiteral("select: ") + message); }

}  // namespace

QStringList ReportValueOptions() { return {"report", "model", "specific-power", "energy-price", "currency"}; }

std::optional<int> CheckReportOptions(const Arguments& options) {
  const std::optional<QString> pdf = options.Value("report");
  if (!pdf) {
    for (const char* name : {"model", "specific-power", "energy-price", "currency"})
      if (options.Has(name)) return Refuse(QStringLiteral("--%1 goes with --report").arg(QLatin1String(name)));
    return std::nullopt;
  }
  if (pdf->isEmpty()) return Refuse(QStringLiteral("--report needs a file name"));
  if (const QString refusal = ReportOptionsRefusal(options); !refusal.isEmpty())
    return Fail(kExitInvalid, refusal);
  return std::nullopt;
}

int WriteReportOption(const Arguments& options, const SearchOutcome& outcome,
                      const std::array<QString, kSelectionEntryCount>& entryTexts) {
  const std::optional<QString> pdf = options.Value("report");
  if (!pdf) return kExitSuccess;
  const DutyReport report = DutyReportOf(options, outcome, entryTexts, SelectedOffice(), platform::ShortDateToday());
  if (!ChosenResult(report)) return Fail(kExitInvalid, ReportNotListedMessage(report));
  platform::Printer printer;
  printer.SetPdfOutput(*pdf);
  if (PrintDutyReport(printer, report).End != ReportEnd::Written)
    return Fail(kExitFailure, QStringLiteral("select: cannot write \"%1\": %2").arg(*pdf, printer.ErrorString()));
  return kExitSuccess;
}
