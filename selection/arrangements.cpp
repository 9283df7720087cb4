#include "selection/arrangements.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "selection/model_limits.h"

namespace {

constexpr double kAtmosphere = 14.5;
constexpr int kGridIntervals = 32;
constexpr double kBalanceTolerance = 0.001;  // of the larger stage flow
constexpr int kMostIterations = 100;
constexpr double kEndFlow = 0.3;          // scfm a vessel duty's unit gives at the end point
constexpr double kMostStartCycles = 200;  // a minute, at a vessel duty's start
constexpr double kInfinity = std::numeric_limits<double>::infinity();

using Grid = std::array<double, kGridIntervals + 1>;

// Pressures from `low` to `high`, geometric in absolute pressure, both ends exact.
Grid PressureGrid(double low, double high) {
  Grid p;
  const double a = low + kAtmosphere;
  const double b = high + kAtmosphere;
  for (int k = 0; k <= kGridIntervals; ++k) {
    const double t = static_cast<double>(k) / kGridIntervals;
    p[static_cast<size_t>(k)] = a > 0 ? a * std::pow(b / a, t) - kAtmosphere : low + t * (high - low);
  }
  p.front() = low;
  p.back() = high;
  return p;
}

bool Agree(double d1, double d2) { return std::abs(d1 - d2) <= kBalanceTolerance * std::max(d1, d2); }

// One unit standing still, or a figure that is not a finite number, is never listed.
bool Runs(const FlowPoint& p) {
  return p.CycleFraction > 0 && p.GasFlow >= kStalledFlow && std::isfinite(p.GasFlow) && std::isfinite(p.AirUsed) &&
         std::isfinite(p.CompressionRatio);
}

// The balance of two stages between an inlet and an outlet, from the stages'
// flows sampled at the grid's pressures.
class Balancer {
 public:
  Balancer(const SeriesStages& stages, double inlet, double outlet, double airDrive, const CompressibilityTable& gas)
      : s_(stages), inlet_(inlet), outlet_(outlet), air_(airDrive), gas_(gas) {}

  // The stages with the interstage pressure at p. Balanced, both deliver the lesser
  // of their flows; held at an end, the stage that would compress nothing there
  // passes the other's gas through its valves, so the larger flow goes through.
  StageBalance At(double p, bool balanced) const {
    StageBalance b;
    b.Pressure = p;
    b.First = ComputeFlow(*s_.First, gas_, p, inlet_, air_);
    b.Second = ComputeFlow(*s_.Second, gas_, outlet_, p, air_);
    b.Balanced = balanced;
    const double d1 = s_.FirstUnits * b.First.GasFlow, d2 = s_.SecondUnits * b.Second.GasFlow;
    b.Flow = balanced ? std::min(d1, d2) : std::max(d1, d2);
    return b;
  }

  // `first` and `second` hold one unit's flow of each stage at the grid's pressures.
  std::optional<StageBalance> Balance(const Grid& p, const Grid& first, const Grid& second) const {
    if (!(outlet_ > inlet_)) return At(inlet_, false);  // nothing to compress: both at the inlet pressure
    const auto g = [&](size_t k) { return s_.FirstUnits * first[k] - s_.SecondUnits * second[k]; };
    std::optional<StageBalance> best;
    const auto keep = [&](const std::optional<StageBalance>& b) {
      if (b && (!best || b->Flow > best->Flow)) best = b;
    };
    for (size_t k = 0; k < p.size(); ++k) {
      const double gk = g(k);
      if (gk == 0) {
        const StageBalance b = At(p[k], true);
        if (Agree(s_.FirstUnits * b.First.GasFlow, s_.SecondUnits * b.Second.GasFlow)) keep(b);
      }
      if (k + 1 < p.size()) {
        const double gn = g(k + 1);
        if ((gk > 0 && gn < 0) || (gk < 0 && gn > 0)) keep(Refine(p[k], p[k + 1], gk, gn));
      }
    }
    if (best) return best;
    // No balance between the inlet and the outlet: the interstage pressure goes to
    // the end the imbalance drives it to.
    const double bottom = g(0), top = g(p.size() - 1);
    if (bottom > 0 && top > 0) return At(outlet_, false);
    if (bottom < 0 && top < 0) return At(inlet_, false);
    return std::nullopt;
  }

 private:
  // False position with the Illinois step in a bracket where the flows cross.
  std::optional<StageBalance> Refine(double a, double b, double ga, double gb) const {
    for (int i = 0; i < kMostIterations; ++i) {
      double x = (a * gb - b * ga) / (gb - ga);
      if (!(x > std::min(a, b) && x < std::max(a, b))) x = (a + b) / 2;
      const StageBalance c = At(x, true);
      const double d1 = s_.FirstUnits * c.First.GasFlow;
      const double d2 = s_.SecondUnits * c.Second.GasFlow;
      if (Agree(d1, d2)) return c;
      const double gx = d1 - d2;
      if (!std::isfinite(gx)) return std::nullopt;
      if ((gx > 0) != (gb > 0)) {
        a = b;
        ga = gb;
      } else {
        ga /= 2;
      }
      b = x;
      gb = gx;
      // A bracket that closes without the flows agreeing holds a jump, not a balance.
      if (std::abs(b - a) <= 1e-12 * (std::abs(a) + std::abs(b) + kAtmosphere)) return std::nullopt;
    }
    return std::nullopt;
  }

  SeriesStages s_;
  double inlet_, outlet_, air_;
  const CompressibilityTable& gas_;
};

// The flows of one unit of a model at the grid's pressures, as the first stage
// (inlet fixed, the grid its outlet) or as the second (outlet fixed, the grid its inlet).
Grid FirstStageFlows(const TPumpRecord& m, const Grid& p, double inlet, double air, const CompressibilityTable& gas) {
  Grid q;
  for (size_t k = 0; k < p.size(); ++k) q[k] = ComputeFlow(m, gas, p[k], inlet, air).GasFlow;
  return q;
}
Grid SecondStageFlows(const TPumpRecord& m, const Grid& p, double outlet, double air, const CompressibilityTable& gas) {
  Grid q;
  for (size_t k = 0; k < p.size(); ++k) q[k] = ComputeFlow(m, gas, outlet, p[k], air).GasFlow;
  return q;
}

// The pressures a stage works between over a duty's steps.
struct StageRange {
  WorkingPressures At{kInfinity, -kInfinity, -kInfinity, 0};
  void Add(double inlet, double outlet, double ratio) {
    At.LowestInlet = std::min(At.LowestInlet, inlet);
    At.HighestInlet = std::max(At.HighestInlet, inlet);
    At.HighestOutlet = std::max(At.HighestOutlet, outlet);
    At.Ratio = std::max(At.Ratio, ratio);
  }
  bool Holds(const TPumpRecord& m, double airDrive) const {
    LimitMisses misses;
    AddPressureMisses(m, airDrive, At, misses);
    return misses.Empty();
  }
};

// Whether a model can be a first stage fed from these inlet pressures, or a
// second stage delivering up to this outlet; and the interstage pressures its
// limits and its partner's leave between `low` and `high` (empty when none).
bool FirstStageFits(const TPumpRecord& m, double lowestInlet, double highestInlet, double airDrive) {
  return m.MinInlet - 1 <= lowestInlet && highestInlet <= InletLimit(m, airDrive);
}
bool InterstageWindow(const TPumpRecord& first, const TPumpRecord& second, double inlet, double outlet,
                      double airDrive) {
  const double lo =
      std::max({inlet, second.MinInlet - 1, (outlet + kAtmosphere) / second.MaxCompressionRatio - kAtmosphere});
  const double hi = std::min({outlet, first.MaxOutlet, InletLimit(second, airDrive),
                              (inlet + kAtmosphere) * first.MaxCompressionRatio - kAtmosphere});
  // A rounding's width of slack: the window only spares the balance search, the stages' tests decide.
  return lo <= hi + 1e-9 * (std::abs(hi) + kAtmosphere);
}

struct Search {
  const SelectionDuty& Duty;
  CompressibilityTable Gas;
  int MaxUnits;
  std::vector<Arrangement> Found;

  bool AirFits(double air) const { return Duty.IgnoreAirAvailable || air <= Duty.AirAvailable; }
  bool FlowFits(double flow) const { return Duty.IgnoreFlowRate || flow > Duty.FlowRequired; }
};

Arrangement ParallelOf(int units) {
  Arrangement a;
  a.Kind = ArrangementKind::Parallel;
  a.Units = units;
  return a;
}

// --- Flow duties ---

void FlowArrangements(Search& search) {
  const SelectionDuty& d = search.Duty;
  // One unit of every model at the whole duty, and how many of it in parallel do the duty.
  std::array<FlowPoint, kModelCount> unit{};
  std::array<bool, kModelCount> unitHolds{};
  const auto parallelDoes = [&](size_t m, int units) {
    return units >= 1 && unitHolds[m] && search.FlowFits(units * unit[m].GasFlow) &&
           search.AirFits(units * unit[m].AirUsed);
  };
  for (size_t m = 0; m < unit.size(); ++m) {
    const TPumpRecord& model = *CatalogueRow(static_cast<int>(m) + 1);
    unit[m] = ComputeFlow(model, search.Gas, d.Outlet, d.Inlet, d.AirDrive);
    StageRange range;
    range.Add(d.Inlet, d.Outlet, unit[m].CompressionRatio);
    unitHolds[m] = Runs(unit[m]) && range.Holds(model, d.AirDrive);
    int units = 1;
    while (units <= search.MaxUnits && !parallelDoes(m, units)) ++units;
    if (units < kFewestUnits || units > search.MaxUnits) continue;
    Arrangement a = ParallelOf(units);
    a.Stages = {StageOf(model, units, d.Inlet, d.Outlet, unit[m])};
    a.GasFlow = units * unit[m].GasFlow;
    a.AirUsed = units * unit[m].AirUsed;
    search.Found.push_back(std::move(a));
  }

  if (!(d.Outlet > d.Inlet)) return;  // no ratio to share between stages
  const Grid p = PressureGrid(d.Inlet, d.Outlet);
  std::vector<std::optional<Grid>> first(kModelCount), second(kModelCount);
  for (size_t m = 0; m < first.size(); ++m) {
    const TPumpRecord& model = *CatalogueRow(static_cast<int>(m) + 1);
    if (FirstStageFits(model, d.Inlet, d.Inlet, d.AirDrive))
      first[m] = FirstStageFlows(model, p, d.Inlet, d.AirDrive, search.Gas);
    if (d.Outlet <= model.MaxOutlet) second[m] = SecondStageFlows(model, p, d.Outlet, d.AirDrive, search.Gas);
  }
  const size_t most = static_cast<size_t>(search.MaxUnits);
  for (size_t i = 0; i < first.size(); ++i) {
    if (!first[i]) continue;
    const TPumpRecord& a = *CatalogueRow(static_cast<int>(i) + 1);
    for (size_t j = 0; j < second.size(); ++j) {
      if (!second[j]) continue;
      const TPumpRecord& b = *CatalogueRow(static_cast<int>(j) + 1);
      if (!InterstageWindow(a, b, d.Inlet, d.Outlet, d.AirDrive)) continue;
      // The first stage gives most with its outlet lowest: no balance above the
      // window's lowest pressure delivers more than its units do there.
      const double lowest = std::max(b.MinInlet - 1, d.Inlet);
      size_t kLow = 0;
      while (kLow + 1 < p.size() && p[kLow + 1] <= lowest) ++kLow;
      // does[n1][n2]: n1 units then n2 units do the duty.
      std::vector<std::vector<std::optional<Arrangement>>> does(most + 1,
                                                                std::vector<std::optional<Arrangement>>(most + 1));
      for (size_t n1 = 1; n1 < most; ++n1) {
        for (size_t n2 = 1; n1 + n2 <= most; ++n2) {
          const int u1 = static_cast<int>(n1), u2 = static_cast<int>(n2);
          if (!d.IgnoreFlowRate && !(u1 * ((*first[i])[kLow] + 0.001) > d.FlowRequired)) continue;
          const Balancer balancer({&a, u1, &b, u2}, d.Inlet, d.Outlet, d.AirDrive, search.Gas);
          const std::optional<StageBalance> s = balancer.Balance(p, *first[i], *second[j]);
          if (!s || !s->Balanced || !Runs(s->First) || !Runs(s->Second)) continue;
          StageRange r1, r2;
          r1.Add(d.Inlet, s->Pressure, s->First.CompressionRatio);
          r2.Add(s->Pressure, d.Outlet, s->Second.CompressionRatio);
          const double delivered = s->Flow;
          const double air = u1 * s->First.AirUsed + u2 * s->Second.AirUsed;
          if (!r1.Holds(a, d.AirDrive) || !r2.Holds(b, d.AirDrive) || !search.FlowFits(delivered) ||
              !search.AirFits(air) || !std::isfinite(delivered) || !std::isfinite(air))
            continue;
          Arrangement x;
          x.Kind = ArrangementKind::Series;
          x.Units = u1 + u2;
          x.Stages = {StageOf(a, u1, d.Inlet, s->Pressure, s->First), StageOf(b, u2, s->Pressure, d.Outlet, s->Second)};
          x.GasFlow = delivered;
          x.AirUsed = air;
          x.InterstagePressure = s->Pressure;
          does[n1][n2] = std::move(x);
        }
      }
      // Only arrangements that need both stages and every unit: neither stage's model
      // does the duty alone with as many units as its stage has, and one unit fewer
      // in either stage falls short.
      const auto aloneDoes = [&](size_t m, size_t units) {
        for (size_t k = 1; k <= units; ++k)
          if (parallelDoes(m, static_cast<int>(k))) return true;
        return false;
      };
      for (size_t n1 = 1; n1 < most; ++n1) {
        for (size_t n2 = 1; n1 + n2 <= most; ++n2) {
          if (!does[n1][n2] || aloneDoes(i, n1) || aloneDoes(j, n2)) continue;
          const bool fewerFirst = n1 > 1 && does[n1 - 1][n2].has_value();
          const bool fewerSecond = n2 > 1 && does[n1][n2 - 1].has_value();
          if (!fewerFirst && !fewerSecond) search.Found.push_back(std::move(*does[n1][n2]));
        }
      }
    }
  }
}

// --- Vessel duties ---

// The figures of a vessel arrangement once its steps' points are known.
bool FinishVessel(const Search& search, const VesselSteps& steps,
                  const std::array<VesselPoint, kFlowTablePoints>& points, Arrangement& a) {
  for (const VesselPoint& point : points)
    if (!search.AirFits(point.Air)) return false;
  VesselIntegration integration(search.Duty.Type, steps, points[0], points[0].Flow);
  for (int s = 1; s <= kVesselSteps; ++s) integration.Add(s, points[static_cast<size_t>(s)]);
  const VesselRun& run = integration.Run();
  if (!run.Passed || !(steps.StepVolume > kSmallestStep) || !(run.Time > kShortestTime) || !std::isfinite(run.Time) ||
      !std::isfinite(run.TotalAir))
    return false;
  a.Time = run.Time;
  a.Minutes = MinutesShown(run.Time);
  a.TotalAir = run.TotalAir;
  a.AverageAir = run.TotalAir / a.Minutes;
  a.Steps.assign(run.Steps.begin(), run.Steps.end());
  a.Flows = run.Flows;
  a.GasFlow = points[0].Flow;
  a.AirUsed = points[0].Air;
  return true;
}

void VesselParallel(Search& search, const VesselSteps& steps,
                    const std::vector<std::array<FlowPoint, kFlowTablePoints>>& unit) {
  const SelectionDuty& d = search.Duty;
  for (size_t m = 0; m < unit.size(); ++m) {
    const TPumpRecord& model = *CatalogueRow(static_cast<int>(m) + 1);
    const auto& u = unit[m];
    StageRange range;
    range.Add(steps.InEnd, steps.OutEnd, u.back().CompressionRatio);
    range.Add(steps.InStart, steps.OutEnd, u.back().CompressionRatio);
    const bool holds = std::all_of(u.begin(), u.end(), Runs) && u.back().GasFlow >= kEndFlow &&
                       u.front().CycleFraction * model.MaxCycleRate <= kMostStartCycles &&
                       range.Holds(model, d.AirDrive);
    if (!holds) continue;
    for (int units = kFewestUnits; units <= search.MaxUnits; ++units) {
      std::array<VesselPoint, kFlowTablePoints> points{};
      for (size_t s = 0; s < points.size(); ++s) points[s] = {units * u[s].GasFlow, units * u[s].AirUsed, 0};
      Arrangement a = ParallelOf(units);
      if (!FinishVessel(search, steps, points, a)) continue;
      a.Stages = {StageOf(model, units, steps.In(0), steps.Out(0), u.front())};
      search.Found.push_back(std::move(a));
    }
  }
}

// The grids of a vessel duty's steps and the stage flows on them, made when first wanted.
class StepGrids {
 public:
  StepGrids(const SelectionDuty& duty, const VesselSteps& steps, const CompressibilityTable& gas)
      : duty_(duty), steps_(steps), gas_(gas) {
    for (int s = 0; s <= kVesselSteps; ++s)
      pressures_[static_cast<size_t>(s)] = PressureGrid(steps.In(s), std::max(steps.In(s), steps.Out(s)));
  }
  const Grid& Pressures(int s) const { return pressures_[Index(s)]; }
  const Grid& First(int s, size_t m) { return Flows(first_, s, m, true); }
  const Grid& Second(int s, size_t m) { return Flows(second_, s, m, false); }

 private:
  using Cache = std::array<std::array<std::unique_ptr<Grid>, kModelCount>, kFlowTablePoints>;
  static size_t Index(int s) { return static_cast<size_t>(std::clamp(s, 0, kVesselSteps)); }
  const Grid& Flows(Cache& cache, int s, size_t m, bool first) {
    std::unique_ptr<Grid>& slot = cache[Index(s)][m];
    if (!slot) {
      const TPumpRecord& model = *CatalogueRow(static_cast<int>(m) + 1);
      const Grid& p = Pressures(s);
      slot = std::make_unique<Grid>(first ? FirstStageFlows(model, p, steps_.In(s), duty_.AirDrive, gas_)
                                          : SecondStageFlows(model, p, steps_.Out(s), duty_.AirDrive, gas_));
    }
    return *slot;
  }
  const SelectionDuty& duty_;
  const VesselSteps& steps_;
  const CompressibilityTable& gas_;
  std::array<Grid, kFlowTablePoints> pressures_{};
  Cache first_, second_;
};

std::optional<Arrangement> VesselSeries(const Search& search, const VesselSteps& steps, StepGrids& grids, size_t i,
                                        int u1, size_t j, int u2) {
  const SelectionDuty& d = search.Duty;
  const TPumpRecord& a = *CatalogueRow(static_cast<int>(i) + 1);
  const TPumpRecord& b = *CatalogueRow(static_cast<int>(j) + 1);
  std::array<StageBalance, kFlowTablePoints> at{};
  // The end point first: the whole ratio, where both stages must compress.
  for (int s : {kVesselSteps, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9}) {
    const Balancer balancer({&a, u1, &b, u2}, steps.In(s), steps.Out(s), d.AirDrive, search.Gas);
    const std::optional<StageBalance> balance =
        balancer.Balance(grids.Pressures(s), grids.First(s, i), grids.Second(s, j));
    if (!balance || !Runs(balance->First) || !Runs(balance->Second)) return std::nullopt;
    if (s == kVesselSteps &&
        (!balance->Balanced || balance->First.GasFlow < kEndFlow || balance->Second.GasFlow < kEndFlow))
      return std::nullopt;
    at[static_cast<size_t>(s)] = *balance;
  }
  if (at[0].First.CycleFraction * a.MaxCycleRate > kMostStartCycles ||
      at[0].Second.CycleFraction * b.MaxCycleRate > kMostStartCycles)
    return std::nullopt;
  StageRange r1, r2;
  std::array<VesselPoint, kFlowTablePoints> points{};
  for (size_t s = 0; s < at.size(); ++s) {
    const StageBalance& x = at[s];
    r1.Add(steps.In(static_cast<int>(s)), x.Pressure, x.First.CompressionRatio);
    r2.Add(x.Pressure, steps.Out(static_cast<int>(s)), x.Second.CompressionRatio);
    points[s] = {x.Flow, u1 * x.First.AirUsed + u2 * x.Second.AirUsed, 0};
  }
  // The supply's own extremes, which the steps reach exactly only at their ends.
  r1.Add(steps.InEnd, at.back().Pressure, 0);
  r1.Add(steps.InStart, at.front().Pressure, 0);
  r2.Add(at.back().Pressure, steps.OutEnd, 0);
  if (!r1.Holds(a, d.AirDrive) || !r2.Holds(b, d.AirDrive)) return std::nullopt;
  Arrangement x;
  x.Kind = ArrangementKind::Series;
  x.Units = u1 + u2;
  if (!FinishVessel(search, steps, points, x)) return std::nullopt;
  for (size_t s = 0; s < at.size(); ++s) x.Interstage[s] = at[s].Pressure;
  x.InterstagePressure = at[0].Pressure;
  x.Stages = {StageOf(a, u1, steps.In(0), at[0].Pressure, at[0].First),
              StageOf(b, u2, at[0].Pressure, steps.Out(0), at[0].Second)};
  return x;
}

void VesselArrangements(Search& search, const VesselSteps& steps) {
  const SelectionDuty& d = search.Duty;
  std::vector<std::array<FlowPoint, kFlowTablePoints>> unit(kModelCount);
  for (size_t m = 0; m < unit.size(); ++m)
    for (int s = 0; s <= kVesselSteps; ++s)
      unit[m][static_cast<size_t>(s)] =
          ComputeFlow(*CatalogueRow(static_cast<int>(m) + 1), search.Gas, steps.Out(s), steps.In(s), d.AirDrive);
  VesselParallel(search, steps, unit);

  if (!(steps.Out(kVesselSteps) > steps.In(kVesselSteps))) return;  // no ratio to share at the end
  StepGrids grids(d, steps, search.Gas);
  for (size_t i = 0; i < unit.size(); ++i) {
    const TPumpRecord& a = *CatalogueRow(static_cast<int>(i) + 1);
    if (!FirstStageFits(a, steps.InEnd, steps.InStart, d.AirDrive)) continue;
    for (size_t j = 0; j < unit.size(); ++j) {
      const TPumpRecord& b = *CatalogueRow(static_cast<int>(j) + 1);
      if (!(steps.OutEnd <= b.MaxOutlet) ||
          !InterstageWindow(a, b, steps.In(kVesselSteps), steps.Out(kVesselSteps), d.AirDrive))
        continue;
      for (int u1 = 1; u1 < search.MaxUnits; ++u1)
        for (int u2 = 1; u1 + u2 <= search.MaxUnits; ++u2)
          if (std::optional<Arrangement> x = VesselSeries(search, steps, grids, i, u1, j, u2))
            search.Found.push_back(std::move(*x));
    }
  }
}

// Fewest units, then least air per scfm (flow) or shortest time (vessel types),
// then parallel before series, then by the stages' models and units.
bool RanksBefore(bool vessel, const Arrangement& x, const Arrangement& y) {
  if (x.Units != y.Units) return x.Units < y.Units;
  const double kx = vessel ? x.Time : x.AirUsed / x.GasFlow;
  const double ky = vessel ? y.Time : y.AirUsed / y.GasFlow;
  if (kx != ky) return kx < ky;
  if (x.Kind != y.Kind) return x.Kind == ArrangementKind::Parallel;
  const auto key = [](const Arrangement& a) {
    std::vector<int> k;
    for (const ArrangementStage& s : a.Stages) k.insert(k.end(), {s.Model, s.Units});
    return k;
  };
  return key(x) < key(y);
}

}  // namespace

ArrangementStage StageOf(const TPumpRecord& m, int units, double inlet, double outlet, const FlowPoint& p) {
  ArrangementStage s;
  s.Model = m.ModelNumber;
  s.Designation = TrimmedDesignation(m);
  s.Units = units;
  s.Inlet = inlet;
  s.Outlet = outlet;
  s.GasFlow = p.GasFlow;
  s.AirUsed = p.AirUsed;
  s.CycleFraction = p.CycleFraction;
  s.CyclesPerMinute = p.CycleFraction * m.MaxCycleRate;
  s.CompressionRatio = p.CompressionRatio;
  return s;
}

QString ArrangementKindName(ArrangementKind kind) {
  return kind == ArrangementKind::Series ? QStringLiteral("series") : QStringLiteral("parallel");
}

QString Arrangement::Name() const {
  QStringList parts;
  for (const ArrangementStage& s : Stages)
    parts << (s.Units > 1 ? QStringLiteral("%1 x %2").arg(s.Units).arg(s.Designation) : s.Designation);
  return parts.join(QStringLiteral(" then "));
}

std::optional<StageBalance> BalanceStages(const SeriesStages& stages, double inlet, double outlet, double airDrive,
                                          const CompressibilityTable& gas) {
  if (!stages.First || !stages.Second) return std::nullopt;
  const Grid p = PressureGrid(inlet, std::max(inlet, outlet));
  const Balancer balancer(stages, inlet, outlet, airDrive, gas);
  return balancer.Balance(p, FirstStageFlows(*stages.First, p, inlet, airDrive, gas),
                          SecondStageFlows(*stages.Second, p, outlet, airDrive, gas));
}

ArrangementList FindArrangements(const SearchOutcome& outcome, int maxUnits, size_t most) {
  ArrangementList list;
  if (outcome.End != SearchEnd::Listed) return list;
  Search search{
      outcome.Duty, CompressibilityTableOf(outcome.Duty.GasType), std::clamp(maxUnits, kFewestUnits, kMostUnits), {}};
  const bool vessel = outcome.Duty.Type != kAppFlow;
  if (!vessel)
    FlowArrangements(search);
  else if (outcome.Steps)
    VesselArrangements(search, *outcome.Steps);
  std::sort(search.Found.begin(), search.Found.end(),
            [vessel](const Arrangement& x, const Arrangement& y) { return RanksBefore(vessel, x, y); });
  list.Found = static_cast<int>(search.Found.size());
  if (search.Found.size() > most) search.Found.resize(most);
  list.Listed = std::move(search.Found);
  return list;
}
