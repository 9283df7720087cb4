/*
 * Reads picture options into request structures, checking one option at a time. The first one
 * refused fills error and ends the reading with nullopt, so a caller sees one message and never a
 * half-filled request.
 */
#include "graphs/picture_options.h"

#include "catalogue/option_values.h"
#include "performance/graph_options.h"
#include "platform/echoed_text.h"

std::optional<GraphRequest> ReadGraphOptions(const platform::OptionTexts& options, platform::OptionError& error) {
  const QString command = QStringLiteral("graph: ");
  GraphRequest request;
  const std::optional<int> model = ReadGraphModelOption(options, command, error);
  if (!model) return std::nullopt;
  request.Model = *model;
  const std::optional<double> air = ReadAirSettingOption(options, command, error);
  if (!air) return std::nullopt;
  request.Air = *air;

  // A missing option keeps the request's default of 1.0; a text that isn't a number is refused and
  // doesn't fall back to it.
  if (const std::optional<QString> text = options.Value("inlet-scale")) {
    const std::optional<double> value = ParseNumberOption(*text);
    if (!value) {
      error = {command + QStringLiteral("--inlet-scale \"%1\" is not a number").arg(platform::EchoedText(*text))};
      return std::nullopt;
    }
    // Written as a negated comparison so that a NaN, which compares false with everything, would
    // be refused along with 0 and negative values.
    if (!(*value > 0)) {
      error = {command + QStringLiteral("--inlet-scale must be above 0")};
      return std::nullopt;
    }
    request.InletScale = *value;
  }

  const std::optional<int> gas = ReadGraphGasOption(options, command, error);
  if (!gas) return std::nullopt;
  request.Gas = *gas;
  request.Metric = options.Flag("metric");
  return request;
}

std::optional<DrawingRequest> ReadDrawingOptions(const platform::OptionTexts& options, platform::OptionError& error) {
  const std::optional<QString> modelText = options.Value("model");
  if (!modelText) {
    error = {QStringLiteral("--model is required"), true};
    return std::nullopt;
  }
  const std::optional<int> model = ParseModelOption(*modelText);
  if (!model) {
    error = {NotAModelMessage(*modelText)};
    return std::nullopt;
  }
  // Reached only with a valid model; a missing inches switch means millimetres.
  return DrawingRequest{*model, options.Flag("inches")};
}
