#include "cli/picture_out.h"

namespace {

platform::OptionSpec OutOption(const QString& file, const QString& help) {
  return {.Name = QStringLiteral("out"),
          .Kind = platform::OptionKind::File,
          .Value = file,
          .Help = help,
          .Fronts = platform::kCommandLine};
}

}  // namespace

platform::OptionSpec PictureOutOption(const QString& help) { return OutOption(QStringLiteral("FILE.png"), help); }

platform::OptionSpec PdfOutOption(const QString& help) {
  platform::OptionSpec out = OutOption(QStringLiteral("FILE.pdf"), help);
  out.Required = true;
  return out;
}

platform::OptionSpec TextsOption(const QString& help) {
  return {.Name = QStringLiteral("texts"),
          .Kind = platform::OptionKind::Switch,
          .Help = help,
          .Fronts = platform::kCommandLine};
}
