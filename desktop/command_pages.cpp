// Writes quorin-booster's manual page and its bash completion from the commands'
// request declarations, those its --help and its reader are made from, and
// the catalogue's model designations and gas names:
//   command_pages man VERSION OUTPUT                 the page quorin-booster(1), in troff
//   command_pages completion COMPLETION.bash OUTPUT  the functions of the commands, their
//                                                    options and values' words, then the
//                                                    completion function of COMPLETION.bash
#include <QFile>
#include <QString>
#include <QStringList>
#include <cstdio>

#include "catalogue/gas_compressibility.h"
#include "catalogue/pump_record.h"
#include "cli/command_table.h"
#include "cli/help_text.h"
#include "platform/output_file.h"

namespace {

using platform::OptionDeclaration;
using platform::OptionKind;
using platform::RequestDeclaration;

// What is written, kept until it all goes to its file at once.
QString& Written() {
  static QString text;
  return text;
}
void Print(const QString& text) { Written() += text; }

// ---------------------------------------------------------------- the manual page

// Text as troff reads it: backslashes and minus signs kept, no line taken for a request.
QString Roff(QString text) {
  text.replace(QLatin1Char('\\'), QStringLiteral("\\e")).replace(QLatin1Char('-'), QStringLiteral("\\-"));
  if (text.startsWith(QLatin1Char('.')) || text.startsWith(QLatin1Char('\''))) text.prepend(QStringLiteral("\\&"));
  return text;
}
QString RoffLines(const QString& text) {
  QString out;
  for (const QString& line : text.split(QLatin1Char('\n'))) out += Roff(line.trimmed()) + QLatin1Char('\n');
  return out;
}
// Lines kept as the help breaks them: an item's (a type's options, a usage and what it does).
QString BrokenLines(const QString& text) {
  QStringList lines;
  for (const QString& line : text.split(QLatin1Char('\n'))) lines << Roff(line.trimmed());
  return lines.join(QStringLiteral("\n.br\n")) + QLatin1Char('\n');
}
// A term in bold, its value placeholder in italics.
QString Term(const QString& name, const QString& value = QString()) {
  QString term = QStringLiteral("\\fB") + Roff(name) + QStringLiteral("\\fR");
  if (!value.isEmpty()) term += QStringLiteral(" \\fI") + Roff(value) + QStringLiteral("\\fR");
  return term + QLatin1Char('\n');
}
QString Paragraph(const QString& text) { return text.isEmpty() ? QString() : ".PP\n" + RoffLines(text); }

// One command's section: its usage as a synopsis, what it does, its items and options
// as tagged paragraphs, its notes.
QString CommandSection(const RequestDeclaration& declaration) {
  QString out = QStringLiteral(".SS ") + Roff(declaration.Command) + QStringLiteral("\n.PP\n.nf\n");
  for (const QString& line : declaration.UsageLines())
    out +=
        Roff(line.startsWith(QLatin1Char(' ')) ? line : QStringLiteral("quorin-booster ") + line) + QLatin1Char('\n');
  out += QStringLiteral(".fi\n") + Paragraph(declaration.Intro);
  for (const platform::HelpItem& item : declaration.Items)
    out += QStringLiteral(".TP\n") + Term(item.Term) + BrokenLines(item.Text);
  out += Paragraph(declaration.Lead);
  for (const OptionDeclaration* option : declaration.OptionsOf(platform::kCommandLine))
    if (option->OwnLine)
      out += QStringLiteral(".TP\n") +
             Term(QStringLiteral("--") + option->Name, option->TakesValue() ? option->Value : QString()) +
             RoffLines(option->Help);
  return out + Paragraph(declaration.Notes);
}

void PrintManualPage(const QString& version) {
  Print(QStringLiteral(".TH QUORIN\\-BOOSTER 1 \"\" \"Quorin Gas Boosters %1\" \"User Commands\"\n").arg(version));
  // Option names are not to be split at a line's end.
  Print(QStringLiteral(
      ".nh\n.ad l\n"
      ".SH NAME\n"
      "quorin\\-booster \\- Quorin air\\-driven gas booster catalogue, performance, selection and printouts\n"
      ".SH SYNOPSIS\n"
      ".B quorin\\-booster\n.I command\n.RI [ options ]\n.br\n"
      ".B quorin\\-booster\n.I command\n.B \\-\\-help\n"
      ".SH DESCRIPTION\n"
      "The catalogue, performance model, searches, graphs, drawings and printouts of the\n"
      "Quorin Air Driven Gas Boosters program, without windows.\n"
      "Pressures are in psig and flows in scfm unless \\fB\\-\\-metric\\fR is given.\n"
      "An option's value follows as the next argument, even when it is empty or begins\n"
      "with a minus sign, or is attached with \\fB=\\fR.\n"
      ".SH COMMANDS\n"));
  for (const Command& command : Commands())
    Print(QStringLiteral(".TP\n") + Term(command.Name()) + RoffLines(command.Declaration().Summary));
  for (const Command& command : Commands()) {
    Print(CommandSection(command.Declaration()));
    for (const RequestDeclaration* sub : command.Declaration().Subcommands) Print(CommandSection(*sub));
  }
  Print(
      QStringLiteral(".SH EXIT STATUS\n"
                     ".TP\n.B 0\nsuccess, also when no model qualifies\n"
                     ".TP\n.B 1\nanything else, such as an output file that could not be written\n"
                     ".TP\n.B 2\nan invalid entry, a duty error, a warning that stops a search or a bad argument;\n"
                     "the message is on standard error\n"
                     ".TP\n.B 3\na question of a search left unanswered because \\fB\\-\\-yes\\fR is absent\n"
                     ".SH FILES\n"
                     "Installed, the program looks for its files in these places; run from its build\n"
                     "folder, it keeps them all beside itself.\n"
                     ".TP\n.I QuorinGasBoosterAddresses.txt\n"
                     "the regional offices whose lines head and close the printouts: the first found\n"
                     "beside the program, in \\fI~/.local/share/quorin\\-gas\\-boosters\\fR, in the\n"
                     "\\fIquorin\\-gas\\-boosters\\fR folder of each system data folder\n"
                     "(\\fI/usr/local/share\\fR, \\fI/usr/share\\fR) and of the installation's own \\fIshare\\fR\n"
                     ".TP\n.I ~/.config/quorin\\-gas\\-boosters/QCompanyIdx02.dat\n"
                     "the office last chosen in the program's window, used when \\fB\\-\\-office\\fR is not given\n"));
}

// ---------------------------------------------------------------- the completion

// A word quoted for the shell as bash's printf %q quotes it, for the words we have.
QString ShellQuoted(const QString& word) {
  QString quoted;
  for (const QChar c : word) {
    if (!c.isLetterOrNumber() && !QStringLiteral("-_./:,+@%=").contains(c)) quoted += QLatin1Char('\\');
    quoted += c;
  }
  return quoted;
}

// "printf '%s\n' word..." for the shell; ":" for no words.
QString PrintWords(const QStringList& words) {
  if (words.isEmpty()) return QStringLiteral(":");
  QString out = QStringLiteral("printf '%s\\n'");
  for (const QString& word : words) out += QLatin1Char(' ') + ShellQuoted(word);
  return out;
}

QString Branch(const QString& label, const QStringList& words) {
  return QStringLiteral("    %1) %2 ;;\n").arg(ShellQuoted(label), PrintWords(words));
}

// What the completion offers for an option's value.
QString ValueKind(const OptionDeclaration& option) {
  switch (option.Kind) {
    case OptionKind::Switch:
      return QString();
    case OptionKind::File:
      return QStringLiteral("file");
    case OptionKind::Model:
      return QStringLiteral("model");
    case OptionKind::Gas:
      return QStringLiteral("gas");
    case OptionKind::Choice:
      return QStringLiteral("choice");
    default:
      return QStringLiteral("value");
  }
}

// A declaration's options (those of one type when given) and the case branches of their values.
struct CompletionCases {
  QString Options, Values, Choices, Types;
  void Add(const QString& key, const RequestDeclaration& declaration, const QString& type = QString()) {
    QStringList names;
    for (const OptionDeclaration* option : declaration.OptionsOf(platform::kCommandLine, type)) {
      names << QStringLiteral("--") + option->Name;
      if (!type.isEmpty()) continue;  // a type's values are its command's
      const QString label = key + QLatin1Char(' ') + names.back();
      if (const QString kind = ValueKind(*option); !kind.isEmpty()) Values += Branch(label, {kind});
      if (!option->Choices.isEmpty()) Choices += Branch(label, option->Choices);
    }
    Options += Branch(key, names << QStringLiteral("--help"));
  }
};

QString CaseFunction(const QString& name, const QString& subject, const QString& branches) {
  return QStringLiteral("%1() {\n  case %2 in\n%3  esac\n}\n").arg(name, subject, branches);
}

void PrintCompletion() {
  QStringList commands, models;
  CompletionCases cases;
  for (const Command& command : Commands()) {
    const RequestDeclaration& declaration = command.Declaration();
    commands << declaration.Command;
    cases.Add(declaration.Command, declaration);
    QStringList types = declaration.Types;
    for (const QString& type : declaration.Types)
      cases.Add(declaration.Command + QLatin1Char('/') + type, declaration, type);
    for (const RequestDeclaration* sub : declaration.Subcommands) {
      const QString word = sub->Command.section(QLatin1Char(' '), -1);
      types << word;
      cases.Add(declaration.Command + QLatin1Char('/') + word, *sub);
    }
    if (!types.isEmpty()) cases.Types += Branch(declaration.Command, types);
  }
  for (int number = 1; number <= kModelCount; ++number) models << TrimmedDesignation(*CatalogueRow(number));
  Print(QStringLiteral(
      "# bash completion for quorin-booster, generated from its commands' declarations and catalogue.\n\n"));
  Print(QStringLiteral("_quorin_booster_commands() { %1; }\n").arg(PrintWords(commands)));
  // $1: a command, or a command and its type as command/type.
  Print(CaseFunction(QStringLiteral("_quorin_booster_options"), QStringLiteral("$1"), cases.Options));
  // "$1 $2": what the value of option $2 of $1 is: file, model, gas, choice or value.
  Print(CaseFunction(QStringLiteral("_quorin_booster_value_kind"), QStringLiteral("\"$1 $2\""), cases.Values));
  Print(CaseFunction(QStringLiteral("_quorin_booster_choices"), QStringLiteral("\"$1 $2\""), cases.Choices));
  Print(CaseFunction(QStringLiteral("_quorin_booster_types"), QStringLiteral("$1"), cases.Types));
  Print(QStringLiteral("_quorin_booster_models() { %1; }\n").arg(PrintWords(models)));
  Print(QStringLiteral("_quorin_booster_gases() { %1; }\n\n").arg(PrintWords(GasNames())));
}

}  // namespace

int main(int argc, char** argv) {
  const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
  QString output;
  if (mode == QLatin1String("man") && argc == 4) {
    PrintManualPage(QString::fromLocal8Bit(argv[2]));
    output = QString::fromLocal8Bit(argv[3]);
  } else if (mode == QLatin1String("completion") && argc == 4) {
    QFile function(QString::fromLocal8Bit(argv[2]));
    if (!function.open(QIODevice::ReadOnly)) {
      std::fprintf(stderr, "command_pages: cannot read %s: %s\n", argv[2],
                   function.errorString().toLocal8Bit().constData());
      return 1;
    }
    PrintCompletion();
    Print(QString::fromUtf8(function.readAll()));
    output = QString::fromLocal8Bit(argv[3]);
  } else {
    std::fputs("usage: command_pages man VERSION OUTPUT | command_pages completion COMPLETION.bash OUTPUT\n", stderr);
    return 2;
  }
  if (const QString error = platform::WriteFileBytes(Written().toUtf8(), output); !error.isEmpty()) {
    std::fprintf(stderr, "command_pages: cannot write %s: %s\n", output.toLocal8Bit().constData(),
                 error.toLocal8Bit().constData());
    return 1;
  }
  return 0;
}
