// The fill, transfer and emptying searches as functions of the duty.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "catalogue/gas_compressibility.h"
#include "performance/flow_model.h"
#include "platform/numbers.h"
#include "selection/selection_search.h"

namespace {

// The screen's default entries.
SelectionDuty Defaults(std::uint8_t type) {
  SelectionDuty d;
  d.Type = type;
  d.AirDrive = 90;
  d.AirAvailable = 250;
  d.Inlet = 100;
  d.SupplyStart = 1000;
  d.SupplyMin = 100;
  d.SupplyCapacity = 5.0;
  d.Outlet = 200;
  d.FlowRequired = 10;
  d.ReceiverStart = 100;
  d.ReceiverFinal = 1000;
  d.ReceiverCapacity = 1.0;
  return d;
}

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

// An emptying duty typed in metric units: 8.11 barg of air, 283.168 nl/min of it (10 scfm), a
// 1 litre cylinder from 23.1 down to 7.16671 barg into a 75.08 barg line. The air supply
// derates many models to their stall point, where a step's cycle rate is a rounding's
// width below 0.
SelectionDuty StallingEmptyDuty() {
  SelectionDuty d;
  d.Type = kAppEmptyCyl;
  d.Metric = true;
  const std::pair<SelectionEntry, const char*> texts[] = {
      {SelectionEntry::AirDrive, "8.11"},       {SelectionEntry::AirAvailable, "283.168"},
      {SelectionEntry::SupplyStart, "23.1"},    {SelectionEntry::SupplyMin, "7.16671"},
      {SelectionEntry::SupplyCapacity, "1"},    {SelectionEntry::Outlet, "75.08"},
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

TEST(VesselSearch, NothingListedAndNoNumberThatIsNotFinite) {
  SelectionDuty d = Defaults(kAppTransfer);
  d.SupplyCapacity = 1e300;
  d.ReceiverCapacity = 1e300;
  const SearchOutcome o = Search(d);
  for (const SelectionResult& r : o.Results) {
    EXPECT_TRUE(std::isfinite(r.Time) && std::isfinite(r.TotalAir) && std::isfinite(r.AverageCycles));
    EXPECT_FALSE(r.Line.contains("INF") || r.Line.contains("NAN")) << r.Line.toStdString();
  }
  EXPECT_TRUE(std::isfinite(o.SupplyEndPressure));
}

}  // namespace
