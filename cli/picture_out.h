#pragma once
// The command line's own options of the commands that paint a picture.
#include <QString>

#include "platform/request_spec.h"

// --out FILE.png: where the picture goes (an SVG for a name ending in .svg).
platform::OptionSpec PictureOutOption(const QString& help);
// --texts: the picture's texts printed as JSON.
platform::OptionSpec TextsOption(const QString& help);
// --out FILE.pdf: where a printout goes.
platform::OptionSpec PdfOutOption(const QString& help);
