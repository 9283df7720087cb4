// quorin-booster chart: the printed model selection chart, as a PDF.
#include "catalogue/shared_state.h"
#include "cli/arguments.h"
#include "cli/commands.h"
#include "cli/exit_codes.h"
#include "platform/app_paths.h"
#include "platform/printer.h"
#include "screens/chart_printout.h"
#include "screens/chart_rows.h"

namespace {

// Also appended to the refusal for a missing --out, so the reason is followed by the whole usage.
constexpr const char* kChartHelp =
    "usage: quorin-booster chart [--imperial] [--office K] --out FILE.pdf\n"
    "Prints the model selection chart to a PDF file as the chart screen's Print does: the office's\n"
    "name, the title with today's date, the 44 models in nine columns and the office's contact lines.\n"
    "  --imperial      psig and cubic inches (default: barg and litres, as the screen first shows)\n"
    "  --office K      office index from 0 (default: the office the program starts with)\n"
    "  --out FILE.pdf  where to write the chart";

int Refuse(const QString& message) { return Fail(kExitInvalid, QStringLiteral("chart: ") + message); }

}  // namespace

int RunChartCommand(const QStringList& args) {
  Arguments options({"office", "out"}, {"imperial"});
  // A value means the command is already finished and holds its exit code; an empty optional means
  // carry on.
  if (const std::optional<int> exitCode = ParseCommandOptions(options, args, kChartHelp)) return *exitCode;

  // Has to come before SelectedOffice() is read for the printout. The refusal brings its own exit
  // code, which is passed on instead of a fixed kExitInvalid.
  if (const std::optional<Refusal> refusal = ChooseStartUpOffice(options))
    return Fail(refusal->Code, QStringLiteral("chart: ") + refusal->Message);

  const std::optional<QString> out = options.Value("out");
  if (!out || out->isEmpty()) return Refuse(QStringLiteral("--out FILE.pdf is required\n") + kChartHelp);

  // One value feeds both ChartLines and the printout, so the rows and the page agree on the units.
  const bool metric = !options.Flag("imperial");
  platform::Printer printer;
  printer.SetOrientation(platform::Orientation::Portrait);
  printer.SetPdfOutput(*out);
  // In the message one arg() call fills both places, so a file name that contains %2 is shown as
  // typed.
  if (!PrintModelSelectionChart(printer, ChartLines(metric), metric, SelectedOffice(), platform::ShortDateToday()))
    return Fail(kExitFailure, QStringLiteral("chart: cannot write \"%1\": %2").arg(*out, printer.ErrorString()));
  return kExitSuccess;
}
