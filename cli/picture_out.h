#pragma once
// The command line's own options of the commands that paint a picture.
#include <QString>

#include "platform/request_declaration.h"

// --out FILE.png: where the picture goes (an SVG for a name ending in .svg).
platform::OptionDeclaration PictureOutOption(const QString& help);
// --texts: the picture's texts printed as JSON.
platform::OptionDeclaration TextsOption(const QString& help);
// --out FILE.pdf: where a printout goes.
platform::OptionDeclaration PdfOutOption(const QString& help);
