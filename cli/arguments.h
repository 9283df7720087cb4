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
#include "platform/request_declaration.h"

class Arguments : public platform::OptionTexts {
 public:
  // The command line's options of `declaration`, those of the type `type` when one is named.
  explicit Arguments(const platform::RequestDeclaration& declaration, const QString& type = QString());
  // False with Error() set when an option is unknown or lacks its value.
  bool Parse(const QStringList& args);
  QString Error() const { return error_; }
  const platform::RequestDeclaration& Declaration() const { return declaration_; }

  bool Flag(const QString& name) const override { return flags_.contains(name); }
  std::optional<QString> Value(const QString& name) const override;

 private:
  const platform::RequestDeclaration& declaration_;
  QStringList valueOptions_;
  QStringList knownFlags_;
  QMap<QString, QString> values_;
  QSet<QString> flags_;
  QString error_;
};

// Text shared by the subcommands.
int Fail(int code, const QString& message);       // prints the message on stderr, returns code
void PrintOut(const std::string& text);           // stdout with a final newline
void PrintWarnings(const QStringList& warnings);  // stderr, one after the other
// Flushes and closes standard output: empty when everything printed reached it,
// else the reason of the first failure ("No space left on device").
QString CloseStandardOutput();

// A subcommand's start: reads its options. Bad options print the error and the
// usage and give exit code 2, --help prints the help and gives 0; with neither
// the command goes on (nullopt).
std::optional<int> ParseCommandOptions(Arguments& options, const QStringList& args);
// A refusal in the command line's words: the command's name before it (unless it is the
// screen's own message) and each option named with its dashes: "graph: --model is required".
QString CommandLineWords(const platform::Refusal& refusal, const platform::RequestDeclaration& declaration);
// Prints the refusal, with the command's help after it when an option was left out; exit code 2.
int FailOptions(const platform::Refusal& refusal, const platform::RequestDeclaration& declaration);
// Prints "<command>: <message>" with the exit code.
int FailCommand(int code, const platform::RequestDeclaration& declaration, const QString& message);

// Why a command cannot go on, with its exit code.
struct CommandRefusal {
  int Code;
  QString Message;
};
// The offices the program starts with (built-in table, office file, index file),
// then office K of --office K when given; nullopt when that office can head a page.
// The refusal's message is in the command line's words, with the command's name.
std::optional<CommandRefusal> ChooseStartUpOffice(const Arguments& options);
