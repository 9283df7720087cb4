// quorin-booster select: the selection screen's "&List Selections" without the screen.
#include <algorithm>
#include <cstdio>

#include "catalogue/gas_compressibility.h"
#include "cli/arguments.h"
#include "cli/commands.h"
#include "cli/exit_codes.h"
#include "cli/report_option.h"
#include "cli/select_advice.h"
#include "offices/offices.h"
#include "platform/app_paths.h"
#include "platform/json_writer.h"
#include "selection/duty_format.h"
#include "selection/duty_run.h"
#include "selection/selection_json.h"
#include "selection/selection_printout.h"
#include "selection/selection_search.h"

namespace {

constexpr const char* kSelectHelp =
    "usage: quorin-booster select TYPE [entries] [options]\n"
    "       quorin-booster select [TYPE] --duty FILE.qduty [entries] [options]\n"
    "       quorin-booster select batch DUTIES [--out FILE] [--format jsonl|csv] [--jobs N] [--yes]\n"
    "Lists the models that can do a duty, as the selection screen's \"List Selections\" does.\n"
    "  select flow     --air P --air-available Q --inlet P --outlet P --flow Q [--ignore-flow]\n"
    "  select fill     --air P --air-available Q --inlet P --receiver-start P --receiver-final P\n"
    "                  --receiver-capacity V\n"
    "  select transfer --air P --air-available Q --supply-start P --supply-min P --supply-capacity V\n"
    "                  --receiver-start P --receiver-final P --receiver-capacity V\n"
    "  select empty    --air P --air-available Q --supply-start P --supply-min P --supply-capacity V --outlet P\n"
    "  select batch    DUTIES [--out FILE] [--format jsonl|csv] [--jobs N] [--yes]\n"
    "                  every duty of a CSV or JSONL file, or - for standard input (see select batch --help)\n"
    "Entries are typed as on the screen: psig, scfm and ft3, or barg, nl/min and litres with --metric.\n"
    "  --metric          entries and list lines in barg, nl/min and litres\n"
    "  --gas G           0..6 or a gas name (Perfect gas, Argon, CO2, Helium, Hydrogen, Natural gas, Nitrogen)\n"
    "  --ignore-air      ignore the air available\n"
    "  --ignore-flow     ignore the flow rate (select flow only)\n"
    "  --yes             answer every question of the search OK or Yes (without it a question ends with exit 3)\n"
    "  --json            the list's lines, each result's figures and margins (always imperial), the recommended\n"
    "                    model and, when nothing is listed, the nearest models as JSON\n"
    "  --arrangements    instead of the single models, the arrangements of two or more boosters that do the\n"
    "                    duty: N units in parallel, or two stages in series (each of one or more units) with\n"
    "                    the interstage pressure where both deliver the same flow; ranked by fewest units,\n"
    "                    then least air per scfm (vessel types: shortest time), at most 20\n"
    "  --max-units N     with --arrangements: the most units of an arrangement, 2..10 (default 4)\n"
    "  --print FILE.pdf  also print the list as \"Print List\" does\n"
    "  --office K        the office (index from 0) whose lines head and close the printed list or report\n"
    "  --report FILE.pdf the duty report of --model M (a listed model's number or designation)\n"
    "  --specific-power KW  with --report: the air supply's kW per 100 scfm (per Nm3/min with --metric)\n"
    "  --energy-price P  with --specific-power: the price of a kWh, for the report's energy cost estimate\n"
    "  --currency TEXT   with --energy-price: the price's currency as it is to be printed\n"
    "  --duty FILE.qduty  the duty saved in a file (the screen's Ctrl+S); TYPE may then be left out, and\n"
    "                    the entries and options given beside it override the file's\n"
    "  --save-duty FILE.qduty  also write the duty as given to a file, which --duty and the screen's Ctrl+O read\n"
    "The recommended model, after the table and in the JSON: for flow, the least drive air at the duty among\n"
    "the models with at least 10% flow in hand (when none has 10%, the largest flow margin); for fill, transfer\n"
    "and empty, the least total drive air among the models whose time is at most twice the shortest.\n"
    "When nothing is listed the nearest models follow, each with the limit it fails.";

int Refuse(const QString& message) { return Fail(kExitInvalid, QStringLiteral("select: ") + message); }

// The list as a table under the screen's column headings.
void PrintTable(const SearchOutcome& outcome) {
  const std::array<QString, 5> headings = ColumnHeadings(outcome.Duty.Type, outcome.Duty.Metric);
  std::vector<QStringList> rows;
  QStringList heading;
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

// The application type an argument names exactly, as `select TYPE` takes it.
std::optional<std::uint8_t> TypeArgument(const QString& arg) {
  for (std::uint8_t t = kAppFlow; t <= kAppEmptyCyl; ++t)
    if (arg == ApplicationTypeName(t)) return t;
  return std::nullopt;
}

// The value of --duty when the arguments give one.
std::optional<QString> DutyFileArgument(const QStringList& args) {
  for (qsizetype i = 0; i < args.size(); ++i) {
    if (args[i] == QLatin1String("--duty") && i + 1 < args.size()) return args[i + 1];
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

}  // namespace

int RunSelectCommand(const QStringList& args) {
  if (args.isEmpty() || args.front() == QLatin1String("--help") || args.front() == QLatin1String("help")) {
    if (args.isEmpty()) return Fail(kExitInvalid, kSelectHelp);
    PrintOut(kSelectHelp);
    return kExitSuccess;
  }
  if (args.front() == QLatin1String("batch")) return RunSelectBatchCommand(args.mid(1));

  // The type is named first, or comes from the duty file.
  std::optional<std::uint8_t> type = TypeArgument(args.front());
  std::optional<TypedDuty> saved;
  QStringList optionArgs = args.mid(1);
  if (!type) {
    const std::optional<QString> path =
        args.front().startsWith(QLatin1String("--")) ? DutyFileArgument(args) : std::nullopt;
    if (!path)
      return Refuse(QStringLiteral("unknown application type \"%1\": give flow, fill, transfer or empty\n")
                        .arg(platform::EchoedText(args.front())) +
                    kSelectHelp);
    QString message;
    saved = ReadDutyArgument(*path, message);
    if (!saved) return Refuse(message);
    type = saved->Type;
    optionArgs = args;
  }

  const std::vector<SelectionEntry>& entries = EntriesRead(*type);
  QStringList valueOptions = QStringList{"gas", "print", "office", "duty", "save-duty"} + ReportValueOptions();
  for (SelectionEntry e : entries) valueOptions << EntryOptionName(e);
  Arguments options(valueOptions << "max-units",
                    {"ignore-air", "ignore-flow", "metric", "yes", "json", "arrangements"});
  if (const std::optional<int> exitCode = ParseCommandOptions(options, optionArgs, kSelectHelp)) return *exitCode;
  if (options.Flag("ignore-flow") && *type != kAppFlow)
    return Refuse(QStringLiteral("--ignore-flow goes with select flow"));
  int maxUnits = 0;
  if (const std::optional<int> refused = ReadMaxUnits(options, maxUnits)) return *refused;
  if (!saved) {
    if (const std::optional<QString> path = options.Value("duty")) {
      QString message;
      saved = ReadDutyArgument(*path, message);
      if (!saved) return Refuse(message);
    }
  }

  // The file's duty, or the screen's opening one, with what the options say over it.
  TypedDuty duty = saved.value_or(TypedDuty{});
  duty.Type = *type;
  duty.Metric = duty.Metric || options.Flag("metric");
  duty.IgnoreAir = duty.IgnoreAir || options.Flag("ignore-air");
  duty.IgnoreFlow = duty.IgnoreFlow || options.Flag("ignore-flow");
  duty.AnswerYes = duty.AnswerYes || options.Flag("yes");
  if (const std::optional<QString> text = options.Value("gas")) {
    const std::optional<int> gas = ParseGasOption(*text);
    if (!gas)
      return Refuse(QStringLiteral("--gas \"%1\" is not a gas: give 0..6 or one of %2")
                        .arg(platform::EchoedText(*text), GasNames().join(QStringLiteral(", "))));
    duty.GasType = *gas;
  }
  for (SelectionEntry e : entries) {
    const std::optional<QString> text = options.Value(EntryOptionName(e));
    if (text)
      duty.Entries[static_cast<size_t>(e)] = *text;
    else if (!saved)
      return Refuse(QStringLiteral("option --%1 is required\n").arg(EntryOptionName(e)) + kSelectHelp);
  }

  const std::optional<QString> pdf = options.Value("print");
  const bool reportWanted = options.Has("report");
  if (options.Has("office") && !pdf && !reportWanted)
    return Refuse(QStringLiteral("--office goes with --print or --report"));
  if (pdf && pdf->isEmpty()) return Refuse(QStringLiteral("--print needs a file name"));
  if (const std::optional<int> refused = CheckReportOptions(options)) return *refused;
  if (pdf || reportWanted) {
    if (const std::optional<Refusal> refusal = ChooseStartUpOffice(options))
      return Fail(refusal->Code, QStringLiteral("select: ") + refusal->Message);
  }
  if (const std::optional<QString> path = options.Value("save-duty")) {
    if (path->isEmpty()) return Refuse(QStringLiteral("--save-duty needs a file name"));
    if (const QString error = WriteDutyFile(duty, *path); !error.isEmpty())
      return Fail(kExitFailure, QStringLiteral("select: cannot write \"%1\": %2").arg(*path, error));
  }

  // The duty is kept whatever comes of it: the entries in the order the screen reads
  // them, the first refused one ending the search, then the search and its questions.
  const DutyCheck check = CheckDuty(duty);
  if (!check.Duty) return Fail(kExitInvalid, check.Message);

  const DutyRun run = RunCheckedDuty(*check.Duty, duty.AnswerYes, ListFontMeasure());
  if (run.Outcome == DutyOutcome::Question) return Fail(kExitUnanswered, run.Message);
  if (run.Outcome == DutyOutcome::Refused) return Fail(kExitInvalid, run.Message);
  const SearchOutcome& outcome = *run.Search;

  if (options.Flag("arrangements")) {
    PrintArrangements(outcome, maxUnits, options.Flag("json"));
  } else if (options.Flag("json")) {
    PrintOut(SelectionJson(outcome));
  } else {
    PrintTable(outcome);
    PrintAdvice(outcome);
  }

  // The screen prints its entries as they stand, corrected by the search.
  SelectionReport report;
  report.Type = duty.Type;
  report.Metric = duty.Metric;
  report.GasType = duty.GasType;
  report.EntryTexts = CorrectedEntryTexts(duty, outcome);
  if (pdf) {
    report.TransferNote = outcome.TransferNote;
    report.Lines = outcome.Lines();
    platform::Printer printer;
    printer.SetPdfOutput(*pdf);
    if (!PrintSelectionList(printer, report, SelectedOffice(), platform::ShortDateToday()))
      return Fail(kExitFailure, QStringLiteral("select: cannot write \"%1\": %2").arg(*pdf, printer.ErrorString()));
  }
  return WriteReportOption(options, outcome, report.EntryTexts);
}
