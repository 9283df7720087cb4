#pragma once
// The options that ask for the advice beyond the list, as `select` and the web take
// them, declared once beside their readers: the most units of an arrangement, and the
// listed models to compare.
#include <QString>
#include <optional>
#include <vector>

#include "platform/option_texts.h"
#include "platform/request_declaration.h"

// max-units N: the most units of an arrangement, a whole number kFewestUnits..kMostUnits.
platform::OptionDeclaration MaxUnitsOption();
// Its value (kDefaultMaxUnits when not given); nullopt with the refusal when it is no
// whole number in its range.
std::optional<int> ReadMaxUnits(const platform::OptionTexts& options, platform::Refusal& refusal);

// `name` M1,M2[,M3,M4]: two to four models, each a number or a designation, by commas.
platform::OptionDeclaration ComparedModelsOption(const QString& name, const QString& help);
// The models by number in the order named; nullopt with the refusal (naming `name`) when
// one names no model, fewer than two or more than four are named, or one is named twice.
// Whether the search lists them is asked once it has run (CompareListed).
std::optional<std::vector<int>> ReadComparedModels(const platform::OptionTexts& options, const QString& name,
                                                   platform::Refusal& refusal);
