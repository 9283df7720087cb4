/*
 * Declares and reads two command options: a limit on units and a list of models to compare. Each
 * reader returns the checked value, or nullopt after filling in the caller's refusal with the
 * reason. The refusal is left untouched on success, so callers must test the returned optional
 * first.
 */
#include "selection/advice_options.h"

#include <QStringList>
#include <algorithm>

#include "catalogue/option_values.h"
#include "catalogue/pump_record.h"
#include "performance/graph_compare.h"
#include "platform/echoed_text.h"
#include "selection/arrangements.h"

// The help text, the default and the limits come from the same constants that ReadMaxUnits checks,
// so changing a constant keeps them in step.
platform::OptionDeclaration MaxUnitsOption() {
  return {.Name = QStringLiteral("max-units"),
          .Kind = platform::OptionKind::WholeNumber,
          .Value = QStringLiteral("N"),
          .Help = QStringLiteral("the most units of an arrangement, %1..%2 (default %3)")
                      .arg(kFewestUnits)
                      .arg(kMostUnits)
                      .arg(kDefaultMaxUnits),
          .Default = QString::number(kDefaultMaxUnits),
          .Lowest = kFewestUnits,
          .Highest = kMostUnits};
}

std::optional<int> ReadMaxUnits(const platform::OptionTexts& options, platform::Refusal& refusal) {
  const QString name = QStringLiteral("max-units");
  const std::optional<QString> text = options.Value(name);
  // An option not given is no error here, unlike in ReadComparedModels, which refuses it.
  if (!text) return kDefaultMaxUnits;
  bool ok = false;
  const int units = text->trimmed().toInt(&ok);
  // The ok flag is needed because toInt returns 0 on failure. Text such as "3.5", an empty value
  // or a number too large for int fails there; spaces around the number are trimmed.
  if (ok && units >= kFewestUnits && units <= kMostUnits) return units;
  refusal = platform::Refusal::Value(name, QStringLiteral("\"%1\" is not a whole number from %2 to %3")
                                               .arg(platform::EchoedText(*text))
                                               .arg(kFewestUnits)
                                               .arg(kMostUnits));
  return std::nullopt;
}

platform::OptionDeclaration ComparedModelsOption(const QString& name, const QString& help) {
  return {.Name = name, .Kind = platform::OptionKind::Text, .Value = QStringLiteral("M1,M2[,M3,M4]"), .Help = help};
}

std::optional<std::vector<int>> ReadComparedModels(const platform::OptionTexts& options, const QString& name,
                                                   platform::Refusal& refusal) {
  const std::optional<QString> text = options.Value(name);
  if (!text) {
    refusal = platform::Refusal::Missing(name);
    return std::nullopt;
  }
  const QStringList parts = text->split(QLatin1Char(','));
  // Split keeps empty parts, so "A,,B" counts as three and its empty part goes to
  // ParseModelOption, while an empty text counts as one. The message and the option's placeholder
  // spell out two to four, so they must change with these constants.
  if (parts.size() < static_cast<qsizetype>(kFewestCompared) || parts.size() > static_cast<qsizetype>(kMostCompared)) {
    refusal = platform::Refusal::Value(
        name,
        QStringLiteral("\"%1\" names %2: give two to four models, by commas")
            .arg(platform::EchoedText(*text))
            .arg(parts.size() == 1 ? QStringLiteral("one model") : QStringLiteral("%1 models").arg(parts.size())));
    return std::nullopt;
  }
  std::vector<int> models;
  for (const QString& part : parts) {
    const std::optional<int> model = ParseModelOption(part.trimmed());
    if (!model) {
      refusal = platform::Refusal::Value(name, NotAModelMessage(part.trimmed()));
      return std::nullopt;
    }
    // Compares parsed models, not the typed text, so two spellings of one model count as a repeat.
    // For "A,B,A" the first two are stored and the third is refused. The message relies on each
    // parsed model having a catalogue row.
    if (std::find(models.begin(), models.end(), *model) != models.end()) {
      refusal = platform::Refusal::Value(
          name, QStringLiteral("names %1 twice").arg(TrimmedDesignation(*CatalogueRow(*model))));
      return std::nullopt;
    }
    models.push_back(*model);
  }
  return models;
}
