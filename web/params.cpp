/*
 * Sorts the parameters in one pass at construction into given values and switches that are on; the
 * lookups then just search those lists. The first problem ends the pass but keeps what was already
 * sorted, so check Error() before the lookups.
 */
#include "web/params.h"

namespace web {

namespace {

std::optional<bool> SwitchValue(const QString& text) {
  const QString t = text.trimmed().toLower();
  // " TRUE " is on, while "yes" gives nullopt, which the constructor turns into an error.
  if (t.isEmpty() || t == QLatin1String("1") || t == QLatin1String("true")) return true;
  if (t == QLatin1String("0") || t == QLatin1String("false")) return false;
  return std::nullopt;
}

}  // namespace

ParamTexts::ParamTexts(const Params& params, QStringList values, QStringList flags) {
  QStringList seen;
  for (const auto& [rawName, rawValue] : params) {
    const QString name = QString::fromStdString(rawName);
    const QString value = QString::fromStdString(rawValue);
    if (!error_.isEmpty()) break;
    if (seen.contains(name)) {
      error_ = QStringLiteral("parameter \"%1\" is given more than once").arg(name);
    } else if (values.contains(name)) {
      given_.append({name, value});
    } else if (flags.contains(name)) {
      if (const std::optional<bool> on = SwitchValue(value)) {
        if (*on) flagsOn_ << name;
      } else {
        error_ = QStringLiteral("parameter \"%1\" takes 1 or 0 (true or false), not \"%2\"").arg(name, value);
      }
    } else {
      error_ = QStringLiteral("unknown parameter \"%1\"").arg(name);
    }
    // A switch given as 0 is remembered only here, so a later 1 for it is still a repeat.
    seen << name;
  }
}

std::optional<QString> ParamTexts::Value(const QString& name) const {
  for (const auto& [n, v] : given_)
    if (n == name) return v;
  return std::nullopt;
}

bool ParamTexts::Flag(const QString& name) const { return flagsOn_.contains(name); }

}  // namespace web
