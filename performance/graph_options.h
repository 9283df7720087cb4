#pragma once
// The options that set up a performance graph, as `graph` and `datasheet` take them and
// the web takes them as parameters. Each refusal starts with the command's name
// (`command`, such as "graph: ") as the command line says it.
#include <QString>
#include <optional>

#include "platform/option_texts.h"

// The lowest air drive setting a graph is drawn at (the Adjust operating conditions
// dialog's), psig, and what is said to a lower one.
inline constexpr double kMinimumAirSetting = 40;
inline const QString kAirSettingTooLow =
    QStringLiteral("Air drive pressure is too low!\rThe lowest air drive pressure is 40 psig.");

// model: required, 1..44 or a designation.
std::optional<int> ReadGraphModelOption(const platform::OptionTexts& options, const QString& command,
                                        platform::OptionError& error);
// air: the air drive setting, kMinimumAirSetting or more; 90 when not given.
std::optional<double> ReadAirSettingOption(const platform::OptionTexts& options, const QString& command,
                                           platform::OptionError& error);
// gas: 0..6 or a gas name; 0 when not given.
std::optional<int> ReadGraphGasOption(const platform::OptionTexts& options, const QString& command,
                                      platform::OptionError& error);
