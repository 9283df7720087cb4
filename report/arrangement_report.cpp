/*
 * Builds the printed report of one arrangement chosen from a search: identical units in parallel,
 * or two stages in series. PrintArrangementReport puts the report through Reportable first, and
 * Compose then writes the sections in order onto one ReportPages, whose Y position carries on from
 * section to section. The helpers rely on Reportable's checks, above all on the model numbers and
 * the number of stages. A flow duty is shown at one set of pressures; a vessel duty can also get a
 * table for the end of its run, computed in StagesAtTheEnd.
 */
#include "report/arrangement_report.h"

#include <algorithm>
#include <cmath>

#include "catalogue/gas_compressibility.h"
#include "performance/flow_model.h"
#include "performance/graph_settings.h"
#include "performance/operating_point.h"
#include "platform/named_colours.h"

namespace {

bool Finite(double value) { return std::isfinite(value); }

// Needs a model number in 1..kModelCount, which Reportable checks before any section is written.
const TPumpRecord& ModelOf(const ArrangementStage& stage) { return *CatalogueRow(stage.Model); }

// What the arrangement does as a whole.
void ArrangementSection(ReportPages& p, const ArrangementReport& r) {
  const SelectionDuty& duty = r.Outcome.Duty;
  const bool metric = duty.Metric;
  const Arrangement& a = r.Chosen;
  p.Band(QStringLiteral("The arrangement:  ") + a.Name());
  p.Row(QStringLiteral("Arrangement"),
        a.Kind == ArrangementKind::Series
            ? QStringLiteral("two stages in series: the first stage's outlet feeds the second stage's inlet")
            : QStringLiteral("%1 identical units in parallel, sharing inlet, outlet and drive air").arg(a.Units));
  p.Row(QStringLiteral("Units in all"), QString::number(a.Units));
  if (duty.Type == kAppFlow) {
    p.Row(QStringLiteral("Gas flow at the duty"), FlowInHandText(a.GasFlow, duty.FlowRequired, metric), true);
    p.Row(QStringLiteral("Drive air used"), ReportAirFlow(a.AirUsed, metric) + QStringLiteral(" by all its units"));
    if (a.InterstagePressure)
      p.Row(QStringLiteral("Interstage pressure"), ReportPressure(*a.InterstagePressure, metric));
  } else {
    p.Row(TimeLabel(duty.Type), TimeText(a.Minutes, a.Time), true);
    // Kept as a number as well as printed, because the ratio below divides by it: 500 of drive air
    // for 250 of gas gives 2, and with no gas moved that row is left out.
    const double moved = GasMoved(r.Outcome);
    p.Row(QStringLiteral("Gas moved"), GasMovedText(r.Outcome));
    p.Row(QStringLiteral("Average air used"),
          ReportAirFlow(a.AverageAir, metric) + QStringLiteral(" by all its units"));
    p.Row(QStringLiteral("Total air used"), ReportAirVolume(a.TotalAir, metric));
    if (moved > 0)
      p.Row(QStringLiteral("Drive air per unit of gas"),
            ReportFixed(a.TotalAir / moved, 2) + (metric ? QString::fromUtf8(" Nm³ of drive air per Nm³ of gas")
                                                         : QStringLiteral(" scf of drive air per scf of gas")));
    if (a.Kind == ArrangementKind::Series)
      p.Row(QStringLiteral("Interstage pressure"),
            QStringLiteral("%1 at the start, %2 at the end")
                .arg(ReportPressure(a.Interstage.front(), metric), ReportPressure(a.Interstage.back(), metric)));
    if (duty.Type == kAppTransfer)
      p.Row(QStringLiteral("Supply cylinder after the transfer"), ReportPressure(r.Outcome.SupplyEndPressure, metric));
  }
  p.Row(QStringLiteral("Air supply"), duty.IgnoreAirAvailable
                                          ? QStringLiteral("not considered (ignore air available setting)")
                                          : QStringLiteral("the drive air of all units stays within the %1 available")
                                                .arg(ReportAirFlow(duty.AirAvailable, metric)));
  p.Y += p.Lh() / 2;
}

// The stages of a vessel duty's arrangement at its end point, where the whole ratio is
// needed: the same flow computation at the last step's pressures (and balance).
std::vector<ArrangementStage> StagesAtTheEnd(const SearchOutcome& outcome, const Arrangement& a) {
  std::vector<ArrangementStage> end;
  // Without recorded steps there are no end pressures; the empty result makes StagesSections leave
  // the second table out.
  if (!outcome.Steps) return end;
  const SelectionDuty& duty = outcome.Duty;
  const double inlet = outcome.Steps->In(kVesselSteps), outlet = outcome.Steps->Out(kVesselSteps);
  const CompressibilityTable gas = CompressibilityTableOf(duty.GasType);
  if (a.Kind == ArrangementKind::Parallel && a.Stages.size() == 1) {
    const ArrangementStage& s = a.Stages[0];
    const TPumpRecord& model = ModelOf(s);
    // The units share inlet and outlet, so one unit is computed between the two vessel pressures.
    // ComputeFlow takes the outlet before the inlet while StageOf takes the inlet first; both are
    // plain numbers, so a swap would still compile.
    end.push_back(StageOf(model, s.Units, inlet, outlet, ComputeFlow(model, gas, outlet, inlet, duty.AirDrive)));
  } else if (a.Kind == ArrangementKind::Series && a.Stages.size() == 2) {
    const ArrangementStage &s1 = a.Stages[0], &s2 = a.Stages[1];
    // The pressure between the stages need not be what it was at the start, so it is solved again
    // for the end's inlet and outlet.
    const std::optional<StageBalance> b =
        BalanceStages({&ModelOf(s1), s1.Units, &ModelOf(s2), s2.Units}, inlet, outlet, duty.AirDrive, gas);
    if (!b) return end;
    end.push_back(StageOf(ModelOf(s1), s1.Units, inlet, b->Pressure, b->First));
    end.push_back(StageOf(ModelOf(s2), s2.Units, b->Pressure, outlet, b->Second));
  }
  return end;
}

// The stages side by side: one unit's figures at the stage's own pressures, and the stage's.
void StagesSection(ReportPages& p, const ArrangementReport& r, const QString& title,
                   const std::vector<ArrangementStage>& stages) {
  const bool metric = r.Outcome.Duty.Metric;
  const bool parallel = r.Chosen.Kind == ArrangementKind::Parallel;
  p.Band(title);
  std::vector<int> columns = {p.Left};
  const int first = p.At(0.28);
  // Room for two stage columns is laid out even when there is one stage: with first at 280 and
  // Right at 1000, step is 360 and the columns start at 280 and 640.
  const int step = (p.Right - first) / 2;
  for (size_t i = 0; i < stages.size(); ++i) columns.push_back(first + static_cast<int>(i) * step);
  const auto row = [&](const QString& label, const std::function<QString(const ArrangementStage&)>& cell,
                       bool bold = false) {
    QStringList cells = {label};
    for (const ArrangementStage& s : stages) cells << cell(s);
    p.TableRow(columns, cells, {BodyFont(), BodyFont(bold)});
  };
  // Ten rows follow, eleven with the heading of a series, so twelve line heights cover the table;
  // adding rows means raising this figure.
  p.KeepTogether(12 * p.Lh());
  if (!parallel) {
    QStringList names = {QString()};
    for (size_t i = 0; i < stages.size(); ++i)
      names << (i == 0 ? QStringLiteral("First stage") : QStringLiteral("Second stage"));
    p.TableRow(columns, names, {BodyFont(true)});
  }
  row(
      QStringLiteral("Model"), [](const ArrangementStage& s) { return s.Designation; }, true);
  row(QStringLiteral("Units"), [](const ArrangementStage& s) { return QString::number(s.Units); });
  row(QStringLiteral("Gas inlet pressure"), [&](const ArrangementStage& s) { return ReportPressure(s.Inlet, metric); });
  row(QStringLiteral("Gas outlet pressure"),
      [&](const ArrangementStage& s) { return ReportPressure(s.Outlet, metric); });
  // The ratio is set against the limit of the stage's own model: 8 with a maximum of 20 passes 0.4
  // to ReportPercent.
  row(QStringLiteral("Compression ratio"), [](const ArrangementStage& s) {
    return ReportRatio(s.CompressionRatio) + QStringLiteral("  (") +
           ReportPercent(s.CompressionRatio / ModelOf(s).MaxCompressionRatio) + QStringLiteral(" of its maximum)");
  });
  row(QStringLiteral("Cycles per minute"), [](const ArrangementStage& s) {
    return ReportFixed(s.CyclesPerMinute, 0) + QStringLiteral("  (") +
           ReportPercent(s.CyclesPerMinute / ModelOf(s).MaxCycleRate) + QStringLiteral(" of its maximum)");
  });
  row(QStringLiteral("Gas flow of one unit"),
      [&](const ArrangementStage& s) { return ReportGasFlow(s.GasFlow, metric); });
  row(QStringLiteral("Drive air of one unit"),
      [&](const ArrangementStage& s) { return ReportAirFlow(s.AirUsed, metric); });
  // A stage's GasFlow and AirUsed are those of one unit, hence the factor: 3 units at 40 give 120.
  row(parallel ? QStringLiteral("Gas flow of all units") : QStringLiteral("Gas flow of the stage"),
      [&](const ArrangementStage& s) { return ReportGasFlow(s.Units * s.GasFlow, metric); });
  row(parallel ? QStringLiteral("Drive air of all units") : QStringLiteral("Drive air of the stage"),
      [&](const ArrangementStage& s) { return ReportAirFlow(s.Units * s.AirUsed, metric); });
  p.Y += p.Lh() / 2;
}

// Every stage at the duty; a vessel duty's at the start and at the end of the run.
void StagesSections(ReportPages& p, const ArrangementReport& r) {
  const bool flow = r.Outcome.Duty.Type == kAppFlow;
  const QString stages =
      r.Chosen.Kind == ArrangementKind::Parallel ? QStringLiteral("The units") : QStringLiteral("The stages");
  if (flow) {
    StagesSection(p, r, stages, r.Chosen.Stages);
  } else {
    StagesSection(p, r, stages + QStringLiteral(" at the start of the run"), r.Chosen.Stages);
    const std::vector<ArrangementStage> end = StagesAtTheEnd(r.Outcome, r.Chosen);
    if (!end.empty()) StagesSection(p, r, stages + QStringLiteral(" at the end of the run"), end);
  }
  p.Paragraph(flow ? QStringLiteral("Every figure is the flow computation's at the stage's own pressures.")
                   : QStringLiteral("Every figure is the flow computation's at the stage's own pressures; the "
                                    "pressures through the run are given with its plot."),
              BodyFont(false, named_colour::Navy));
  p.Y += p.Lh() / 2;
}

// The stages of each distinct model, and what the model's pages call it.
struct ModelPages {
  // Points into the arrangement's Stages, so the arrangement must outlive the list.
  const ArrangementStage* Stage;  // the first of its stages
  QString Role;                   // "the first stage", "both stages", "each unit"
};
std::vector<ModelPages> DistinctModels(const Arrangement& a) {
  std::vector<ModelPages> models;
  // A model used by both stages gets one entry, so its graph and drawing appear once: models 7 and
  // 12 give two entries, 7 and 7 give one, which still points at the first stage.
  for (size_t i = 0; i < a.Stages.size(); ++i) {
    const ArrangementStage& s = a.Stages[i];
    const auto same =
        std::find_if(models.begin(), models.end(), [&](const ModelPages& m) { return m.Stage->Model == s.Model; });
    if (same != models.end()) {
      same->Role = QStringLiteral("both stages");
      continue;
    }
    models.push_back({&s, a.Kind == ArrangementKind::Parallel ? QStringLiteral("each unit")
                          : i == 0                            ? QStringLiteral("the first stage")
                                                              : QStringLiteral("the second stage")});
  }
  return models;
}

// The arrangement as one result, for the running cost and the pressure-time plot.
SelectionResult AsResult(const Arrangement& a) {
  SelectionResult r;
  // The result holds one model number, so the first stage's is used, or 0 with no stages; the name
  // and figures are the whole arrangement's.
  r.Model = a.Stages.empty() ? 0 : a.Stages.front().Model;
  r.Designation = a.Name();
  r.GasFlow = a.GasFlow;
  r.AirUsed = a.AirUsed;
  r.Minutes = a.Minutes;
  r.Time = a.Time;
  r.TotalAir = a.TotalAir;
  r.AverageAir = a.AverageAir;
  r.Steps = a.Steps;
  return r;
}

// Expects a report that has passed Reportable. The arrangement as a whole comes first, then its
// stages, then the graph and drawing of each distinct model, and the pressure-time plot last.
void Compose(ReportPages& p, const ArrangementReport& r) {
  const SelectionDuty& duty = r.Outcome.Duty;
  const Arrangement& a = r.Chosen;
  const SelectionResult whole = AsResult(a);
  OfferSection(p, r.Offer);
  EnquirySection(p, r);
  ArrangementSection(p, r);
  RunningCostSection(p, r, whole);
  StagesSections(p, r);
  // Each model's graph and drawing, and the plot, each where it fits whole.
  for (const ModelPages& m : DistinctModels(a)) {
    p.Y += p.Lh();
    // The heading below names settings.Inlet, not the stage's inlet, because StageGraphSettings
    // may choose another one; heading and graph thus agree.
    const GraphSettings settings = StageGraphSettings(r.Outcome, a, *m.Stage);
    PerformanceSection(p,
                       QStringLiteral("Performance:  ") + m.Stage->Designation + QStringLiteral(", ") + m.Role +
                           QStringLiteral(", at ") + ReportPressure(duty.AirDrive, duty.Metric) +
                           QStringLiteral(" air drive, ") + ReportPressure(settings.Inlet, duty.Metric) +
                           QStringLiteral(" gas inlet"),
                       settings, ModelOf(*m.Stage), duty.AirDrive);
    DimensionsSection(p, ModelOf(*m.Stage), duty.Metric);
  }
  // A flow duty has no run to plot; interstage pressures are passed for a series alone, as
  // parallel units have none.
  if (duty.Type != kAppFlow && !a.Steps.empty()) {
    p.Y += p.Lh();
    PressureTimeSection(p, duty, whole, a.Kind == ArrangementKind::Series ? std::optional(a.Interstage) : std::nullopt);
  }
}

}  // namespace

bool Reportable(const ArrangementReport& report) {
  const Arrangement& a = report.Chosen;
  // One or two stages are accepted, as many as the stage table has columns for.
  if (report.Outcome.End != SearchEnd::Listed || a.Stages.empty() || a.Stages.size() > 2) return false;
  // ModelOf needs the model number in range and these figures go into the tables, so a single bad
  // stage turns the whole report down.
  for (const ArrangementStage& s : a.Stages)
    if (s.Model < 1 || s.Model > kModelCount || s.Units < 1 || !Finite(s.GasFlow) || !Finite(s.AirUsed) ||
        !Finite(s.Inlet) || !Finite(s.Outlet))
      return false;
  return Finite(a.GasFlow) && Finite(a.AirUsed) && Finite(a.Time) && Finite(a.TotalAir);
}

// Chooses what a stage's graph marks. Parallel units on a vessel duty are marked with the vessels'
// pressures and step flows; a flow duty or a series stage is marked as a single flow point at the
// stage's own pressures.
GraphSettings StageGraphSettings(const SearchOutcome& outcome, const Arrangement& arrangement,
                                 const ArrangementStage& stage) {
  const SelectionDuty& duty = outcome.Duty;
  // Clamped, so a stage that has not been through Reportable still finds a row: model 0 is read as
  // 1.
  const TPumpRecord& model = *CatalogueRow(std::clamp(stage.Model, 1, kModelCount));
  GraphDuty marked;
  double inlet = stage.Inlet;
  if (duty.Type != kAppFlow && arrangement.Kind == ArrangementKind::Parallel && stage.Units > 0) {
    // Each unit works the vessels as a single model would, at its share of every step's flow.
    marked.ApplicationType = duty.Type;
    marked.Outlet = duty.Outlet;
    marked.ReceiverStart = duty.ReceiverStart;
    marked.ReceiverFinal = duty.ReceiverFinal;
    // arrangement.Flows must hold at least as many steps as StepFlows; a step flow of 90 over 3
    // units marks 30.
    for (size_t j = 0; j < marked.StepFlows.size(); ++j) marked.StepFlows[j] = arrangement.Flows[j] / stage.Units;
    inlet = SelectedModelInlet(duty.Type, duty.Inlet, duty.SupplyStart);
  } else {
    // A series stage of a vessel duty is marked as a flow point too, since one of its pressures
    // lies between the stages and is not among the vessel figures. The flow is one unit's, not the
    // stage's total.
    marked.ApplicationType = kAppFlow;
    marked.Outlet = stage.Outlet;
    marked.Flow = stage.GasFlow;
  }
  return SelectedModelGraphSettings(model, duty.Metric, duty.AirDrive, inlet, duty.GasType, marked);
}

ReportResult PrintArrangementReport(platform::Printer& printer, const ArrangementReport& report) {
  // Turned down before PrintReportPages is called, so no page is composed.
  if (!Reportable(report)) return {ReportEnd::NotListed, 0};
  return PrintReportPages(printer, HeadingOf(report), [&](ReportPages& p) { Compose(p, report); });
}
