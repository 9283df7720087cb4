// The continuous-flow search as a function of the duty.
#include <gtest/gtest.h>

#include <algorithm>

#include "performance/flow_model.h"
#include "selection/selection_search.h"
#include "tests/support/screen_duties.h"

namespace {

// The typical request: 90 psig of air, 250 scfm of it, 100 psig in, 200 out, 10 scfm wanted.
SelectionDuty TypicalRequest() { return ScreenDefaultDuty(kAppFlow); }

// Every search in these tests uses the list font's measure, the same one the screen tests pass to
// RunSelection, so a result's Line is padded the same way in both.
SearchOutcome Search(const SelectionDuty& d) { return SelectForFlow(d, ListFontMeasure()); }

// The pointer returned points into o.Results, so the outcome must outlive it. Find(Search(d), 8)
// works on a temporary and may only be compared with nullptr in the same expression; a test that
// reads the result keeps the outcome in a variable. Null means that the model is not listed.
const SelectionResult* Find(const SearchOutcome& o, int model) {
  const auto it =
      std::find_if(o.Results.begin(), o.Results.end(), [&](const SelectionResult& r) { return r.Model == model; });
  return it == o.Results.end() ? nullptr : &*it;
}

// Keeps the order of the list, so comparing two of these vectors compares the order as well as the
// models.
std::vector<int> Models(const SearchOutcome& o) {
  std::vector<int> models;
  for (const SelectionResult& r : o.Results) models.push_back(r.Model);
  return models;
}

TEST(FlowSearch, TheTypicalRequestListsItsModels) {
  const SearchOutcome o = Search(TypicalRequest());
  ASSERT_EQ(o.End, SearchEnd::Listed);
  ASSERT_FALSE(o.Results.empty());
  // KVD-1.5 by hand: stall air (200 - 100) / 1.5 = 66.67 psig, a fraction of 0.5630 at 90 psig
  // (as KV-15's worked example); ratio 214.5 / 114.5 = 1.873; efficiency
  // (1 - (1.873 - 0.25) / 8.95) x 1.045 = 0.8555; flow 114.5 x 0.5630 x 0.8555 x 11571 / 14.5 / 1728 = 25.5;
  // air (0.5630 - 0.3) x 75 + 90 x 10 / 35 + 1 = 46.4 scfm, well within 250.
  const SelectionResult* kvd15 = Find(o, 8);
  ASSERT_NE(kvd15, nullptr);
  // The tolerance of 0.05 matches hand figures rounded to one decimal.
  EXPECT_NEAR(kvd15->GasFlow, 25.5, 0.05);
  EXPECT_NEAR(kvd15->AirUsed, 46.4, 0.05);
  // The cycle rate is the stall fraction times this model's full rate: 0.5630 x 128 = 72.06 cycles
  // per minute.
  EXPECT_NEAR(kvd15->CyclesPerMinute, 0.5630 * 128, 0.05);
  EXPECT_FALSE(kvd15->AirLimited);
  // KV-15 runs near its full 124 cycles per minute here but delivers only a few scfm.
  EXPECT_EQ(Find(o, 1), nullptr);
  for (const SelectionResult& r : o.Results) {
    SCOPED_TRACE(r.Model);
    EXPECT_GT(r.GasFlow, 10);
    // Six tabs make seven fields: an empty one before the first tab, the designation, flow, air,
    // cycles, another empty one, and the model number.
    EXPECT_EQ(r.Line.count('\t'), 6);
    EXPECT_TRUE(r.Line.startsWith("\t" + r.Designation + "\t"));
    // The model number in the last field is the way back from a line of text to a catalogue row,
    // so the plain field and ModelOfLine must agree on it.
    EXPECT_EQ(r.Line.section('\t', 6).trimmed().toInt(), r.Model);
    EXPECT_EQ(ModelOfLine(r.Line), r.Model);
  }
  // Catalogue order, nothing sorted.
  const std::vector<int> models = Models(o);
  EXPECT_TRUE(std::is_sorted(models.begin(), models.end()));
  EXPECT_EQ(o.Lines().size(), static_cast<qsizetype>(o.Results.size()));
}

// Several checks can fail at once and the last one wins. Flow 0 with air 39.9 reports the air, and
// air 39.9 with inlet 300 above outlet 200 reports the outlet, so the order is flow, drive air,
// then pressures. Both air limits are inclusive: 40 and 150 run, 39.9 and 150.1 do not.
TEST(FlowSearch, DutyErrorsShowTheLastFailingCheck) {
  struct Case {
    double Flow, Air, Inlet, Outlet;
    const char* Message;  // empty: the search runs
  };
  const Case cases[] = {
      {0, 90, 100, 200, "Flow rate cannot be zero!\rNo booster needed."},
      {0, 90, 300, 200, "Outlet pressure must be greater\rthan inlet pressure!"},
      {0, 39.9, 100, 200, "Drive air pressure is too low!"},
      {10, 150.1, 100, 200, "Drive air pressure is too high!"},
      {10, 39.9, 300, 200, "Outlet pressure must be greater\rthan inlet pressure!"},
      {10, 40, 100, 200, ""},
      {10, 150, 100, 200, ""},
      {10, 2.8 * 14.50377, 100, 200, ""},  // 2.8 barg
      {10, 90, 200, 200, ""},              // an outlet equal to the inlet
  };
  // Each case starts from the typical request again, so just these four values differ and nothing
  // carries over from the case before.
  for (const Case& c : cases) {
    SelectionDuty d = TypicalRequest();
    d.FlowRequired = c.Flow;
    d.AirDrive = c.Air;
    d.Inlet = c.Inlet;
    d.Outlet = c.Outlet;
    const SearchOutcome o = Search(d);
    SCOPED_TRACE(c.Message);
    // The first character of an empty message is the terminating zero, which selects the branch
    // where the search must run.
    if (*c.Message) {
      EXPECT_EQ(o.End, SearchEnd::Refused);
      EXPECT_EQ(o.Message, c.Message);
      EXPECT_EQ(o.MessageKind, platform::MessageKind::Error);
      EXPECT_TRUE(o.Results.empty());
    } else {
      EXPECT_EQ(o.End, SearchEnd::Listed);
    }
  }
}

TEST(FlowSearch, AFlowJustEqualToTheRequiredOneIsNotEnough) {
  SelectionDuty d = TypicalRequest();
  d.IgnoreFlowRate = true;
  // This outcome stays in scope because kvd15 points into it and is still read after the later
  // searches.
  const SearchOutcome all = Search(d);
  const SelectionResult* kvd15 = Find(all, 8);
  ASSERT_NE(kvd15, nullptr);
  d.IgnoreFlowRate = false;
  d.FlowRequired = kvd15->GasFlow;
  EXPECT_EQ(Find(Search(d), 8), nullptr);
  // The largest double below the model's own flow. Together with the equal case above it pins the
  // comparison to strictly greater, with no tolerance; the flow must therefore come out bit for
  // bit the same in each search.
  d.FlowRequired = std::nextafter(kvd15->GasFlow, 0.0);
  EXPECT_NE(Find(Search(d), 8), nullptr);
}

// Each limit is tried on both sides. KV-15 passes at 50 - 1 = 49 and fails at 48.99; KVT-7/15
// passes at 6 x 90 x 0.95 = 513 and fails at 513.5. Its outlet is 1000 because an outlet of 200
// would be refused as lower than the inlet.
TEST(FlowSearch, InletLimitsOfTheModels) {
  struct Case {
    int Model;
    double Inlet, Outlet;
    bool Listed;
  };
  const Case cases[] = {
      {1, 49, 200, true},  // KV-15: a minimum inlet of 50, with 1 psi to spare
      {1, 48.99, 200, false},
      {18, 513, 1000, true},  // KVT-7/15 at 90 psig: 6 x 90 x 0.95
      {18, 513.5, 1000, false},
  };
  for (const Case& c : cases) {
    SelectionDuty d = TypicalRequest();
    d.Inlet = c.Inlet;
    d.Outlet = c.Outlet;
    // With flow and air both ignored, a model near its inlet limit cannot drop out for delivering
    // too little or using too much air.
    d.IgnoreFlowRate = true;
    d.IgnoreAirAvailable = true;
    EXPECT_EQ(Find(Search(d), c.Model) != nullptr, c.Listed) << c.Model << " at " << c.Inlet;
  }
}

TEST(FlowSearch, AirAvailableDeratesEveryModelUnlessIgnored) {
  SelectionDuty d = TypicalRequest();
  d.IgnoreAirAvailable = true;
  const SearchOutcome free = Search(d);
  for (const SelectionResult& r : free.Results) EXPECT_FALSE(r.AirLimited) << r.Model;

  d.IgnoreAirAvailable = false;
  d.AirAvailable = 0;
  // With no air available the derated flows are small, so the required flow is lowered to keep
  // models in the list to check.
  d.FlowRequired = 0.01;
  const SearchOutcome none = Search(d);
  EXPECT_TRUE(none.AirLimited);  // the last model, too
  for (const SelectionResult& r : none.Results) {
    EXPECT_TRUE(r.AirLimited) << r.Model;
    EXPECT_GT(r.GasFlow, 0.01);
    const SelectionResult* unlimited = Find(free, r.Model);
    // The unlimited search still asked for 10 scfm while this one asks for 0.01, so a model listed
    // here may be absent there.
    if (unlimited) {
      EXPECT_LT(r.GasFlow, unlimited->GasFlow) << r.Model;
    }
  }

  // Ignoring the flow rate lists every model that passes its limits and does not stall.
  d = TypicalRequest();
  d.FlowRequired = 1e6;
  EXPECT_TRUE(Search(d).Results.empty());
  // An outcome without results still gives one line of text, so a list filled from it is not left
  // blank.
  EXPECT_EQ(Search(d).Lines(), QStringList{"No selections"});
  d.IgnoreFlowRate = true;
  const std::vector<int> ignoring = Models(Search(d));
  d.IgnoreFlowRate = false;
  d.FlowRequired = 0.0001;  // below any flow that is not a stall
  EXPECT_EQ(ignoring, Models(Search(d)));
  EXPECT_GT(ignoring.size(), Models(Search(TypicalRequest())).size());
}

TEST(FlowSearch, LimitByAirSupplyFindsWhereTheAirRunsOut) {
  const TPumpRecord& kv15 = *CatalogueRow(1);
  // The arguments after the record are outlet, inlet and drive air pressure: 1000, 700 and 90
  // psig.
  const FlowPoint duty = ComputeFlow(kv15, 1000, 700, 90, 1.0);
  // Plenty of air: nothing changes.
  AirLimitedPoint p = LimitByAirSupply(kv15, 1.0, duty.GasFlow, duty.AirUsed, duty.CycleFraction, 700, 90, 250);
  EXPECT_FALSE(p.Limited);
  // Compared exactly, since an unlimited point hands back the values passed in.
  EXPECT_EQ(p.Flow, duty.GasFlow);
  EXPECT_EQ(p.CycleFraction, duty.CycleFraction);
  // 30 scfm of air: the outlet rises in fiftieths of (90 x 15 - 700) = 13 psi until the air falls to 30.
  p = LimitByAirSupply(kv15, 1.0, duty.GasFlow, duty.AirUsed, duty.CycleFraction, 700, 90, 30);
  EXPECT_TRUE(p.Limited);
  EXPECT_LE(p.Air, 30);
  EXPECT_LT(p.Flow, duty.GasFlow);
  // Repeats the walk independently. It starts with the outlet equal to the inlet, 700, not at the
  // duty's 1000, and stops at the first step whose air is at most 30. Multiples of 13 are exact in
  // a double, so the points can be compared for equality.
  int steps = 0;
  while (ComputeFlow(kv15, 700 + steps * 13.0, 700, 90, 1.0).AirUsed > 30) ++steps;
  const FlowPoint at = ComputeFlow(kv15, 700 + steps * 13.0, 700, 90, 1.0);
  EXPECT_EQ(p.Flow, at.GasFlow);
  EXPECT_EQ(p.CycleFraction, at.CycleFraction);
}

TEST(FlowSearch, MetricLinesShowLitresAndCubicMetres) {
  SelectionDuty d = TypicalRequest();
  const SearchOutcome imperial = Search(d);
  d.Metric = true;
  const SearchOutcome metric = Search(d);
  // Metric changes the printed units, not the duty: the values in d stay in psig and scfm, so both
  // searches must list the same models.
  ASSERT_EQ(Models(imperial), Models(metric));
  const SelectionResult* r = Find(metric, 8);
  ASSERT_NE(r, nullptr);
  const QStringList fields = r->Line.split('\t');
  ASSERT_EQ(fields.size(), 7);
  EXPECT_EQ(fields[1], "KVD-1.5");
  // About 25.5 scfm x 28.316847 = 722 nl/min. The result itself stays in scfm whatever the line
  // shows.
  EXPECT_EQ(fields[2].trimmed(), QString::number(qRound(r->GasFlow * 28.316847)));         // nl/min, no decimals
  // About 46.4 scfm x 28.316847 / 1000 = 1.31, shown as 1.3.
  EXPECT_EQ(fields[3].trimmed(), QString::number(r->AirUsed * 28.316847 / 1000, 'f', 1));  // n.m3/min
  EXPECT_EQ(fields[4].trimmed(), QString::number(qRound(r->CyclesPerMinute)));
  EXPECT_EQ(fields[5].trimmed(), QString());
  const QStringList imperialFields = Find(imperial, 8)->Line.split('\t');
  EXPECT_EQ(imperialFields[2].trimmed(), "25.5");
  // Imperial air is shown without decimals, so 46.4 reads 46, while the flow keeps one.
  EXPECT_EQ(imperialFields[3].trimmed(), "46");
}

TEST(SelectionLines, FieldsArePaddedToAboutFiftyPixels) {
  const TextMeasure measure = ListFontMeasure();
  QString narrow = "7\t";
  PadField(narrow, measure);
  EXPECT_TRUE(narrow.endsWith("7\t"));
  // The blanks go in front of the text and the tab stays last, so chopped(1) measures the field
  // without its tab and mid(1) takes one blank away.
  EXPECT_GE(measure(narrow.chopped(1)), 50);
  EXPECT_LT(measure(narrow.chopped(1).mid(1)), 50);  // one blank fewer would be too narrow
  QString wide = "123456789\t";
  PadField(wide, measure);
  // A field that is already wide enough is left unchanged, not cut.
  EXPECT_EQ(wide, "123456789\t");

  // Lines that are not results hold no model.
  for (const QString& line : {QString("No selections"), QString("\t\tEnter data for this type of application"),
                              QString("\tKV-15 \t1\t2\t3\t4\t 1x"), QString()})
    EXPECT_EQ(ModelOfLine(line), std::nullopt) << line.toStdString();
}

// An entry is trimmed, read, then converted to psig or scfm units. A refused text has no value and
// is quoted trimmed in its message, with Null standing for a blank one. For example 6.2 barg gives
// 89.92 psig, and 7079.2 litres gives 250.0 cubic feet.
TEST(SelectionEntries, ReadAsTheScreenReadsThem) {
  struct Case {
    const char* Text;
    EntryKind Kind;
    bool Metric;
    std::optional<double> Value;
    const char* Message;
  };
  const Case cases[] = {
      {"  12  ", EntryKind::Pressure, false, 12, ""},
      {"12a", EntryKind::Pressure, false, std::nullopt, "12a is not valid value"},
      {"1,5", EntryKind::Pressure, false, std::nullopt, "1,5 is not valid value"},
      {"-5", EntryKind::Pressure, false, std::nullopt, "-5 is not valid value"},
      {"0", EntryKind::FlowOrVolume, false, 0, ""},
      {"", EntryKind::Pressure, false, std::nullopt, "Null is not valid value"},
      {"   ", EntryKind::Pressure, false, std::nullopt, "Null is not valid value"},
      {"1e3", EntryKind::Pressure, false, 1000, ""},
      {"6.2", EntryKind::Pressure, true, 6.2 * 14.50377, ""},
      {"7079.2", EntryKind::FlowOrVolume, true, 7079.2 / 28.316847, ""},
      // Near the largest number: barg to psig would overflow, the other conversions do not.
      {" 1.7e308", EntryKind::Pressure, true, std::nullopt, "1.7e308 is not valid value"},
      {"1.7e308", EntryKind::Pressure, false, 1.7e308, ""},
      {"1.7e308", EntryKind::FlowOrVolume, true, 1.7e308 / 28.316847, ""},
  };
  for (const Case& c : cases) {
    const EntryReading r = ReadEntryText(c.Text, c.Kind, c.Metric);
    // Optionals compare equal when both are empty or both hold the same double. The expected
    // numbers are calculated with the same single operation, so no tolerance is needed.
    EXPECT_EQ(r.Value, c.Value) << c.Text;
    EXPECT_EQ(r.Message, c.Message) << c.Text;
  }
}

}  // namespace
