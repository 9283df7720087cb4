// quorin-booster graph: the performance graph as the Dimensions & Graphs screen paints it.

#include "catalogue/gas_compressibility.h"
#include "catalogue/shared_state.h"
#include "cli/arguments.h"
#include "cli/commands.h"
#include "cli/exit_codes.h"
#include "cli/help_text.h"
#include "cli/picture_out.h"
#include "cli/text_records_json.h"
#include "graphs/picture_bytes.h"
#include "graphs/picture_options.h"
#include "platform/output_file.h"

const platform::RequestDeclaration& GraphCommandDeclaration() {
  // Usage is spelled out in two strings. The second starts with blanks, so HelpText joins it to
  // the first as a continuation instead of showing it as another way to call the command.
  static const platform::RequestDeclaration declaration = {
      .Command = QStringLiteral("graph"),
      .Summary = QStringLiteral("the performance graph of a model as a PNG"),
      .Usage = {QStringLiteral("graph --model N [--air P] [--inlet-scale K] [--metric] [--gas G]"),
                QStringLiteral("                     (--out FILE.png | --out FILE.svg | --texts)")},
      .Intro =
          QStringLiteral("Paints the 619 x 461 performance graph of a model as the Dimensions & Graphs screen does."),
      .Options = platform::Joined(
          {GraphOptions(),
           {PictureOutOption(QStringLiteral("where to write the picture; a name ending in .svg gives an SVG of it")),
            TextsOption(QStringLiteral("print every text of the picture as a JSON array, in drawing order"))}}),
      .Notes = QStringLiteral("Warnings the screen would show go to standard error; the picture is still written."),
  };
  return declaration;
}

// Runs in a fixed order: parse, read the request, check the outputs, paint once, warn, write the
// file, print the texts. Each refusal returns before the painting starts.
int RunGraphCommand(const QStringList& args) {
  const platform::RequestDeclaration& declaration = GraphCommandDeclaration();
  Arguments options(declaration);
  if (const std::optional<int> exitCode = ParseCommandOptions(options, args)) return *exitCode;

  platform::Refusal refusal;
  const std::optional<GraphRequest> request = ReadGraphOptions(options, refusal);
  // `refusal` is filled in by ReadGraphOptions and matters only when no request came back.
  if (!request) return FailOptions(refusal, declaration);

  const std::optional<QString> out = options.Value("out");
  const bool texts = options.Flag("texts");
  // Either output will do, and both may be given together. Only when neither is there does the
  // command stop, with exit code 2 and its help.
  if (!out && !texts)
    return FailCommand(kExitInvalid, declaration,
                       QStringLiteral("--out FILE.png or --texts is required\n") + HelpText(declaration));
  // Here --out was given but holds nothing, a different case from leaving it out, so it gets its
  // own message and no help text.
  if (out && out->isEmpty()) return FailCommand(kExitInvalid, declaration, QStringLiteral("--out needs a file name"));

  // The log is handed to the painting only for --texts; a null pointer tells it that no texts are
  // wanted.
  std::vector<platform::TextRecord> log;
  const PaintedPicture picture =
      PaintGraphPicture(*request, texts ? &log : nullptr, out ? PictureFormatOfName(*out) : PictureFormat::Png);
  // The screen's warnings go to standard error; the picture is written as the screen leaves it.
  PrintWarnings(picture.Warnings);

  if (out) {
    // The format is worked out from the name again and so matches the one used for painting. A
    // name ending in .svg gives SVG in both places.
    const QString error = platform::WriteFileBytes(PictureBytes(picture, PictureFormatOfName(*out)), *out);
    if (!error.isEmpty())
      return FailCommand(kExitFailure, declaration, QStringLiteral("cannot write \"%1\": %2").arg(*out, error));
  }
  // Reached only if the file, when asked for, was written; a write error has already returned.
  if (texts) PrintOut(TextRecordsJson(log));
  return kExitSuccess;
}
