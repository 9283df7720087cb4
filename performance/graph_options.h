#pragma once
// The air drive setting of a performance graph, as `graph` and `datasheet` take it and
// the web takes it as a parameter: declared once, read and refused alike everywhere.
#include <QString>
#include <optional>

#include "platform/option_texts.h"
#include "platform/request_declaration.h"

// The lowest air drive setting a graph is drawn at (the Adjust operating conditions
// dialog's), psig, and what is said to a lower one.
inline constexpr double kMinimumAirSetting = 40;
inline constexpr double kDefaultAirSetting = 90;
inline const QString kAirSettingTooLow =
    QStringLiteral("Air drive pressure is too low!\rThe lowest air drive pressure is 40 psig.");

// air: the air drive setting, kMinimumAirSetting or more; kDefaultAirSetting when not given.
platform::OptionDeclaration AirSettingOption(const QString& help);
std::optional<double> ReadAirSettingOption(const platform::OptionTexts& options, platform::Refusal& refusal);
