/*
 * Reads the graph's model, air drive and gas from the option texts. Each reader returns the value
 * or its default, or returns nullopt after filling in the error, so callers must test the result
 * before using it.
 */
#include "performance/graph_options.h"

#include "catalogue/option_values.h"
#include "platform/echoed_text.h"

std::optional<int> ReadGraphModelOption(const platform::OptionTexts& options, const QString& command,
                                        platform::OptionError& error) {
  const std::optional<QString> text = options.Value("model");
  if (!text) {
    // Only a missing model sets the error's second field; the other refusals leave it at its
    // default.
    error = {command + QStringLiteral("--model is required"), true};
    return std::nullopt;
  }
  const std::optional<int> model = ParseModelOption(*text);
  if (!model)
    error = {command + NotAModelMessage(*text)};
  return model;
}

std::optional<double> ReadAirSettingOption(const platform::OptionTexts& options, const QString& command,
                                           platform::OptionError& error) {
  const std::optional<QString> text = options.Value("air");
  // The default skips the minimum check below, so it must itself stay at 40 or more.
  if (!text) return 90.0;
  const std::optional<double> value = ParseNumberOption(*text);
  if (!value) {
    error = {command + QStringLiteral("--air \"%1\" is not a number").arg(platform::EchoedText(*text))};
    return std::nullopt;
  }
  // Exactly 40 is accepted. This refusal goes out without the command's name.
  if (*value < kMinimumAirSetting) {
    error = {kAirSettingTooLow};
    return std::nullopt;
  }
  return value;
}

std::optional<int> ReadGraphGasOption(const platform::OptionTexts& options, const QString& command,
                                      platform::OptionError& error) {
  const std::optional<QString> text = options.Value("gas");
  if (!text) return 0;
  const std::optional<int> gas = ParseGasOption(*text);
  if (!gas) error = {command + QStringLiteral("unknown gas \"%1\"").arg(platform::EchoedText(*text))};
  return gas;
}
