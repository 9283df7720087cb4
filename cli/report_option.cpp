#include "cli/report_option.h"

#include "catalogue/shared_state.h"
#include "cli/commands.h"
#include "cli/exit_codes.h"
#include "platform/app_paths.h"
#include "platform/printer.h"
#include "report/duty_report.h"
#include "report/report_options.h"

namespace {

int Refuse(const QString& message) { return FailCommand(kExitInvalid, SelectCommandSpec(), message); }

}  // namespace

std::optional<int> CheckReportOptions(const Arguments& options) {
  const std::optional<QString> pdf = options.Value("report");
  if (!pdf) {
    for (const platform::OptionSpec& option : ReportOptions())
      if (options.Has(option.Name))
        return FailOptions(platform::Refusal::GoesWith(option.Name, {QStringLiteral("report")}), SelectCommandSpec());
    return std::nullopt;
  }
  if (pdf->isEmpty()) return Refuse(QStringLiteral("--report needs a file name"));
  // Here the model is asked for by --report.
  if (!options.Has("model")) return Refuse(QStringLiteral("--report needs --model M, one of the listed models"));
  if (const std::optional<platform::Refusal> refusal = ReportOptionsRefusal(options))
    return FailOptions(*refusal, SelectCommandSpec());
  return std::nullopt;
}

int WriteReportOption(const Arguments& options, const SearchOutcome& outcome,
                      const std::array<QString, kSelectionEntryCount>& entryTexts) {
  const std::optional<QString> pdf = options.Value("report");
  if (!pdf) return kExitSuccess;
  const DutyReport report = DutyReportOf(options, outcome, entryTexts, SelectedOffice(), platform::ShortDateToday());
  if (!ChosenResult(report)) return FailOptions(ReportNotListed(report), SelectCommandSpec());
  platform::Printer printer;
  printer.SetPdfOutput(*pdf);
  if (PrintDutyReport(printer, report).End != ReportEnd::Written)
    return FailCommand(kExitFailure, SelectCommandSpec(),
                       QStringLiteral("cannot write \"%1\": %2").arg(*pdf, printer.ErrorString()));
  return kExitSuccess;
}
