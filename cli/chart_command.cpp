// quorin-booster chart: the printed model selection chart, as a PDF.
#include "catalogue/shared_state.h"
#include "cli/arguments.h"
#include "cli/commands.h"
#include "cli/exit_codes.h"
#include "cli/help_text.h"
#include "cli/picture_out.h"
#include "platform/app_paths.h"
#include "platform/printer.h"
#include "screens/chart_printout.h"
#include "screens/chart_rows.h"

// The declaration is a function-local static built on the first call, so the returned reference
// stays valid for the rest of the run and the command table can ask for it repeatedly.
const platform::RequestDeclaration& ChartCommandDeclaration() {
  static const platform::RequestDeclaration declaration = {
      .Command = QStringLiteral("chart"),
      .Summary = QStringLiteral("the model selection chart as a PDF"),
      .Intro = QStringLiteral(
          "Prints the model selection chart to a PDF file as the chart screen's Print does: the office's\n"
          "name, the title with today's date, the 44 models in nine columns and the office's contact lines."),
      .Options = platform::Joined({ChartOptions(), {PdfOutOption(QStringLiteral("where to write the chart"))}}),
  };
  return declaration;
}

int RunChartCommand(const QStringList& args) {
  const platform::RequestDeclaration& declaration = ChartCommandDeclaration();
  Arguments options(declaration);
  if (const std::optional<int> exitCode = ParseCommandOptions(options, args)) return *exitCode;

  // SelectedOffice() supplies the printout's office below, so the choice has to be settled before
  // the printing starts.
  if (const std::optional<CommandRefusal> office = ChooseStartUpOffice(options))
    return Fail(office->Code, office->Message);

  const std::optional<QString> out = options.Value("out");
  // A missing --out and an empty one get the same answer: exit code 2, with the command's help
  // under the message.
  if (!out || out->isEmpty())
    return FailCommand(kExitInvalid, declaration,
                       QStringLiteral("--out FILE.pdf is required\n") + HelpText(declaration));

  // Metric is the default. The one value goes both to ChartLines and to the printing call, so the
  // rows and the page around them cannot differ in units.
  const bool metric = !options.Flag("imperial");
  platform::Printer printer;
  printer.SetOrientation(platform::Orientation::Portrait);
  printer.SetPdfOutput(*out);
  // Both texts go into a single arg() call, so a "%2" inside the file name is not mistaken for the
  // place of the error text.
  if (!PrintModelSelectionChart(printer, ChartLines(metric), metric, SelectedOffice(), platform::ShortDateToday()))
    return FailCommand(kExitFailure, declaration,
                       QStringLiteral("cannot write \"%1\": %2").arg(*out, printer.ErrorString()));
  return kExitSuccess;
}
