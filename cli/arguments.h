#pragma once
// Command-line options: `--name value` (the value is the next argument even
// when it is empty or begins with "-") or `--name=value`, and plain flags.
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>

#include "catalogue/option_values.h"
#include "platform/echoed_text.h"  // values quoted back in messages
#include "platform/option_texts.h"

class Arguments : public platform::OptionTexts {
 public:
  // `valueOptions` and `flags` are names without the leading "--".
  Arguments(QStringList valueOptions, QStringList flags);
  // False with Error() set when an option is unknown or lacks its value.
  bool Parse(const QStringList& args);
  QString Error() const { return error_; }

  bool Flag(const QString& name) const override { return flags_.contains(name); }
  std::optional<QString> Value(const QString& name) const override;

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

// Why a command cannot go on, with its exit code.
struct Refusal {
  int Code;
  QString Message;
};
// The offices the program starts with (built-in table, office file, index file),
// then office K of --office K when given; nullopt when that office can head a page.
std::optional<Refusal> ChooseStartUpOffice(const Arguments& options);
// A refusal of a computation's options: the message, and the usage after it when it belongs there.
int FailOptions(const platform::OptionError& error, const char* usage);
