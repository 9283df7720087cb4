/*
 * Turns declared options into text: the term an option carries in the help, the usage lines of a
 * command, and the sentence for a refusal. Find and OptionsOf hand out pointers into Options, so
 * these hold as long as that vector is neither changed nor destroyed. UsageLines builds on
 * OptionsOf and Term, while Worded works on a Refusal alone and leaves the naming of options to
 * its caller.
 */
#include "platform/request_declaration.h"

namespace platform {

QString OptionDeclaration::Term() const {
  const QString option = QStringLiteral("--") + Name;
  // A switch gets no placeholder even if one is set; a text option "pdf" with Value "FILE.pdf"
  // gives "--pdf FILE.pdf".
  return TakesValue() && !Value.isEmpty() ? option + QLatin1Char(' ') + Value : option;
}

const OptionDeclaration* RequestDeclaration::Find(const QString& name) const {
  for (const OptionDeclaration& option : Options)
    if (option.Name == name) return &option;
  return nullptr;
}

std::vector<const OptionDeclaration*> RequestDeclaration::OptionsOf(Front front, const QString& type) const {
  std::vector<const OptionDeclaration*> taken;
  for (const OptionDeclaration& option : Options)
    if (option.TakenBy(front) && option.GoesWithType(type)) taken.push_back(&option);
  return taken;
}

QStringList RequestDeclaration::UsageLines() const {
  if (!Usage.isEmpty()) return Usage;
  QString line = Command;
  // No type is passed, so options of all the command's types come in; an optional switch shows as
  // "[--metric]".
  for (const OptionDeclaration* option : OptionsOf(kCommandLine))
    line +=
        QLatin1Char(' ') + (option->Required ? option->Term() : QLatin1Char('[') + option->Term() + QLatin1Char(']'));
  return {line};
}

std::vector<OptionDeclaration> Joined(std::initializer_list<std::vector<OptionDeclaration>> parts) {
  std::vector<OptionDeclaration> joined;
  for (const std::vector<OptionDeclaration>& part : parts) joined.insert(joined.end(), part.begin(), part.end());
  return joined;
}

OptionDeclaration WithHelp(OptionDeclaration option, const QString& help) {
  option.Help = help;
  return option;
}

QString Worded(const Refusal& refusal, const std::function<QString(const QString&)>& name) {
  QStringList others;
  for (const QString& other : refusal.Others) others << name(other);
  const QString field = name(refusal.Field);
  switch (refusal.Shape) {
    case Refusal::Form::Missing:
      return field + QStringLiteral(" is required");
    case Refusal::Form::Value:
      return field + QLatin1Char(' ') + refusal.Problem;
    case Refusal::Form::GoesWith:
      return field + QStringLiteral(" goes with ") + others.join(QStringLiteral(" or "));
    case Refusal::Form::Together:
      // value(0) yields an empty string, not a failure, when Others is empty.
      return field + QStringLiteral(" and ") + others.value(0) + QStringLiteral(" go together");
    case Refusal::Form::Apart:
      return field + QStringLiteral(" and ") + others.value(0) + QStringLiteral(" do not go together");
    case Refusal::Form::Either:
      return QStringLiteral("give either ") + field + QStringLiteral(" or ") + others.value(0);
    case Refusal::Form::Entry:
      // Field goes in unchanged here, not through name, so the caller's naming has no effect on an
      // entry.
      return refusal.Field + QStringLiteral(": ") + refusal.Problem;
    case Refusal::Form::Said:
    case Refusal::Form::Screen:
      break;
  }
  return refusal.Problem;
}

}  // namespace platform
