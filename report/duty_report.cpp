/*
 * Lays out the duty report for one chosen model of a finished selection search and prints it.
 * PrintDutyReport finds the model's result through ChosenResult, refuses a model that is not
 * listed, and otherwise has Compose write the sections, from the offer down to the whole list. The
 * sections share one ReportPages, whose Y is the running position down the page, so the order of
 * the calls in Compose is the order on paper. The margins are worked out once in Compose and
 * passed on, indexed like the search's Results, so the sections agree on the figures and the
 * recommendation.
 */
#include "report/duty_report.h"

#include <algorithm>
#include <cmath>

#include "catalogue/numeric_entry.h"
#include "performance/flow_model.h"
#include "performance/graph_options.h"
#include "performance/graph_settings.h"
#include "platform/named_colours.h"
#include "platform/numbers.h"
#include "selection/margins.h"
#include "selection/model_limits.h"
#include "selection/selection_printout.h"

namespace {

// Listed models the alternatives show, the recommended one first.
constexpr size_t kAlternativesShown = 3;

// The catalogue lookup is dereferenced directly, so the model number must be one the catalogue
// has. PrintDutyReport turns away numbers outside 1 to kModelCount before a section gets here.
const TPumpRecord& ModelOf(const SelectionResult& result) { return *CatalogueRow(result.Model); }

// The operating pressures of a result over its duty.
struct DutyPressures {
  // The two are equal when the inlet stays constant, and LimitRows then prints one figure instead
  // of a range.
  double LowestInlet = 0, HighestInlet = 0;
  double Outlet = 0;    // the highest outlet
  double EndInlet = 0;  // where the stall pressure matters most: the end of a run
  double EndOutlet = 0;
};
// A flow duty, or a result without steps, takes the duty's own pressures for every field.
// Otherwise the extremes come from all the steps and the end pressures from the last one. Steps
// with supply 100, 80, 60 and receiver 20, 40, 55 give a lowest inlet of 60, a highest of 100, an
// outlet of 55, and an end of 60 in and 55 out.
DutyPressures PressuresOf(const SelectionDuty& duty, const SelectionResult& r) {
  if (duty.Type == kAppFlow || r.Steps.empty()) return {duty.Inlet, duty.Inlet, duty.Outlet, duty.Inlet, duty.Outlet};
  // The braces fill the fields in the order they are declared, so a field added or moved in
  // DutyPressures must be matched here and in the return above. The extremes start from the first
  // step rather than from 0, which would otherwise stay the lowest inlet.
  DutyPressures p{r.Steps.front().Supply, r.Steps.front().Supply, r.Steps.front().Receiver, r.Steps.back().Supply,
                  r.Steps.back().Receiver};
  for (const VesselStep& s : r.Steps) {
    p.LowestInlet = std::min(p.LowestInlet, s.Supply);
    p.HighestInlet = std::max(p.HighestInlet, s.Supply);
    p.Outlet = std::max(p.Outlet, s.Receiver);
  }
  return p;
}

// The rows every result's operating point shows against the model's limits.
void LimitRows(ReportPages& p, const SelectionDuty& duty, const SelectionResult& r, const ResultMargins& m) {
  const bool metric = duty.Metric;
  const TPumpRecord& model = ModelOf(r);
  const DutyPressures at = PressuresOf(duty, r);
  const bool flow = duty.Type == kAppFlow;
  // A flow duty has one steady cycle rate; a vessel duty's rate changes as the pressures do, so
  // its average is shown.
  const double cycles = flow ? r.CyclesPerMinute : r.AverageCycles;
  p.Row(flow ? QStringLiteral("Cycles per minute") : QStringLiteral("Average cycles per minute"),
        OfMaximum(ReportFixed(cycles, 0), ReportFixed(model.MaxCycleRate, 0), m.CycleShare));
  // The margins hold the ratio only as a share of the model's maximum, so the ratio is multiplied
  // back out: a share of 0.8 of a maximum of 25 prints as 20.
  const double ratio = m.RatioShare * model.MaxCompressionRatio;
  p.Row(flow ? QStringLiteral("Compression ratio") : QStringLiteral("Compression ratio, highest step"),
        OfMaximum(ReportRatio(ratio), ReportRatio(model.MaxCompressionRatio), m.RatioShare));
  // The share is 0 when the catalogue gives no maximum outlet, which avoids a division by zero.
  p.Row(flow ? QStringLiteral("Outlet pressure") : QStringLiteral("Highest outlet pressure"),
        OfMaximum(ReportPressure(at.Outlet, metric), ReportPressure(model.MaxOutlet, metric),
                  model.MaxOutlet > 0 ? at.Outlet / model.MaxOutlet : 0));
  // A changing inlet reads from highest to lowest, for example 100 to 60, the way a supply falls
  // during a run.
  const QString inlet =
      at.LowestInlet == at.HighestInlet
          ? ReportPressure(at.LowestInlet, metric)
          : ReportPressure(at.HighestInlet, metric) + QStringLiteral(" to ") + ReportPressure(at.LowestInlet, metric);
  // The upper limit depends on the air drive as well as the model, so it comes from InletLimit and
  // not from a catalogue field, and the text says "at this air drive".
  p.Row(QStringLiteral("Gas inlet pressure"), QStringLiteral("%1, within its %2 to %3 at this air drive")
                                                  .arg(inlet, ReportPressure(model.MinInlet, metric),
                                                       ReportPressure(InletLimit(model, duty.AirDrive), metric)));
  // Stall pressure is the area ratio times the air drive plus the supply factor times the inlet.
  // With a ratio of 30, air at 6, a factor of 1 and an end inlet of 10 it is 30 * 6 + 10 = 190,
  // and an end outlet of 95 is half of it. The pressures at the end of the run are used for both,
  // so that they belong to the same moment.
  const double stall = model.AreaRatio * duty.AirDrive + model.SupplyFactor * at.EndInlet;
  p.Row(
      flow ? QStringLiteral("Stall pressure at the duty") : QStringLiteral("Stall pressure at the end"),
      QStringLiteral("%1 at this air drive and inlet  (the outlet is %2 of it)")
          .arg(ReportPressure(stall, metric), stall > 0 ? ReportPercent(at.EndOutlet / stall) : QStringLiteral("all")));
  p.Row(QStringLiteral("Air drive pressure"),
        QStringLiteral("%1, within its %2 to %3")
            .arg(ReportPressure(duty.AirDrive, metric), ReportPressure(kMinimumAirSetting, metric),
                 ReportPressure(model.MaxAirPressure, metric)));
}

// The chosen model at the duty: what it delivers and uses, and how much it has in hand.
void ChosenModel(ReportPages& p, const DutyReport& r, const SelectionResult& chosen, const ResultMargins& m) {
  const SelectionDuty& duty = r.Outcome.Duty;
  const bool metric = duty.Metric;
  p.Band(QStringLiteral("The chosen model:  ") + chosen.Designation.trimmed());
  if (duty.Type == kAppFlow) {
    p.Row(QStringLiteral("Gas flow at the duty"), FlowInHandText(chosen.GasFlow, duty.FlowRequired, metric), true);
    p.Row(QStringLiteral("Drive air used"), ReportAirFlow(chosen.AirUsed, metric) + QStringLiteral(" at that flow"));
    // AirAtDuty is empty for a model that falls short of the required flow, and the row is then
    // left out; the alternatives table says "short of the flow" in its place.
    if (m.AirAtDuty)
      p.Row(QStringLiteral("Drive air at the duty"),
            ReportAirFlow(*m.AirAtDuty, metric) + QStringLiteral(" to deliver just the ") +
                ReportGasFlow(duty.FlowRequired, metric) + QStringLiteral(" required"));
  } else {
    p.Row(TimeLabel(duty.Type), TimeText(chosen.Minutes, chosen.Time), true);
    const double moved = GasMoved(r.Outcome);
    p.Row(QStringLiteral("Gas moved"), GasMovedText(r.Outcome));
    p.Row(QStringLiteral("Average air used"), ReportAirFlow(chosen.AverageAir, metric));
    p.Row(QStringLiteral("Total air used"), ReportAirVolume(chosen.TotalAir, metric));
    // Nothing moved would mean dividing by zero, so the row is dropped. Both volumes are in the
    // duty's units, so the quotient holds in either system: 50 of air for 20 of gas is 2.5.
    if (moved > 0)
      p.Row(QStringLiteral("Drive air per unit of gas"),
            ReportFixed(chosen.TotalAir / moved, 2) + (metric ? QString::fromUtf8(" Nm³ of drive air per Nm³ of gas")
                                                              : QStringLiteral(" scf of drive air per scf of gas")));
    // This pressure belongs to the search's outcome and not to the chosen result, so it does not
    // change with the model picked.
    if (duty.Type == kAppTransfer)
      p.Row(QStringLiteral("Supply cylinder after the transfer"), ReportPressure(r.Outcome.SupplyEndPressure, metric));
  }
  LimitRows(p, duty, chosen, m);
  p.Row(QStringLiteral("Air supply"), AirSupplyText(duty, chosen.AirLimited));
  p.Y += p.Lh() / 2;
}

// The recommended model and up to two others side by side: the chosen one when it is
// another, then the next the rule prefers; the reason for the recommendation below.
void Alternatives(ReportPages& p, const DutyReport& r, const std::vector<ResultMargins>& margins) {
  const SearchOutcome& o = r.Outcome;
  const SelectionDuty& duty = o.Duty;
  const bool metric = duty.Metric;
  const std::optional<Recommendation> recommended = Recommend(o, margins);
  std::vector<size_t> shown;
  // Adds a result once and stops at kAlternativesShown, so the order of the calls below decides
  // who gets a column. With result 2 recommended, 4 chosen and a ranking of 2, 0, 4, 1, the
  // columns are 2, 4, 0.
  const auto show = [&shown](size_t i) {
    if (shown.size() < kAlternativesShown && std::find(shown.begin(), shown.end(), i) == shown.end())
      shown.push_back(i);
  };
  const std::vector<size_t> ranked = RankedByRule(o, margins);
  // The recommended and the chosen model come before the ranking fills the rest; were the ranking
  // first, a chosen model low in it could lose its column.
  if (recommended) show(recommended->Index);
  for (size_t i = 0; i < o.Results.size(); ++i)
    if (o.Results[i].Model == r.Model) show(i);
  for (const size_t i : ranked) show(i);
  if (shown.empty()) return;

  p.Band(QStringLiteral("Alternatives"));
  std::vector<int> columns = {p.Left};
  const int first = p.At(0.25);
  // The step is divided by the greatest number of columns and not by the number shown, so columns
  // keep their width with fewer models. With first at 250 and Right at 1000 the step is 250, and
  // the columns start at 250, 500 and 750.
  const int step = (p.Right - first) / static_cast<int>(kAlternativesShown);
  for (size_t i = 0; i < shown.size(); ++i) columns.push_back(first + static_cast<int>(i) * step);
  // Each row asks the cell function for every shown result together with the margins at the same
  // index, so margins must hold an entry for each result, in the order of Results.
  const auto row = [&](const QString& label,
                       const std::function<QString(const SelectionResult&, const ResultMargins&)>& cell,
                       bool bold = false) {
    QStringList cells = {label};
    for (const size_t i : shown) cells << cell(o.Results[i], margins[i]);
    p.TableRow(columns, cells, {BodyFont(), BodyFont(bold)});
  };
  // Eight lines are the whole table of a flow duty; a vessel duty prints seven. A row added below
  // needs this number raised to keep the table on one page.
  p.Room(8 * p.Lh());
  row(
      QStringLiteral("Model"), [](const SelectionResult& x, const ResultMargins&) { return x.Designation.trimmed(); },
      true);
  // One model can carry both tags, which then read "recommended, chosen"; other models get an
  // empty cell.
  row(QString(), [&](const SelectionResult& x, const ResultMargins&) {
    QStringList tags;
    if (recommended && x.Model == recommended->Model) tags << QStringLiteral("recommended");
    if (x.Model == r.Model) tags << QStringLiteral("chosen");
    return tags.join(QStringLiteral(", "));
  });
  if (duty.Type == kAppFlow) {
    row(QStringLiteral("Gas flow at the duty"),
        [&](const SelectionResult& x, const ResultMargins&) { return ReportGasFlow(x.GasFlow, metric); });
    row(QStringLiteral("Flow margin"), [](const SelectionResult&, const ResultMargins& m) {
      return m.FlowMargin ? ReportPercent(*m.FlowMargin) : QString();
    });
    row(QStringLiteral("Drive air at the duty"), [&](const SelectionResult&, const ResultMargins& m) {
      return m.AirAtDuty ? ReportAirFlow(*m.AirAtDuty, metric) : QStringLiteral("short of the flow");
    });
    row(QStringLiteral("Drive air at full flow"),
        [&](const SelectionResult& x, const ResultMargins&) { return ReportAirFlow(x.AirUsed, metric); });
  } else {
    row(TimeLabel(duty.Type),
        [](const SelectionResult& x, const ResultMargins&) { return TimeText(x.Minutes, x.Time); });
    row(QStringLiteral("Total air used"),
        [&](const SelectionResult& x, const ResultMargins&) { return ReportAirVolume(x.TotalAir, metric); });
    row(QStringLiteral("Average air used"),
        [&](const SelectionResult& x, const ResultMargins&) { return ReportAirFlow(x.AverageAir, metric); });
  }
  row(QStringLiteral("Of its maximum cycle rate"),
      [](const SelectionResult&, const ResultMargins& m) { return ReportPercent(m.CycleShare); });
  row(QStringLiteral("Of its maximum compression ratio"),
      [](const SelectionResult&, const ResultMargins& m) { return ReportPercent(m.RatioShare); });
  p.Y += p.Lh() / 2;
  if (recommended)
    p.Paragraph(QStringLiteral("Recommended: %1, the %2.").arg(recommended->Designation, recommended->Reason),
                BodyFont(true, named_colour::Navy));
  else
    p.Paragraph(QStringLiteral("No model is recommended: the listed times cannot be compared."),
                BodyFont(true, named_colour::Navy));
  // Said only when the choice differs from the recommendation, so that the reader does not take
  // the model recommended above for the one the report describes.
  if (recommended && recommended->Model != r.Model) {
    const SelectionResult* chosen = ChosenResult(r);
    if (chosen)
      p.Paragraph(QStringLiteral("This report is for %1, chosen from the list in its place.")
                      .arg(chosen->Designation.trimmed()),
                  BodyFont(false, named_colour::Navy));
  }
  p.Y += p.Lh() / 2;
}

// The units under the list's headings, in the report's spelling: a vessel's total air is a volume.
std::array<QString, 5> ListUnitRow(std::uint8_t type, bool metric) {
  // Metric gas flow is in nl/min but metric drive air in Nm³/min, while both are scfm otherwise;
  // the air unit therefore cannot be reused for the gas column.
  const QString air = metric ? QString::fromUtf8("Nm³/min") : QStringLiteral("scfm");
  if (type == kAppFlow)
    return {QString(), metric ? QStringLiteral("nl/min") : QStringLiteral("scfm"), air, QString(), QString()};
  return {QString(), QStringLiteral("minutes"), air + QStringLiteral(" (average)"), QStringLiteral("(average)"),
          metric ? QString::fromUtf8("Nm³") : QStringLiteral("scf")};
}

// The whole list as Print List has it, the chosen and the recommended lines marked.
void SelectionList(ReportPages& p, const DutyReport& r, const std::optional<Recommendation>& recommended) {
  const SelectionDuty& duty = r.Outcome.Duty;
  const bool note = duty.Type == kAppTransfer && !r.Outcome.TransferNote.isEmpty();
  // The list, its headings and the closing lines on one page when they fit one.
  const int rows = static_cast<int>(r.Outcome.Results.size());
  // The height is the band, the note as one line with its half-line gap, then the rows with two
  // heading lines and two closing lines, and a last half line. Ten results therefore ask for 14.5
  // lines besides the band and the note.
  p.KeepTogether(p.BandHeight() + (note ? 3 * p.Lh() / 2 : 0) + (rows + 4) * p.Lh() + p.Lh() / 2);
  p.Band(QStringLiteral("The selection"));
  if (note) {
    p.Paragraph(r.Outcome.TransferNote, BodyFont());
    p.Y += p.Lh() / 2;
  }
  const std::array<int, 5> columns = PrintColumnsFor(p.PageWidth());
  // Writes the names with the units a line below and moves Y past both. It is a function because a
  // list that runs over a page repeats them.
  const auto headings = [&] {
    const std::array<QString, 5> names = PrintedHeadings(duty.Type);
    const std::array<QString, 5> units = ListUnitRow(duty.Type, duty.Metric);
    for (size_t i = 0; i < 5; ++i) {
      p.Text(columns[i], p.Y, names[i], BodyFont(true));
      p.Text(columns[i], p.Y + p.Lh(), units[i], BodyFont());
    }
    p.Y += 2 * p.Lh();
  };
  // Room for the two heading lines and the first result, so headings are not left alone at the
  // foot of a page.
  p.Room(3 * p.Lh());
  headings();
  for (const SelectionResult& result : r.Outcome.Results) {
    // Room may start a new page, and comparing the page number before and after is how the loop
    // notices. This has to happen before the frame and the fields are drawn at Y.
    const int page = p.Page();
    p.Room(p.Lh());
    if (p.Page() != page) headings();  // the list goes on under its headings
    const bool marked = result.Model == r.Model;
    const bool best = recommended && result.Model == recommended->Model;
    if (marked) {
      // The frame reaches a quarter line beyond the text on both sides: with a line of 16 it
      // starts 4 to the left and is 8 wider. It starts 2 above the text and ends where the next
      // line begins.
      const QRect row(p.Left - p.Lh() / 4, p.Y - 2, p.Width() + p.Lh() / 2, p.Lh() + 2);
      p.Frame(row, named_colour::Blue);
    }
    const std::array<QString, 5> fields = PrintFields(result.Line);
    // Tracks the right edge of the printed text; empty fields are skipped because their column
    // start would push the edge out with nothing there.
    int end = p.Left;
    for (size_t i = 0; i < 5; ++i) {
      p.Text(columns[i], p.Y, fields[i], BodyFont(marked));
      if (!fields[i].isEmpty()) end = std::max(end, columns[i] + p.TextWidth(fields[i], BodyFont(marked)));
    }
    // The tag right of the line's last figure: smaller when both are said and the line is full.
    platform::Font tagFont = BodyFont(marked, marked ? named_colour::Blue : named_colour::Navy);
    const QString tag = marked && best ? QStringLiteral("chosen, recommended")
                        : marked       ? QStringLiteral("chosen")
                        : best         ? QStringLiteral("recommended")
                                       : QString();
    // The tag would start at Right less its width. With Right at 1000, a tag 200 wide and a line
    // of 16, it starts at 800; text ending at 796 needs 804, so the font shrinks to 8. The width
    // is measured again below, which keeps the smaller tag flush right.
    if (p.Right - p.TextWidth(tag, tagFont) < end + p.Lh() / 2) tagFont.Size = 8;
    p.Text(p.Right - p.TextWidth(tag, tagFont), p.Y, tag, tagFont);
    p.Y += p.Lh();
  }
  p.Y += p.Lh() / 2;
  p.Room(2 * p.Lh());
  p.Text(p.Left, p.Y, QStringLiteral("Gas booster selection is for guidance only and will depend"), BodyFont());
  p.Text(p.Left, p.Y + p.Lh(), QStringLiteral("on final installation contact factory for certified flow rates."),
         BodyFont());
  p.Y += 5 * p.Lh() / 2;
}

// Lays the whole report out.
void Compose(ReportPages& p, const DutyReport& r, const SelectionResult& chosen) {
  const SelectionDuty& duty = r.Outcome.Duty;
  const std::vector<ResultMargins> margins = Margins(r.Outcome);
  // The index comes from the result's address, so chosen must refer to an element inside
  // r.Outcome.Results, as ChosenResult returns it, and not to a copy.
  const size_t index = static_cast<size_t>(&chosen - r.Outcome.Results.data());
  OfferSection(p, r.Offer);
  EnquirySection(p, r);
  ChosenModel(p, r, chosen, index < margins.size() ? margins[index] : MarginsOf(duty, chosen));
  RunningCostSection(p, r, chosen);
  Alternatives(p, r, margins);
  // The graph, the drawing and the plot each where it fits whole, the list last.
  p.Y += p.Lh();
  const GraphSettings settings = ReportGraphSettings(r.Outcome, chosen);
  // The title takes the inlet from the graph's settings, so the heading and the curve cannot name
  // different inlets.
  PerformanceSection(p,
                     QStringLiteral("Performance:  ") + chosen.Designation.trimmed() + QStringLiteral(" at ") +
                         ReportPressure(duty.AirDrive, duty.Metric) + QStringLiteral(" air drive, ") +
                         ReportPressure(settings.Inlet, duty.Metric) + QStringLiteral(" gas inlet"),
                     settings, ModelOf(chosen), duty.AirDrive);
  DimensionsSection(p, ModelOf(chosen), duty.Metric);
  if (duty.Type != kAppFlow && !chosen.Steps.empty()) PressureTimeSection(p, duty, chosen);
  p.Y += p.Lh();
  // Recommend runs on the same outcome and margins as in Alternatives, so the tag in the list and
  // the reason given earlier name the same model.
  SelectionList(p, r, Recommend(r.Outcome, margins));
}

}  // namespace

GraphSettings ReportGraphSettings(const SearchOutcome& outcome, const SelectionResult& chosen) {
  const SelectionDuty& duty = outcome.Duty;
  GraphDuty marked;
  marked.ApplicationType = duty.Type;
  marked.Outlet = duty.Outlet;
  marked.Flow = chosen.GasFlow;  // what "Show Graph" works out again from the same search
  marked.ReceiverStart = duty.ReceiverStart;
  marked.ReceiverFinal = duty.ReceiverFinal;
  const int number = std::clamp(chosen.Model, 1, kModelCount);  // a listed model is always in range
  // The flow rows are indexed from 0 and models numbered from 1, so model 5 reads row 4. A model
  // without a row leaves StepFlows as it was constructed.
  const size_t row = static_cast<size_t>(number - 1);
  if (outcome.FlowRows[row]) marked.StepFlows = *outcome.FlowRows[row];
  return SelectedModelGraphSettings(*CatalogueRow(number), duty.Metric, duty.AirDrive,
                                    SelectedModelInlet(duty.Type, duty.Inlet, duty.SupplyStart), duty.GasType, marked);
}

// The pointer leads into the report's own Results, so it holds only while the report lives and
// that list is unchanged. A search that did not end with a list gives nullptr, even if results are
// present.
const SelectionResult* ChosenResult(const DutyReport& report) {
  if (report.Outcome.End != SearchEnd::Listed) return nullptr;
  const auto& results = report.Outcome.Results;
  const auto it =
      std::find_if(results.begin(), results.end(), [&](const SelectionResult& r) { return r.Model == report.Model; });
  return it == results.end() ? nullptr : &*it;
}

QString NotListedMessage(const QString& model) {
  return QStringLiteral("%1 is not one of the listed models: choose a model from the selection list.").arg(model);
}

ReportResult PrintDutyReport(platform::Printer& printer, const DutyReport& report) {
  const SelectionResult* chosen = ChosenResult(report);
  // Both refusals come before PrintReportPages, so no output is started for a model that cannot be
  // reported.
  if (!chosen || chosen->Model < 1 || chosen->Model > kModelCount) return {ReportEnd::NotListed, 0};
  return PrintReportPages(printer, HeadingOf(report), [&](ReportPages& p) { Compose(p, report, *chosen); });
}
