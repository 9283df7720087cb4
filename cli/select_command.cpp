// quorin-booster select: the selection screen's "&List Selections" without the screen.
#include <algorithm>
#include <cstdio>

#include "catalogue/gas_compressibility.h"
#include "cli/arguments.h"
#include "cli/commands.h"
#include "cli/exit_codes.h"
#include "cli/help_text.h"
#include "cli/picture_out.h"
#include "cli/report_option.h"
#include "cli/select_advice.h"
#include "offices/offices.h"
#include "platform/app_paths.h"
#include "platform/json_writer.h"
#include "report/report_options.h"
#include "selection/advice_options.h"
#include "selection/duty_format.h"
#include "selection/duty_run.h"
#include "selection/selection_json.h"
#include "selection/selection_printout.h"
#include "selection/selection_search.h"

namespace {

using platform::OptionDeclaration;
using platform::OptionKind;

constexpr qsizetype kTypeLineWidth = 110;  // a type's line is broken before it grows longer

// "select flow     --air P ... [--ignore-flow]": the entries a type reads, then the options of that
// type alone, the line broken where the help would grow too wide (its text begins at `column`).
platform::HelpItem TypeItem(const QString& type, const std::vector<OptionDeclaration>& options, qsizetype column) {
  QStringList terms;
  // Entries come first, then what belongs to this type and no other; an option shared by two types
  // fails the second comparison and stays out of the line.
  for (const OptionDeclaration& o : options)
    if (o.Kind == OptionKind::Entry && o.GoesWithType(type)) terms << o.Term();
  for (const OptionDeclaration& o : options)
    if (o.Kind != OptionKind::Entry && o.Types == QStringList{type})
      terms << QLatin1Char('[') + o.Term() + QLatin1Char(']');
  QString text, line;
  for (const QString& t : terms) {
    // With the text beginning at column 18 and 80 characters in the line, 18 + 80 + 1 + the term
    // passes 110 once the term is longer than 11. A line still empty takes its term whatever the
    // width, so an overlong term does not leave a blank line before it.
    if (!line.isEmpty() && column + line.size() + 1 + t.size() > kTypeLineWidth) {
      text += line + QLatin1Char('\n');
      line.clear();
    }
    line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + t;
  }
  return {QStringLiteral("select ") + type, text + line};
}

std::vector<OptionDeclaration> SelectOptions() {
  const auto cli = [](const char* name, OptionKind kind, const char* value, const char* help) {
    return OptionDeclaration{.Name = QLatin1String(name),
                             .Kind = kind,
                             .Value = QLatin1String(value),
                             .Help = QLatin1String(help),
                             .Fronts = platform::kCommandLine};
  };
  // The report's options go with --report here: the model is one of the listed ones.
  std::vector<OptionDeclaration> report = ReportOptions();
  // The options are this function's own copy, so the new wording stays in select's help. The
  // model's text is replaced first and prefixed after; the other way round the prefix would be
  // lost.
  for (OptionDeclaration& o : report) {
    if (o.Name == QLatin1String("model")) {
      o.Value = QStringLiteral("M");
      o.Help = QStringLiteral("the listed model the report is of (its number or designation)");
    }
    if (o.Name == QLatin1String("model") || o.Name == QLatin1String("specific-power"))
      o.Help = QStringLiteral("with --report: ") + o.Help;
  }
  std::vector<OptionDeclaration> offer = OfferOptions();
  // The first of the offer's options carries the prefix; front needs OfferOptions to give at least
  // one.
  offer.front().Help = QStringLiteral("with --report or --save-duty: ") + offer.front().Help;
  return platform::Joined(
      {DutyOptions(),
       {cli("json", OptionKind::Switch, "",
            "the list's lines, each result's figures and margins (always imperial), the recommended\n"
            "model and, when nothing is listed, the nearest models as JSON"),
        cli("arrangements", OptionKind::Switch, "",
            "instead of the single models, the arrangements of two or more boosters that do the\n"
            "duty: N units in parallel, or two stages in series (each of one or more units) with\n"
            "the interstage pressure where both deliver the same flow; ranked by fewest units,\n"
            "then least air per scfm (vessel types: shortest time), at most 20"),
        platform::WithHelp(MaxUnitsOption(), QStringLiteral("with --arrangements: ") + MaxUnitsOption().Help),
        ComparedModelsOption(QStringLiteral("compare"),
                             QStringLiteral("two to four listed models (numbers or designations, by commas) on\n"
                                            "one graph at the duty, their figures and margins side by side")),
        PictureOutOption(QStringLiteral("with --compare: where the graph goes (an SVG for a name ending in .svg)")),
        cli("print", OptionKind::File, "FILE.pdf", "also print the list as \"Print List\" does"),
        OfficeOption(QStringLiteral("the office (index from 0) whose lines head and close the printed list or report")),
        cli("report", OptionKind::File, "FILE.pdf",
            "the duty report of --model M (a listed model's number or designation), or with\n"
            "--arrangements of --arrangement K")},
       report,
       {platform::WithHelp(ArrangementOption(),
                           QStringLiteral("with --arrangements and --report: the K-th arrangement listed, from 1"))},
       offer,
       {cli("duty", OptionKind::File, "FILE.qduty",
            "the duty saved in a file (the screen's Ctrl+S); TYPE may then be left out, and\n"
            "the entries and options given beside it override the file's (its \"offer\" too)"),
        cli("save-duty", OptionKind::File, "FILE.qduty",
            "also write the duty as given to a file, which --duty and the screen's Ctrl+O read")}});
}

int Refuse(const QString& message) { return FailCommand(kExitInvalid, SelectCommandDeclaration(), message); }

// The list as a table under the screen's column headings.
void PrintTable(const SearchOutcome& outcome) {
  const std::array<QString, 5> headings = ColumnHeadings(outcome.Duty.Type, outcome.Duty.Metric);
  std::vector<QStringList> rows;
  QStringList heading;
  // Padding and line breaks in the headings, like the blanks around the fields below, are taken
  // out because AlignedRows measures the columns anew.
  for (const QString& h : headings) heading << h.simplified();
  rows.push_back(heading);
  for (const SelectionResult& r : outcome.Results) {
    QStringList row;
    for (const QString& field : PrintFields(r.Line)) row << field.trimmed();
    rows.push_back(row);
  }
  for (const QString& line : AlignedRows(rows)) PrintOut(line.toStdString());
  if (outcome.Results.empty()) PrintOut(kNoSelections.toStdString());
  if (!outcome.TransferNote.isEmpty()) PrintOut(outcome.TransferNote.toStdString());
}

// The value of --duty when the arguments give one.
std::optional<QString> DutyFileArgument(const QStringList& args) {
  // The raw arguments are searched because the option parser cannot be made without the type, and
  // the type may be in this file. The first --duty counts.
  for (qsizetype i = 0; i < args.size(); ++i) {
    // A --duty with nothing after it falls through and gives no value, so ReadSelectStart refuses
    // the first argument.
    if (args[i] == QLatin1String("--duty") && i + 1 < args.size()) return args[i + 1];
    // "--duty=" is 7 characters: "--duty=a.qduty" gives "a.qduty", and "--duty=" alone gives an
    // empty name, which ReadDutyArgument refuses.
    if (args[i].startsWith(QLatin1String("--duty="))) return args[i].mid(7);
  }
  return std::nullopt;
}

std::optional<TypedDuty> ReadDutyArgument(const QString& path, QString& message) {
  if (path.isEmpty()) {
    message = QStringLiteral("--duty needs a file name");
    return std::nullopt;
  }
  const DutyReading reading = ReadDutyFile(path);
  if (!reading.Duty) message = QStringLiteral("cannot read the duty \"%1\": %2").arg(path, reading.Message);
  return reading.Duty;
}

// What the arguments ask for before their options are read: the application type
// (named first, or the duty file's) and the duty file's duty.
struct SelectStart {
  std::uint8_t Type = kAppFlow;
  // While this is empty, DutyOfOptions demands every entry the type reads from the options.
  std::optional<TypedDuty> Saved;
  QStringList OptionArgs;  // the arguments that are options
};
// Needs at least one argument, which RunSelectCommand has made sure of. Either the first word is a
// type, or it is an option and --duty names the file to take the type from; anything else is
// refused with the help.
std::optional<int> ReadSelectStart(const QStringList& args, SelectStart& start) {
  start.OptionArgs = args.mid(1);
  // The name found must also be the one typed, so a spelling that ApplicationTypeNamed takes but
  // ApplicationTypeName does not give back is refused as unknown.
  if (const std::optional<std::uint8_t> type = ApplicationTypeNamed(args.front());
      type && args.front() == ApplicationTypeName(*type)) {
    // A --duty beside a named type is not opened yet: DutyOfOptions reads it once the options are
    // parsed.
    start.Type = *type;
    return std::nullopt;
  }
  // The file is looked for when the first argument is an option, so "select pump --duty a.qduty"
  // is refused for "pump" and not run with the file's type.
  const std::optional<QString> path =
      args.front().startsWith(QLatin1String("--")) ? DutyFileArgument(args) : std::nullopt;
  if (!path)
    return Refuse(QStringLiteral("unknown application type \"%1\": give flow, fill, transfer or empty\n")
                      .arg(platform::EchoedText(args.front())) +
                  HelpText(SelectCommandDeclaration()));
  QString message;
  start.Saved = ReadDutyArgument(*path, message);
  if (!start.Saved) return Refuse(message);
  start.Type = start.Saved->Type;
  start.OptionArgs = args;
  return std::nullopt;
}

// The file's duty, or the screen's opening one, with what the options say over it.
std::optional<int> DutyOfOptions(const Arguments& options, SelectStart& start, TypedDuty& duty) {
  if (!start.Saved) {
    if (const std::optional<QString> path = options.Value("duty")) {
      QString message;
      start.Saved = ReadDutyArgument(*path, message);
      if (!start.Saved) return Refuse(message);
    }
  }
  duty = start.Saved.value_or(TypedDuty{});
  // A type named on the command line wins over the file's: "select fill --duty a.qduty" runs a
  // file saved as a flow duty as a fill.
  duty.Type = start.Type;
  // The switches add to the file's and cannot take away: a duty saved as metric stays metric.
  duty.Metric = duty.Metric || options.Flag("metric");
  duty.IgnoreAir = duty.IgnoreAir || options.Flag("ignore-air");
  duty.IgnoreFlow = duty.IgnoreFlow || options.Flag("ignore-flow");
  duty.AnswerYes = duty.AnswerYes || options.Flag("yes");
  duty.Offer = OfferOf(options, duty.Offer);  // checked with the report's options
  platform::Refusal refusal;
  if (options.Value("gas")) {
    const std::optional<int> gas = ReadGasOption(options, refusal);
    if (!gas) return FailOptions(refusal, SelectCommandDeclaration());
    duty.GasType = *gas;
  }
  // The entries this type reads are looked at, no others. A text given replaces the file's, even
  // an empty one; one left out is an error when there is no file to supply it. What the texts say
  // is checked later, by CheckDuty in RunSearch.
  for (SelectionEntry e : EntriesRead(duty.Type)) {
    const std::optional<QString> text = options.Value(EntryOptionName(e));
    if (text)
      duty.Entries[static_cast<size_t>(e)] = *text;
    else if (!start.Saved)
      return FailOptions(platform::Refusal::Missing(EntryOptionName(e)), SelectCommandDeclaration());
  }
  return std::nullopt;
}

// The printed list's and the report's options, checked before the search; the offices
// chosen when either is asked for; then the duty saved when asked for.
std::optional<int> CheckOutputOptions(const Arguments& options, const TypedDuty& duty) {
  const std::optional<QString> pdf = options.Value("print");
  const bool reportWanted = options.Has("report");
  if (options.Has("office") && !pdf && !reportWanted)
    return Refuse(QStringLiteral("--office goes with --print or --report"));
  if (pdf && pdf->isEmpty()) return Refuse(QStringLiteral("--print needs a file name"));
  if (const std::optional<int> refused = CheckReportOptions(options)) return *refused;
  // Chosen when something will be printed; the choice is kept outside this function, and
  // WritePrintouts gets it back from SelectedOffice.
  if (pdf || reportWanted) {
    if (const std::optional<CommandRefusal> refusal = ChooseStartUpOffice(options))
      return Fail(refusal->Code, refusal->Message);
  }
  // Last of the checks, because it writes: a refusal above leaves no duty file behind. It still
  // comes before the search, so a duty the search turns down is saved all the same.
  if (const std::optional<QString> path = options.Value("save-duty")) {
    if (path->isEmpty()) return Refuse(QStringLiteral("--save-duty needs a file name"));
    if (const QString error = WriteDutyFile(duty, *path); !error.isEmpty())
      return FailCommand(kExitFailure, SelectCommandDeclaration(),
                         QStringLiteral("cannot write \"%1\": %2").arg(*path, error));
  }
  return std::nullopt;
}

// The duty is kept whatever comes of it: the entries in the order the screen reads
// them, the first refused one ending the search, then the search and its questions.
std::optional<int> RunSearch(const TypedDuty& duty, std::optional<SearchOutcome>& outcome) {
  const DutyCheck check = CheckDuty(duty);
  if (!check.Duty) return Fail(kExitInvalid, check.Message);
  DutyRun run = RunCheckedDuty(*check.Duty, duty.AnswerYes, ListFontMeasure());
  // A question left open has its own exit code, so a script can tell it from a refused duty and
  // run again with --yes.
  if (run.Outcome == DutyOutcome::Question) return Fail(kExitUnanswered, run.Message);
  if (run.Outcome == DutyOutcome::Refused) return Fail(kExitInvalid, run.Message);
  // Set on this path alone. The caller dereferences it when no exit code comes back, so a run that
  // neither asked nor refused must carry a search.
  outcome = std::move(run.Search);
  return std::nullopt;
}

// What the search found, as the options ask for it; the exit code.
int PrintOutcome(const Arguments& options, const SearchOutcome& outcome, int maxUnits,
                 const std::vector<int>& compared) {
  // Comes first without hiding --arrangements: CheckCompareOptions has refused the two together.
  if (!compared.empty()) return WriteComparison(options, outcome, compared);
  if (options.Flag("arrangements")) {
    PrintArrangements(outcome, maxUnits, options.Flag("json"));
  } else if (options.Flag("json")) {
    // The advice is printed in the table's branch alone, as its plain lines would spoil the JSON.
    PrintOut(SelectionJson(outcome));
  } else {
    PrintTable(outcome);
    PrintAdvice(outcome);
  }
  return kExitSuccess;
}

// The printed list and the report, of the entries as the screen shows them once the
// search has corrected them.
int WritePrintouts(const Arguments& options, const TypedDuty& duty, const SearchOutcome& outcome, int maxUnits) {
  SelectionReport report;
  report.Type = duty.Type;
  report.Metric = duty.Metric;
  report.GasType = duty.GasType;
  // Worked out once for both, so the printed list and the report show the same entries.
  report.EntryTexts = CorrectedEntryTexts(duty, outcome);
  if (const std::optional<QString> pdf = options.Value("print")) {
    report.TransferNote = outcome.TransferNote;
    report.Lines = outcome.Lines();
    platform::Printer printer;
    printer.SetPdfOutput(*pdf);
    if (!PrintSelectionList(printer, report, SelectedOffice(), platform::ShortDateToday()))
      return FailCommand(kExitFailure, SelectCommandDeclaration(),
                         QStringLiteral("cannot write \"%1\": %2").arg(*pdf, printer.ErrorString()));
  }
  return WriteReportOption(options, outcome, report.EntryTexts, maxUnits, duty.Offer);
}

}  // namespace

const platform::RequestDeclaration& SelectCommandDeclaration() {
  // Built at the first call and kept from then on, so the reference returned stays good. The batch
  // declaration must not call back in here while this is being built: re-entering a static's
  // initialiser is undefined.
  static const platform::RequestDeclaration declaration = [] {
    platform::RequestDeclaration s;
    s.Command = QStringLiteral("select");
    s.Summary = QStringLiteral("the models that can do a flow, fill, transfer or emptying duty");
    const platform::RequestDeclaration& batch = SelectBatchCommandDeclaration();
    s.Usage = {QStringLiteral("select TYPE [entries] [options]"),
               QStringLiteral("select [TYPE] --duty FILE.qduty [entries] [options]"), batch.UsageLines().front()};
    s.Intro =
        QStringLiteral("Lists the models that can do a duty, as the selection screen's \"List Selections\" does.");
    s.Options = SelectOptions();
    // Counts through the types from first to last, so their numbers must follow one another
    // without a gap.
    for (std::uint8_t t = kAppFlow; t <= kAppEmptyCyl; ++t) s.Types << ApplicationTypeName(t);
    qsizetype longest = 0;
    for (const QString& type : s.Types) longest = std::max(longest, type.size());
    // The items' texts begin a blank after the longest "select TYPE", as the help lays them out.
    const qsizetype column = 2 + QStringLiteral("select ").size() + longest + 1;
    // With "transfer" as the longest name the column is 2 + 7 + 8 + 1 = 18. TypeItem reads
    // s.Options, so those must be set before this loop.
    for (const QString& type : s.Types) s.Items.push_back(TypeItem(type, s.Options, column));
    // The command and the blank after it are cut from the batch usage line, as the item's first
    // half already gives the command.
    s.Items.push_back(
        {batch.Command, batch.UsageLines().front().mid(batch.Command.size() + 1) + QLatin1Char('\n') + batch.Summary});
    // A pointer is kept, so the batch declaration has to outlive this one.
    s.Subcommands = {&batch};
    s.Lead = QStringLiteral(
        "Entries are typed as on the screen: psig, scfm and ft3, or barg, nl/min and litres with --metric.");
    s.Notes = QStringLiteral(
        "The recommended model, after the table and in the JSON: for flow, the least drive air at the duty among\n"
        "the models with at least 10% flow in hand (when none has 10%, the largest flow margin); for fill, transfer\n"
        "and empty, the least total drive air among the models whose time is at most twice the shortest.\n"
        "When nothing is listed the nearest models follow, each with the limit it fails.");
    s.Column = 20;
    return s;
  }();
  return declaration;
}

int RunSelectCommand(const QStringList& args) {
  const platform::RequestDeclaration& declaration = SelectCommandDeclaration();
  // Nothing typed gives the same help, but as a refusal with an error code; asking for help
  // succeeds.
  if (args.isEmpty() || args.front() == QLatin1String("--help") || args.front() == QLatin1String("help")) {
    if (args.isEmpty()) return Fail(kExitInvalid, HelpText(declaration));
    PrintOut(HelpText(declaration).toStdString());
    return kExitSuccess;
  }
  // Comes before the type is read, as ReadSelectStart would refuse "batch" as an unknown type.
  if (args.front() == QLatin1String("batch")) return RunSelectBatchCommand(args.mid(1));

  SelectStart start;
  if (const std::optional<int> refused = ReadSelectStart(args, start)) return *refused;
  // The parser is made for one type, which is why the type had to be found first.
  Arguments options(declaration, ApplicationTypeName(start.Type));
  if (const std::optional<int> exitCode = ParseCommandOptions(options, start.OptionArgs)) return *exitCode;
  if (options.Flag("ignore-flow") && start.Type != kAppFlow)
    return Refuse(QStringLiteral("--ignore-flow goes with select flow"));
  int maxUnits = 0;
  // This check and the next need nothing but the options, so they come before the duty is put
  // together, saved or searched.
  if (const std::optional<int> refused = CheckMaxUnits(options, maxUnits)) return *refused;
  std::vector<int> compared;
  if (const std::optional<int> refused = CheckCompareOptions(options, compared)) return *refused;
  TypedDuty duty;
  if (const std::optional<int> refused = DutyOfOptions(options, start, duty)) return *refused;
  if (const std::optional<int> refused = CheckOutputOptions(options, duty)) return *refused;

  std::optional<SearchOutcome> outcome;
  if (const std::optional<int> refused = RunSearch(duty, outcome)) return *refused;
  // A comparison that fails stops here, so neither the PDF list nor the report is written after
  // it.
  if (const int code = PrintOutcome(options, *outcome, maxUnits, compared); code != kExitSuccess) return code;
  return WritePrintouts(options, duty, *outcome, maxUnits);
}
