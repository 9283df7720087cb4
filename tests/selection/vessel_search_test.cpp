// The fill, transfer and emptying searches as functions of the duty.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "catalogue/gas_compressibility.h"
#include "performance/flow_model.h"
#include "platform/numbers.h"
#include "selection/selection_search.h"
#include "tests/support/screen_duties.h"

namespace {

// The screen's default entries.
SelectionDuty Defaults(std::uint8_t type) { return ScreenDefaultDuty(type); }

// Answers every question with `answer` and keeps what was asked.
struct Questions {
  bool Answer = true;
  QStringList Asked;
  SelectionQuestion Ask() {
    return [this](const QString& text, platform::MessageButtons) {
      Asked << text;
      return Answer;
    };
  }
};

SearchOutcome Search(const SelectionDuty& d, Questions& q) { return RunSelection(d, q.Ask(), ListFontMeasure()); }
SearchOutcome Search(const SelectionDuty& d) {
  Questions q;
  return Search(d, q);
}

const SelectionResult* Find(const SearchOutcome& o, int model) {
  const auto it =
      std::find_if(o.Results.begin(), o.Results.end(), [&](const SelectionResult& r) { return r.Model == model; });
  return it == o.Results.end() ? nullptr : &*it;
}

const QString kEqualise =
    "Initial outlet pressure is lower than supply pressure!\requalise pressures before starting booster.";

TEST(VesselSearch, TransferDefaultsEqualiseTheCylindersAndLeaveTheSupplyAt820) {
  Questions q;
  const SearchOutcome o = Search(Defaults(kAppTransfer), q);
  EXPECT_EQ(q.Asked, QStringList{kEqualise});
  ASSERT_EQ(o.End, SearchEnd::Listed);
  // (1000 + 14.5) x 5 / 14.5 + (100 + 14.5) / 14.5 shared by 6 ft3 is 850 psig in both.
  EXPECT_NEAR(o.Duty.SupplyStart, 850, 1e-9);
  EXPECT_NEAR(o.Duty.ReceiverStart, 850, 1e-9);
  // The receiver's 1000 psig leaves the supply at (357.72 - 69.97) x 14.5 / 5 - 14.5 = 820 psig.
  ASSERT_FALSE(o.Results.empty());
  EXPECT_NEAR(o.SupplyEndPressure, 820, 1e-9);
  EXPECT_EQ(o.TransferNote, "The pressure in the supply cylinder will be reduced to 820 psig after this transfer.");
  ASSERT_EQ(o.Corrections.size(), 2u);
  EXPECT_EQ(o.Corrections[0].Entry, SelectionEntry::SupplyStart);
  EXPECT_EQ(o.Corrections[0].Text, "850");
  EXPECT_EQ(o.Corrections[1].Entry, SelectionEntry::ReceiverStart);
  EXPECT_EQ(o.Corrections[1].Text, "850");

  SelectionDuty metric = Defaults(kAppTransfer);
  metric.Metric = true;
  const SearchOutcome m = Search(metric);
  EXPECT_EQ(m.Corrections[0].Text, "58.61");  // 850 / 14.50377
  // Corrected entries read back whatever the system's separator; the note is shown in it.
  platform::SetDecimalSeparator(QLatin1Char(','));
  const SearchOutcome comma = Search(metric);
  platform::SetDecimalSeparator(QLatin1Char('.'));
  EXPECT_EQ(comma.Corrections[0].Text, "58.61");
  EXPECT_TRUE(comma.TransferNote.contains("56,54 barg"));
  EXPECT_EQ(m.TransferNote, "The pressure in the supply cylinder will be reduced to 56.54 barg after this transfer.");
}

TEST(VesselSearch, FillDefaultsMoveNineHundredPsiOfGasWithoutAQuestion) {
  Questions q;
  const SearchOutcome o = Search(Defaults(kAppFillCyl), q);
  EXPECT_TRUE(q.Asked.isEmpty());
  ASSERT_EQ(o.End, SearchEnd::Listed);
  ASSERT_FALSE(o.Results.empty());
  // Q = 900 / 14.5 scf in ten steps of 90 psi; the time is the sum of 2 dV / (f + fPrev).
  const double dV = 900 / 14.5 / 10;
  for (const SelectionResult& r : o.Results) {
    SCOPED_TRACE(r.Model);
    const auto& flows = *o.FlowRows[static_cast<size_t>(r.Model - 1)];
    double time = 0;
    for (size_t s = 1; s <= 10; ++s) {
      EXPECT_LE(flows[s], flows[s - 1]);  // a fill never speeds up
      time += 2 * dV / (flows[s] + flows[s - 1]);
    }
    EXPECT_NEAR(r.Time, time, 1e-9 * time);
    EXPECT_EQ(r.Minutes, static_cast<int>(r.Time + 0.98));
    EXPECT_DOUBLE_EQ(r.AverageAir, r.TotalAir / r.Minutes);
    EXPECT_EQ(r.Line.count('\t'), 6);
    EXPECT_EQ(ModelOfLine(r.Line), r.Model);
  }
  // The first step point is the receiver's start, 100 psig, at the 100 psig source; the third 370 psig.
  const TPumpRecord& kvd15 = *CatalogueRow(11);
  ASSERT_NE(Find(o, 11), nullptr);
  EXPECT_EQ((*o.FlowRows[10])[0], ComputeFlow(kvd15, 100, 100, 90, 1.0).GasFlow);
  EXPECT_EQ((*o.FlowRows[10])[3], ComputeFlow(kvd15, 370, 100, 90, 1.0).GasFlow);
}

TEST(VesselSearch, EmptyDefaultsAskToReduceTheStartThenEmptyFrom200To100) {
  Questions q;
  const SearchOutcome o = Search(Defaults(kAppEmptyCyl), q);
  EXPECT_EQ(q.Asked, QStringList{"Initial pressure is higher than outlet pressure!\rreduce initial pressure before "
                                 "starting booster."});
  ASSERT_EQ(o.End, SearchEnd::Listed);
  EXPECT_EQ(o.Duty.SupplyStart, 200);
  ASSERT_EQ(o.Corrections.size(), 1u);
  EXPECT_EQ(o.Corrections[0].Entry, SelectionEntry::SupplyStart);
  EXPECT_EQ(o.Corrections[0].Text, "200");
  ASSERT_FALSE(o.Results.empty());
  // Step 0 draws from 200 psig, step 10 from 100 psig, both into the 200 psig line.
  const TPumpRecord& kvd15 = *CatalogueRow(8);
  const auto& flows = *o.FlowRows[7];
  EXPECT_EQ(flows[0], ComputeFlow(kvd15, 200, 200, 90, 1.0).GasFlow);
  EXPECT_EQ(flows[10], ComputeFlow(kvd15, 200, 100, 90, 1.0).GasFlow);
}

TEST(VesselSearch, QuestionsDeclinedAndDutiesRefused) {
  struct Case {
    const char* What;
    std::uint8_t Type;
    std::function<void(SelectionDuty&)> Change;
    bool Answer;
    QStringList Asked;
    SearchEnd End;
    QString Message;
  };
  const QString lowFinal = "Final inlet pressure will be lower than 7 bar (100 psi)\rProceed anyway.";
  const QString lowMinimum = "Minimum inlet pressure is lower than 7 bar (100 psi)\rProceed anyway.";
  const Case cases[] = {
      {"fill declined",
       kAppFillCyl,
       [](SelectionDuty& d) { d.ReceiverStart = 50; },
       false,
       {kEqualise},
       SearchEnd::Declined,
       ""},
      {"transfer declined", kAppTransfer, [](SelectionDuty&) {}, false, {kEqualise}, SearchEnd::Declined, ""},
      {"not enough gas",
       kAppTransfer,
       [](SelectionDuty& d) { d.ReceiverCapacity = 50; },
       true,
       {},
       SearchEnd::Refused,
       "There is not enough gas in the supply cylinder to fill\rthe outlet cylinder to the final "
       "pressure."},
      {"minimum 98",
       kAppTransfer,
       [](SelectionDuty& d) {
         d.SupplyMin = 98;
         d.ReceiverStart = 1000;
         d.ReceiverFinal = 1100;
       },
       false,
       {lowMinimum},
       SearchEnd::Declined,
       ""},
      {"minimum 99",
       kAppTransfer,
       [](SelectionDuty& d) {
         d.SupplyMin = 99;
         d.ReceiverStart = 1000;
         d.ReceiverFinal = 1100;
       },
       false,
       {},
       SearchEnd::Listed,
       ""},
      // The supply's end pressure against 99 psig: 1000 - (5502.5 - 1000) / 5 and 1000 - 4505.5 / 5.
      {"supply left at 99.5",
       kAppTransfer,
       [](SelectionDuty& d) {
         d.SupplyMin = 99;
         d.ReceiverStart = 1000;
         d.ReceiverFinal = 5502.5;
       },
       false,
       {},
       SearchEnd::Listed,
       ""},
      {"supply left at 98.9",
       kAppTransfer,
       [](SelectionDuty& d) {
         d.SupplyMin = 50;
         d.ReceiverStart = 1000;
         d.ReceiverFinal = 5505.5;
       },
       false,
       {lowFinal},
       SearchEnd::Declined,
       ""},
      {"supply left below 99",
       kAppTransfer,
       [](SelectionDuty& d) {
         d.SupplyStart = 400;
         d.SupplyMin = 50;
         d.ReceiverStart = 400;
         d.ReceiverFinal = 2000;
       },
       false,
       {lowFinal},
       SearchEnd::Declined,
       ""},
      {"fill air",
       kAppFillCyl,
       [](SelectionDuty& d) { d.AirDrive = 39; },
       true,
       {},
       SearchEnd::Refused,
       "Drive air pressure is too low!"},
      {"fill start above final, air too high",
       kAppFillCyl,
       [](SelectionDuty& d) {
         d.AirDrive = 151;
         d.ReceiverStart = 2000;
       },
       true,
       {},
       SearchEnd::Refused,
       "Initial outlet pressure must be less than final outlet pressure!"},
      {"empty minimum above start",
       kAppEmptyCyl,
       [](SelectionDuty& d) {
         d.SupplyStart = 150;
         d.SupplyMin = 180;
       },
       true,
       {},
       SearchEnd::Refused,
       "Minimum pressure must be lower than initial pressure!"},
      // An empty supply cannot fill a receiver; a receiver of no capacity equalises at the
      // supply's 1000 psig, above its final 900 (with 1 ft3 the two would meet at 850).
      {"transfer from a supply of no capacity",
       kAppTransfer,
       [](SelectionDuty& d) { d.SupplyCapacity = 0; },
       true,
       {},
       SearchEnd::Refused,
       "There is not enough gas in the supply cylinder to fill\rthe outlet cylinder to the final pressure."},
      {"transfer to a receiver of no capacity",
       kAppTransfer,
       [](SelectionDuty& d) {
         d.ReceiverCapacity = 0;
         d.ReceiverFinal = 900;
       },
       true,
       {kEqualise},
       SearchEnd::Refused,
       "Initial outlet pressure must be less than final outlet pressure!"},
      {"transfer of nothing from a supply of no capacity",
       kAppTransfer,
       [](SelectionDuty& d) {
         d.SupplyCapacity = 0;
         d.ReceiverStart = d.ReceiverFinal;
       },
       true,
       {},
       SearchEnd::Refused,
       "Supply cylinder capacity cannot be zero!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    SelectionDuty d = Defaults(c.Type);
    c.Change(d);
    Questions q;
    q.Answer = c.Answer;
    const SearchOutcome o = Search(d, q);
    EXPECT_EQ(q.Asked, c.Asked);
    EXPECT_EQ(o.End, c.End);
    EXPECT_EQ(o.Message, c.Message);
    if (o.End != SearchEnd::Listed) {
      EXPECT_TRUE(o.Results.empty());
    }
  }
}

// The limits of the acceptance table at their edges, each for the one model it decides.
TEST(VesselSearch, ModelLimitsAtTheirEdges) {
  struct Case {
    const char* What;
    std::uint8_t Type;
    std::function<void(SelectionDuty&)> Change;
    int Model;
    bool Listed;
  };
  const auto fill = [](double inlet, double final) {
    return [=](SelectionDuty& d) {
      d.Inlet = d.ReceiverStart = inlet;
      d.ReceiverFinal = final;
    };
  };
  const auto transfer = [](double start, double minimum, double receiverFinal, double supplyVolume,
                           double receiverVolume) {
    return [=](SelectionDuty& d) {
      d.SupplyStart = d.ReceiverStart = start;
      d.SupplyMin = minimum;
      d.ReceiverFinal = receiverFinal;
      d.SupplyCapacity = supplyVolume;
      d.ReceiverCapacity = receiverVolume;
    };
  };
  const auto empty = [](double start, double minimum, double outlet, double volume) {
    return [=](SelectionDuty& d) {
      d.SupplyStart = start;
      d.SupplyMin = minimum;
      d.Outlet = outlet;
      d.SupplyCapacity = volume;
    };
  };
  constexpr int kv15 = 1, kvd1_5 = 8, kvt7_15 = 18;
  const Case cases[] = {
      // KV-15's minimum inlet is 50 psig, with 1 psi to spare: the source, the supply's
      // end pressure (100 - (355 - 100) / 5 is 49 exactly) and the emptying's minimum.
      {"fill from 49", kAppFillCyl, fill(49, 500), kv15, true},
      {"fill from 48.99", kAppFillCyl, fill(48.99, 500), kv15, false},
      {"transfer down to 49", kAppTransfer, transfer(100, 40, 355, 5, 1), kv15, true},
      {"transfer down to 48.99", kAppTransfer, transfer(100, 40, 355.05, 5, 1), kv15, false},
      {"empty down to 49", kAppEmptyCyl, empty(300, 49, 500, 1), kv15, true},
      {"empty down to 48.99", kAppEmptyCyl, empty(300, 48.99, 500, 1), kv15, false},
      // KVT-7/15 takes up to 6 x 90 x 0.95 = 513 psig at its inlet.
      {"fill from 513", kAppFillCyl, fill(513, 1000), kvt7_15, true},
      {"fill from 513.5", kAppFillCyl, fill(513.5, 1000), kvt7_15, false},
      {"transfer from 513", kAppTransfer, transfer(513, 400, 1000, 5, 1), kvt7_15, true},
      {"transfer from 513.5", kAppTransfer, transfer(513.5, 400, 1000, 5, 1), kvt7_15, false},
      {"empty from 513", kAppEmptyCyl, empty(513, 400, 1000, 1), kvt7_15, true},
      {"empty from 513.5", kAppEmptyCyl, empty(513.5, 400, 1000, 1), kvt7_15, false},
      // KVD-1.5 delivers up to 300 psig.
      {"fill to 300", kAppFillCyl, fill(200, 300), kvd1_5, true},
      {"fill to 300.5", kAppFillCyl, fill(200, 300.5), kvd1_5, false},
      {"transfer to 300", kAppTransfer, transfer(290, 100, 300, 50, 10), kvd1_5, true},
      {"transfer to 300.5", kAppTransfer, transfer(290, 100, 300.5, 50, 10), kvd1_5, false},
      {"empty into 300", kAppEmptyCyl, empty(290, 250, 300, 10), kvd1_5, true},
      {"empty into 300.5", kAppEmptyCyl, empty(290, 250, 300.5, 10), kvd1_5, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    SelectionDuty d = Defaults(c.Type);
    d.IgnoreAirAvailable = true;
    c.Change(d);
    const SearchOutcome o = Search(d);
    ASSERT_EQ(o.End, SearchEnd::Listed);
    EXPECT_EQ(Find(o, c.Model) != nullptr, c.Listed);
    // The edge is the model's alone: the duty is one it can do on either side.
    EXPECT_TRUE(o.FlowRows[static_cast<size_t>(c.Model - 1)].has_value());
  }
}

TEST(VesselSearch, ARealGasCorrectsThePressuresThePerfectGasLeavesAlone) {
  CompressibilityTable perfect = CompressibilityTableOf(0);
  EXPECT_EQ(RealGasPressure(perfect, 820), 820);
  EXPECT_EQ(RealGasPressure(perfect, -20), -20);
  // Nitrogen at 2000 psig: the highest mark whose corrected pressure lies below 2014.5 is
  // 2000 x 1.0; at 5000 psig the 5000 mark holds 5000 x 0.9 = 4500 < 5014.5, so 5014.5 / 0.9 - 14.5.
  const CompressibilityTable nitrogen = CompressibilityTableOf(6);
  EXPECT_DOUBLE_EQ(RealGasPressure(nitrogen, 2000), 2000);
  EXPECT_DOUBLE_EQ(RealGasPressure(nitrogen, 5000), 5014.5 / 0.9 - 14.5);

  SelectionDuty d = Defaults(kAppTransfer);
  d.SupplyStart = 6000;
  d.ReceiverStart = 6000;
  d.ReceiverFinal = 8000;
  d.GasType = 6;
  const SearchOutcome real = Search(d);
  d.GasType = 0;
  const SearchOutcome ideal = Search(d);
  ASSERT_FALSE(real.Results.empty());
  ASSERT_FALSE(ideal.Results.empty());
  EXPECT_NE(real.SupplyEndPressure, ideal.SupplyEndPressure);
}

// Times scale with the vessel: the same flows fill a vessel twice the size in twice the time.
TEST(VesselSearch, TimesAreShownInWholeMinutesAndShortOrLongStepsReject) {
  SelectionDuty d = Defaults(kAppFillCyl);
  d.IgnoreAirAvailable = true;
  const SearchOutcome base = Search(d);
  const SelectionResult* kvd15 = Find(base, 11);
  ASSERT_NE(kvd15, nullptr);
  const double perFoot = kvd15->Time / d.ReceiverCapacity;

  d.ReceiverCapacity = 1.5 / perFoot;
  const SearchOutcome halfOutcome = Search(d);
  const SelectionResult* half = Find(halfOutcome, 11);
  ASSERT_NE(half, nullptr);
  EXPECT_NEAR(half->Time, 1.5, 1e-9);
  EXPECT_EQ(half->Minutes, 2);
  EXPECT_DOUBLE_EQ(half->AverageAir, half->TotalAir / 2);
  EXPECT_EQ(half->Line.split('\t')[2].trimmed(), "2");

  d.ReceiverCapacity = 0.0331 / perFoot;
  EXPECT_NE(Find(Search(d), 11), nullptr);
  d.ReceiverCapacity = 0.0329 / perFoot;
  EXPECT_EQ(Find(Search(d), 11), nullptr);

  // The longest step of the fill is its last: 500 minutes there rejects the model.
  const auto& flows = *base.FlowRows[10];
  const double lastStepPerFoot = 2 * (900 / 14.5 / 10) / (flows[10] + flows[9]);
  d.ReceiverCapacity = 499 / lastStepPerFoot;
  EXPECT_NE(Find(Search(d), 11), nullptr);
  d.ReceiverCapacity = 501 / lastStepPerFoot;
  EXPECT_EQ(Find(Search(d), 11), nullptr);

  // A receiver filled from its final pressure moves nothing: every model is rejected.
  d = Defaults(kAppFillCyl);
  d.ReceiverStart = d.ReceiverFinal;
  EXPECT_EQ(Search(d).Lines(), QStringList{"No selections"});
}

TEST(VesselSearch, ModelsTooSlowAtTheEndOrTooFastAtTheStartAreLeftOut) {
  SelectionDuty d = Defaults(kAppFillCyl);
  d.IgnoreAirAvailable = true;
  d.ReceiverFinal = 400;
  const SearchOutcome o = Search(d);
  int skipped = 0, evaluated = 0;
  for (int n = 1; n <= kModelCount; ++n) {
    const TPumpRecord& model = *CatalogueRow(n);
    const double endFlow = ComputeFlow(model, 400, 100, 90, 1.0).GasFlow;
    const FlowPoint start = ComputeFlow(model, 100, 100, 90, 1.0);
    SCOPED_TRACE(n);
    // Below 0.3 scfm at the end the model is not integrated: no flow row.
    EXPECT_EQ(o.FlowRows[static_cast<size_t>(n - 1)].has_value(), endFlow >= 0.3);
    (endFlow >= 0.3 ? evaluated : skipped)++;
    if (start.CycleFraction * model.MaxCycleRate > 200) {
      EXPECT_EQ(Find(o, n), nullptr);
    }
  }
  EXPECT_GT(skipped, 0);
  EXPECT_GT(evaluated, 0);
  // KVD-4 (245 cycles at full rate) starts above 200 cycles per minute at 100 psig, though
  // its pressure limits and its end flow would let it fill the receiver.
  const FlowPoint kvd4 = ComputeFlow(*CatalogueRow(9), 100, 100, 90, 1.0);
  EXPECT_GT(kvd4.CycleFraction * 245, 200);
  EXPECT_TRUE(o.FlowRows[8].has_value());
  EXPECT_EQ(Find(o, 9), nullptr);
}

// The ten-step integration of one model, written again from its rules with nothing of the
// search but the performance model's flow at a point: what the searches must list. The
// state follows the program-wide values the rules name: `Fraction` is the cycle fraction
// the last flow computation or derating left.
struct Integration {
  const SelectionDuty& Duty;
  const TPumpRecord& Model;
  CompressibilityTable Gas;
  double GasFactor = 0, Fraction = 0, GasFlow = 0, AirUsed = 0;
  bool Limited = false;
  double Time = 0, TotalAir = 0, Cycles = 0;
  std::array<double, 11> Flows{};

  FlowPoint Flow(double outlet, double inlet) {
    const FlowPoint p = ComputeFlow(Model, outlet, inlet, Duty.AirDrive, GasFactor);
    Fraction = p.CycleFraction;
    return p;
  }
  double Rate() const { return Fraction * Model.MaxCycleRate; }
  // Derating: the outlet rises from the inlet in fiftieths of the way to stall while the
  // air used exceeds the air available; a lower flow found replaces the one passed in.
  void Derate(double inlet) {
    const double remembered = Fraction;
    const double step = (Duty.AirDrive * Model.AreaRatio + inlet * Model.SupplyFactor - inlet) / 50;
    FlowPoint p = Flow(inlet, inlet);
    Limited = false;
    for (int i = 0; p.AirUsed > Duty.AirAvailable && i <= 50; ++i) {
      p = Flow(inlet + i * step, inlet);
      Limited = true;
    }
    if (p.GasFlow < GasFlow) {
      GasFlow = p.GasFlow;
      AirUsed = p.AirUsed;
    } else {
      Fraction = remembered;
    }
    if (!Limited) Fraction = remembered;
  }

  // pin(s), pout(s) and the gas moved per step, dV.
  void Run(const std::function<double(int)>& pin, const std::function<double(int)>& pout, double dV) {
    const bool fill = Duty.Type == kAppFillCyl;
    GasFactor = CompressibilityFactorAt(Gas, fill ? Duty.Inlet : pin(0));
    const FlowPoint start = Flow(pout(0), pin(0));
    GasFlow = start.GasFlow;
    AirUsed = start.AirUsed;
    double fPrev = GasFlow, aPrev = AirUsed;
    if (!Duty.IgnoreAirAvailable) Derate(pin(0));
    double cPrev = Rate(), cLim = cPrev;
    Flows[0] = GasFlow;
    for (int s = 1; s <= 10; ++s) {
      double f = 0, a = 0, c = 0;
      if (fill) {
        const FlowPoint p = Flow(pout(s), pin(s));
        f = p.GasFlow;
        a = p.AirUsed;
        c = Rate();
        if (Limited) {
          fPrev = std::min(fPrev, Flows[0]);
          f = std::min(f, Flows[0]);
          aPrev = std::min(aPrev, AirUsed);
          a = std::min(a, AirUsed);
        }
        f = std::min(f, fPrev);
      } else {
        if (Limited) {
          fPrev = std::min(fPrev, Flows[0]);
          aPrev = std::min(aPrev, AirUsed);
        }
        GasFactor = CompressibilityFactorAt(Gas, pin(s));
        if (!Duty.IgnoreAirAvailable) {
          Derate(pin(s));
          cLim = Rate();
        }
        const FlowPoint p = Flow(pout(s), pin(s));
        f = p.GasFlow;
        a = p.AirUsed;
        c = std::min(Rate(), cPrev);
        if (Limited) {
          f = std::min(f, Flows[0]);
          a = std::min(a, AirUsed);
          c = std::min(c, cLim);
        }
      }
      Flows[static_cast<size_t>(s)] = f;
      const double dt = f + fPrev == 0 ? 1001 : 2 * dV / (f + fPrev);
      Time += dt;
      TotalAir += (aPrev + a) * dt / 2;
      Cycles += (cPrev + c) * dt / 2;
      fPrev = f;
      aPrev = a;
      cPrev = c;
    }
  }
};

// The four value columns of a result line, without their padding.
QStringList ValueColumns(const SelectionResult& r) {
  QStringList columns = r.Line.split('\t').mid(2, 4);
  for (QString& column : columns) column = column.trimmed();
  return columns;
}

// Each listed line against the independent integration, in both unit systems: the
// minutes, the average and total air (scf, or n.m3 by 28.316847 / 1000) and the cycles.
// Returns how many listed models the air supply limits and how many it does not.
std::pair<int, int> ExpectLinesOfIntegration(const SelectionDuty& duty, const std::function<double(int)>& pin,
                                             const std::function<double(int)>& pout, double dV) {
  SelectionDuty metricDuty = duty;
  metricDuty.Metric = true;
  const SearchOutcome o = Search(duty);
  const SearchOutcome metric = Search(metricDuty);
  EXPECT_EQ(o.End, SearchEnd::Listed);
  int limited = 0, free = 0;
  for (int n = 1; n <= kModelCount; ++n) {
    SCOPED_TRACE(n);
    const auto& row = o.FlowRows[static_cast<size_t>(n - 1)];
    if (!row) continue;
    Integration x{duty, *CatalogueRow(n), CompressibilityTableOf(duty.GasType)};
    x.Run(pin, pout, dV);
    for (size_t s = 0; s <= 10; ++s) EXPECT_DOUBLE_EQ((*row)[s], x.Flows[s]) << "step " << s;
    const SelectionResult* r = Find(o, n);
    if (!r) continue;
    (r->AirLimited ? limited : free)++;
    EXPECT_EQ(r->AirLimited, x.Limited);
    EXPECT_NEAR(r->Time, x.Time, 1e-9 * x.Time);
    EXPECT_NEAR(r->TotalAir, x.TotalAir, 1e-9 * x.TotalAir);
    const int minutes = static_cast<int>(x.Time + 0.98);
    const double cycles = x.Cycles / x.Time;
    EXPECT_EQ(ValueColumns(*r), QStringList({QString::number(minutes), QString::number(x.TotalAir / minutes, 'f', 0),
                                             QString::number(cycles, 'f', 0), QString::number(x.TotalAir, 'f', 0)}));
    const SelectionResult* m = Find(metric, n);
    if (!m) {
      ADD_FAILURE() << "not listed in metric units";
      continue;
    }
    const double nm3 = x.TotalAir * 28.316847 / 1000;
    EXPECT_EQ(ValueColumns(*m), QStringList({QString::number(minutes), QString::number(nm3 / minutes, 'f', 1),
                                             QString::number(cycles, 'f', 0), QString::number(nm3, 'f', 1)}));
  }
  return {limited, free};
}

// 20 scfm of air limits the models of each type: the start is derated, and for a transfer or
// an emptying each step again at its own supply pressure. With 250 scfm they run free.
TEST(VesselSearch, TheIntegrationWithAndWithoutAnAirLimit) {
  for (const double air : {20.0, 250.0}) {
    SCOPED_TRACE(air);
    SelectionDuty fill = Defaults(kAppFillCyl);
    fill.AirAvailable = air;
    const auto [fillLimited, fillFree] = ExpectLinesOfIntegration(
        fill, [](int) { return 100.0; }, [](int s) { return 100 + s * 900.0 / 10; }, 900 / 14.5 * 1.0 / 10);

    // The default transfer once equalised at 850 psig: the supply ends at 820 psig.
    SelectionDuty transfer = Defaults(kAppTransfer);
    transfer.AirAvailable = air;
    transfer.SupplyStart = transfer.ReceiverStart = 850;
    const SearchOutcome t = Search(transfer);
    ASSERT_NEAR(t.SupplyEndPressure, 820, 1e-9);
    const double pEnd = t.SupplyEndPressure;
    const auto [transferLimited, transferFree] = ExpectLinesOfIntegration(
        transfer, [&](int s) { return 850 - s * (850 - pEnd) / 10; }, [](int s) { return 850 + s * 150.0 / 10; },
        (850 - pEnd) / 14.5 * 5.0 / 10);

    // Nitrogen emptied from 1000 to 100 psig into a 1200 psig line.
    SelectionDuty empty = Defaults(kAppEmptyCyl);
    empty.AirAvailable = air;
    empty.Outlet = 1200;
    empty.GasType = 6;
    const CompressibilityTable nitrogen = CompressibilityTableOf(6);
    const double q =
        (1000 * CompressibilityFactorAt(nitrogen, 1000) - 100 * CompressibilityFactorAt(nitrogen, 100)) / 14.5 * 5.0;
    const auto [emptyLimited, emptyFree] = ExpectLinesOfIntegration(
        empty, [](int s) { return 1000 - s * 900.0 / 10; }, [](int) { return 1200.0; }, q / 10);

    // Every model listed at 20 scfm runs limited, none at 250.
    const bool tight = air == 20;
    for (const auto& [limited, free] : {std::pair{fillLimited, fillFree}, std::pair{transferLimited, transferFree},
                                        std::pair{emptyLimited, emptyFree}}) {
      EXPECT_GE(tight ? limited : free, 10);
      EXPECT_EQ(tight ? free : limited, 0);
    }
    if (tight) {
      const SelectionResult* kv30 = Find(t, 2);
      ASSERT_NE(kv30, nullptr);
      EXPECT_EQ(ValueColumns(*kv30)[3], "88");  // scf of air in all
    }
  }
}

// An emptying duty typed in metric units: 8.11 barg of air, 283.168 nl/min of it (10 scfm), a
// 1 litre cylinder from 23.1 down to 7.16671 barg into a 75.08 barg line. The air supply
// derates many models to their stall point, where a step's cycle rate is a rounding's
// width below 0.
SelectionDuty StallingEmptyDuty() {
  SelectionDuty d;
  d.Type = kAppEmptyCyl;
  d.Metric = true;
  const std::pair<SelectionEntry, const char*> texts[] = {
      {SelectionEntry::AirDrive, "8.11"},    {SelectionEntry::AirAvailable, "283.168"},
      {SelectionEntry::SupplyStart, "23.1"}, {SelectionEntry::SupplyMin, "7.16671"},
      {SelectionEntry::SupplyCapacity, "1"}, {SelectionEntry::Outlet, "75.08"},
  };
  for (const auto& [entry, text] : texts) DutyValue(d, entry) = *ReadEntryText(text, KindOf(entry), true).Value;
  return d;
}

TEST(VesselSearch, ABoosterNeverRunsBackwards) {
  const SearchOutcome o = Search(StallingEmptyDuty());
  ASSERT_EQ(o.End, SearchEnd::Listed);
  ASSERT_FALSE(o.Results.empty());
  for (const SelectionResult& r : o.Results) {
    SCOPED_TRACE(r.Model);
    EXPECT_GE(r.AverageCycles, 0.0);
    EXPECT_GE(r.CyclesPerMinute, 0.0);
    EXPECT_EQ(r.Line.split('\t')[4].trimmed(), QString::number(qRound(r.AverageCycles)));
  }
}

// Derated to its stall point at the start, a model's flow stays at the 0.001 scfm a stalled
// booster computes: it moves no gas, however short the ten steps of a small cylinder take.
TEST(VesselSearch, AModelThatStandsStillAtEveryStepIsNotListed) {
  const SearchOutcome o = Search(StallingEmptyDuty());
  ASSERT_EQ(o.End, SearchEnd::Listed);
  // KVD-15, KVD-30, KVD-32, seven KVT models and 8KVT-14/60 pass every limit of the duty:
  // with the air ignored they empty the cylinder within a minute.
  SelectionDuty free = StallingEmptyDuty();
  free.IgnoreAirAvailable = true;
  const SearchOutcome unlimited = Search(free);
  for (const int n : {11, 12, 13, 20, 21, 22, 23, 24, 25, 26, 38}) {
    SCOPED_TRACE(n);
    EXPECT_NE(Find(unlimited, n), nullptr);
    const auto& row = o.FlowRows[static_cast<size_t>(n - 1)];
    ASSERT_TRUE(row.has_value());
    EXPECT_TRUE(std::all_of(row->begin(), row->end(), [](double f) { return f == 0.001; }));
    EXPECT_EQ(Find(o, n), nullptr);
  }
  // 14KVT-125/315 still runs, slowly, at cycle rates too low to draw any air.
  ASSERT_EQ(o.Results.size(), 1u);
  const SelectionResult& kvt = o.Results[0];
  EXPECT_EQ(kvt.Model, 44);
  EXPECT_EQ(kvt.Minutes, 68);
  EXPECT_GT(kvt.AverageCycles, 0.9);
  EXPECT_EQ(kvt.TotalAir, 0);
}

// The mass balance does not depend on the cylinders' scale: capacities of 5e300 and 1e300 ft3
// equalise at 850 psig and leave the supply at 820 psig as 5 and 1 ft3 do, so every model
// meets the same pressures at each step. But each step then moves far more gas than any
// model moves in 500 minutes. Capacities whose contents overflow are refused.
TEST(VesselSearch, VastCylindersListNothingAndOverflowingOnesAreRefused) {
  const SearchOutcome usual = Search(Defaults(kAppTransfer));
  SelectionDuty d = Defaults(kAppTransfer);
  d.SupplyCapacity = 5e300;
  d.ReceiverCapacity = 1e300;
  const SearchOutcome vast = Search(d);
  ASSERT_EQ(vast.End, SearchEnd::Listed);
  ASSERT_EQ(vast.Corrections.size(), 2u);
  EXPECT_EQ(vast.Corrections[0].Text, "850");
  int evaluated = 0;
  for (size_t n = 0; n < vast.FlowRows.size(); ++n) {
    ASSERT_EQ(vast.FlowRows[n].has_value(), usual.FlowRows[n].has_value()) << n + 1;
    if (!vast.FlowRows[n]) continue;
    ++evaluated;
    for (size_t s = 0; s <= 10; ++s) EXPECT_NEAR((*vast.FlowRows[n])[s], (*usual.FlowRows[n])[s], 1e-9) << n + 1;
  }
  EXPECT_GT(evaluated, 20);
  EXPECT_FALSE(usual.Results.empty());
  EXPECT_EQ(vast.Lines(), QStringList{"No selections"});
  EXPECT_TRUE(vast.TransferNote.isEmpty());

  d.SupplyCapacity = 1e308;
  const SearchOutcome overflowing = Search(d);
  EXPECT_EQ(overflowing.End, SearchEnd::Refused);
  EXPECT_EQ(overflowing.Message, "The cylinders' pressures and capacities are too large to compute.");
}

}  // namespace

// The steps kept with each listed model are those the search summed its time over:
// eleven points from minute 0 to the listed time, in ten equal steps of pressure
// between the duty's ends, each step's minutes those of its two flows.
TEST(VesselSearch, EachListedModelKeepsTheStepsItWasIntegratedOver) {
  struct Case {
    std::uint8_t Type;
    double SupplyFrom, SupplyTo, ReceiverFrom, ReceiverTo;
  };
  // The transfer's corrected start (850) and end (820); the emptying's start reduced to the line's 200.
  const Case cases[] = {{kAppFillCyl, 100, 100, 100, 1000},
                        {kAppTransfer, 850, 820, 850, 1000},
                        {kAppEmptyCyl, 200, 100, 200, 200}};
  for (const Case& c : cases) {
    SCOPED_TRACE(int{c.Type});
    const SearchOutcome o = Search(Defaults(c.Type));
    ASSERT_FALSE(o.Results.empty());
    for (const SelectionResult& r : o.Results) {
      SCOPED_TRACE(r.Model);
      ASSERT_EQ(r.Steps.size(), size_t{kFlowTablePoints});
      EXPECT_EQ(r.Steps.front().Time, 0);
      EXPECT_EQ(r.Steps.back().Time, r.Time);  // the very sum, not a second one
      const auto& flows = *o.FlowRows[static_cast<size_t>(r.Model - 1)];
      const double dV = (r.Steps[1].Time - r.Steps[0].Time) * (flows[0] + flows[1]) / 2;
      for (size_t s = 0; s < r.Steps.size(); ++s) {
        EXPECT_NEAR(r.Steps[s].Supply, c.SupplyFrom + (c.SupplyTo - c.SupplyFrom) * s / 10.0, 1e-9);
        EXPECT_NEAR(r.Steps[s].Receiver, c.ReceiverFrom + (c.ReceiverTo - c.ReceiverFrom) * s / 10.0, 1e-9);
        if (s > 0) {
          EXPECT_NEAR(r.Steps[s].Time - r.Steps[s - 1].Time, StepTime(dV, flows[s], flows[s - 1]), 1e-9 * r.Time);
        }
      }
    }
  }
  // A flow duty has no steps.
  for (const SelectionResult& r : Search(Defaults(kAppFlow)).Results) EXPECT_TRUE(r.Steps.empty());
}
