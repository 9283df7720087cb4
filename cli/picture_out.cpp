/*
 * Builds the output options that the picture and printout commands add to their own lists. The two
 * --out forms share one helper and differ in the file name shown and in whether the option is
 * required; all are limited to the command line.
 */
#include "cli/picture_out.h"

namespace {

platform::OptionDeclaration OutOption(const QString& file, const QString& help) {
  return {.Name = QStringLiteral("out"),
          .Kind = platform::OptionKind::File,
          .Value = file,
          .Help = help,
          .Fronts = platform::kCommandLine};
}

}  // namespace

platform::OptionDeclaration PictureOutOption(const QString& help) {
  return OutOption(QStringLiteral("FILE.png"), help);
}

platform::OptionDeclaration PdfOutOption(const QString& help) {
  platform::OptionDeclaration out = OutOption(QStringLiteral("FILE.pdf"), help);
  // Only the PDF form is required, because a picture command can do with --texts instead.
  out.Required = true;
  return out;
}

platform::OptionDeclaration TextsOption(const QString& help) {
  return {.Name = QStringLiteral("texts"),
          .Kind = platform::OptionKind::Switch,
          .Help = help,
          .Fronts = platform::kCommandLine};
}
