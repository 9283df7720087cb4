#pragma once
// The options that ask for a picture, as `graph` and `drawing` take them and the web's
// /api/graph and /api/drawing take them as parameters: declared once, read, checked and
// refused alike in both places.
#include <optional>
#include <vector>

#include "graphs/picture_bytes.h"
#include "platform/option_texts.h"
#include "platform/request_declaration.h"

// model (required), air (psig, 40 or more, default 90), inlet-scale (above 0, default 1),
// the switch metric and gas (default 0).
const std::vector<platform::OptionDeclaration>& GraphOptions();
std::optional<GraphRequest> ReadGraphOptions(const platform::OptionTexts& options, platform::Refusal& refusal);

struct DrawingRequest {
  int Model = 1;  // 1..44
  bool Inches = false;
};
// model (required) and the switch inches.
const std::vector<platform::OptionDeclaration>& DrawingOptions();
std::optional<DrawingRequest> ReadDrawingOptions(const platform::OptionTexts& options, platform::Refusal& refusal);
