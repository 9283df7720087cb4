/*
 * Handles the options that add a PDF report to a selection. CheckReportOptions judges the options
 * on their own and needs no search result, while WriteReportOption takes the finished outcome and
 * prints the report for the chosen model. The second leans on the first: it reads the model and
 * the tariff again without reporting their errors, so the check has to come earlier.
 */
#include "cli/report_option.h"

#include "catalogue/pump_record.h"
#include "catalogue/shared_state.h"
#include "cli/exit_codes.h"
#include "platform/app_paths.h"
#include "platform/echoed_text.h"
#include "platform/printer.h"
#include "report/duty_report.h"
#include "report/report_settings.h"

namespace {

int Refuse(const QString& message) { return Fail(kExitInvalid, QStringLiteral("select: ") + message); }

// The tariff of the cost options; none when they are not given.
std::optional<EnergyTariff> Tariff(const Arguments& options, bool metric, QString& error) {
  // Either cost option is enough to build a tariff here; that they come as a pair is enforced in
  // CheckReportOptions.
  if (!options.Has("specific-power") && !options.Has("energy-price")) return std::nullopt;
  ReportSettings settings;
  settings.EnergyCost = true;
  // A missing option becomes an empty string, and TariffOf is left to judge it.
  settings.SpecificPower = options.Value("specific-power").value_or(QString());
  settings.PerNormalCubicMetre = metric;
  settings.Price = options.Value("energy-price").value_or(QString());
  settings.Currency = options.Value("currency").value_or(QString());
  return TariffOf(settings, &error, EntryEcho::Abbreviated);
}

}  // namespace

QStringList ReportValueOptions() { return {"report", "model", "specific-power", "energy-price", "currency"}; }

std::optional<int> CheckReportOptions(const Arguments& options) {
  const std::optional<QString> pdf = options.Value("report");
  if (!pdf) {
    // Repeats the names in ReportValueOptions except "report" itself; a new report option has to
    // be added to both lists.
    for (const char* name : {"model", "specific-power", "energy-price", "currency"})
      if (options.Has(name)) return Refuse(QStringLiteral("--%1 goes with --report").arg(QLatin1String(name)));
    return std::nullopt;
  }
  if (pdf->isEmpty()) return Refuse(QStringLiteral("--report needs a file name"));
  const std::optional<QString> model = options.Value("model");
  if (!model) return Refuse(QStringLiteral("--report needs --model M, one of the listed models"));
  if (!ParseModelOption(*model))
    return Refuse(QStringLiteral("\"%1\" is not a model number 1..44 or designation").arg(platform::EchoedText(*model)));
  if (options.Has("specific-power") != options.Has("energy-price"))
    return Refuse(QStringLiteral("--specific-power and --energy-price go together"));
  // The pair is known to match by now, so testing the price alone is enough. Without this test a
  // lone --currency would pass, since Tariff returns early without an error.
  if (options.Has("currency") && !options.Has("energy-price"))
    return Refuse(QStringLiteral("--currency goes with --energy-price"));
  QString error;
  // Run only for its error text; the tariff is dropped and built again in WriteReportOption, where
  // the units of the duty are known.
  Tariff(options, false, error);
  if (!error.isEmpty()) return Fail(kExitInvalid, error);
  return std::nullopt;
}

int WriteReportOption(const Arguments& options, const SearchOutcome& outcome,
                      const std::array<QString, kSelectionEntryCount>& entryTexts) {
  const std::optional<QString> pdf = options.Value("report");
  // No report was asked for, which counts as success.
  if (!pdf) return kExitSuccess;
  DutyReport report;
  report.Outcome = outcome;
  report.EntryTexts = entryTexts;
  report.Model = ParseModelOption(options.Value("model").value_or(QString())).value_or(0);
  report.Office = SelectedOffice();
  report.Date = platform::ShortDateToday();
  QString error;
  report.Tariff = Tariff(options, outcome.Duty.Metric, error);
  // Needs Outcome and Model filled in above. A valid model that the search did not list is refused
  // here with kExitInvalid.
  if (!ChosenResult(report)) {
    const TPumpRecord* model = CatalogueRow(report.Model);
    // Falls back to the bare number when the catalogue has no such row.
    return Refuse(NotListedMessage(model ? TrimmedDesignation(*model) : QString::number(report.Model)));
  }
  platform::Printer printer;
  printer.SetPdfOutput(*pdf);
  if (PrintDutyReport(printer, report).End != ReportEnd::Written)
    return Fail(kExitFailure, QStringLiteral("select: cannot write \"%1\": %2").arg(*pdf, printer.ErrorString()));
  return kExitSuccess;
}
