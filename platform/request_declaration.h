#pragma once
// A request's options declared once: each option's name, kind, value placeholder, help
// and where it is taken, and a command's usage and help around them. The command line's
// reader and --help, the bash completion, the manual page and the web's parameter reader
// are all made from these declarations; so can a description of the web's parameters
// (name, schema, required, description). A refusal of a request's options is a value
// (the option it concerns and the problem) that each front end words in its own terms.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace platform {

// What an option's value is: what the completion offers for it, and its schema's type.
enum class OptionKind : std::uint8_t {
  Switch,       // no value: given or not (the web: 1 or 0, true or false)
  Text,         // any text
  Number,       // a number written with a point
  WholeNumber,  // an integer
  Pressure,     // a number of psig, written with a point
  Entry,        // a selection entry's text as typed, read by the screen's rules
  Model,        // a model number 1..44 or a designation
  Gas,          // a gas index 0..6 or a gas name
  Office,       // an office index
  File,         // a file's name (the command line only)
  Choice,       // one of the option's Choices
  Json,         // a JSON document (a duty)
};

// Where an option is taken.
enum Front : std::uint8_t { kCommandLine = 1, kWeb = 2, kEveryFront = kCommandLine | kWeb };

struct OptionDeclaration {
  QString Name{};  // without dashes: "model"; the command line's --model, the web's model
  OptionKind Kind = OptionKind::Text;
  QString Value{};  // the value's placeholder in the help ("N", "FILE.pdf"); none for a switch
  QString Help{};   // its help, its lines broken with "\n"
  std::uint8_t Fronts = kEveryFront;
  bool Required = false;
  QString Default{};               // the value taken when it is not given, as typed; empty: none
  std::optional<double> Lowest{};  // a number's least and greatest value
  std::optional<double> Highest{};
  std::optional<int> Longest{};  // a text's most characters
  QStringList Choices{};         // Choice: the values it takes
  QStringList Types{};           // the command's types it goes with (select's "flow"...); empty: all
  bool OwnLine = true;           // the help gives it a line of its own (entries stand in their type's line)

  bool TakesValue() const { return Kind != OptionKind::Switch; }
  bool TakenBy(Front front) const { return (Fronts & front) != 0; }
  bool GoesWithType(const QString& type) const { return type.isEmpty() || Types.isEmpty() || Types.contains(type); }
  // "--model N", "--metric": the option as the help names it.
  QString Term() const;
};

// A line of the help's own beside the options (the application types of select).
struct HelpItem {
  QString Term{};
  QString Text{};  // its lines broken with "\n"
};

struct RequestDeclaration {
  QString Command{};  // the command line's words ("graph", "select batch"), which head its refusals
  QString Summary{};  // its line in the program's list of commands
  // The usage lines after "quorin-booster "; none: the command and its options, the
  // required ones bare and the others in brackets.
  QStringList Usage{};
  QString Intro{};                           // what the command does, after the usage
  std::vector<HelpItem> Items{};             // after the introduction
  QString Lead{};                            // after the items, before the options
  std::vector<OptionDeclaration> Options{};  // in the help's order
  QString Notes{};                           // after the options
  int Column = 0;                            // where the options' help begins; 0: two blanks after the longest
  QStringList Types{};                       // words that may follow the command, each with its options
  std::vector<const RequestDeclaration*> Subcommands{};  // commands of their own under this one (select batch)

  const OptionDeclaration* Find(const QString& name) const;
  // The options a front takes, for one of the types (empty: whatever the type).
  std::vector<const OptionDeclaration*> OptionsOf(Front front, const QString& type = QString()) const;
  // The usage lines, made from the options when none are given.
  QStringList UsageLines() const;
};

// Options declared elsewhere, in the order given.
std::vector<OptionDeclaration> Joined(std::initializer_list<std::vector<OptionDeclaration>> parts);
// An option declared elsewhere with this command's own help.
OptionDeclaration WithHelp(OptionDeclaration option, const QString& help);

// Why a request's options were refused, as a value: the option concerned, the form of
// the sentence and its words. Each front end names the options in its own terms.
struct Refusal {
  enum class Form : std::uint8_t {
    Missing,   // "<field> is required"
    Value,     // "<field> <problem>": `"2OO" is not a pressure: ...`
    GoesWith,  // "<field> goes with <other>" (or any of the others)
    Together,  // "<field> and <other> go together"
    Apart,     // "<field> and <other> do not go together"
    Either,    // "give either <field> or <other>"
    Said,      // "<problem>", naming no option
    Screen,    // "<problem>": the system's own message, said as the screen says it
    Entry,     // "<field>: <problem>": an entry refused with the screen's message
  };
  Form Shape = Form::Said;
  QString Field{};       // the option concerned, without dashes; empty: none in particular
  QString Problem{};     // Value, Said, Screen, Entry
  QStringList Others{};  // GoesWith, Together, Either

  static Refusal Missing(const QString& field) { return {Form::Missing, field, {}, {}}; }
  static Refusal Value(const QString& field, const QString& problem) { return {Form::Value, field, problem, {}}; }
  static Refusal GoesWith(const QString& field, const QStringList& others) {
    return {Form::GoesWith, field, {}, others};
  }
  static Refusal Together(const QString& field, const QString& other) { return {Form::Together, field, {}, {other}}; }
  static Refusal Apart(const QString& field, const QString& other) { return {Form::Apart, field, {}, {other}}; }
  static Refusal Either(const QString& field, const QString& other) { return {Form::Either, field, {}, {other}}; }
  static Refusal Said(const QString& problem, const QString& field = QString()) {
    return {Form::Said, field, problem, {}};
  }
  static Refusal Screen(const QString& message, const QString& field = QString()) {
    return {Form::Screen, field, message, {}};
  }
  static Refusal Entry(const QString& field, const QString& message) { return {Form::Entry, field, message, {}}; }

  // The screen's own words stand alone; the others are said with the command's name.
  bool StandsAlone() const { return Shape == Form::Screen || Shape == Form::Entry; }
  // A refusal of an option left out: the command's usage belongs after it.
  bool WantsUsage() const { return Shape == Form::Missing || Shape == Form::Either; }
  bool operator==(const Refusal&) const = default;
};

// The refusal in words, each option named by `name` (the command line: "--model", the
// web: "model"); an entry is named as it stands.
QString Worded(const Refusal& refusal, const std::function<QString(const QString&)>& name);

}  // namespace platform
