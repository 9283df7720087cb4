// Arrangements of several boosters, checked against the catalogue and the flow computation.
#include "selection/arrangements.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "catalogue/gas_compressibility.h"
#include "performance/flow_model.h"
#include "tests/support/screen_duties.h"

namespace {

const TextMeasure kMeasure = [](const QString& text) { return static_cast<int>(text.size()) * 7; };
const SelectionQuestion kYes = [](const QString&, platform::MessageButtons) { return true; };

SearchOutcome Search(const SelectionDuty& d) { return RunSelection(d, kYes, kMeasure); }

// The Multi Pump screen's example: a 6 bar (87 psig) supply boosted to 25000 psig with 150 psig of air.
SelectionDuty MultiPumpDuty() { return FlowDutyOf(150, 3000, 87, 25000, 0.3); }

const TPumpRecord& Model(int n) { return *CatalogueRow(n); }

// The inlet limit as the catalogue states it: MaxInlet, or per psi of air for the two-stage models.
double InletLimitOf(const TPumpRecord& m, double air) {
  return m.MaxInlet >= 0 ? m.MaxInlet : -m.MaxInlet * air * 0.95;
}

const Arrangement* Find(const ArrangementList& list, std::vector<std::pair<int, int>> stages) {
  for (const Arrangement& a : list.Listed) {
    std::vector<std::pair<int, int>> s;
    for (const ArrangementStage& x : a.Stages) s.emplace_back(x.Model, x.Units);
    if (s == stages) return &a;
  }
  return nullptr;
}

// Every figure of every listed arrangement from the catalogue and the flow computation.
void ExpectSound(const SelectionDuty& d, const ArrangementList& list) {
  const CompressibilityTable gas = CompressibilityTableOf(d.GasType);
  for (size_t i = 0; i < list.Listed.size(); ++i) {
    const Arrangement& a = list.Listed[i];
    SCOPED_TRACE(a.Name().toStdString());
    ASSERT_FALSE(a.Stages.empty());
    ASSERT_LE(a.Stages.size(), 2u);
    EXPECT_EQ(a.Kind == ArrangementKind::Series, a.Stages.size() == 2);
    EXPECT_EQ(a.InterstagePressure.has_value(), a.Kind == ArrangementKind::Series);
    int units = 0;
    double air = 0;
    for (const ArrangementStage& s : a.Stages) {
      const TPumpRecord& m = Model(s.Model);
      const FlowPoint p = ComputeFlow(m, gas, s.Outlet, s.Inlet, d.AirDrive);
      EXPECT_EQ(s.GasFlow, p.GasFlow);
      EXPECT_EQ(s.AirUsed, p.AirUsed);
      EXPECT_DOUBLE_EQ(s.CyclesPerMinute, p.CycleFraction * m.MaxCycleRate);
      EXPECT_GT(p.CycleFraction, 0);  // no unit stands still
      EXPECT_GE(s.GasFlow, 0.0015);
      EXPECT_TRUE(std::isfinite(s.GasFlow) && std::isfinite(s.AirUsed));
      EXPECT_LE(m.MinInlet - 1, s.Inlet);
      EXPECT_LE(s.Inlet, InletLimitOf(m, d.AirDrive));
      EXPECT_LE(s.Outlet, m.MaxOutlet);
      EXPECT_LE((s.Outlet + 14.5) / (s.Inlet + 14.5), m.MaxCompressionRatio);
      units += s.Units;
      air += s.Units * s.AirUsed;
    }
    EXPECT_EQ(a.Units, units);
    EXPECT_GE(units, 2);
    EXPECT_DOUBLE_EQ(a.AirUsed, air);
    if (!d.IgnoreAirAvailable) {
      EXPECT_LE(a.AirUsed, d.AirAvailable);
    }
    if (a.Kind == ArrangementKind::Series) {
      const ArrangementStage &s1 = a.Stages[0], &s2 = a.Stages[1];
      EXPECT_EQ(s1.Outlet, *a.InterstagePressure);
      EXPECT_EQ(s2.Inlet, *a.InterstagePressure);
      if (d.Type == kAppFlow) {
        EXPECT_EQ(s1.Inlet, d.Inlet);
        EXPECT_EQ(s2.Outlet, d.Outlet);
        // Both stages deliver the same standard flow, to 0.1%.
        EXPECT_NEAR(s1.Units * s1.GasFlow, s2.Units * s2.GasFlow, 0.001 * a.GasFlow);
        EXPECT_DOUBLE_EQ(a.GasFlow, std::min(s1.Units * s1.GasFlow, s2.Units * s2.GasFlow));
      }
    } else if (d.Type == kAppFlow) {
      EXPECT_DOUBLE_EQ(a.GasFlow, a.Units * a.Stages[0].GasFlow);
    }
    if (d.Type == kAppFlow && !d.IgnoreFlowRate) {
      EXPECT_GT(a.GasFlow, d.FlowRequired);
    }
    // Fewest units first, then least air per scfm or shortest time.
    if (i > 0) {
      const Arrangement& b = list.Listed[i - 1];
      EXPECT_LE(b.Units, a.Units);
      if (b.Units == a.Units) {
        if (d.Type == kAppFlow)
          EXPECT_LE(b.AirUsed / b.GasFlow, a.AirUsed / a.GasFlow);
        else
          EXPECT_LE(b.Time, a.Time);
      }
    }
  }
  EXPECT_GE(list.Found, static_cast<int>(list.Listed.size()));
}

TEST(Arrangements, TheMultiPumpExampleRunsAKvd4IntoAKvt32At500To690Psig) {
  const SelectionDuty d = MultiPumpDuty();
  const SearchOutcome o = Search(d);
  ASSERT_EQ(o.End, SearchEnd::Listed);
  EXPECT_TRUE(o.Results.empty());  // no single booster does it
  const ArrangementList list = FindArrangements(o);
  ExpectSound(d, list);
  EXPECT_EQ(list.Listed.size(), kArrangementsListed);  // of more found
  EXPECT_GT(list.Found, 20);
  const Arrangement* a = Find(list, {{9, 1}, {25, 1}});
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->Name(), "KVD-4 then KVT-32/152H");
  const double p = *a->InterstagePressure;
  EXPECT_GE(p, 500);
  EXPECT_LE(p, 690);
  // Both stages' flows are the flow computation's at those pressures, and equal.
  const FlowPoint first = ComputeFlow(Model(9), 1.0 * p, 87, 150, 1.0);
  const FlowPoint second = ComputeFlow(Model(25), 25000, p, 150, 1.0);
  EXPECT_EQ(a->Stages[0].GasFlow, first.GasFlow);
  EXPECT_EQ(a->Stages[1].GasFlow, second.GasFlow);
  EXPECT_NEAR(first.GasFlow, second.GasFlow, 0.001 * first.GasFlow);
  EXPECT_GT(a->GasFlow, 0.3);
  EXPECT_DOUBLE_EQ(a->AirUsed, first.AirUsed + second.AirUsed);
}

TEST(Arrangements, TwoHundredScfmAt100To200PsigTakesThree8Kvd2InParallel) {
  const SelectionDuty d = FlowDutyOf(90, 2500, 100, 200, 200);
  const SearchOutcome o = Search(d);
  ASSERT_TRUE(o.Results.empty());
  const ArrangementList list = FindArrangements(o);
  ExpectSound(d, list);
  const Arrangement* three = Find(list, {{28, 3}});
  ASSERT_NE(three, nullptr);
  EXPECT_EQ(three->Name(), "3 x 8KVD-2");
  EXPECT_EQ(three->Kind, ArrangementKind::Parallel);
  const FlowPoint one = ComputeFlow(Model(28), 200, 100, 90, 1.0);
  EXPECT_DOUBLE_EQ(three->GasFlow, 3 * one.GasFlow);
  EXPECT_DOUBLE_EQ(three->AirUsed, 3 * one.AirUsed);
  EXPECT_EQ(three->Stages[0].GasFlow, one.GasFlow);  // one unit's figures
  // Two do not deliver 200 scfm; four are more than needed.
  EXPECT_LT(2 * one.GasFlow, 200);
  EXPECT_EQ(Find(list, {{28, 4}}), nullptr);

  // Four units are the most by default; up to ten when asked.
  const ArrangementList all = FindArrangements(o, kDefaultMaxUnits, 1000);
  for (const Arrangement& a : all.Listed) EXPECT_LE(a.Units, 4);
  const ArrangementList ten = FindArrangements(o, 10, 1000);
  ExpectSound(d, ten);
  EXPECT_TRUE(std::any_of(ten.Listed.begin(), ten.Listed.end(), [](const Arrangement& a) { return a.Units > 4; }));
  for (const Arrangement& a : ten.Listed) EXPECT_LE(a.Units, 10);
  // Out of range bounds are held to 2..10.
  EXPECT_EQ(FindArrangements(o, 99, 1000).Found, ten.Found);
  for (const Arrangement& a : FindArrangements(o, 0, 1000).Listed) EXPECT_EQ(a.Units, 2);
}

TEST(Arrangements, AModelThatDoesTheDutyAloneIsInNoArrangement) {
  const SelectionDuty d = ScreenDefaultDuty(kAppFlow);
  const SearchOutcome o = Search(d);
  ASSERT_FALSE(o.Results.empty());
  const ArrangementList list = FindArrangements(o, kDefaultMaxUnits, 1000);
  ExpectSound(d, list);
  ASSERT_GT(list.Found, 0);
  for (const Arrangement& a : list.Listed)
    for (const ArrangementStage& s : a.Stages)
      for (const SelectionResult& r : o.Results) EXPECT_NE(s.Model, r.Model) << a.Name().toStdString();
}

TEST(Arrangements, TotalAirWithinTheAirAvailableUnlessIgnored) {
  SelectionDuty d = FlowDutyOf(90, 2500, 100, 200, 200);
  const FlowPoint one = ComputeFlow(Model(28), 200, 100, 90, 1.0);
  d.AirAvailable = 3 * one.AirUsed - 1;  // three 8KVD-2 need a little more
  const ArrangementList limited = FindArrangements(Search(d), kDefaultMaxUnits, 1000);
  ExpectSound(d, limited);
  EXPECT_EQ(Find(limited, {{28, 3}}), nullptr);
  d.IgnoreAirAvailable = true;
  const ArrangementList ignored = FindArrangements(Search(d), kDefaultMaxUnits, 1000);
  ExpectSound(d, ignored);
  EXPECT_NE(Find(ignored, {{28, 3}}), nullptr);
  EXPECT_GT(ignored.Found, limited.Found);
}

TEST(Arrangements, AnOutletNoBoosterReachesListsNone) {
  for (const std::uint8_t type : {kAppFlow, kAppFillCyl}) {
    SelectionDuty d = FlowDutyOf(150, 100000, 87, 60000, 0.3);  // above every model's maximum outlet
    d.Type = type;
    d.ReceiverStart = 87;
    d.ReceiverFinal = 60000;
    const SearchOutcome o = Search(d);
    ASSERT_EQ(o.End, SearchEnd::Listed);
    const ArrangementList list = FindArrangements(o, kMostUnits);
    EXPECT_EQ(list.Found, 0);
    EXPECT_TRUE(list.Listed.empty());
  }
  // A search that was refused or declined has nothing to arrange.
  SearchOutcome refused = Search(FlowDutyOf(30, 250, 100, 200, 10));
  ASSERT_EQ(refused.End, SearchEnd::Refused);
  EXPECT_EQ(FindArrangements(refused).Found, 0);
}

// A stage's limit at the interstage pressure, at its edge: the duty's inlet is
// moved until the listing of the pair changes, and there the limit is reached.
TEST(Arrangements, AStageOutsideItsLimitsAtTheInterstagePressureIsNeverListed) {
  enum class Which { FirstOutlet, FirstRatio, SecondMinimumInlet, SecondInletLimit, SecondRatio };
  struct Case {
    const char* What;
    int First, Second;
    double Air, Outlet;
    double Inside, Outside;  // duty inlets (psig) with the stage within and beyond its limit
    Which Limit;
  };
  const Case cases[] = {
      {"KVD-4's 1250 psig outlet", 9, 7, 150, 3000, 600, 700, Which::FirstOutlet},
      {"KVD-4's ratio of 10", 9, 10, 90, 1000, 26, 22, Which::FirstRatio},
      {"KV-62's 200 psig minimum inlet", 8, 3, 90, 1000, 70, 60, Which::SecondMinimumInlet},
      {"KVT-7/15's 513 psig inlet at 90 psig air", 9, 18, 90, 1000, 180, 200, Which::SecondInletLimit},
      {"KV-152's ratio of 25", 9, 5, 90, 10000, 33, 29, Which::SecondRatio},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    const TPumpRecord &a = Model(c.First), &b = Model(c.Second);
    // The limit's value at an interstage pressure and inlet, and the limit: within when value <= limit.
    const auto value = [&](double p, double inlet) {
      switch (c.Limit) {
        case Which::FirstOutlet:
          return std::pair{p, a.MaxOutlet};
        case Which::FirstRatio:
          return std::pair{(p + 14.5) / (inlet + 14.5), a.MaxCompressionRatio};
        case Which::SecondMinimumInlet:
          return std::pair{-p, -(b.MinInlet - 1)};
        case Which::SecondInletLimit:
          return std::pair{p, InletLimitOf(b, c.Air)};
        case Which::SecondRatio:
          return std::pair{(c.Outlet + 14.5) / (p + 14.5), b.MaxCompressionRatio};
      }
      return std::pair{0.0, 0.0};
    };
    // A flow between what the second stage gives alone and what the pair gives, so the pair is needed.
    const auto duty = [&](double inlet) {
      const double alone = ComputeFlow(b, c.Outlet, inlet, c.Air, 1.0).GasFlow;
      SelectionDuty d = FlowDutyOf(c.Air, 1e6, inlet, c.Outlet, 0);
      const std::optional<StageBalance> s =
          BalanceStages({&a, 1, &b, 1}, inlet, c.Outlet, c.Air, CompressibilityTableOf(0));
      d.FlowRequired = s ? (alone + s->Flow) / 2 : 1;
      return d;
    };
    const auto listed = [&](double inlet) -> std::optional<Arrangement> {
      const SelectionDuty d = duty(inlet);
      const ArrangementList list = FindArrangements(Search(d), 2, 1000);
      ExpectSound(d, list);
      const Arrangement* pair = Find(list, {{c.First, 1}, {c.Second, 1}});
      return pair ? std::optional(*pair) : std::nullopt;
    };
    ASSERT_TRUE(listed(c.Inside));
    ASSERT_FALSE(listed(c.Outside));
    double in = c.Inside, out = c.Outside;
    for (int i = 0; i < 60; ++i) {
      const double mid = (in + out) / 2;
      (listed(mid) ? in : out) = mid;
    }
    const std::optional<Arrangement> inside = listed(in);
    ASSERT_TRUE(inside);
    const auto [within, limit] = value(*inside->InterstagePressure, in);
    EXPECT_LE(within, limit);
    EXPECT_NEAR(within, limit, 2e-3 * std::abs(limit));
    const std::optional<StageBalance> beyond =
        BalanceStages({&a, 1, &b, 1}, out, c.Outlet, c.Air, CompressibilityTableOf(0));
    ASSERT_TRUE(beyond && beyond->Balanced);
    EXPECT_GT(value(beyond->Pressure, out).first, limit);
  }
}

// The vessel integration done here from the flow computation alone: the flows
// at the eleven steps, never rising during a fill, and the trapezium rule.
struct Integrated {
  double Time = 0, TotalAir = 0;
};
Integrated IntegrateFill(const SelectionDuty& d, const std::function<std::pair<double, double>(double, double)>& at) {
  const double dV = (d.ReceiverFinal - d.ReceiverStart) / 14.5 * d.ReceiverCapacity / 10;
  Integrated r;
  auto [fPrev, aPrev] = at(d.ReceiverStart, d.Inlet);
  for (int s = 1; s <= 10; ++s) {
    auto [f, a] = at(d.ReceiverStart + s * (d.ReceiverFinal - d.ReceiverStart) / 10, d.Inlet);
    f = std::min(f, fPrev);
    const double dt = 2 * dV / (f + fPrev);
    r.Time += dt;
    r.TotalAir += (a + aPrev) * dt / 2;
    fPrev = f;
    aPrev = a;
  }
  return r;
}

TEST(Arrangements, AParallelPairFillsInTheTimeOfTwiceTheFlowAtEveryStep) {
  SelectionDuty d = ScreenDefaultDuty(kAppFillCyl);
  d.IgnoreAirAvailable = true;
  const SearchOutcome o = Search(d);
  ASSERT_FALSE(o.Results.empty());
  const ArrangementList list = FindArrangements(o, kDefaultMaxUnits, 1000);
  ExpectSound(d, list);
  int pairs = 0;
  for (const Arrangement& a : list.Listed) {
    if (a.Kind != ArrangementKind::Parallel || a.Units != 2) continue;
    ++pairs;
    SCOPED_TRACE(a.Name().toStdString());
    const TPumpRecord& m = Model(a.Stages[0].Model);
    const Integrated twice = IntegrateFill(d, [&](double out, double in) {
      const FlowPoint p = ComputeFlow(m, out, in, d.AirDrive, 1.0);
      return std::pair{2 * p.GasFlow, 2 * p.AirUsed};
    });
    EXPECT_NEAR(a.Time, twice.Time, 1e-9 * twice.Time);
    EXPECT_NEAR(a.TotalAir, twice.TotalAir, 1e-9 * twice.TotalAir);
    EXPECT_EQ(a.Minutes, static_cast<int>(a.Time + 0.98));
    EXPECT_DOUBLE_EQ(a.AverageAir, a.TotalAir / a.Minutes);
    ASSERT_EQ(a.Steps.size(), 11u);
    EXPECT_DOUBLE_EQ(a.Steps.back().Time, a.Time);
    EXPECT_DOUBLE_EQ(a.Steps.back().Receiver, d.ReceiverFinal);
    // The same model alone takes twice as long.
    const auto single = std::find_if(o.Results.begin(), o.Results.end(),
                                     [&](const SelectionResult& r) { return r.Model == m.ModelNumber; });
    if (single != o.Results.end()) {
      EXPECT_NEAR(a.Time, single->Time / 2, 1e-9 * single->Time);
    }
  }
  EXPECT_GT(pairs, 0);
}

TEST(Arrangements, VesselTypesListSoundArrangementsWhereNoSingleBoosterFits) {
  // A fill to 7000 psig with 40 psig of air: no single booster, arrangements can.
  SelectionDuty fill = ScreenDefaultDuty(kAppFillCyl);
  fill.AirDrive = 40;
  fill.ReceiverFinal = 7000;
  const SearchOutcome o = Search(fill);
  ASSERT_EQ(o.End, SearchEnd::Listed);
  EXPECT_TRUE(o.Results.empty());
  const ArrangementList list = FindArrangements(o);
  ExpectSound(fill, list);
  ASSERT_FALSE(list.Listed.empty());
  for (const Arrangement& a : list.Listed) {
    SCOPED_TRACE(a.Name().toStdString());
    EXPECT_GT(a.Time, 0.033);
    EXPECT_TRUE(std::isfinite(a.TotalAir));
    for (size_t s = 1; s < a.Flows.size(); ++s) EXPECT_LE(a.Flows[s], a.Flows[s - 1]);  // a fill never speeds up
    if (a.Kind == ArrangementKind::Series) {
      // At the end both stages balance between the supply and the receiver's final pressure.
      const double p = a.Interstage.back();
      EXPECT_GT(p, fill.Inlet);
      EXPECT_LT(p, fill.ReceiverFinal);
      const double f1 = a.Stages[0].Units * ComputeFlow(Model(a.Stages[0].Model), p, fill.Inlet, 40, 1.0).GasFlow;
      const double f2 = a.Stages[1].Units * ComputeFlow(Model(a.Stages[1].Model), 7000, p, 40, 1.0).GasFlow;
      EXPECT_NEAR(f1, f2, 0.001 * std::max(f1, f2));
      EXPECT_NEAR(a.Flows.back(), std::min(f1, f2), 1e-12 * f1);
    }
  }
  // The other two vessel types.
  for (const std::uint8_t type : {kAppTransfer, kAppEmptyCyl}) {
    const SelectionDuty d = ScreenDefaultDuty(type);
    const SearchOutcome v = Search(d);
    ASSERT_EQ(v.End, SearchEnd::Listed);
    const ArrangementList l = FindArrangements(v);
    ExpectSound(v.Duty, l);
    EXPECT_FALSE(l.Listed.empty());
  }
}

}  // namespace
