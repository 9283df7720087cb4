/*
 * Declares the options of the graph and drawing requests and reads their texts into request
 * structs. A reader stops at the first option it cannot accept and returns nullopt, so a caller
 * must test the result before using it. Declarations and readers have to stay in step: a name
 * changed in one must change in the other.
 */
#include "graphs/picture_options.h"

#include "catalogue/option_values.h"
#include "performance/graph_options.h"
#include "platform/echoed_text.h"

const std::vector<platform::OptionDeclaration>& GraphOptions() {
  // Built on the first call and kept until the program ends, so callers may hold the reference.
  static const std::vector<platform::OptionDeclaration> options = {
      ModelOption(),
      AirSettingOption(QStringLiteral("air drive pressure setting in psig, 40 or more (default 90); a setting\n"
                                      "above the model's maximum is reset to it with a warning, as on the screen")),
      {.Name = QStringLiteral("inlet-scale"),
       .Kind = platform::OptionKind::Number,
       .Value = QStringLiteral("K"),
       .Help = QStringLiteral("factor on the model's reference inlet pressure (default 1.0)"),
       .Default = QStringLiteral("1.0")},
      {.Name = QStringLiteral("metric"),
       .Kind = platform::OptionKind::Switch,
       .Help = QStringLiteral("bar and l/min instead of psig and scfm")},
      GasOption(),
  };
  return options;
}

std::optional<GraphRequest> ReadGraphOptions(const platform::OptionTexts& options, platform::Refusal& refusal) {
  GraphRequest request;
  const std::optional<int> model = ReadModelOption(options, refusal);
  if (!model) return std::nullopt;
  request.Model = *model;
  const std::optional<double> air = ReadAirSettingOption(options, refusal);
  if (!air) return std::nullopt;
  request.Air = *air;

  const QString scale = QStringLiteral("inlet-scale");
  // With no text for the option, the scale stays at GraphRequest's 1.0, which has to agree with
  // the default declared above.
  if (const std::optional<QString> text = options.Value(scale)) {
    const std::optional<double> value = ParseNumberOption(*text);
    if (!value) {
      refusal =
          platform::Refusal::Value(scale, QStringLiteral("\"%1\" is not a number").arg(platform::EchoedText(*text)));
      return std::nullopt;
    }
    // Written as a negated test so that NaN is refused along with 0 and negative numbers; a test
    // for <= 0 would let NaN through.
    if (!(*value > 0)) {
      refusal = platform::Refusal::Value(scale, QStringLiteral("must be above 0"));
      return std::nullopt;
    }
    request.InletScale = *value;
  }

  const std::optional<int> gas = ReadGasOption(options, refusal);
  if (!gas) return std::nullopt;
  request.Gas = *gas;
  // A switch is either given or not, so unlike the options above it has no refusal to check.
  request.Metric = options.Flag(QStringLiteral("metric"));
  return request;
}

const std::vector<platform::OptionDeclaration>& DrawingOptions() {
  static const std::vector<platform::OptionDeclaration> options = {
      ModelOption(),
      {.Name = QStringLiteral("inches"),
       .Kind = platform::OptionKind::Switch,
       .Help = QStringLiteral("label the dimensions in inches")},
  };
  return options;
}

std::optional<DrawingRequest> ReadDrawingOptions(const platform::OptionTexts& options, platform::Refusal& refusal) {
  const std::optional<int> model = ReadModelOption(options, refusal);
  if (!model) return std::nullopt;
  // The values fill the struct in the order of its fields, Model before Inches.
  return DrawingRequest{*model, options.Flag(QStringLiteral("inches"))};
}
