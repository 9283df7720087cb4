// The recommendation, the near misses and the arrangements of `select`.
#include <algorithm>

#include "catalogue/numeric_entry.h"
#include "cli/exit_codes.h"
#include "cli/select_advice.h"
#include "graphs/picture_bytes.h"
#include "platform/output_file.h"
#include "selection/advice_options.h"
#include "selection/advice_texts.h"
#include "selection/arrangements.h"
#include "selection/margins.h"
#include "selection/selection_json.h"

namespace {

constexpr int kDigits = 7;

QString Fixed(double value, int decimals) { return FormatFixed(value, kDigits, decimals); }

// The search's figures stay in psig and scfm, and these helpers convert as they write: 100 psig
// comes out as about 6.89 barg. The unit beside a figure must be asked for with the same metric
// flag.
QString PressureText(double psig, bool metric) { return metric ? Fixed(psig / kPsiPerBar, 2) : Fixed(psig, 0); }
QString PressureUnit(bool metric) { return metric ? QStringLiteral("barg") : QStringLiteral("psig"); }
QString FlowText(double scfm, bool metric) { return metric ? Fixed(scfm * kLitresPerCubicFoot, 0) : Fixed(scfm, 1); }
// Takes a rate or a total alike. Litres over 1000 make cubic metres, so 100 scf reads about 2.8,
// while FlowText leaves its litres as they are.
QString AirText(double scf, bool metric) { return metric ? Fixed(scf * kLitresPerCubicFoot / 1000, 1) : Fixed(scf, 0); }

// One stage under its arrangement's row, one unit's figures; a vessel duty's
// stages work between pressures that change, and are shown at its start.
QString StageLine(const ArrangementStage& s, size_t index, size_t stages, bool metric, bool vessel) {
  const QString flowUnit = metric ? QStringLiteral("nl/min") : QStringLiteral("scfm");
  const QString airUnit = metric ? QStringLiteral("Nm³/min") : QStringLiteral("scfm");
  QString line = QStringLiteral("    ");
  if (stages > 1) line += QStringLiteral("stage %1: ").arg(index + 1);
  // The designation goes in with the last arg, so a % in it cannot be taken for a place still to
  // be filled.
  line += QStringLiteral("%1 x %2, ").arg(s.Units).arg(s.Designation);
  if (vessel)
    line += QStringLiteral("at the start ");
  else
    line += QStringLiteral("%1 to %2 %3, ")
                .arg(PressureText(s.Inlet, metric), PressureText(s.Outlet, metric), PressureUnit(metric));
  line +=
      QStringLiteral("each %1 %2, %3 %4 air, %5 cycles/min")
          .arg(FlowText(s.GasFlow, metric), flowUnit, AirText(s.AirUsed, metric), airUnit, Fixed(s.CyclesPerMinute, 0));
  return line;
}

// A series' interstage pressure: a flow duty's, or a vessel duty's at its start and its end.
QString InterstageText(const Arrangement& a, bool metric, bool vessel) {
  if (!a.InterstagePressure) return QString();
  if (!vessel) return PressureText(*a.InterstagePressure, metric);
  // A vessel duty with an interstage pressure must have at least one value in Interstage: front
  // and back of an empty list are undefined.
  return PressureText(a.Interstage.front(), metric) + QStringLiteral(" to ") +
         PressureText(a.Interstage.back(), metric);
}

void PrintArrangementTable(const SearchOutcome& outcome, const ArrangementList& list, int maxUnits) {
  const SelectionDuty& duty = outcome.Duty;
  const bool metric = duty.Metric;
  const bool vessel = duty.Type != kAppFlow;
  if (list.Listed.empty()) {
    PrintOut(QStringLiteral("No arrangements of up to %1 units do this duty").arg(maxUnits).toStdString());
    return;
  }
  const std::array<QString, 5> headings = ColumnHeadings(duty.Type, metric);
  QStringList heading = {QStringLiteral("#"), QStringLiteral("Arrangement"), QStringLiteral("Units")};
  // The headings are picked by place and must keep step with the cells pushed below: for a vessel
  // duty 1, 2 and 4 stand over minutes, average air and total air, for a flow duty 1 and 2 over
  // gas flow and air used.
  if (vessel)
    heading << headings[1].simplified() << headings[2].simplified() << headings[4].simplified();
  else
    heading << headings[1].simplified() << headings[2].simplified();
  heading << QStringLiteral("Interstage ") + PressureUnit(metric);
  // The heading is row 0 so that it counts in the column widths; arrangement i is therefore line i
  // + 1 below.
  std::vector<QStringList> rows = {heading};
  for (size_t i = 0; i < list.Listed.size(); ++i) {
    const Arrangement& a = list.Listed[i];
    QStringList row = {QString::number(i + 1), a.Name(), QString::number(a.Units)};
    if (vessel)
      row << Fixed(a.Minutes, 0) << AirText(a.AverageAir, metric) << AirText(a.TotalAir, metric);
    else
      row << FlowText(a.GasFlow, metric) << AirText(a.AirUsed, metric);
    row << InterstageText(a, metric, vessel);
    rows.push_back(row);
  }
  // Each arrangement's row, then its stages' lines.
  const QStringList lines = AlignedRows(rows, 2);
  PrintOut(lines.front().toStdString());
  for (size_t i = 0; i < list.Listed.size(); ++i) {
    PrintOut(lines[static_cast<qsizetype>(i) + 1].toStdString());
    const std::vector<ArrangementStage>& stages = list.Listed[i].Stages;
    for (size_t k = 0; k < stages.size(); ++k)
      PrintOut(StageLine(stages[k], k, stages.size(), metric, vessel).toStdString());
  }
  // A list cut short says so: 35 found and 20 listed end the table with "The first 20 of 35
  // arrangements."
  if (list.Found > static_cast<int>(list.Listed.size()))
    PrintOut(QStringLiteral("The first %1 of %2 arrangements.").arg(list.Listed.size()).arg(list.Found).toStdString());
}

QString Plural(int count, const char* one, const char* many) {
  return QStringLiteral("%1 %2").arg(count).arg(QLatin1String(count == 1 ? one : many));
}

}  // namespace

// Two passes: the first finds each column's widest cell, the second pads to it. One line comes
// back for each row, in order, which the arrangement table relies on to find its rows again.
QStringList AlignedRows(const std::vector<QStringList>& rows, int leftColumns) {
  std::vector<qsizetype> widths;
  for (const QStringList& row : rows) {
    // Rows may differ in length; the widths grow to the longest row, and a shorter one simply ends
    // early.
    if (widths.size() < static_cast<size_t>(row.size())) widths.resize(static_cast<size_t>(row.size()));
    for (qsizetype i = 0; i < row.size(); ++i)
      widths[static_cast<size_t>(i)] = std::max(widths[static_cast<size_t>(i)], row[i].size());
  }
  QStringList lines;
  for (const QStringList& row : rows) {
    QString line;
    for (qsizetype i = 0; i < row.size(); ++i) {
      const qsizetype width = widths[static_cast<size_t>(i)];
      // A column blank in every row has width 0 and is dropped together with its separator, so no
      // double gap is left.
      if (width == 0) continue;
      if (!line.isEmpty()) line += QStringLiteral("  ");
      // Names to the left, numbers to the right of their columns.
      line += i < leftColumns ? row[i].leftJustified(width) : row[i].rightJustified(width);
    }
    // Trimming works at both ends: the last cell's padding goes, but a row whose first cell is
    // empty would also move left, so the first column should hold text.
    lines << line.trimmed();
  }
  return lines;
}

std::optional<int> CheckMaxUnits(const Arguments& options, int& maxUnits) {
  maxUnits = kDefaultMaxUnits;
  if (!options.Has(QStringLiteral("max-units"))) return std::nullopt;
  if (!options.Flag(QStringLiteral("arrangements")))
    return FailOptions(platform::Refusal::GoesWith(QStringLiteral("max-units"), {QStringLiteral("arrangements")}),
                       options.Declaration());
  platform::Refusal refusal;
  const std::optional<int> units = ReadMaxUnits(options, refusal);
  if (!units) return FailOptions(refusal, options.Declaration());
  maxUnits = *units;
  return std::nullopt;
}

std::optional<int> CheckCompareOptions(const Arguments& options, std::vector<int>& models) {
  const QString compare = QStringLiteral("compare"), out = QStringLiteral("out");
  if (!options.Has(compare)) {
    if (options.Has(out)) return FailOptions(platform::Refusal::GoesWith(out, {compare}), options.Declaration());
    return std::nullopt;
  }
  if (options.Flag(QStringLiteral("arrangements")))
    return FailOptions(platform::Refusal::Apart(compare, QStringLiteral("arrangements")), options.Declaration());
  platform::Refusal refusal;
  const std::optional<std::vector<int>> named = ReadComparedModels(options, compare, refusal);
  if (!named) return FailOptions(refusal, options.Declaration());
  const std::optional<QString> file = options.Value(out);
  if (!file || file->isEmpty())
    return FailCommand(kExitInvalid, options.Declaration(),
                       QStringLiteral("--compare needs --out FILE.svg or FILE.png"));
  // Filled after the last check; PrintOutcome takes an empty list to mean that no comparison was
  // asked for.
  models = *named;
  return std::nullopt;
}

int WriteComparison(const Arguments& options, const SearchOutcome& outcome, const std::vector<int>& models) {
  // Whether a named model is in the list is known once the search has run, so this refusal comes
  // here and not in CheckCompareOptions.
  const Comparison comparison = CompareListed(outcome, models);
  if (!comparison.Refusal.isEmpty())
    return FailOptions(platform::Refusal::Said(comparison.Refusal, QStringLiteral("compare")), options.Declaration());
  const QString out = options.Value(QStringLiteral("out")).value_or(QString());
  const PictureFormat format = PictureFormatOfName(out);
  const PaintedPicture picture = PaintComparePicture(comparison.Graph, nullptr, format);
  // The graph is written before anything is printed, so a failed write ends with its message and
  // no figures. Name and error go in with one arg call, so a "%2" in the file name stays as it is.
  if (const QString error = platform::WriteFileBytes(PictureBytes(picture, format), out); !error.isEmpty())
    return FailCommand(kExitFailure, options.Declaration(), QStringLiteral("cannot write \"%1\": %2").arg(out, error));
  if (options.Flag(QStringLiteral("json"))) {
    PrintOut(ComparisonJson(outcome, comparison.Results));
  } else {
    const ComparedTable table = ComparedFigures(outcome, comparison);
    std::vector<QStringList> rows = {QStringList{QStringLiteral("At the duty")} + table.Titles};
    rows.insert(rows.end(), table.Rows.begin(), table.Rows.end());
    for (const QString& line : AlignedRows(rows)) PrintOut(line.toStdString());
  }
  return kExitSuccess;
}

void PrintAdvice(const SearchOutcome& outcome) {
  // A search that ended in another way has no list to advise on, so nothing is printed.
  if (outcome.End != SearchEnd::Listed) return;
  // A recommendation ends the advice, which spares the near misses and the search for arrangements
  // below.
  if (const std::optional<Recommendation> r = Recommend(outcome, Margins(outcome))) {
    PrintOut(QStringLiteral("Recommended: %1 (%2)").arg(r->Designation, r->Reason).toStdString());
    return;
  }
  const std::vector<NearMiss> misses = NearMisses(outcome);
  if (!misses.empty()) {
    PrintOut("Nearest models:");
    for (const NearMiss& m : misses) PrintOut((QStringLiteral("  ") + m.Text).toStdString());
  }
  // Counts under the default unit limit; --max-units cannot say otherwise here, as CheckMaxUnits
  // refuses it without --arrangements.
  const ArrangementList arrangements = FindArrangements(outcome);
  if (arrangements.Found > 0)
    PrintOut(QStringLiteral("%1 of two or more boosters %2 this duty: --arrangements lists them.")
                 .arg(Plural(arrangements.Found, "arrangement", "arrangements"),
                      QLatin1String(arrangements.Found == 1 ? "does" : "do"))
                 .toStdString());
}

void PrintArrangements(const SearchOutcome& outcome, int maxUnits, bool json) {
  // WritePrintouts later hands the same limit to the report, so that arrangement K is counted
  // under the limit used for this list.
  const ArrangementList list = FindArrangements(outcome, maxUnits);
  if (json)
    PrintOut(ArrangementsJson(outcome, list));
  else
    PrintArrangementTable(outcome, list, maxUnits);
}
