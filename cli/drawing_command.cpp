#include <QImage>

#include "catalogue/shared_state.h"
#include "cli/arguments.h"
#include "cli/commands.h"
#include "cli/exit_codes.h"
#include "cli/text_records_json.h"
#include "drawings/model_drawing.h"
#include "platform/canvas.h"
#include "platform/output_file.h"

namespace {

constexpr const char* kDrawingHelp =
    "usage: quorin-booster drawing --model N [--inches] (--out FILE.png | --texts)\n"
    "Paints the model's dimension drawing (619 x 461 pixels), in millimetres unless --inches.\n"
    "  --model N       a model number 1..44 or a designation such as KV-15\n"
    "  --inches        label the dimensions in inches\n"
    "  --out FILE.png  write the picture as a PNG file\n"
    "  --texts         print every text the picture draws as a JSON array, in drawing order";

constexpr int kPictureWidth = 619;
constexpr int kPictureHeight = 461;

}  // namespace

int RunDrawingCommand(const QStringList& args) {
  Arguments options({"model", "out"}, {"inches", "texts"});
  if (const std::optional<int> exitCode = ParseCommandOptions(options, args, kDrawingHelp)) return *exitCode;
  const std::optional<QString> modelText = options.Value("model");
  if (!modelText) return Fail(kExitInvalid, QStringLiteral("--model is required\n") + kDrawingHelp);
  const std::optional<int> model = ParseModelOption(*modelText);
  if (!model)
    return Fail(kExitInvalid, QStringLiteral("\"%1\" is not a model: give 1..44 or a designation such as KV-15")
                                  .arg(platform::EchoedText(*modelText)));
  const std::optional<QString> out = options.Value("out");
  const bool texts = options.Flag("texts");
  if (!out && !texts) return Fail(kExitInvalid, QStringLiteral("give --out FILE.png or --texts\n") + kDrawingHelp);
  if (out && out->isEmpty()) return Fail(kExitInvalid, QStringLiteral("--out needs a file name"));

  LoadModel(*model);
  Shared.DisplayState = options.Flag("inches") ? kDisplayDrawingInches : kDisplayDrawingMm;
  platform::Picture picture(kPictureWidth, kPictureHeight);
  std::vector<platform::TextRecord> log;
  if (texts) picture.TextLog = &log;
  DrawModelDrawing(picture);

  if (out) {
    const QString error = platform::WritePng(picture.Image, *out);
    if (!error.isEmpty())
      return Fail(kExitFailure, QStringLiteral("drawing: cannot write \"%1\": %2").arg(*out, error));
  }
  if (texts) PrintOut(TextRecordsJson(log));
  return kExitSuccess;
}
