// quorin-booster datasheet: the one-page data sheet of a model's graph or drawing, as a PDF.
#include "catalogue/shared_state.h"
#include "cli/arguments.h"
#include "cli/commands.h"
#include "cli/exit_codes.h"
#include "graphs/data_sheet.h"
#include "graphs/picture_bytes.h"
#include "offices/offices.h"
#include "platform/app_paths.h"
#include "platform/printer.h"

namespace {

constexpr const char* kDatasheetHelp =
    "usage: quorin-booster datasheet --model N (--graph [--metric] [--air P] | --drawing [--inches])\n"
    "                                [--gas G] [--office K] --out FILE.pdf\n"
    "Prints the data sheet of the Dimensions & Graphs screen's picture to a PDF file: the office's\n"
    "name, the title with today's date, the picture and the office's contact lines.\n"
    "  --model N       model number 1..44 or a designation such as KV-15 or 8KVT-30/150\n"
    "  --graph         the performance graph (psig and scfm; --metric: bar and l/min)\n"
    "  --air P         air drive pressure setting of the graph in psig, 40 or more (default 90)\n"
    "  --drawing       the dimension drawing (millimetres; --inches: inches)\n"
    "  --gas G         gas index 0..6 or name (default 0, perfect gas)\n"
    "  --office K      office index from 0 (default: the office the program starts with)\n"
    "  --out FILE.pdf  where to write the sheet\n"
    "Warnings the screen would show while drawing go to standard error; the sheet is still printed.";

int Refuse(const QString& message) { return Fail(kExitInvalid, QStringLiteral("datasheet: ") + message); }

}  // namespace

int RunDatasheetCommand(const QStringList& args) {
  Arguments options({"model", "air", "gas", "office", "out"}, {"graph", "drawing", "metric", "inches"});
  if (const std::optional<int> exitCode = ParseCommandOptions(options, args, kDatasheetHelp)) return *exitCode;

  platform::OptionError error;
  const std::optional<DataSheetRequest> request = ReadDataSheetOptions(options, error);
  if (!request) return FailOptions(error, kDatasheetHelp);

  if (const std::optional<Refusal> refusal = ChooseStartUpOffice(options))
    return Fail(refusal->Code, QStringLiteral("datasheet: ") + refusal->Message);

  const std::optional<QString> out = options.Value("out");
  if (!out || out->isEmpty()) return Refuse(QStringLiteral("--out FILE.pdf is required\n") + kDatasheetHelp);

  const PaintedPicture picture = DataSheetPicture(*request);
  PrintWarnings(picture.Warnings);

  platform::Printer printer;
  printer.SetPdfOutput(*out);
  if (!PrintDataSheet(printer, picture.Repaint, SelectedOffice(), platform::ShortDateToday()))
    return Fail(kExitFailure, QStringLiteral("datasheet: cannot write \"%1\": %2").arg(*out, printer.ErrorString()));
  return kExitSuccess;
}
