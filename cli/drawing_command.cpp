#include "cli/arguments.h"
#include "cli/commands.h"
#include "cli/exit_codes.h"
#include "cli/text_records_json.h"
#include "graphs/picture_bytes.h"
#include "graphs/picture_options.h"
#include "platform/output_file.h"

namespace {

constexpr const char* kDrawingHelp =
    "usage: quorin-booster drawing --model N [--inches] (--out FILE.png | --out FILE.svg | --texts)\n"
    "Paints the model's dimension drawing (619 x 461 pixels), in millimetres unless --inches.\n"
    "  --model N       a model number 1..44 or a designation such as KV-15\n"
    "  --inches        label the dimensions in inches\n"
    "  --out FILE.png  write the picture as a PNG file; a name ending in .svg gives an SVG of it\n"
    "  --texts         print every text the picture draws as a JSON array, in drawing order";

}  // namespace

int RunDrawingCommand(const QStringList& args) {
  Arguments options({"model", "out"}, {"inches", "texts"});
  if (const std::optional<int> exitCode = ParseCommandOptions(options, args, kDrawingHelp)) return *exitCode;
  platform::OptionError error;
  const std::optional<DrawingRequest> request = ReadDrawingOptions(options, error);
  if (!request) return FailOptions(error, kDrawingHelp);
  const std::optional<QString> out = options.Value("out");
  const bool texts = options.Flag("texts");
  if (!out && !texts) return Fail(kExitInvalid, QStringLiteral("give --out FILE.png or --texts\n") + kDrawingHelp);
  if (out && out->isEmpty()) return Fail(kExitInvalid, QStringLiteral("--out needs a file name"));

  std::vector<platform::TextRecord> log;
  const PaintedPicture picture = PaintDrawingPicture(request->Model, request->Inches, texts ? &log : nullptr,
                                                     out ? PictureFormatOfName(*out) : PictureFormat::Png);
  if (out) {
    const QString error = platform::WriteFileBytes(PictureBytes(picture, PictureFormatOfName(*out)), *out);
    if (!error.isEmpty())
      return Fail(kExitFailure, QStringLiteral("drawing: cannot write \"%1\": %2").arg(*out, error));
  }
  if (texts) PrintOut(TextRecordsJson(log));
  return kExitSuccess;
}
