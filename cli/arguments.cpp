/*
 * Reads a subcommand's options against its declaration and carries its messages to stderr and its
 * text to stdout. ParseCommandOptions comes first, since Value and Flag answer from what Parse
 * stored. Write failures on stdout gather in one process-wide string, which CloseStandardOutput
 * hands back at the end. ChooseStartUpOffice needs parsed options and leaves its choice in
 * Shared.OfficeIndex for SelectedOffice.
 */
#include "cli/arguments.h"

#include <cerrno>
#include <cstdio>

#include "catalogue/shared_state.h"
#include "cli/exit_codes.h"
#include "cli/help_text.h"
#include "offices/offices.h"

// The declaration is held by reference, so it must outlive this object.
Arguments::Arguments(const platform::RequestDeclaration& declaration, const QString& type) : declaration_(declaration) {
  for (const platform::OptionDeclaration* option : declaration.OptionsOf(platform::kCommandLine, type))
    (option->TakesValue() ? valueOptions_ : knownFlags_) << option->Name;
  // Added to every command's flags because ParseCommandOptions asks for it whatever the
  // declaration lists.
  knownFlags_ << QStringLiteral("help");
}

bool Arguments::Parse(const QStringList& args) {
  for (qsizetype i = 0; i < args.size(); ++i) {
    const QString& arg = args[i];
    if (!arg.startsWith(QLatin1String("--"))) {
      error_ = QStringLiteral("unexpected argument \"%1\"").arg(platform::EchoedText(arg));
      return false;
    }
    QString name = arg.mid(2);
    std::optional<QString> attached;
    // Only the first "=" splits: --out=a=b gives the name out and the value a=b. With --out= the
    // attached value is empty but present, so the next argument is not taken.
    if (const qsizetype eq = name.indexOf(QLatin1Char('=')); eq >= 0) {
      attached = name.mid(eq + 1);
      name.truncate(eq);
    }
    if (valueOptions_.contains(name)) {
      if (attached) {
        values_[name] = *attached;
      } else if (i + 1 < args.size()) {
        // Advancing i here keeps the loop from reading the value as an option of its own. A
        // repeated option overwrites its earlier value.
        values_[name] = args[++i];
      } else {
        error_ = QStringLiteral("option --%1 needs a value").arg(name);
        return false;
      }
    } else if (knownFlags_.contains(name)) {
      if (attached) {
        error_ = QStringLiteral("option --%1 takes no value").arg(name);
        return false;
      }
      flags_.insert(name);
    } else {
      error_ = QStringLiteral("unknown option \"%1\"").arg(platform::EchoedText(arg));
      return false;
    }
  }
  return true;
}

std::optional<QString> Arguments::Value(const QString& name) const {
  const auto it = values_.find(name);
  if (it == values_.end()) return std::nullopt;
  return *it;
}

int Fail(int code, const QString& message) {
  // A carriage return would send a terminal back to the start of the line, so it becomes a line
  // break.
  std::fprintf(stderr, "%s\n",
               QString(message).replace(QLatin1Char('\r'), QLatin1Char('\n')).toLocal8Bit().constData());
  return code;
}

void PrintWarnings(const QStringList& warnings) {
  for (const QString& warning : warnings)
    std::fprintf(stderr, "%s\n",
                 QString(warning).replace(QLatin1Char('\r'), QLatin1Char('\n')).toLocal8Bit().constData());
}

namespace {

// The reason of the first write to standard output that failed.
QString& StandardOutputFailure() {
  static QString failure;
  return failure;
}

void NoteStandardOutputFailure(int systemError) {
  // The first reason is kept, as later failures are often only its consequence.
  if (!StandardOutputFailure().isEmpty()) return;
  // An empty string stands for no failure, so a failure without a system error still needs words.
  StandardOutputFailure() =
      systemError != 0 ? qt_error_string(systemError) : QStringLiteral("the output could not all be written");
}

}  // namespace

void PrintOut(const std::string& text) {
  // Successful calls do not reset errno, so an old value could otherwise be reported as the
  // reason.
  errno = 0;
  if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() || std::fputc('\n', stdout) == EOF)
    NoteStandardOutputFailure(errno);
}

// Nothing may be printed to standard output after this call, as the stream is closed.
QString CloseStandardOutput() {
  // A buffered write fails only when flushed, and some file systems report only at the close.
  errno = 0;
  // ferror also reports an earlier failed write, including one made straight to stdout without
  // PrintOut, even when this flush succeeds.
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) NoteStandardOutputFailure(errno);
  errno = 0;
  if (std::fclose(stdout) != 0) NoteStandardOutputFailure(errno);
  return StandardOutputFailure();
}

std::optional<int> ParseCommandOptions(Arguments& options, const QStringList& args) {
  const QString help = HelpText(options.Declaration());
  // Parsing comes before the help flag is looked at, so --help beside an unknown option still ends
  // as an error.
  if (!options.Parse(args)) return Fail(kExitInvalid, options.Error() + "\n" + help);
  if (options.Flag("help")) {
    PrintOut(help.toStdString());
    return kExitSuccess;
  }
  return std::nullopt;
}

QString CommandLineWords(const platform::Refusal& refusal, const platform::RequestDeclaration& declaration) {
  const QString words = platform::Worded(refusal, [](const QString& name) { return QStringLiteral("--") + name; });
  return refusal.StandsAlone() ? words : declaration.Command + QStringLiteral(": ") + words;
}

int FailOptions(const platform::Refusal& refusal, const platform::RequestDeclaration& declaration) {
  const QString words = CommandLineWords(refusal, declaration);
  return Fail(kExitInvalid, refusal.WantsUsage() ? words + QLatin1Char('\n') + HelpText(declaration) : words);
}

int FailCommand(int code, const platform::RequestDeclaration& declaration, const QString& message) {
  return Fail(code, declaration.Command + QStringLiteral(": ") + message);
}

std::optional<CommandRefusal> ChooseStartUpOffice(const Arguments& options) {
  LoadStartUpOffices();
  // Reading the office file has already said on stderr, naming the file, why it lists none.
  const QString command = options.Declaration().Command + QStringLiteral(": ");
  if (!AnyOfficeListed())
    return CommandRefusal{kExitFailure, command + QStringLiteral("no office is listed to print for")};
  if (options.Value("office")) {
    platform::Refusal refusal;
    // The index is replaced only after a successful reading; a refused option leaves the start-up
    // office selected.
    const std::optional<int> office = ReadOfficeOption(options, Shared.OfficeIndex, refusal);
    if (!office) return CommandRefusal{kExitInvalid, CommandLineWords(refusal, options.Declaration())};
    Shared.OfficeIndex = *office;
    return std::nullopt;
  }
  if (!SelectedOffice()[1].trimmed().isEmpty()) return std::nullopt;
  // Only an office file gives the start-up office a label without a company line.
  return CommandRefusal{kExitFailure,
                        command + QStringLiteral("office %1 (\"%2\") of the office address file has no company name")
                                      .arg(Shared.OfficeIndex)
                                      .arg(SelectedOffice()[0])};
}
