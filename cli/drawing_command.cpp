/*
 * Turns the options of a drawing request into a picture file, a JSON list of the picture's texts,
 * or both. The run function parses the arguments, reads them into a DrawingRequest and makes sure
 * some output was asked for, and only then paints. One painting serves both outputs: the text log
 * is filled along the way and printed after the file has been written.
 */
#include "cli/arguments.h"
#include "cli/commands.h"
#include "cli/exit_codes.h"
#include "cli/help_text.h"
#include "cli/picture_out.h"
#include "cli/text_records_json.h"
#include "graphs/picture_bytes.h"
#include "graphs/picture_options.h"
#include "platform/output_file.h"

const platform::RequestDeclaration& DrawingCommandDeclaration() {
  static const platform::RequestDeclaration declaration = {
      .Command = QStringLiteral("drawing"),
      .Summary = QStringLiteral("the dimension drawing of a model as a PNG"),
      .Usage = {QStringLiteral("drawing --model N [--inches] (--out FILE.png | --out FILE.svg | --texts)")},
      .Intro =
          QStringLiteral("Paints the model's dimension drawing (619 x 461 pixels), in millimetres unless --inches."),
      .Options = platform::Joined(
          {DrawingOptions(),
           {PictureOutOption(
                QStringLiteral("write the picture as a PNG file; a name ending in .svg gives an SVG of it")),
            TextsOption(QStringLiteral("print every text the picture draws as a JSON array, in drawing order"))}}),
  };
  return declaration;
}

int RunDrawingCommand(const QStringList& args) {
  const platform::RequestDeclaration& declaration = DrawingCommandDeclaration();
  Arguments options(declaration);
  if (const std::optional<int> exitCode = ParseCommandOptions(options, args)) return *exitCode;
  platform::Refusal refusal;
  const std::optional<DrawingRequest> request = ReadDrawingOptions(options, refusal);
  if (!request) return FailOptions(refusal, declaration);
  const std::optional<QString> out = options.Value("out");
  const bool texts = options.Flag("texts");
  // At least one output is needed, since otherwise the painting would have no result to show.
  if (!out && !texts)
    return FailCommand(kExitInvalid, declaration,
                       QStringLiteral("give --out FILE.png or --texts\n") + HelpText(declaration));
  // An empty name is refused even when --texts is given, rather than being treated as if --out
  // were absent.
  if (out && out->isEmpty()) return FailCommand(kExitInvalid, declaration, QStringLiteral("--out needs a file name"));

  std::vector<platform::TextRecord> log;
  // The format is needed for painting and again for the bytes below. Both take it from the same
  // name, so they agree; with --texts alone there is no name and Png is used.
  const PaintedPicture picture = PaintDrawingPicture(request->Model, request->Inches, texts ? &log : nullptr,
                                                     out ? PictureFormatOfName(*out) : PictureFormat::Png);
  if (out) {
    const QString error = platform::WriteFileBytes(PictureBytes(picture, PictureFormatOfName(*out)), *out);
    // WriteFileBytes reports through its text: empty means written, anything else is the reason.
    if (!error.isEmpty())
      return FailCommand(kExitFailure, declaration, QStringLiteral("cannot write \"%1\": %2").arg(*out, error));
  }
  // The texts come last, so a failed file write returns exit code 1 without printing any JSON.
  if (texts) PrintOut(TextRecordsJson(log));
  return kExitSuccess;
}
