/*
 * Judges a finished search. Margins measures each listed result against its catalogue row;
 * RankedByRule turns those figures into sort keys, and Recommend takes the first in rank and words
 * the reason. When the search listed nothing, NearMisses evaluates the whole catalogue again,
 * keeps each model's worst miss and words the closest ones. The margins passed to the ranking must
 * come from the same outcome, since the two lists are matched by index.
 */
#include "selection/margins.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "catalogue/gas_compressibility.h"
#include "catalogue/numeric_entry.h"
#include "catalogue/unit_texts.h"
#include "performance/flow_model.h"
#include "platform/numbers.h"

namespace {

using unit_text::AirQuantity;
using unit_text::AirRate;
using unit_text::Figure;
using unit_text::GasFlowNumber;
using unit_text::GasFlowUnit;
using unit_text::Percent;
using unit_text::Pressure;
using unit_text::PressureNumber;

// A tolerance of a rounding's width, so that 11 of 10 scfm has its 10% in hand.
constexpr double kRounding = 1e-9;

// Puts a miss into words. Need and Has stay imperial up to here; the unit helpers take the metric
// flag, so ranking by shortfall does not depend on the duty's units.
QString MissText(const NearMiss& m, bool metric) {
  const LimitMiss& x = m.Miss;
  const QString flowUnit = GasFlowUnit(metric);
  QString words;
  switch (x.Which) {
    case Limit::Flow:
      words =
          QStringLiteral("%1 of the %2 %3").arg(GasFlowNumber(x.Has, metric), GasFlowNumber(x.Need, metric), flowUnit);
      if (m.AirLimited) words += QStringLiteral(" on the air available");
      break;
    case Limit::Stall:
      words = m.AirLimited ? QStringLiteral("stands still on the air available")
                           : QStringLiteral("stands still at these pressures");
      break;
    case Limit::DriveAir:
      words = QStringLiteral("stands still below %1 of drive air, %2 given")
                  .arg(Pressure(x.Need, metric), PressureNumber(x.Has, metric));
      break;
    case Limit::MinimumInlet:
      words =
          QStringLiteral("inlet %1 below its %2 minimum").arg(Pressure(x.Need, metric), PressureNumber(x.Has, metric));
      break;
    case Limit::MaximumInlet:
      words =
          QStringLiteral("inlet %1 above its %2 maximum").arg(Pressure(x.Need, metric), PressureNumber(x.Has, metric));
      break;
    case Limit::Outlet:
      words =
          QStringLiteral("outlet %1 above its %2 maximum").arg(Pressure(x.Need, metric), PressureNumber(x.Has, metric));
      break;
    case Limit::Ratio:
      words = QStringLiteral("compression ratio %1 above its %2 maximum").arg(Figure(x.Need, 1), Figure(x.Has, 1));
      break;
    case Limit::EndFlow:
      words = QStringLiteral("%1 of the %2 %3 it must give at the end")
                  .arg(GasFlowNumber(x.Has, metric), GasFlowNumber(x.Need, metric), flowUnit);
      break;
    // From here on Need holds the bound and Has the model's own figure, so Has is named first; in
    // the pressure and ratio cases above, Need is the duty's figure.
    case Limit::StartCycles:
      words = QStringLiteral("%1 cycles a minute at the start, above %2").arg(Figure(x.Has, 0), Figure(x.Need, 0));
      break;
    case Limit::StepTime:
      words = QStringLiteral("a step of %1 minutes, above %2").arg(Figure(x.Has, 0), Figure(x.Need, 0));
      break;
    case Limit::Time:
      words = QStringLiteral("done in %1 minutes, too soon to list (over %2)").arg(Figure(x.Has, 3), Figure(x.Need, 3));
      break;
  }
  return m.Designation + QStringLiteral(": ") + words;
}

// The worst miss of one model, or nullopt when it misses none.
std::optional<NearMiss> WorstOf(const TPumpRecord& model, const LimitMisses& misses, bool airLimited) {
  // A booster standing still gives no flow: the stall is the cause, the flow's shortfall its consequence.
  const bool stands = std::any_of(misses.begin(), misses.end(), [](const LimitMiss& x) {
    return x.Which == Limit::Stall || x.Which == Limit::DriveAir;
  });
  std::optional<NearMiss> worst;
  for (const LimitMiss& x : misses) {
    // Without this, a stalled flow of 0.001 against 10 scfm (shortfall 0.9999) would hide its
    // cause, say 40 psig of drive air needed and 30 given (0.25).
    if (stands && (x.Which == Limit::Flow || x.Which == Limit::EndFlow)) continue;
    const double shortfall = ShortfallOf(x);
    // Strictly greater, so of two equal shortfalls the limit tested first is the one named.
    if (!worst || shortfall > worst->Shortfall)
      worst = NearMiss{model.ModelNumber,
                       TrimmedDesignation(model),
                       x,
                       shortfall,
                       airLimited && (x.Which == Limit::Flow || x.Which == Limit::Stall),
                       {}};
  }
  return worst;
}

}  // namespace

// Dividing by the larger of the two figures puts different units on one scale: an outlet of 3000
// psig against 1250 gives 1750 / 3000, about 0.58.
double ShortfallOf(const LimitMiss& miss) {
  if (miss.Which == Limit::Stall) return 1;
  const double scale = std::max(std::abs(miss.Need), std::abs(miss.Has));
  // Both figures zero means no distance, and would otherwise divide zero by zero.
  if (!(scale > 0)) return 0;
  const double shortfall = std::abs(miss.Need - miss.Has) / scale;
  // Figures of opposite sign can exceed 1 (-5 against 5 gives 2) and are capped; an infinite
  // figure leaves a quotient that is not a number and counts as 1.
  return std::isfinite(shortfall) ? std::min(shortfall, 1.0) : 1;
}

ResultMargins MarginsOf(const SelectionDuty& duty, const SelectionResult& r) {
  ResultMargins m;
  const TPumpRecord* model = CatalogueRow(r.Model);
  // A result whose model has no catalogue row keeps zero shares and no flow figures, so the list
  // still has one entry per result.
  if (!model) return m;
  if (duty.Type == kAppFlow) {
    m.CycleShare = r.CyclesPerMinute / model->MaxCycleRate;
    m.RatioShare = CompressionRatioOf(duty.Outlet, duty.Inlet) / model->MaxCompressionRatio;
    m.FlowMargin = r.GasFlow / duty.FlowRequired - 1;
    if (r.GasFlow >= duty.FlowRequired) {
      // Example: a cycle share of 0.8 delivering 16 scfm where 10 is required gives 0.8 x 10 / 16
      // = 0.5, the share at which the air is then read.
      const double fraction = m.CycleShare * duty.FlowRequired / r.GasFlow;
      m.AirAtDuty = AirConsumptionAt(FamilyOf(*model), duty.AirDrive, fraction);
    }
    return m;
  }
  m.CycleShare = r.AverageCycles / model->MaxCycleRate;
  // Starts at 1, which stands when there are no steps or none has a higher ratio.
  double ratio = 1;
  for (const VesselStep& s : r.Steps) ratio = std::max(ratio, CompressionRatioOf(s.Receiver, s.Supply));
  m.RatioShare = ratio / model->MaxCompressionRatio;
  return m;
}

std::vector<ResultMargins> Margins(const SearchOutcome& outcome) {
  std::vector<ResultMargins> margins;
  margins.reserve(outcome.Results.size());
  for (const SelectionResult& r : outcome.Results) margins.push_back(MarginsOf(outcome.Duty, r));
  return margins;
}

namespace {

// The two groups of the rule: the models it chooses among, and the others.
struct RuleKeys {
  bool Qualifies = false;
  double Key = 0;  // smaller first
};
// Gives a result its group and its key within that group. The key's meaning differs between groups
// (air in one, flow margin or time in the other), so keys compare only inside the same group.
RuleKeys KeysOf(const SearchOutcome& outcome, const ResultMargins& m, const SelectionResult& r, double allowed) {
  constexpr double kLast = std::numeric_limits<double>::infinity();
  // A key that is not a number would break the strict ordering the sort needs; infinity puts it
  // last in its group instead.
  const auto key = [](double value) { return std::isfinite(value) ? value : kLast; };
  if (outcome.Duty.Type == kAppFlow) {
    if (m.FlowMargin.value_or(-1) >= kFlowInHand - kRounding && m.AirAtDuty) return {true, key(*m.AirAtDuty)};
    // Negated because smaller keys come first: margins of 0.05 and -0.2 become -0.05 and 0.2, so
    // the larger margin leads.
    return {false, m.FlowMargin ? key(-*m.FlowMargin) : kLast};
  }
  if (r.Time <= allowed) return {true, key(r.TotalAir)};
  return {false, key(r.Time)};
}

// A vessel duty's longest time the rule allows: twice the shortest listed.
double AllowedTime(const std::vector<SelectionResult>& results) {
  // Example: times of 12, 8 and 17 minutes allow 16, so the third falls outside the rule.
  double shortest = results.empty() ? 0 : results.front().Time;
  for (const SelectionResult& r : results) shortest = std::min(shortest, r.Time);
  return kTimeAllowance * shortest;
}

}  // namespace

std::vector<size_t> RankedByRule(const SearchOutcome& outcome, const std::vector<ResultMargins>& margins) {
  const std::vector<SelectionResult>& results = outcome.Results;
  std::vector<size_t> ranked;
  // Margins of another length cannot be matched by index, so the ranking comes back empty.
  if (margins.size() != results.size()) return ranked;
  const double allowed = AllowedTime(results);
  std::vector<RuleKeys> keys;
  for (size_t i = 0; i < results.size(); ++i) {
    keys.push_back(KeysOf(outcome, margins[i], results[i], allowed));
    ranked.push_back(i);
  }
  // Sorts indices, leaving the results in place; stability keeps the list's order for equal keys.
  std::stable_sort(ranked.begin(), ranked.end(), [&keys](size_t a, size_t b) {
    if (keys[a].Qualifies != keys[b].Qualifies) return keys[a].Qualifies;
    return keys[a].Key < keys[b].Key;
  });
  return ranked;
}

std::optional<Recommendation> Recommend(const SearchOutcome& outcome, const std::vector<ResultMargins>& margins) {
  const std::vector<SelectionResult>& results = outcome.Results;
  // The same size test as in RankedByRule, needed before front(), which must not be called on an
  // empty ranking.
  if (results.empty() || margins.size() != results.size()) return std::nullopt;
  const bool metric = outcome.Duty.Metric;
  const size_t best = RankedByRule(outcome, margins).front();
  const double allowed = AllowedTime(results);
  // Worked out again to learn the winner's group. Qualifying models rank first, so a winner that
  // does not qualify means that none does, which the second reason below relies on.
  const RuleKeys keys = KeysOf(outcome, margins[best], results[best], allowed);
  QString reason;
  if (outcome.Duty.Type == kAppFlow) {
    static const QString inHand = Percent(kFlowInHand);
    // KeysOf lets a flow result qualify only when AirAtDuty is present, so the reason can
    // dereference it.
    if (keys.Qualifies)
      reason = QStringLiteral("least drive air at the duty among models with %1 flow in hand: %2")
                   .arg(inHand, AirRate(*margins[best].AirAtDuty, metric));
    else
      reason = QStringLiteral("the largest flow margin, %1 (no model has %2 flow in hand)")
                   .arg(Percent(margins[best].FlowMargin.value_or(0)), inHand);
  } else {
    // With finite times of zero or more the shortest always lies within twice itself, so some
    // model qualifies.
    if (!keys.Qualifies) return std::nullopt;  // times that are not numbers
    reason = QStringLiteral(
                 "least total drive air among models that take at most twice the shortest time "
                 "(%1 minutes): %2")
                 .arg(Figure(allowed, allowed < 1 ? 3 : 1), AirQuantity(results[best].TotalAir, metric));
  }
  const SelectionResult& r = results[best];
  return Recommendation{best, r.Model, r.Designation.trimmed(), reason};
}

std::vector<NearMiss> NearMisses(const SearchOutcome& outcome) {
  std::vector<NearMiss> misses;
  // Only a search that ended as Listed got as far as the models; a refused or declined one has no
  // near misses to explain.
  if (outcome.End != SearchEnd::Listed || !outcome.Results.empty()) return misses;
  const SelectionDuty& duty = outcome.Duty;
  const bool flow = duty.Type == kAppFlow;
  // Also guards the dereference of Steps in the loop. The negated comparison turns away a step
  // volume that is not a number too.
  if (!flow && (!outcome.Steps || !(outcome.Steps->StepVolume > kSmallestStep))) return misses;
  const double gasFactor = CompressibilityFactorAt(CompressibilityTableOf(duty.GasType), duty.Inlet);
  // Model numbers run from 1 to kModelCount inclusive, and each must have a catalogue row, as the
  // pointer is dereferenced unchecked.
  for (int n = 1; n <= kModelCount; ++n) {
    const TPumpRecord& model = *CatalogueRow(n);
    std::optional<NearMiss> worst;
    if (flow) {
      const FlowEvaluation x = EvaluateForFlow(duty, model, gasFactor);
      worst = WorstOf(model, x.Misses, x.Limited);
    } else {
      const VesselEvaluation x = EvaluateForVessel(duty, *outcome.Steps, model);
      worst = WorstOf(model, x.Misses, x.Limited);
    }
    if (worst) misses.push_back(std::move(*worst));
  }
  // Sorted before the cut so that the closest remain, and stable so that equal shortfalls keep
  // catalogue order; texts are then made only for those kept.
  std::stable_sort(misses.begin(), misses.end(),
                   [](const NearMiss& a, const NearMiss& b) { return a.Shortfall < b.Shortfall; });
  if (misses.size() > kNearMissesShown) misses.resize(kNearMissesShown);
  for (NearMiss& m : misses) m.Text = MissText(m, duty.Metric);
  return misses;
}
