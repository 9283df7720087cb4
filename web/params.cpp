/*
 * Checks query parameters against the declared options in one pass, in the order given, and sorts
 * them into values and switches that are on. The first fault ends the pass, so Refused must be
 * looked at before Value or Flag is relied on.
 */
#include "web/params.h"

namespace web {

namespace {

// No value means the text is malformed, which differs from false; " TRUE " is on.
std::optional<bool> SwitchValue(const QString& text) {
  const QString t = text.trimmed().toLower();
  if (t.isEmpty() || t == QLatin1String("1") || t == QLatin1String("true")) return true;
  if (t == QLatin1String("0") || t == QLatin1String("false")) return false;
  return std::nullopt;
}

// Points into options, so it is valid only while that vector is unchanged.
const platform::OptionDeclaration* WebOption(const std::vector<platform::OptionDeclaration>& options,
                                             const QString& name) {
  for (const platform::OptionDeclaration& option : options)
    if (option.Name == name && option.TakenBy(platform::kWeb)) return &option;
  return nullptr;
}

}  // namespace

ParamTexts::ParamTexts(const Params& params, const std::vector<platform::OptionDeclaration>& options) {
  using platform::Refusal;
  QStringList seen;
  for (const auto& [rawName, rawValue] : params) {
    const QString name = QString::fromStdString(rawName);
    const QString value = QString::fromStdString(rawValue);
    if (refused_) break;
    const platform::OptionDeclaration* option = WebOption(options, name);
    // Needed even for switches that are off, which leave no other trace: "metric=0&metric=1" is
    // refused here.
    if (seen.contains(name)) {
      refused_ = Refusal::Said(QStringLiteral("parameter \"%1\" is given more than once").arg(name), name);
    } else if (!option) {
      refused_ = Refusal::Said(QStringLiteral("unknown parameter \"%1\"").arg(name), name);
    } else if (option->TakesValue()) {
      given_.append({name, value});
    } else if (const std::optional<bool> on = SwitchValue(value)) {
      if (*on) flagsOn_ << name;
    } else {
      refused_ = Refusal::Said(
          QStringLiteral("parameter \"%1\" takes 1 or 0 (true or false), not \"%2\"").arg(name, value), name);
    }
    seen << name;
  }
}

// A value given as empty comes back as an empty string, not as none.
std::optional<QString> ParamTexts::Value(const QString& name) const {
  for (const auto& [n, v] : given_)
    if (n == name) return v;
  return std::nullopt;
}

bool ParamTexts::Flag(const QString& name) const { return flagsOn_.contains(name); }

}  // namespace web
