// Margins, the recommended model and the near misses, checked against the
// catalogue and the flow computation; and the JSON they are told in.
#include "selection/margins.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <cmath>

#include "performance/flow_model.h"
#include "selection/selection_json.h"
#include "tests/support/screen_duties.h"

namespace {

// Seven units a character stands in for a font's widths, so the searches here depend on no
// installed font.
const TextMeasure kMeasure = [](const QString& text) { return static_cast<int>(text.size()) * 7; };
// Agrees to every question, so no search in these tests ends as declined.
const SelectionQuestion kYes = [](const QString&, platform::MessageButtons) { return true; };

SearchOutcome Search(const SelectionDuty& d) { return RunSelection(d, kYes, kMeasure); }
// Gives the catalogue's own record by its model number, not by a place in a result list. The
// pointer is dereferenced at once, so n must be a number CatalogueRow has a row for.
const TPumpRecord& Model(int n) { return *CatalogueRow(n); }

// Text that does not parse gives an empty object, which then fails the checks on its keys.
QJsonObject Json(const std::string& text) { return QJsonDocument::fromJson(QByteArray::fromStdString(text)).object(); }

TEST(Margins, OfEveryModelOfTheTypicalFlowRequest) {
  const SelectionDuty d = ScreenDefaultDuty(kAppFlow);  // 90 psig air, 250 scfm of it, 100 to 200 psig, 10 scfm
  const SearchOutcome o = Search(d);
  ASSERT_FALSE(o.Results.empty());
  const std::vector<ResultMargins> margins = Margins(o);
  ASSERT_EQ(margins.size(), o.Results.size());
  for (size_t i = 0; i < o.Results.size(); ++i) {
    const SelectionResult& r = o.Results[i];
    SCOPED_TRACE(r.Designation.toStdString());
    // ComputeFlow below is not told how much air is available, so its figures can only be compared
    // with those of a model that the air does not hold back.
    ASSERT_FALSE(r.AirLimited);  // 250 scfm is enough for every listed model
    const TPumpRecord& m = Model(r.Model);
    // The outlet comes before the inlet in the arguments: 200, then 100, then the 90 of drive air.
    const FlowPoint p = ComputeFlow(m, 200, 100, 90, 1.0);
    const ResultMargins& x = margins[i];
    EXPECT_NEAR(x.CycleShare, p.CycleFraction, 1e-12);
    // Ratios are of absolute pressures, so 14.5 is added to both gauge figures: 214.5 / 114.5 =
    // 1.873, taken as a share of the most the model allows.
    EXPECT_DOUBLE_EQ(x.RatioShare, 214.5 / 114.5 / m.MaxCompressionRatio);
    ASSERT_TRUE(x.FlowMargin && x.AirAtDuty);
    EXPECT_DOUBLE_EQ(*x.FlowMargin, p.GasFlow / 10 - 1);
    // Just the required flow: the cycle fraction scaled by 10 over the flow it gives.
    EXPECT_NEAR(*x.AirAtDuty, AirConsumptionAt(FamilyOf(m), 90, p.CycleFraction * 10 / p.GasFlow), 1e-9);
    // Each model listed here gives more than the 10 scfm wanted, so slowing it to the duty must
    // save air. A model giving exactly 10 would fail this strict comparison.
    EXPECT_LT(*x.AirAtDuty, r.AirUsed);
  }
  // KVD-1.5 by hand: a fraction of 0.5630 of its 128 cycles, a ratio of 1.873 of its 10,
  // 25.46 scfm for 10; at 0.5630 x 10 / 25.46 = 0.2211 the KV air formula gives
  // (90 x 10 / 35 + 1 - 5) x 0.2211 / 0.3 + 5 = 21.0 scfm.
  const ResultMargins kvd15 = MarginsOf(d, o.Results[0]);
  // The hand-worked figures belong to model 8 alone. If another model came first in the list, the
  // checks below would mean nothing, so the test stops here.
  ASSERT_EQ(o.Results[0].Model, 8);
  EXPECT_NEAR(kvd15.CycleShare, 0.5630, 5e-5);
  EXPECT_NEAR(kvd15.RatioShare, 0.1873, 5e-5);
  EXPECT_NEAR(*kvd15.FlowMargin, 1.5465, 5e-5);
  EXPECT_NEAR(*kvd15.AirAtDuty, 21.0, 0.01);

  // The recommendation: least air at duty among those with 10% in hand, found here by hand.
  std::optional<size_t> least;
  // The strict comparison keeps the earlier model when two use the same air.
  for (size_t i = 0; i < margins.size(); ++i)
    if (*margins[i].FlowMargin >= 0.1 && (!least || *margins[i].AirAtDuty < *margins[*least].AirAtDuty)) least = i;
  const std::optional<Recommendation> r = Recommend(o, margins);
  ASSERT_TRUE(r && least);
  // Index is the place in the result list and Model the catalogue number; the two are not
  // interchangeable.
  EXPECT_EQ(r->Index, *least);
  EXPECT_EQ(r->Model, o.Results[*least].Model);
  // The reason shows the air in whole scfm, so 21.0 would read as 21.
  EXPECT_EQ(r->Reason, QString("least drive air at the duty among models with 10% flow in hand: %1 scfm")
                           .arg(qRound(*margins[*least].AirAtDuty)));
}

TEST(Margins, OfEveryModelOfAFill) {
  const SelectionDuty d = ScreenDefaultDuty(kAppFillCyl);  // 100 psig source, receiver 100 to 1000 psig, 1 ft3
  const SearchOutcome o = Search(d);
  ASSERT_FALSE(o.Results.empty());
  const std::vector<ResultMargins> margins = Margins(o);
  // Gas for each of ten equal pressure steps: 900 psi into 1 ft3 is 900 / 14.5 = 62.07 scf, so
  // 6.207 a step.
  const double dV = 900 / 14.5 / 10;
  for (size_t i = 0; i < o.Results.size(); ++i) {
    const SelectionResult& r = o.Results[i];
    SCOPED_TRACE(r.Designation.toStdString());
    ASSERT_FALSE(r.AirLimited);
    const TPumpRecord& m = Model(r.Model);
    // The average cycles integrated here: the flow never rises in a fill, the cycles by the trapezium rule.
    double fPrev = 0, cPrev = 0, time = 0, cycles = 0;
    // Eleven points bound the ten steps, with the outlet going from 100 to 1000 psig by 90 while
    // the inlet stays at 100. The first point only sets the starting flow and cycles.
    for (int s = 0; s <= 10; ++s) {
      const FlowPoint p = ComputeFlow(m, 100 + 90.0 * s, 100, 90, 1.0);
      const double c = p.CycleFraction * m.MaxCycleRate;
      // A computed flow above the previous point's is cut down to it. Since fPrev keeps the cut
      // value, the limit carries through to the end of the fill.
      const double f = s == 0 ? p.GasFlow : std::min(p.GasFlow, fPrev);
      if (s > 0) {
        // The step's gas over its mean flow: dV / ((f + fPrev) / 2).
        const double dt = 2 * dV / (f + fPrev);
        time += dt;
        cycles += (c + cPrev) * dt / 2;
      }
      fPrev = f;
      cPrev = c;
    }
    // The average is weighted by time, so the slow steps count for more than the quick ones.
    // Averaging the eleven points evenly would give another figure.
    EXPECT_NEAR(margins[i].CycleShare, cycles / time / m.MaxCycleRate, 1e-9);
    // The highest ratio of the steps is the end's: 1014.5 / 114.5.
    EXPECT_DOUBLE_EQ(margins[i].RatioShare, 1014.5 / 114.5 / m.MaxCompressionRatio);
    // A fill has no required flow to measure against, so both figures stay empty and must be
    // tested before they are read.
    EXPECT_FALSE(margins[i].FlowMargin);
    EXPECT_FALSE(margins[i].AirAtDuty);
  }
}

// Makes a result by hand so that a rule can be tried at an exact figure, whether or not the model
// could really reach it. Time and TotalAir are left for the vessel tests to fill in.
SelectionResult Result(int model, double flow, double cycles) {
  SelectionResult r;
  r.Model = model;
  r.Designation = Designation(Model(model));
  r.GasFlow = flow;
  r.CyclesPerMinute = cycles;
  return r;
}

TEST(Recommendation, TheRuleAtItsEdges) {
  SearchOutcome flow;
  flow.Duty = ScreenDefaultDuty(kAppFlow);  // 10 scfm wanted
  // KVD-1.5 slow with 9.9% in hand uses less air at the duty than KVD-4 with 10%.
  flow.Results = {Result(8, 10.99, 40), Result(9, 11, 200)};
  std::vector<ResultMargins> m = Margins(flow);
  // Without this the next check would prove little: model 9 must win although it uses more air,
  // purely because 9.9% is short of the 10% asked.
  ASSERT_LT(*m[0].AirAtDuty, *m[1].AirAtDuty);
  EXPECT_NEAR(*m[0].FlowMargin, 0.099, 1e-12);
  EXPECT_EQ(Recommend(flow, m)->Model, 9);
  // With 10% it is the one.
  flow.Results[0].GasFlow = 11;
  // Margins are worked out from the results as they stand, so they have to be taken again after
  // GasFlow changes. Now 11 / 10 - 1 counts as 10% in hand, and the lower air of model 8 decides.
  m = Margins(flow);
  EXPECT_EQ(Recommend(flow, m)->Model, 8);
  EXPECT_EQ(Recommend(flow, m)->Index, 0u);

  // None with 10%: the largest margin, whatever its air.
  flow.Results = {Result(8, 10.5, 40), Result(9, 10.8, 240), Result(10, 10.2, 10)};
  // The margins are 5%, 8% and 2%. Model 10, at 10 cycles a minute, is passed over for the 8% of
  // model 9, which runs at 240.
  m = Margins(flow);
  const std::optional<Recommendation> largest = Recommend(flow, m);
  ASSERT_TRUE(largest);
  EXPECT_EQ(largest->Model, 9);
  EXPECT_EQ(largest->Reason, "the largest flow margin, 8% (no model has 10% flow in hand)");
  // The reason in the duty's units.
  flow.Results = {Result(9, 11, 200)};
  // Only the flag changes and the duty's figures stay as they were, so just the unit at the end of
  // the reason is checked.
  flow.Duty.Metric = true;
  EXPECT_TRUE(Recommend(flow, Margins(flow))->Reason.endsWith(QString::fromUtf8(" Nm³/min")));

  // Vessel duties: the least total air within twice the shortest time; the least air of all takes longer.
  SearchOutcome fill;
  fill.Duty = ScreenDefaultDuty(kAppFillCyl);
  fill.Results = {Result(8, 0, 0), Result(9, 0, 0), Result(10, 0, 0)};
  // The shortest time is 10, so the limit is 20. Model 9 has the least air, 100 scf, but takes 21
  // and is out; of the two left, 300 scf beats 500.
  const double times[] = {10, 21, 20}, air[] = {500, 100, 300};
  for (size_t i = 0; i < 3; ++i) {
    fill.Results[i].Time = times[i];
    fill.Results[i].TotalAir = air[i];
  }
  const std::optional<Recommendation> within = Recommend(fill, Margins(fill));
  ASSERT_TRUE(within);
  EXPECT_EQ(within->Model, 10);  // 20 minutes is just twice 10
  EXPECT_EQ(within->Reason,
            "least total drive air among models that take at most twice the shortest time (20 minutes): 300 scf");
  // Just past the limit, model 10 drops out as well, which leaves the quickest model despite its
  // 500 scf. The quickest always meets a limit of twice its own time.
  fill.Results[2].Time = 20.01;
  EXPECT_EQ(Recommend(fill, Margins(fill))->Model, 8);

  // Nothing listed, nothing recommended.
  fill.Results.clear();
  EXPECT_FALSE(Recommend(fill, Margins(fill)));
}

// The order the alternatives are offered in: the models the rule chooses among, best first, then the others.
TEST(Recommendation, RanksTheListAsTheRulePrefersIt) {
  SearchOutcome flow;
  flow.Duty = ScreenDefaultDuty(kAppFlow);  // 10 scfm wanted
  // 0 and 3 short of 10% in hand (3 has more of it); 1 and 2 with it, 2 on less air at the duty.
  flow.Results = {Result(8, 10.5, 40), Result(9, 12, 240), Result(10, 11, 40), Result(11, 10.8, 60)};
  // The margins in list order are 5%, 20%, 10% and 8%.
  const std::vector<ResultMargins> m = Margins(flow);
  ASSERT_LT(*m[2].AirAtDuty, *m[1].AirAtDuty);
  // The ranking holds places in Results, not model numbers. Those with 10% in hand come first by
  // air, 2 then 1; the others follow by margin, 3 with 8% before 0 with 5%.
  EXPECT_EQ(RankedByRule(flow, m), (std::vector<size_t>{2, 1, 3, 0}));
  // The recommendation has to be the head of the ranking, or the two would contradict each other.
  EXPECT_EQ(Recommend(flow, m)->Index, 2u);

  SearchOutcome fill;
  fill.Duty = ScreenDefaultDuty(kAppFillCyl);
  fill.Results = {Result(8, 0, 0), Result(9, 0, 0), Result(10, 0, 0), Result(11, 0, 0), Result(12, 0, 0)};
  // Within 20 minutes: 0 (500 scf), 2 (300), 4 (300, listed later); beyond it: 1 (21 min), 3 (a time that is no
  // number).
  const double times[] = {10, 21, 20, std::nan(""), 15}, air[] = {500, 100, 300, 50, 300};
  for (size_t i = 0; i < 5; ++i) {
    fill.Results[i].Time = times[i];
    fill.Results[i].TotalAir = air[i];
  }
  // Places 2 and 4 tie at 300 scf and keep their list order, although 4 is quicker. Place 3 comes
  // last in spite of its 50 scf: a NaN compares false with every number, so left to plain
  // comparisons it would have no definite place in a sort.
  EXPECT_EQ(RankedByRule(fill, Margins(fill)), (std::vector<size_t>{2, 4, 0, 1, 3}));
}

TEST(NearMisses, EachDutyNamesTheLimitItsNearestModelFails) {
  // One duty that no model meets, with the model expected at the head of its near misses, the
  // limit that model fails and the figures on either side of it.
  struct Case {
    const char* What;
    SelectionDuty Duty;
    int Model;
    Limit Which;
    double Need, Has;  // NaN: checked apart
    const char* Text;  // empty: not checked
  };
  // Changes the opening fill only in what the cases need; the source and the receiver's start both
  // stay at 100 psig.
  const auto fillDuty = [](double air, double final, double capacity, bool ignoreAir) {
    SelectionDuty d = ScreenDefaultDuty(kAppFillCyl);
    d.AirDrive = air;
    d.ReceiverFinal = final;
    d.ReceiverCapacity = capacity;
    d.IgnoreAirAvailable = ignoreAir;
    return d;
  };
  const double kAside = std::nan("");
  // FlowDutyOf takes drive air, air available, inlet, outlet and flow, in that order. Two figures
  // are worked out in place: the inlet limit is 90 x 0.95 = 85.5, which the text rounds to 86, and
  // the ratio is 12014.5 / 114.5 = 104.9, from absolute pressures.
  const Case cases[] = {
      {"flow", FlowDutyOf(90, 250, 20, 100, 300), 27, Limit::Flow, 300, kAside, ""},
      {"drive air", FlowDutyOf(90, 2500, 100, 200, 200), 27, Limit::DriveAir, 100, 90,
       "8KVD-1: stands still below 100 psig of drive air, 90 given"},
      {"outlet", FlowDutyOf(150, 250, 3000, 45000, 0.1), 7, Limit::Outlet, 45000, 39000,
       "KV-303: outlet 45000 psig above its 39000 maximum"},
      {"minimum inlet", FlowDutyOf(150, 250, 10, 3000, 0.1), 18, Limit::MinimumInlet, 10, 25,
       "KVT-7/15: inlet 10 psig below its 25 minimum"},
      {"inlet limit", fillDuty(90, 1000, 5000, false), 36, Limit::MaximumInlet, 100, 90 * 0.95,
       "8KVT-5/30: inlet 100 psig above its 86 maximum"},
      {"ratio", fillDuty(150, 12000, 1, false), 22, Limit::Ratio, 12014.5 / 114.5, 100,
       "KVT-15/75: compression ratio 104.9 above its 100 maximum"},
      {"step time", fillDuty(90, 1000, 1000, true), 35, Limit::StepTime, 500, kAside, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    const SearchOutcome o = Search(c.Duty);
    // Listed means that the search ran to its end, not that it found something: the results are
    // empty here all the same.
    ASSERT_EQ(o.End, SearchEnd::Listed);
    ASSERT_TRUE(o.Results.empty());
    const std::vector<NearMiss> misses = NearMisses(o);
    ASSERT_FALSE(misses.empty());
    EXPECT_LE(misses.size(), 5u);
    // Nearest first; equal shortfalls are allowed.
    for (size_t i = 1; i < misses.size(); ++i) EXPECT_LE(misses[i - 1].Shortfall, misses[i].Shortfall);
    for (const NearMiss& m : misses) {
      // Dividing by the larger of the two figures gives a share that can be compared between
      // limits of different kinds, whichever side of the limit the model is on. Drive air of 90
      // for 100 is 10 / 100 = 0.1; an outlet of 45000 over 39000 is 6000 / 45000 = 0.133.
      const double scale = std::max(std::abs(m.Miss.Need), std::abs(m.Miss.Has));
      EXPECT_NEAR(m.Shortfall, std::abs(m.Miss.Need - m.Miss.Has) / scale, 1e-12) << m.Text.toStdString();
      EXPECT_TRUE(m.Text.startsWith(m.Designation + ": ")) << m.Text.toStdString();
    }
    const NearMiss& first = misses.front();
    EXPECT_EQ(first.Model, c.Model) << first.Text.toStdString();
    EXPECT_EQ(first.Miss.Which, c.Which) << first.Text.toStdString();
    // NaN marks a figure that the limit's own branch checks further down.
    if (!std::isnan(c.Need)) {
      EXPECT_DOUBLE_EQ(first.Miss.Need, c.Need);
    }
    if (!std::isnan(c.Has)) {
      EXPECT_DOUBLE_EQ(first.Miss.Has, c.Has);
    }
    if (*c.Text) {
      EXPECT_EQ(first.Text, c.Text);
    }
    if (c.Which == Limit::Flow) {
      // The pressures are those of the flow case written out again, so another case with
      // Limit::Flow would need its own figures here.
      EXPECT_DOUBLE_EQ(first.Miss.Has, ComputeFlow(Model(c.Model), 100, 20, 90, 1.0).GasFlow);
      EXPECT_EQ(first.Text, QString("8KVD-1: %1 of the 300 scfm").arg(first.Miss.Has, 0, 'f', 1));
    }
    if (c.Which == Limit::StepTime) {
      // The time itself is not fixed, only that it is over the 500 allowed.
      EXPECT_GT(first.Miss.Has, 500);
    }
  }
  // The Multi Pump screen's second example: 8KVD-2's 89.5 of the 200 scfm.
  const std::vector<NearMiss> twoHundred = NearMisses(Search(cases[1].Duty));
  // cases[1] is the drive air duty, so this depends on the table's order. The model is looked for
  // anywhere in the list, because the nearest miss there is the one on drive air.
  EXPECT_TRUE(std::any_of(twoHundred.begin(), twoHundred.end(),
                          [](const NearMiss& m) { return m.Text == "8KVD-2: 89.5 of the 200 scfm"; }));
  // A listed search has none.
  EXPECT_TRUE(NearMisses(Search(ScreenDefaultDuty(kAppFlow))).empty());
}

TEST(SelectionJson, ResultsCarryTheirMarginsAndOneIsRecommended) {
  const SearchOutcome o = Search(ScreenDefaultDuty(kAppFlow));
  const QJsonObject json = Json(SelectionJson(o));
  const QJsonArray results = json["results"].toArray();
  ASSERT_EQ(results.size(), static_cast<qsizetype>(o.Results.size()));
  const std::vector<ResultMargins> margins = Margins(o);
  // Counts the flags, since the loop alone would pass if no result were marked or if several were.
  int recommended = 0;
  for (qsizetype i = 0; i < results.size(); ++i) {
    const QJsonObject r = results[i].toObject();
    EXPECT_EQ(r.keys(), QStringList({"air_at_duty", "air_limited", "air_used", "cycle_share", "cycles_per_minute",
                                     "designation", "flow_margin", "gas_flow", "model", "ratio_share", "recommended"}));
    const ResultMargins& m = margins[static_cast<size_t>(i)];
    // The doubles are compared exactly, so the writer has to put out enough digits for each to
    // read back as the same value.
    EXPECT_EQ(r["cycle_share"].toDouble(), m.CycleShare);
    EXPECT_EQ(r["ratio_share"].toDouble(), m.RatioShare);
    EXPECT_EQ(r["flow_margin"].toDouble(), *m.FlowMargin);
    EXPECT_EQ(r["air_at_duty"].toDouble(), *m.AirAtDuty);
    if (r["recommended"].toBool()) {
      ++recommended;
      // The marked result and the separate recommendation must name the same model, as a reader
      // may use either.
      EXPECT_EQ(json["recommendation"].toObject()["model"].toInt(), r["model"].toInt());
      EXPECT_EQ(json["recommendation"].toObject()["designation"].toString(), r["designation"].toString());
    }
  }
  EXPECT_EQ(recommended, 1);
  EXPECT_TRUE(json["recommendation"].toObject()["reason"].toString().startsWith("least drive air at the duty"));
  EXPECT_EQ(json["near_misses"].toArray().size(), 0);

  // Vessel results carry the shares only.
  const QJsonObject fill = Json(SelectionJson(Search(ScreenDefaultDuty(kAppFillCyl))));
  EXPECT_EQ(fill["results"].toArray()[0].toObject().keys(),
            QStringList({"air_limited", "average_air", "average_cycles", "cycle_share", "designation", "minutes",
                         "model", "ratio_share", "recommended", "time", "total_air"}));

  // Nothing listed: no recommendation, the near misses.
  SelectionDuty none = ScreenDefaultDuty(kAppFlow);
  // With 2500 scfm of air to spare but 200 scfm wanted, this is the drive air duty of the near
  // miss test, which no single model meets.
  none.AirAvailable = 2500;
  none.FlowRequired = 200;
  const SearchOutcome nothing = Search(none);
  const QJsonObject empty = Json(SelectionJson(nothing));
  EXPECT_TRUE(empty["recommendation"].isNull());
  // The key stays when there is nothing to recommend, so a reader finds null and not a gap.
  EXPECT_TRUE(empty.contains("recommendation"));
  const QJsonArray misses = empty["near_misses"].toArray();
  const std::vector<NearMiss> expected = NearMisses(nothing);
  ASSERT_EQ(misses.size(), static_cast<qsizetype>(expected.size()));
  // This duty fills the list to the five that the near miss test allows at most.
  ASSERT_EQ(misses.size(), 5);
  for (qsizetype i = 0; i < misses.size(); ++i) {
    const QJsonObject m = misses[i].toObject();
    const NearMiss& x = expected[static_cast<size_t>(i)];
    EXPECT_EQ(m.keys(), QStringList({"designation", "has", "limit", "model", "need"}));
    EXPECT_EQ(m["model"].toInt(), x.Model);
    EXPECT_EQ(m["designation"].toString(), x.Designation);
    // The limit is written by its name, not as the enum's number.
    EXPECT_EQ(m["limit"].toString(), LimitName(x.Miss.Which));
    EXPECT_EQ(m["need"].toDouble(), x.Miss.Need);
    EXPECT_EQ(m["has"].toDouble(), x.Miss.Has);
  }
  EXPECT_EQ(misses[1].toObject()["limit"].toString(), "flow");
}

// Takes a duty too large for any one model and holds the JSON against the arrangements found for
// it, field by field and stage by stage.
TEST(SelectionJson, ArrangementsAsTheCommandLineStatesThem) {
  SelectionDuty d = ScreenDefaultDuty(kAppFlow);
  d.AirAvailable = 2500;
  d.FlowRequired = 200;
  const SearchOutcome o = Search(d);
  const ArrangementList list = FindArrangements(o);
  const QJsonObject json = Json(ArrangementsJson(o, list));
  EXPECT_EQ(json.keys(), QStringList({"arrangements", "type"}));
  EXPECT_EQ(json["type"].toString(), "flow");
  const QJsonArray arrangements = json["arrangements"].toArray();
  ASSERT_EQ(arrangements.size(), static_cast<qsizetype>(list.Listed.size()));
  // These record that both kinds were met. If one were missing from the list, its branch below
  // would never run and its keys would go unchecked.
  bool series = false, parallel = false;
  for (qsizetype i = 0; i < arrangements.size(); ++i) {
    const QJsonObject a = arrangements[i].toObject();
    const Arrangement& x = list.Listed[static_cast<size_t>(i)];
    EXPECT_EQ(a["kind"].toString(), ArrangementKindName(x.Kind));
    EXPECT_EQ(a["units"].toInt(), x.Units);
    EXPECT_EQ(a["gas_flow"].toDouble(), x.GasFlow);
    EXPECT_EQ(a["air_used"].toDouble(), x.AirUsed);
    if (x.Kind == ArrangementKind::Series) {
      series = true;
      EXPECT_EQ(a.keys(), QStringList({"air_used", "gas_flow", "interstage_pressure", "kind", "stages", "units"}));
      // Only a series arrangement has a pressure between its stages, so the optional is
      // dereferenced in this branch alone, and the parallel one leaves the key out.
      EXPECT_EQ(a["interstage_pressure"].toDouble(), *x.InterstagePressure);
    } else {
      parallel = true;
      EXPECT_EQ(a.keys(), QStringList({"air_used", "gas_flow", "kind", "stages", "units"}));
    }
    const QJsonArray stages = a["stages"].toArray();
    ASSERT_EQ(stages.size(), static_cast<qsizetype>(x.Stages.size()));
    for (qsizetype k = 0; k < stages.size(); ++k) {
      const QJsonObject s = stages[k].toObject();
      // Stages are compared by position, so their order in the JSON has to be the arrangement's
      // own.
      const ArrangementStage& y = x.Stages[static_cast<size_t>(k)];
      EXPECT_EQ(s.keys(), QStringList({"air_used", "cycles_per_minute", "designation", "gas_flow", "inlet", "model",
                                       "outlet", "units"}));
      EXPECT_EQ(s["model"].toInt(), y.Model);
      EXPECT_EQ(s["designation"].toString(), y.Designation);
      EXPECT_EQ(s["units"].toInt(), y.Units);
      EXPECT_EQ(s["gas_flow"].toDouble(), y.GasFlow);
      EXPECT_EQ(s["inlet"].toDouble(), y.Inlet);
      EXPECT_EQ(s["outlet"].toDouble(), y.Outlet);
    }
  }
  EXPECT_TRUE(series && parallel);

  // Vessel arrangements add their time and air as the single results do.
  const SearchOutcome fill = Search(ScreenDefaultDuty(kAppFillCyl));
  const ArrangementList filled = FindArrangements(fill);
  const QJsonObject first = Json(ArrangementsJson(fill, filled))["arrangements"].toArray()[0].toObject();
  ASSERT_FALSE(filled.Listed.empty());
  // Only the added keys are looked for here, not the full set.
  for (const char* key : {"minutes", "time", "total_air", "average_air"}) EXPECT_TRUE(first.contains(key)) << key;
  EXPECT_EQ(first["time"].toDouble(), filled.Listed[0].Time);
  // toInt gives 0 for a number that is not whole, so the minutes must be written as an integer,
  // beside the unrounded time.
  EXPECT_EQ(first["minutes"].toInt(), filled.Listed[0].Minutes);
}

}  // namespace
