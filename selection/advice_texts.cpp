/*
 * Turns search results and arrangements into labelled texts, table columns and graph settings,
 * without running a search of its own. The duty's type decides which figures appear, with every
 * type but flow treated as a run over the vessel steps. A comparison takes two calls:
 * CompareListed checks the named models and stores their positions in the outcome's results, then
 * ComparedFigures reads those positions back, so both must be given the same outcome. The margin
 * figures come from one shared helper, which keeps the table and the one-line form in step.
 */
#include "selection/advice_texts.h"

#include <algorithm>

#include "catalogue/numeric_entry.h"
#include "catalogue/unit_texts.h"
#include "performance/graph_settings.h"

namespace {

using unit_text::AirQuantity;
using unit_text::AirRate;
using unit_text::Figure;
using unit_text::GasFlow;
using unit_text::Percent;

bool IsFlow(const SelectionDuty& duty) { return duty.Type == kAppFlow; }

QString TimeHeading(const SelectionDuty& duty) {
  return duty.Type == kAppEmptyCyl ? QStringLiteral("Time to empty") : QStringLiteral("Fill time");
}

}  // namespace

namespace {

// The margins of its type, labelled.
std::vector<ResultFigure> MarginFigures(const SelectionDuty& duty, const ResultMargins& margins) {
  std::vector<ResultFigure> figures;
  if (IsFlow(duty)) {
    // A margin that was not worked out leaves an empty value but keeps its label, so the number of
    // figures depends on the duty's type alone.
    figures.push_back({QStringLiteral("Flow margin"), margins.FlowMargin ? Percent(*margins.FlowMargin) : QString()});
    figures.push_back({QStringLiteral("Drive air at duty"), margins.AirAtDuty ? AirRate(*margins.AirAtDuty, duty.Metric)
                                                                              : QStringLiteral("short of the flow")});
  }
  figures.push_back({QStringLiteral("Cycle share"), Percent(margins.CycleShare)});
  figures.push_back({QStringLiteral("Ratio share"), Percent(margins.RatioShare)});
  return figures;
}

}  // namespace

// Flow duties give seven figures and the others six, in a fixed order. ComparedFigures pairs the
// figures of different models by position, so a figure must not be left out for one model only.
std::vector<ResultFigure> ResultFigures(const SelectionDuty& duty, const SelectionResult& r,
                                        const ResultMargins& margins) {
  const bool metric = duty.Metric;
  std::vector<ResultFigure> figures;
  if (IsFlow(duty)) {
    QString flow = GasFlow(r.GasFlow, metric);
    if (r.AirLimited) flow += QStringLiteral(" (air-limited)");
    figures = {{QStringLiteral("Flow rate"), flow},
               {QStringLiteral("Air used"), AirRate(r.AirUsed, metric)},
               {QStringLiteral("Cycles / min"), Figure(r.CyclesPerMinute, 0)}};
  } else {
    figures = {{TimeHeading(duty), QStringLiteral("%1 min").arg(r.Minutes)},
               {QStringLiteral("Total air"), AirQuantity(r.TotalAir, metric)},
               {QStringLiteral("Average air"), AirRate(r.AverageAir, metric)},
               {QStringLiteral("Average cycles / min"), Figure(r.AverageCycles, 0)}};
  }
  // The returned vector lives until the loop ends, so its elements can be moved out.
  for (ResultFigure& f : MarginFigures(duty, margins)) figures.push_back(std::move(f));
  return figures;
}

QString MarginsLine(const SelectionDuty& duty, const SelectionResult& result, const ResultMargins& margins) {
  QStringList parts;
  for (const ResultFigure& f : MarginFigures(duty, margins)) parts << f.Label.toLower() + QLatin1Char(' ') + f.Value;
  return result.Designation.trimmed() + QStringLiteral(": ") + parts.join(QStringLiteral(", "));
}

// The order here must match ArrangementColumns cell for cell: five columns for a flow duty, six
// for the others.
QStringList ArrangementHeadings(const SelectionDuty& duty) {
  const std::array<QString, 5> list = ColumnHeadings(duty.Type, duty.Metric);
  QStringList headings = {QStringLiteral("Arrangement"), QStringLiteral("Units"), list[1], list[2]};
  if (!IsFlow(duty)) headings << list[4];
  headings << QStringLiteral("Interstage ") + unit_text::PressureUnit(duty.Metric);
  return headings;
}

QStringList ArrangementColumns(const SelectionDuty& duty, const Arrangement& a) {
  const bool metric = duty.Metric;
  // Figures in a column keep their decimals, as in the selection list.
  const auto fixed = [](double value, int decimals) { return FormatFixed(value, 7, decimals); };
  // Takes scf, or scf per minute; the metric figure is divided by 1000 to give cubic metres, so 50
  // scf shows as about 1.4.
  const auto air = [&](double scf) { return metric ? fixed(scf * kLitresPerCubicFoot / 1000, 1) : fixed(scf, 0); };
  QStringList columns = {a.Name(), QString::number(a.Units)};
  if (IsFlow(duty)) {
    // Flows below 1 scfm get a second decimal, or small units would look alike: 0.31 stays 0.31,
    // while 12.34 becomes 12.3.
    columns << (metric ? fixed(a.GasFlow * kLitresPerCubicFoot, 0) : fixed(a.GasFlow, a.GasFlow < 1 ? 2 : 1))
            << air(a.AirUsed);
  } else {
    columns << QString::number(a.Minutes) << air(a.AverageAir) << air(a.TotalAir);
  }
  QString interstage;
  // Only series arrangements set this pressure; a parallel one still gets an empty cell, so the
  // columns stay aligned. In a vessel run Interstage holds one pressure per step, so its front and
  // back are the start and the end.
  if (a.InterstagePressure) {
    interstage = IsFlow(duty) ? unit_text::PressureNumber(*a.InterstagePressure, metric)
                              : unit_text::PressureNumber(a.Interstage.front(), metric) + QStringLiteral(" to ") +
                                    unit_text::PressureNumber(a.Interstage.back(), metric);
  }
  columns << interstage;
  return columns;
}

// `stage` counts from zero while the text counts from one; an index past the last stage gives an
// empty string. A lone stage gets no "Stage 1:" prefix.
QString StageText(const SelectionDuty& duty, const Arrangement& a, size_t stage) {
  if (stage >= a.Stages.size()) return QString();
  const ArrangementStage& s = a.Stages[stage];
  const bool metric = duty.Metric;
  QString text = a.Stages.size() > 1 ? QStringLiteral("Stage %1: ").arg(stage + 1) : QString();
  // The three texts go in through one arg call, so a percent sign inside a designation is not
  // taken for a place marker.
  text += QStringLiteral("%1 x %2, %3 to %4")
              .arg(s.Units)
              .arg(s.Designation, unit_text::PressureNumber(s.Inlet, metric), unit_text::Pressure(s.Outlet, metric));
  if (!IsFlow(duty)) text += QStringLiteral(" at the start");
  return text + QStringLiteral(", each %1, %2 air, %3 cycles/min")
                    .arg(GasFlow(s.GasFlow, metric), AirRate(s.AirUsed, metric), Figure(s.CyclesPerMinute, 0));
}

// The graph is drawn at the stage's inlet, not the duty's, so a second stage starts from the
// interstage pressure. A model number without a catalogue row falls back to the first row.
GraphSettings StageGraphSettings(const SelectionDuty& duty, const ArrangementStage& stage, bool metric) {
  const TPumpRecord* model = CatalogueRow(stage.Model);
  GraphDuty point;
  point.ApplicationType = kAppFlow;  // one operating point, whatever the duty's type
  point.Outlet = stage.Outlet;
  point.Flow = stage.GasFlow;
  return SelectedModelGraphSettings(model ? *model : *CatalogueRow(1), metric, duty.AirDrive, stage.Inlet, duty.GasType,
                                    point);
}

// Stops at the first model that fails. Results may by then hold the models before it, so callers
// should read Refusal first.
Comparison CompareListed(const SearchOutcome& outcome, const std::vector<int>& models) {
  Comparison c;
  if (models.size() < kFewestCompared || models.size() > kMostCompared) {
    c.Refusal = kCompareHowMany;
    return c;
  }
  for (size_t i = 0; i < models.size(); ++i) {
    const TPumpRecord* row = CatalogueRow(models[i]);
    const QString name = row ? TrimmedDesignation(*row) : QStringLiteral("Model %1").arg(models[i]);
    // Looks only at the entries before this one: for 4, 7, 4 the third finds the first and is
    // refused, while a model never matches itself.
    if (std::find(models.begin(), models.begin() + static_cast<std::ptrdiff_t>(i), models[i]) !=
        models.begin() + static_cast<std::ptrdiff_t>(i)) {
      c.Refusal = QStringLiteral("%1 is named twice.").arg(name);
      return c;
    }
    const auto listed = std::find_if(outcome.Results.begin(), outcome.Results.end(),
                                     [&](const SelectionResult& r) { return r.Model == models[i]; });
    if (!row || outcome.End != SearchEnd::Listed || listed == outcome.Results.end()) {
      c.Refusal = QStringLiteral("%1 is not listed for this duty.").arg(name);
      return c;
    }
    c.Results.push_back(static_cast<size_t>(listed - outcome.Results.begin()));
  }

  const SelectionDuty& duty = outcome.Duty;
  CompareGraphSettings& g = c.Graph;
  g.Metric = duty.Metric;
  g.GasType = duty.GasType;
  g.Duty.Type = duty.Type;
  g.Duty.AirDrive = duty.AirDrive;
  g.Duty.Inlet = duty.Inlet;
  g.Duty.Outlet = duty.Outlet;
  g.Duty.FlowRequired = duty.FlowRequired;
  const bool emptying = duty.Type == kAppEmptyCyl;
  // Emptying is followed by the falling supply pressure, the other vessel types by the receiver's.
  if (!IsFlow(duty) && outcome.Steps) {
    g.Duty.RunStart = emptying ? outcome.Steps->In(0) : outcome.Steps->Out(0);
    g.Duty.RunEnd = emptying ? outcome.Steps->In(kVesselSteps) : outcome.Steps->Out(kVesselSteps);
  }
  for (size_t index : c.Results) {
    const SelectionResult& r = outcome.Results[index];
    ComparedModel m;
    // The first loop refused any model without a catalogue row, so this one exists.
    m.Model = *CatalogueRow(r.Model);
    m.Flow = r.GasFlow;
    m.Air = r.AirUsed;
    m.AirLimited = r.AirLimited;
    m.Minutes = r.Minutes;
    m.TotalAir = r.TotalAir;
    if (!IsFlow(duty)) {
      // Models are numbered from 1 and rows from 0: model 12 reads row 11.
      const auto& flows = outcome.FlowRows[static_cast<size_t>(r.Model - 1)];
      for (size_t s = 0; s < kFlowTablePoints; ++s) {
        // Every step gets a value: a model without a flow row plots zero flow, and steps its run
        // did not record take their pressure from the duty's own steps.
        m.StepFlows[s] = flows ? (*flows)[s] : 0;
        if (s < r.Steps.size())
          m.StepPressures[s] = emptying ? r.Steps[s].Supply : r.Steps[s].Receiver;
        else if (outcome.Steps)
          m.StepPressures[s] =
              emptying ? outcome.Steps->In(static_cast<int>(s)) : outcome.Steps->Out(static_cast<int>(s));
      }
    }
    g.Models.push_back(std::move(m));
  }
  return c;
}

ComparedTable ComparedFigures(const SearchOutcome& outcome, const Comparison& comparison) {
  ComparedTable table;
  // Margins and the recommendation are worked out over the whole list, not just the compared
  // models, so it can happen that no title is starred.
  const std::vector<ResultMargins> margins = Margins(outcome);
  const std::optional<Recommendation> recommended = Recommend(outcome, margins);
  std::vector<std::vector<ResultFigure>> figures;
  for (size_t index : comparison.Results) {
    if (index >= outcome.Results.size() || index >= margins.size()) continue;
    const SelectionResult& r = outcome.Results[index];
    figures.push_back(ResultFigures(outcome.Duty, r, margins[index]));
    QString title = r.Designation.trimmed();
    if (recommended && recommended->Index == index)
      title = QStringLiteral("\u2605 ") + title + QStringLiteral(" (recommended)");
    table.Titles << title;
  }
  if (figures.empty()) return table;
  // Turns the figures from one list per model into one row per label. The first model's labels
  // serve for all, since they share one duty.
  for (size_t i = 0; i < figures.front().size(); ++i) {
    QStringList row = {figures.front()[i].Label};
    for (const std::vector<ResultFigure>& f : figures) row << (i < f.size() ? f[i].Value : QString());
    table.Rows.push_back(row);
  }
  return table;
}
