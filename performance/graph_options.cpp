/*
 * Declares the air drive setting and reads it from its text, both from the same default and
 * minimum, so that the declaration and the check agree.
 */
#include "performance/graph_options.h"

#include "catalogue/option_values.h"
#include "platform/echoed_text.h"

platform::OptionDeclaration AirSettingOption(const QString& help) {
  return {.Name = QStringLiteral("air"),
          .Kind = platform::OptionKind::Pressure,
          .Value = QStringLiteral("P"),
          .Help = help,
          .Default = QString::number(kDefaultAirSetting),
          .Lowest = kMinimumAirSetting};
}

// The refusal is written only when nothing is returned; a missing option is not refused but gives
// the default.
std::optional<double> ReadAirSettingOption(const platform::OptionTexts& options, platform::Refusal& refusal) {
  const QString name = QStringLiteral("air");
  const std::optional<QString> text = options.Value(name);
  if (!text) return kDefaultAirSetting;
  const std::optional<double> value = ParseNumberOption(*text);
  if (!value) {
    refusal = platform::Refusal::Value(name, QStringLiteral("\"%1\" is not a number").arg(platform::EchoedText(*text)));
    return std::nullopt;
  }
  // 40 itself passes; 39.9 is refused.
  if (*value < kMinimumAirSetting) {
    refusal = platform::Refusal::Screen(kAirSettingTooLow, name);
    return std::nullopt;
  }
  return value;
}
