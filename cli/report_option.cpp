/*
 * Handles the --report side of the select command in two steps. CheckReportOptions judges the
 * combination of options and returns an exit code only when it refuses them. WriteReportOption
 * then takes the search's outcome, builds an arrangement report or a duty report and prints it to
 * the PDF. It does not repeat the checks, so they belong before it.
 */
#include "cli/report_option.h"

#include "catalogue/shared_state.h"
#include "cli/commands.h"
#include "cli/exit_codes.h"
#include "platform/app_paths.h"
#include "platform/printer.h"
#include "report/arrangement_report.h"
#include "report/duty_report.h"
#include "report/report_options.h"

namespace {

// Plain messages always end with exit code 2; the Refusal form below leaves the code to
// FailOptions.
int Refuse(const QString& message) { return FailCommand(kExitInvalid, SelectCommandDeclaration(), message); }
int Refuse(const platform::Refusal& refusal) { return FailOptions(refusal, SelectCommandDeclaration()); }

const QString kReport = QStringLiteral("report");
const QString kNotReportable = QStringLiteral("the report cannot be made of what was listed");

// Without --report: the report's own options are refused; the offer's fields may go
// into a saved duty instead.
std::optional<int> CheckWithoutReport(const Arguments& options) {
  std::vector<platform::OptionDeclaration> reportOnly = ReportOptions();
  // --arrangement is not among ReportOptions, so it is added here to be refused along with them.
  reportOnly.push_back(ArrangementOption());
  for (const platform::OptionDeclaration& option : reportOnly)
    if (options.Has(option.Name)) return Refuse(platform::Refusal::GoesWith(option.Name, {kReport}));
  // With --save-duty the offer's fields have somewhere to go and are let through. Without it, the
  // refusal names both options that would make them valid.
  if (!options.Has("save-duty"))
    for (const platform::OptionDeclaration& option : OfferOptions())
      if (options.Has(option.Name))
        return Refuse(platform::Refusal::GoesWith(option.Name, {kReport, QStringLiteral("save-duty")}));
  return std::nullopt;
}

// Turns the end of a printing into an exit code. Both failures give 1, but only a failed write has
// a printer error to quote.
int Written(platform::Printer& printer, ReportEnd end, const QString& pdf) {
  if (end == ReportEnd::Written) return kExitSuccess;
  if (end == ReportEnd::NotListed) return FailCommand(kExitFailure, SelectCommandDeclaration(), kNotReportable);
  return FailCommand(kExitFailure, SelectCommandDeclaration(),
                     QStringLiteral("cannot write \"%1\": %2").arg(pdf, printer.ErrorString()));
}

}  // namespace

std::optional<int> CheckReportOptions(const Arguments& options) {
  // The offer's fields are checked first because they can be given with or without --report.
  if (const std::optional<platform::Refusal> refusal = OfferOptionsRefusal(options)) return Refuse(*refusal);
  const std::optional<QString> pdf = options.Value(kReport);
  if (!pdf) return CheckWithoutReport(options);
  if (pdf->isEmpty()) return Refuse(QStringLiteral("--report needs a file name"));
  // --arrangements decides which report is meant, and so which option must pick its subject:
  // --arrangement K with it, --model M without it.
  if (options.Flag("arrangements")) {
    // Here the arrangement is asked for by --report.
    if (!options.Has("arrangement"))
      return Refuse(
          QStringLiteral("--report with --arrangements needs --arrangement K, one of the listed arrangements"));
    if (const std::optional<platform::Refusal> refusal = ArrangementOptionsRefusal(options)) return Refuse(*refusal);
    return std::nullopt;
  }
  // Without --arrangements there is no list for the number to point into, so it is refused rather
  // than ignored.
  if (options.Has("arrangement"))
    return Refuse(platform::Refusal::GoesWith(QStringLiteral("arrangement"), {QStringLiteral("arrangements")}));
  // Here the model is asked for by --report.
  if (!options.Has("model")) return Refuse(QStringLiteral("--report needs --model M, one of the listed models"));
  if (const std::optional<platform::Refusal> refusal = ReportOptionsRefusal(options)) return Refuse(*refusal);
  return std::nullopt;
}

int WriteReportOption(const Arguments& options, const SearchOutcome& outcome,
                      const std::array<QString, kSelectionEntryCount>& entryTexts, int maxUnits,
                      const OfferFields& dutyOffer) {
  const std::optional<QString> pdf = options.Value(kReport);
  // No --report means nothing to write, which counts as success.
  if (!pdf) return kExitSuccess;
  platform::Printer printer;
  if (options.Flag("arrangements")) {
    const ArrangementReportRequest request = ArrangementReportOf(
        options, outcome, entryTexts, maxUnits, SelectedOffice(), platform::ShortDateToday(), dutyOffer);
    // If no report came back and no reason either, the refusal falls back to a missing
    // arrangement, so the user still gets a message.
    if (!request.Report)
      return Refuse(request.Refusal.value_or(platform::Refusal::Missing(QStringLiteral("arrangement"))));
    printer.SetPdfOutput(*pdf);
    return Written(printer, PrintArrangementReport(printer, *request.Report).End, *pdf);
  }
  const DutyReport report =
      DutyReportOf(options, outcome, entryTexts, SelectedOffice(), platform::ShortDateToday(), dutyOffer);
  // The model asked for may not be among the search's results. That is known only now, after the
  // search, and it is refused before the printer is given the file name.
  if (!ChosenResult(report)) return Refuse(ReportNotListed(report));
  printer.SetPdfOutput(*pdf);
  return Written(printer, PrintDutyReport(printer, report).End, *pdf);
}
