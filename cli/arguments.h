#pragma once
// Command-line options: `--name value` (the value is the next argument even
// when it is empty or begins with "-") or `--name=value`, and plain flags.
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>

#include "platform/echoed_text.h"  // values quoted back in messages

class Arguments {
 public:
  // `valueOptions` and `flags` are names without the leading "--".
  Arguments(QStringList valueOptions, QStringList flags);
  // False with Error() set when an option is unknown or lacks its value.
  bool Parse(const QStringList& args);
  QString Error() const { return error_; }

  bool Has(const QString& name) const { return values_.contains(name) || flags_.contains(name); }
  bool Flag(const QString& name) const { return flags_.contains(name); }
  std::optional<QString> Value(const QString& name) const;

 private:
  QStringList valueOptions_;
  QStringList knownFlags_;
  QMap<QString, QString> values_;
  QSet<QString> flags_;
  QString error_;
};

// Text shared by the subcommands.
int Fail(int code, const QString& message);  // prints the message on stderr, returns code
void PrintOut(const std::string& text);      // stdout with a final newline
void PrintWarnings(const QStringList& warnings);  // stderr, one after the other
// Flushes and closes standard output: empty when everything printed reached it,
// else the reason of the first failure ("No space left on device").
QString CloseStandardOutput();

// A subcommand's start: reads its options. Bad options print the error and the
// usage and give exit code 2, --help prints the usage and gives 0; with neither
// the command goes on (nullopt).
std::optional<int> ParseCommandOptions(Arguments& options, const QStringList& args, const char* usage);

// --model: a number 1..44 or a designation such as KV-15 (trailing blanks ignored).
std::optional<int> ParseModelOption(const QString& text);
// --gas: an index 0..6 or a gas name (case and blanks ignored).
std::optional<int> ParseGasOption(const QString& text);
// Why a command cannot go on, with its exit code.
struct Refusal {
  int Code;
  QString Message;
};
// The offices the program starts with (built-in table, office file, index file),
// then office K of --office K when given; nullopt when that office can head a page.
std::optional<Refusal> ChooseStartUpOffice(const Arguments& options);
// A number written with a point (negative allowed), as `perf` and `graph` take them.
std::optional<double> ParseNumberOption(const QString& text);
