#pragma once
// The options that ask for a picture, as `graph` and `drawing` take them and the web's
// /api/graph and /api/drawing take them as parameters: read, checked and refused with
// the same messages in both places.
#include <optional>

#include "graphs/picture_bytes.h"
#include "platform/option_texts.h"

// model (required), air (psig, 40 or more, default 90), inlet-scale (above 0, default 1),
// gas (default 0) and the switch metric.
std::optional<GraphRequest> ReadGraphOptions(const platform::OptionTexts& options, platform::OptionError& error);

struct DrawingRequest {
  int Model = 1;  // 1..44
  bool Inches = false;
};
// model (required) and the switch inches.
std::optional<DrawingRequest> ReadDrawingOptions(const platform::OptionTexts& options, platform::OptionError& error);
