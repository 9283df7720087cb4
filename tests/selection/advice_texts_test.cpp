// The advice in words and pictures: a listed model's figures and margins, the
// arrangements' rows and stages in the duty's units, a stage's graph, and listed
// models compared (and the comparisons refused).
#include "selection/advice_texts.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "performance/flow_model.h"
#include "tests/support/screen_duties.h"

namespace {

// Counts 7 pixels per character, so "KVD-4" measures 35 whatever fonts the machine has.
const TextMeasure kMeasure = [](const QString& text) { return static_cast<int>(text.size()) * 7; };
// Answers yes to whatever the selection asks, so a search runs to its end without a user.
const SelectionQuestion kYes = [](const QString&, platform::MessageButtons) { return true; };

SearchOutcome Search(const SelectionDuty& d) { return RunSelection(d, kYes, kMeasure); }

// Model numbers count from 1: tables indexed by model, such as FlowRows, keep model 8 at index 7.
constexpr int kKvd15 = 8, kKvd4 = 9, kKvd7 = 10, k8Kvd2 = 28;

// Returns a pointer into the given list, or nullptr when no arrangement has the name. The caller
// must keep the list alive and unchanged while using it, so a temporary must not be passed.
const Arrangement* Named(const ArrangementList& list, const QString& name) {
  const auto it =
      std::find_if(list.Listed.begin(), list.Listed.end(), [&](const Arrangement& a) { return a.Name() == name; });
  return it == list.Listed.end() ? nullptr : &*it;
}

// Takes the first figure with the label. The "(none)" result lets a test tell a missing figure
// from one whose value is empty.
QString Value(const std::vector<ResultFigure>& figures, const QString& label) {
  for (const ResultFigure& f : figures)
    if (f.Label == label) return f.Value;
  return QStringLiteral("(none)");
}

TEST(AdviceTexts, AListedModelsFiguresAndMarginsInTheDutysUnits) {
  for (const bool metric : {false, true}) {
    // Puts the unit flag into failure messages, which would otherwise look the same for both
    // passes.
    SCOPED_TRACE(metric);
    SelectionDuty d = ScreenDefaultDuty(kAppFlow, metric);
    const SearchOutcome o = Search(d);
    ASSERT_FALSE(o.Results.empty());
    // The figures below belong to this model, so another model in first place ends the test
    // instead of producing a row of confusing mismatches.
    ASSERT_EQ(o.Results[0].Model, kKvd15);
    // Margins run parallel to the results: margins[0] belongs to Results[0], and the two must be
    // passed on as a pair.
    const std::vector<ResultMargins> margins = Margins(o);
    const std::vector<ResultFigure> figures = ResultFigures(d, o.Results[0], margins[0]);
    // KVD-1.5 at the typical request (margins_test.cpp works these out by hand).
    EXPECT_EQ(Value(figures, "Flow margin"), "154.6%");
    EXPECT_EQ(Value(figures, "Cycle share"), "56.3%");
    EXPECT_EQ(Value(figures, "Ratio share"), "18.7%");
    EXPECT_EQ(Value(figures, "Drive air at duty"), metric ? "0.6 Nm³/min" : "21 scfm");
    // Both texts come from the unrounded flow. 721 nl/min is about 25.46 scfm, shown as 25.5,
    // whereas converting the rounded 25.5 would give 722.
    EXPECT_EQ(Value(figures, "Flow rate"), metric ? "721 nl/min" : "25.5 scfm");
    EXPECT_EQ(Value(figures, "Cycles / min"), "72");
    EXPECT_EQ(MarginsLine(d, o.Results[0], margins[0]),
              QStringLiteral("KVD-1.5: flow margin 154.6%, drive air at duty %1, cycle share 56.3%, ratio share 18.7%")
                  .arg(metric ? "0.6 Nm³/min" : "21 scfm"));
  }
  // A vessel duty has no flow margin, and its time and air instead.
  const SelectionDuty fill = ScreenDefaultDuty(kAppFillCyl);
  const SearchOutcome o = Search(fill);
  ASSERT_FALSE(o.Results.empty());
  const std::vector<ResultFigure> figures = ResultFigures(fill, o.Results[0], Margins(o)[0]);
  // Absence is the expected result here: the label must not be listed at all, not merely be blank.
  EXPECT_EQ(Value(figures, "Flow margin"), "(none)");
  EXPECT_EQ(Value(figures, "Fill time"), QStringLiteral("%1 min").arg(o.Results[0].Minutes));
  EXPECT_TRUE(MarginsLine(fill, o.Results[0], Margins(o)[0]).contains("cycle share"));
  EXPECT_FALSE(MarginsLine(fill, o.Results[0], Margins(o)[0]).contains("flow margin"));
}

TEST(AdviceTexts, TheArrangementsRowsAndStagesInWords) {
  // The Multi Pump screen's example, and 200 scfm at 100 to 200 psig with enough air for three.
  const SelectionDuty multiPump = FlowDutyOf(150, 3000, 87, 25000, 0.3);
  const ArrangementList series = FindArrangements(Search(multiPump));
  const Arrangement* kvd4 = Named(series, "KVD-4 then KVT-32/152H");
  ASSERT_NE(kvd4, nullptr);
  EXPECT_EQ(ArrangementHeadings(multiPump),
            QStringList({"Arrangement", "Units", "Flow rate Scfm", "Air Used Scfm", "Interstage psig"}));
  const QStringList row = ArrangementColumns(multiPump, *kvd4);
  ASSERT_EQ(row.size(), 5);
  EXPECT_EQ(row[0], "KVD-4 then KVT-32/152H");
  EXPECT_EQ(row[1], "2");
  EXPECT_EQ(row[3], QString::number(kvd4->AirUsed, 'f', 0));
  // Read back from the displayed text. Text that is not a number converts to 0 and so fails the
  // lower bound.
  const double interstage = row[4].toDouble();
  EXPECT_GT(interstage, 500);
  EXPECT_LT(interstage, 690);
  // The interstage figure is taken from the table row, so the stage texts must round it the same
  // way, as the outlet of stage 1 and the inlet of stage 2.
  EXPECT_TRUE(StageText(multiPump, *kvd4, 0).startsWith("Stage 1: 1 x KVD-4, 87 to " + row[4] + " psig, each "));
  EXPECT_TRUE(StageText(multiPump, *kvd4, 1).startsWith("Stage 2: 1 x KVT-32/152H, " + row[4] + " to 25000 psig"));
  // Stages are indexed from 0 but worded from 1. Index 2 is past the last of two stages and gives
  // an empty text.
  EXPECT_EQ(StageText(multiPump, *kvd4, 2), QString());

  const SelectionDuty parallelDuty = FlowDutyOf(90, 2500, 100, 200, 200);
  const ArrangementList parallel = FindArrangements(Search(parallelDuty));
  ASSERT_FALSE(parallel.Listed.empty());
  const Arrangement& three = parallel.Listed.front();
  // Units side by side have no pressure between stages, so the last column is empty but still
  // present.
  EXPECT_EQ(ArrangementColumns(parallelDuty, three),
            QStringList({"3 x 8KVD-2", "3", QString::number(three.GasFlow, 'f', 1),
                         QString::number(three.AirUsed, 'f', 0), ""}));
  // One stage alone gets no "Stage 1:" in front. At 89.5 scfm each, two units give 179 and fall
  // short of the 200 asked, while three give 268.5.
  EXPECT_TRUE(StageText(parallelDuty, three, 0).startsWith("3 x 8KVD-2, 100 to 200 psig, each 89.5 scfm"))
      << StageText(parallelDuty, three, 0).toStdString();

  // Metric: the figures in nl/min, Nm³ and barg; vessel duties with the time and both airs.
  SelectionDuty metric = multiPump;
  metric.Metric = true;
  EXPECT_EQ(ArrangementHeadings(metric).back(), "Interstage barg");
  // The arrangement found for the imperial duty is reused, so its GasFlow stays in scfm and the
  // unit is changed while the text is made: 28.316847 litres to the cubic foot, without decimals.
  EXPECT_EQ(ArrangementColumns(metric, *kvd4)[2], QString::number(kvd4->GasFlow * 28.316847, 'f', 0));
  SelectionDuty fill = ScreenDefaultDuty(kAppFillCyl);
  fill.ReceiverFinal = 3000;
  fill.AirAvailable = 1000;
  // A vessel duty has six columns: the fill time takes the place of the flow, and air is given
  // both as an average rate and as a total.
  EXPECT_EQ(ArrangementHeadings(fill), QStringList({"Arrangement", "Units", "Fill Time Minutes",
                                                    "Average Air Used Scfm", "Total Air S.Cu.Ft", "Interstage psig"}));
  const ArrangementList vessel = FindArrangements(Search(fill));
  ASSERT_FALSE(vessel.Listed.empty());
  const QStringList vesselRow = ArrangementColumns(fill, vessel.Listed.front());
  ASSERT_EQ(vesselRow.size(), 6);
  EXPECT_EQ(vesselRow[2], QString::number(vessel.Listed.front().Minutes));
  // Pressures change while a vessel fills, so the stage text says that its figures hold at the
  // start.
  EXPECT_TRUE(StageText(fill, vessel.Listed.front(), 0).contains(" at the start, each "));
}

TEST(AdviceTexts, AStagesGraphMarksItsOperatingPointAtItsOwnPressures) {
  const SelectionDuty d = FlowDutyOf(150, 3000, 87, 25000, 0.3);
  const ArrangementList list = FindArrangements(Search(d));
  const Arrangement* kvd4 = Named(list, "KVD-4 then KVT-32/152H");
  ASSERT_NE(kvd4, nullptr);
  // Each stage is graphed as a duty of its own, between its own inlet and outlet, while the drive
  // pressure of 150 is common to both.
  for (const ArrangementStage& stage : kvd4->Stages) {
    SCOPED_TRACE(stage.Designation.toStdString());
    const GraphSettings s = StageGraphSettings(d, stage, false);
    EXPECT_EQ(s.Model.ModelNumber, stage.Model);
    EXPECT_EQ(s.Inlet, stage.Inlet);
    EXPECT_EQ(s.AirDrive, 150);
    // The duty is optional, so it is asserted before the lines below read through it.
    ASSERT_TRUE(s.Duty.has_value());
    EXPECT_EQ(s.Duty->ApplicationType, kAppFlow);
    EXPECT_EQ(s.Duty->Outlet, stage.Outlet);
    EXPECT_EQ(s.Duty->Flow, stage.GasFlow);
    // The graph marks it: a point with lines to both axes.
    const GraphContent g = ComputeGraphContent(s);
    EXPECT_EQ(g.Outcome, GraphOutcome::Drawn);
    EXPECT_TRUE(g.FlowDuty);
    EXPECT_EQ(g.DutyPoints.size(), 1u);
  }
}

TEST(AdviceTexts, ListedModelsComparedInTheOrderNamed) {
  const SearchOutcome o = Search(ScreenDefaultDuty(kAppFlow));
  // The models are named against their numeric order, 10 before 9, so a result sorted by number
  // would fail.
  const Comparison c = CompareListed(o, {kKvd7, kKvd4});
  ASSERT_EQ(c.Refusal, QString());
  ASSERT_EQ(c.Results.size(), 2u);
  ASSERT_EQ(c.Graph.Models.size(), 2u);
  for (size_t k = 0; k < 2; ++k) {
    // Comparison results are indices into the outcome's list, not copies, so they mean something
    // only together with the outcome that was compared.
    const SelectionResult& r = o.Results[c.Results[k]];
    EXPECT_EQ(r.Model, k == 0 ? kKvd7 : kKvd4);
    EXPECT_EQ(c.Graph.Models[k].Model.ModelNumber, r.Model);
    EXPECT_EQ(c.Graph.Models[k].Flow, r.GasFlow);
    EXPECT_EQ(c.Graph.Models[k].Air, r.AirUsed);
  }
  EXPECT_EQ(c.Graph.Duty.Type, kAppFlow);
  EXPECT_EQ(c.Graph.Duty.Outlet, 200);
  EXPECT_EQ(c.Graph.Duty.Inlet, 100);
  EXPECT_EQ(c.Graph.Duty.FlowRequired, 10);
  EXPECT_EQ(c.Graph.Duty.AirDrive, 90);

  // A vessel duty: each model's flows at the steps the search integrated, at the receiver's pressures.
  const SearchOutcome fill = Search(ScreenDefaultDuty(kAppFillCyl));
  ASSERT_GE(fill.Results.size(), 2u);
  // Naming the first two listed models in list order makes index k refer to the same model in both
  // the comparison and the search.
  const Comparison v = CompareListed(fill, {fill.Results[0].Model, fill.Results[1].Model});
  ASSERT_EQ(v.Refusal, QString());
  for (size_t k = 0; k < 2; ++k) {
    const SelectionResult& r = fill.Results[k];
    const auto& flows = fill.FlowRows[static_cast<size_t>(r.Model - 1)];
    // A model's flow row is optional, so it has to be present before it is dereferenced.
    ASSERT_TRUE(flows.has_value());
    EXPECT_EQ(v.Graph.Models[k].StepFlows, *flows);
    // The size is asserted because the next loop reads Steps up to kFlowTablePoints.
    ASSERT_EQ(r.Steps.size(), kFlowTablePoints);
    for (size_t s = 0; s < kFlowTablePoints; ++s) EXPECT_EQ(v.Graph.Models[k].StepPressures[s], r.Steps[s].Receiver);
    EXPECT_EQ(v.Graph.Models[k].Minutes, r.Minutes);
  }
  EXPECT_EQ(v.Graph.Duty.RunStart, 100);
  EXPECT_EQ(v.Graph.Duty.RunEnd, 1000);
}

TEST(AdviceTexts, ComparisonsThatAreRefusedSayWhy) {
  const SearchOutcome o = Search(ScreenDefaultDuty(kAppFlow));
  // A search that lists nothing still serves as an outcome to compare from; the last case uses it
  // to be refused by model name.
  const SearchOutcome none = Search(FlowDutyOf(90, 250, 100, 200, 200));
  ASSERT_TRUE(none.Results.empty());
  // One model, none and five share the count message. Model 1 exists but is not listed, so it is
  // refused by name, while 99 matches no model and is refused by number.
  const struct {
    const SearchOutcome* Outcome;
    std::vector<int> Models;
    const char* Refusal;
  } cases[] = {
      {&o, {kKvd4}, "Pick two to four listed models to compare."},
      {&o, {}, "Pick two to four listed models to compare."},
      {&o, {kKvd15, kKvd4, kKvd7, k8Kvd2, 29}, "Pick two to four listed models to compare."},
      {&o, {kKvd4, kKvd4}, "KVD-4 is named twice."},
      {&o, {kKvd4, 1}, "KV-15 is not listed for this duty."},
      {&o, {kKvd4, 99}, "Model 99 is not listed for this duty."},
      {&none, {kKvd4, kKvd7}, "KVD-4 is not listed for this duty."},
  };
  for (const auto& c : cases) {
    const Comparison result = CompareListed(*c.Outcome, c.Models);
    EXPECT_EQ(result.Refusal, c.Refusal);
    // A refusal comes with an empty graph, so callers need to look at Refusal before using the
    // models.
    EXPECT_TRUE(result.Graph.Models.empty());
  }
  // Four is the upper limit and still accepted; an empty Refusal means the comparison was made.
  EXPECT_EQ(CompareListed(o, {kKvd15, kKvd4, kKvd7, k8Kvd2}).Refusal, QString());
}

}  // namespace
