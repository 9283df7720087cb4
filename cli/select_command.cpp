// quorin-booster select: the selection screen's "&List Selections" without the screen.
#include <QMap>
#include <algorithm>
#include <cstdio>

#include "catalogue/gas_compressibility.h"
#include "cli/arguments.h"
#include "cli/commands.h"
#include "cli/exit_codes.h"
#include "cli/report_option.h"
#include "platform/json_writer.h"
#include "offices/offices.h"
#include "platform/app_paths.h"
#include "selection/selection_printout.h"
#include "selection/selection_search.h"

namespace {

constexpr const char* kSelectHelp =
    "usage: quorin-booster select TYPE [entries] [options]\n"
    "Lists the models that can do a duty, as the selection screen's \"List Selections\" does.\n"
    "  select flow     --air P --air-available Q --inlet P --outlet P --flow Q [--ignore-flow]\n"
    "  select fill     --air P --air-available Q --inlet P --receiver-start P --receiver-final P\n"
    "                  --receiver-capacity V\n"
    "  select transfer --air P --air-available Q --supply-start P --supply-min P --supply-capacity V\n"
    "                  --receiver-start P --receiver-final P --receiver-capacity V\n"
    "  select empty    --air P --air-available Q --supply-start P --supply-min P --supply-capacity V --outlet P\n"
    "Entries are typed as on the screen: psig, scfm and ft3, or barg, nl/min and litres with --metric.\n"
    "  --metric          entries and list lines in barg, nl/min and litres\n"
    "  --gas G           0..6 or a gas name (Perfect gas, Argon, CO2, Helium, Hydrogen, Natural gas, Nitrogen)\n"
    "  --ignore-air      ignore the air available\n"
    "  --ignore-flow     ignore the flow rate (select flow only)\n"
    "  --yes             answer every question of the search OK or Yes (without it a question ends with exit 3)\n"
    "  --json            the list's lines and each result's figures (always imperial) as JSON\n"
    "  --print FILE.pdf  also print the list as \"Print List\" does\n"
    "  --office K        the office (index from 0) whose lines head and close the printed list or report\n"
    "  --report FILE.pdf the duty report of --model M (a listed model's number or designation)\n"
    "  --specific-power KW  with --report: the air supply's kW per 100 scfm (per Nm3/min with --metric)\n"
    "  --energy-price P  with --specific-power: the price of a kWh, for the report's energy cost estimate\n"
    "  --currency TEXT   with --energy-price: the price's currency as it is to be printed";

struct TypeName {
  const char* Name;
  std::uint8_t Type;
};
const TypeName kTypes[] = {
    {"flow", kAppFlow}, {"fill", kAppFillCyl}, {"transfer", kAppTransfer}, {"empty", kAppEmptyCyl}};

// The option of each entry of the screen.
const QMap<SelectionEntry, QString>& EntryOptions() {
  using E = SelectionEntry;
  static const QMap<SelectionEntry, QString> options = {
      {E::AirDrive, "air"},
      {E::AirAvailable, "air-available"},
      {E::Inlet, "inlet"},
      {E::SupplyStart, "supply-start"},
      {E::SupplyMin, "supply-min"},
      {E::SupplyCapacity, "supply-capacity"},
      {E::FlowRequired, "flow"},
      {E::Outlet, "outlet"},
      {E::ReceiverStart, "receiver-start"},
      {E::ReceiverFinal, "receiver-final"},
      {E::ReceiverCapacity, "receiver-capacity"},
  };
  return options;
}

int Refuse(const QString& message) { return Fail(kExitInvalid, QStringLiteral("select: ") + message); }

// The list as a table under the screen's column headings.
void PrintTable(const SearchOutcome& outcome) {
  const std::array<QString, 5> headings = ColumnHeadings(outcome.Duty.Type, outcome.Duty.Metric);
  std::vector<std::array<QString, 5>> rows;
  std::array<QString, 5> heading;
  for (size_t i = 0; i < 5; ++i) heading[i] = headings[i].simplified();
  rows.push_back(heading);
  for (const SelectionResult& r : outcome.Results) {
    std::array<QString, 5> row = PrintFields(r.Line);
    for (QString& field : row) field = field.trimmed();
    rows.push_back(row);
  }
  std::array<qsizetype, 5> widths{};
  for (const auto& row : rows)
    for (size_t i = 0; i < 5; ++i) widths[i] = std::max(widths[i], row[i].size());
  for (const auto& row : rows) {
    QString line;
    for (size_t i = 0; i < 5; ++i) {
      if (widths[i] == 0) continue;
      // Designations to the left, numbers to the right of their columns.
      line += i == 0 ? row[i].leftJustified(widths[i]) : QStringLiteral("  ") + row[i].rightJustified(widths[i]);
    }
    PrintOut(line.trimmed().toStdString());
  }
  if (outcome.Results.empty()) PrintOut(kNoSelections.toStdString());
  if (!outcome.TransferNote.isEmpty()) PrintOut(outcome.TransferNote.toStdString());
}

void PrintJson(const SearchOutcome& outcome, const char* type) {
  const bool vessel = outcome.Duty.Type != kAppFlow;
  platform::JsonWriter json;
  json.BeginObject().Field("type", QString::fromLatin1(type)).Key("lines").BeginArray();
  for (const QString& line : outcome.Lines()) json.Value(line);
  json.EndArray().Key("results").BeginArray();
  for (const SelectionResult& r : outcome.Results) {
    json.BeginObject().Field("model", r.Model).Field("designation", r.Designation.trimmed());
    if (vessel) {
      json.Field("minutes", r.Minutes)
          .Field("time", r.Time)
          .Field("total_air", r.TotalAir)
          .Field("average_air", r.AverageAir)
          .Field("average_cycles", r.AverageCycles);
    } else {
      json.Field("gas_flow", r.GasFlow).Field("air_used", r.AirUsed).Field("cycles_per_minute", r.CyclesPerMinute);
    }
    json.Field("air_limited", r.AirLimited).EndObject();
  }
  json.EndArray();
  if (outcome.Duty.Type == kAppTransfer) json.Field("supply_end_pressure", outcome.SupplyEndPressure);
  json.EndObject();
  PrintOut(json.Text());
}

}  // namespace

int RunSelectCommand(const QStringList& args) {
  if (args.isEmpty() || args.front() == QLatin1String("--help") || args.front() == QLatin1String("help")) {
    if (args.isEmpty()) return Fail(kExitInvalid, kSelectHelp);
    PrintOut(kSelectHelp);
    return kExitSuccess;
  }
  const auto type = std::find_if(std::begin(kTypes), std::end(kTypes),
                                 [&](const TypeName& t) { return args.front() == QLatin1String(t.Name); });
  if (type == std::end(kTypes))
    return Refuse(QStringLiteral("unknown application type \"%1\": give flow, fill, transfer or empty\n")
                      .arg(platform::EchoedText(args.front())) +
                  kSelectHelp);

  const std::vector<SelectionEntry>& entries = EntriesRead(type->Type);
  QStringList valueOptions = QStringList{"gas", "print", "office"} + ReportValueOptions();
  for (SelectionEntry e : entries) valueOptions << EntryOptions()[e];
  Arguments options(valueOptions, {"ignore-air", "ignore-flow", "metric", "yes", "json"});
  if (const std::optional<int> exitCode = ParseCommandOptions(options, args.mid(1), kSelectHelp)) return *exitCode;
  if (options.Flag("ignore-flow") && type->Type != kAppFlow)
    return Refuse(QStringLiteral("--ignore-flow goes with select flow"));

  SelectionDuty duty;
  duty.Type = type->Type;
  duty.Metric = options.Flag("metric");
  duty.IgnoreAirAvailable = options.Flag("ignore-air");
  duty.IgnoreFlowRate = options.Flag("ignore-flow");
  if (const std::optional<QString> text = options.Value("gas")) {
    const std::optional<int> gas = ParseGasOption(*text);
    if (!gas)
      return Refuse(QStringLiteral("--gas \"%1\" is not a gas: give 0..6 or one of %2")
                        .arg(platform::EchoedText(*text), GasNames().join(QStringLiteral(", "))));
    duty.GasType = *gas;
  }
  for (SelectionEntry e : entries)
    if (!options.Has(EntryOptions()[e]))
      return Refuse(QStringLiteral("option --%1 is required\n").arg(EntryOptions()[e]) + kSelectHelp);

  // The entries in the order the screen reads them; the first refused one ends the search.
  SelectionReport report;
  report.Type = duty.Type;
  report.Metric = duty.Metric;
  report.GasType = duty.GasType;
  for (SelectionEntry e : entries) {
    const QString text = *options.Value(EntryOptions()[e]);
    report.EntryTexts[static_cast<size_t>(e)] = text.trimmed();
    const EntryReading reading = ReadEntryText(text, KindOf(e), duty.Metric, EntryEcho::Abbreviated);
    if (!reading.Value) return Fail(kExitInvalid, reading.Message);
    DutyValue(duty, e) = *reading.Value;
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

  const bool yes = options.Flag("yes");
  QString unanswered;
  const SelectionQuestion ask = [&](const QString& question, platform::MessageButtons) {
    if (!yes) unanswered = question;
    return yes;
  };
  const SearchOutcome outcome = RunSelection(duty, ask, ListFontMeasure());
  if (outcome.End == SearchEnd::Declined) return Fail(kExitUnanswered, unanswered);
  if (outcome.End == SearchEnd::Refused) return Fail(kExitInvalid, outcome.Message);

  if (options.Flag("json"))
    PrintJson(outcome, type->Name);
  else
    PrintTable(outcome);

  // The screen prints its entries as they stand, corrected by the search.
  for (const EntryCorrection& c : outcome.Corrections)
    report.EntryTexts[static_cast<size_t>(c.Entry)] =
        c.Text.isEmpty() ? report.EntryTexts[static_cast<size_t>(SelectionEntry::Inlet)] : c.Text;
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
