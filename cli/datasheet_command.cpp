// quorin-booster datasheet: the one-page data sheet of a model's graph or drawing, as a PDF.
#include "catalogue/shared_state.h"
#include "cli/arguments.h"
#include "cli/commands.h"
#include "cli/exit_codes.h"
#include "cli/help_text.h"
#include "cli/picture_out.h"
#include "graphs/data_sheet.h"
#include "graphs/picture_bytes.h"
#include "offices/offices.h"
#include "platform/app_paths.h"
#include "platform/printer.h"

const platform::RequestDeclaration& DatasheetCommandDeclaration() {
  // The second Usage string begins with blanks, which HelpText takes as a continuation: it is
  // indented under the first and the program name is not repeated.
  static const platform::RequestDeclaration declaration = {
      .Command = QStringLiteral("datasheet"),
      .Summary = QStringLiteral("the data sheet of a model's graph or drawing as a PDF"),
      .Usage = {QStringLiteral("datasheet --model N (--graph [--metric] [--air P] | --drawing [--inches])"),
                QStringLiteral("                         [--gas G] [--office K] --out FILE.pdf")},
      .Intro = QStringLiteral(
          "Prints the data sheet of the Dimensions & Graphs screen's picture to a PDF file: the office's\n"
          "name, the title with today's date, the picture and the office's contact lines."),
      .Options = platform::Joined({DataSheetOptions(), {PdfOutOption(QStringLiteral("where to write the sheet"))}}),
      .Notes = QStringLiteral(
          "Warnings the screen would show while drawing go to standard error; the sheet is still printed."),
  };
  return declaration;
}

// Options, office and file name are all checked before the picture is made, so a refused argument
// ends the command with no painting done and no output file named to the printer.
int RunDatasheetCommand(const QStringList& args) {
  const platform::RequestDeclaration& declaration = DatasheetCommandDeclaration();
  Arguments options(declaration);
  if (const std::optional<int> exitCode = ParseCommandOptions(options, args)) return *exitCode;

  platform::Refusal refusal;
  // An empty result means the options were refused, and the reason is then in `refusal`, which
  // FailOptions turns into the message and exit code.
  const std::optional<DataSheetRequest> request = ReadDataSheetOptions(options, refusal);
  if (!request) return FailOptions(refusal, declaration);

  // This must come before SelectedOffice() is read for the sheet's name and contact lines.
  if (const std::optional<CommandRefusal> office = ChooseStartUpOffice(options))
    return Fail(office->Code, office->Message);

  const std::optional<QString> out = options.Value("out");
  if (!out || out->isEmpty())
    return FailCommand(kExitInvalid, declaration,
                       QStringLiteral("--out FILE.pdf is required\n") + HelpText(declaration));

  // Two parts of the result are used: Warnings, printed straight away, and Repaint, which
  // PrintDataSheet takes to put the picture on the page. Warnings leave the exit code alone.
  const PaintedPicture picture = DataSheetPicture(*request);
  PrintWarnings(picture.Warnings);

  platform::Printer printer;
  printer.SetPdfOutput(*out);
  // A failed printout gives exit code 1, with the reason read from the same printer that did the
  // work.
  if (!PrintDataSheet(printer, picture.Repaint, SelectedOffice(), platform::ShortDateToday()))
    return FailCommand(kExitFailure, declaration,
                       QStringLiteral("cannot write \"%1\": %2").arg(*out, printer.ErrorString()));
  return kExitSuccess;
}
