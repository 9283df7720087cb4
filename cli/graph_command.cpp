// quorin-booster graph: the performance graph as the Dimensions & Graphs screen paints it.

#include "catalogue/gas_compressibility.h"
#include "catalogue/shared_state.h"
#include "cli/arguments.h"
#include "cli/commands.h"
#include "cli/exit_codes.h"
#include "cli/text_records_json.h"
#include "graphs/picture_bytes.h"
#include "graphs/picture_options.h"
#include "platform/output_file.h"

namespace {

constexpr const char* kGraphHelp =
    "usage: quorin-booster graph --model N [--air P] [--inlet-scale K] [--metric] [--gas G]\n"
    "                            (--out FILE.png | --out FILE.svg | --texts)\n"
    "Paints the 619 x 461 performance graph of a model as the Dimensions & Graphs screen does.\n"
    "  --model N        model number 1..44 or a designation such as KV-15 or 8KVT-30/150\n"
    "  --air P          air drive pressure setting in psig, 40 or more (default 90); a setting\n"
    "                   above the model's maximum is reset to it with a warning, as on the screen\n"
    "  --inlet-scale K  factor on the model's reference inlet pressure (default 1.0)\n"
    "  --metric         bar and l/min instead of psig and scfm\n"
    "  --gas G          gas index 0..6 or name (default 0, perfect gas)\n"
    "  --out FILE.png   where to write the picture; a name ending in .svg gives an SVG of it\n"
    "  --texts          print every text of the picture as a JSON array, in drawing order\n"
    "Warnings the screen would show go to standard error; the picture is still written.";

}  // namespace

int RunGraphCommand(const QStringList& args) {
  Arguments options({"model", "air", "inlet-scale", "gas", "out"}, {"metric", "texts"});
  if (const std::optional<int> exitCode = ParseCommandOptions(options, args, kGraphHelp)) return *exitCode;

  platform::OptionError error;
  const std::optional<GraphRequest> request = ReadGraphOptions(options, error);
  if (!request) return FailOptions(error, kGraphHelp);

  const std::optional<QString> out = options.Value("out");
  const bool texts = options.Flag("texts");
  if (!out && !texts)
    return Fail(kExitInvalid, QStringLiteral("graph: --out FILE.png or --texts is required\n") + kGraphHelp);
  if (out && out->isEmpty()) return Fail(kExitInvalid, QStringLiteral("graph: --out needs a file name"));

  std::vector<platform::TextRecord> log;
  const PaintedPicture picture =
      PaintGraphPicture(*request, texts ? &log : nullptr, out ? PictureFormatOfName(*out) : PictureFormat::Png);
  // The screen's warnings go to standard error; the picture is written as the screen leaves it.
  PrintWarnings(picture.Warnings);

  if (out) {
    const QString error = platform::WriteFileBytes(PictureBytes(picture, PictureFormatOfName(*out)), *out);
    if (!error.isEmpty()) return Fail(kExitFailure, QStringLiteral("graph: cannot write \"%1\": %2").arg(*out, error));
  }
  if (texts) PrintOut(TextRecordsJson(log));
  return kExitSuccess;
}
