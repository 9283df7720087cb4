// The duty report of an arrangement of several boosters: its pages and texts, each
// distinct model's graph and drawing, the vessel duties' steps, and what is refused.
#include "report/arrangement_report.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <set>

#include "report/report_options.h"
#include "tests/drawings/drawing_layout_check.h"
#include "tests/report/report_test_support.h"

namespace {

// Prints arrangement reports to real PDF files and compares their text with figures formatted from
// the same arrangement, so that few results are typed in by hand. Write prints one report and
// checks what holds for all of them: the page count, the image encoding and the layout of the
// texts. The tests then search the text it returns. Two tests go without it: one looks at the
// graph settings alone, the other expects a refusal that leaves no file.
class ArrangementReportTest : public ::testing::Test {
 protected:
  // The built-in state and offices have to be there before a report is made, since its heading is
  // taken from the office.
  void SetUp() override {
    InitialiseSharedState();
    FillBuiltInOffices();
  }
  // Writes the report to a PDF in the test's folder, its page texts recorded; its text.
  QString Write(const ArrangementReport& report, const QString& name) {
    const QString path = dir.filePath(name);
    platform::Printer printer;
    printer.SetPdfOutput(path);
    // A test may write several reports through one fixture; records left from an earlier one would
    // be counted as pages of this one.
    log.clear();
    printer.SetTextLog(&log);
    result = PrintArrangementReport(printer, report);
    // EXPECT and not ASSERT here and below: a fatal assertion returns without a value, which a
    // method returning a QString cannot do.
    EXPECT_EQ(result.End, ReportEnd::Written) << printer.ErrorString().toStdString();
    EXPECT_EQ(PdfPages(path), result.Pages);
    // A line ending in "image" is a picture stored losslessly; a JPEG would be listed under
    // another encoding.
    for (const QString& image : PdfImages(path, true)) EXPECT_TRUE(image.endsWith(" image")) << image.toStdString();
    // Nothing overprints or leaves its page.
    const auto pages = PagesOfLog(log, report.Office[1]);
    // The log is divided into pages with the help of the office's line. If the count is off, the
    // layout check below compares texts of the wrong pages.
    EXPECT_EQ(static_cast<int>(pages.size()), result.Pages);
    for (size_t i = 0; i < pages.size(); ++i)
      for (const std::string& problem :
           drawing_layout::TextLayoutProblems(pages[i], printer.PageWidth(), printer.PageHeight()))
        ADD_FAILURE() << name.toStdString() << " page " << i + 1 << ": " << problem;
    return PdfText(path);
  }
  QTemporaryDir dir;
  std::vector<platform::TextRecord> log;
  // Of the latest Write only.
  ReportResult result;
};

// Pages end in a form feed, so the piece after the last one is empty and is skipped; last() is
// then a real page. A page without any text would be dropped as well.
QStringList Pages(const QString& text) { return text.split(QLatin1Char('\f'), Qt::SkipEmptyParts); }
// Runs of blanks and line breaks become one space on both sides, so a table row matches however
// wide its columns are set. A match may therefore run on from one line to the next.
bool Holds(const QString& text, const QString& part) { return text.simplified().contains(part.simplified()); }

// The Multi Pump screen's example: an 87 psig supply boosted to 25000 psig with 150 psig of air.
TEST_F(ArrangementReportTest, TwoStagesInSeriesWithTheInterstagePressureAndBothModelsPages) {
  ArrangementReport report = ArrangementReportOf(FlowDutyOf(150, 3000, 87, 25000, 0.3), "KVD-4 then KVT-32/152H");
  // Fatal, because both stages are read by index below.
  ASSERT_EQ(report.Chosen.Stages.size(), 2u);
  report.Offer = FullOffer();
  const Arrangement& a = report.Chosen;
  const QString text = Write(report, "series.pdf");
  const QStringList pages = Pages(text);
  // The offer and the enquiry lead; the reference heads every page.
  EXPECT_TRUE(pages.value(0).contains("Technical offer"));
  // value(0) gives an empty string when there are no pages, so the expectation fails instead of
  // reading out of range.
  EXPECT_TRUE(pages.value(0).contains(QRegularExpression("Gas outlet\\s+25000\\s+psig")));
  for (const QString& page : pages) EXPECT_TRUE(page.contains(QRegularExpression("Ref\\. Q-2027-0147\\s+rev\\. C")));
  EXPECT_TRUE(text.contains(QRegularExpression("The arrangement:\\s+KVD-4 then KVT-32/152H")));
  EXPECT_TRUE(Holds(text, "two stages in series"));
  EXPECT_TRUE(Holds(text, "Interstage pressure : " + ReportPressure(*a.InterstagePressure, false)));
  // Every stage's model, units, pressures, flow, air and cycles, side by side.
  const ArrangementStage& s1 = a.Stages[0];
  const ArrangementStage& s2 = a.Stages[1];
  EXPECT_TRUE(Holds(text, "First stage Second stage"));
  EXPECT_TRUE(Holds(text, "Model KVD-4 KVT-32/152H"));
  EXPECT_TRUE(Holds(text, "Units 1 1"));
  EXPECT_TRUE(Holds(text, QStringLiteral("Gas inlet pressure 87 psig %1").arg(ReportPressure(s2.Inlet, false))));
  // The outer pressures of the two rows are the duty's 87 and 25000, the inner ones the
  // arrangement's own, so a swap of the stages would show.
  EXPECT_TRUE(Holds(text, QStringLiteral("Gas outlet pressure %1 25000 psig").arg(ReportPressure(s1.Outlet, false))));
  EXPECT_TRUE(Holds(text, QStringLiteral("Gas flow of one unit %1 %2")
                              .arg(ReportGasFlow(s1.GasFlow, false), ReportGasFlow(s2.GasFlow, false))));
  EXPECT_TRUE(Holds(text, QStringLiteral("Drive air of one unit %1 %2")
                              .arg(ReportAirFlow(s1.AirUsed, false), ReportAirFlow(s2.AirUsed, false))));
  EXPECT_TRUE(Holds(text, "Cycles per minute " + ReportFixed(s1.CyclesPerMinute, 0)));
  // The total drive air and what an hour of it is.
  EXPECT_TRUE(Holds(text, ReportAirFlow(a.AirUsed, false) + " by all its units"));
  // The air used is a rate per minute, hence the 60: 100 scfm would make 6000 scf in the hour.
  EXPECT_TRUE(Holds(text, "Drive air per hour of running : " + ReportAirVolume(a.AirUsed * 60, false)));
  // Each model's graph with its operating point, then its drawing.
  EXPECT_TRUE(
      text.contains(QRegularExpression("Performance:\\s+KVD-4, the first stage, at 150 psig air drive, 87 psig")));
  EXPECT_TRUE(text.contains(QRegularExpression("Performance:\\s+KVT-32/152H, the second stage")));
  EXPECT_TRUE(text.contains(QRegularExpression("Dimensions:\\s+KVD-4, in inches")));
  EXPECT_TRUE(text.contains(QRegularExpression("Dimensions:\\s+KVT-32/152H, in inches")));
  // This heading stands once on each graph, so it counts the graphs: two distinct models, two
  // graphs.
  EXPECT_EQ(text.count("Model Selection Data"), 2);
  // A flow duty runs continuously and has no steps to plot.
  EXPECT_FALSE(text.contains("Pressure against time"));
}

TEST_F(ArrangementReportTest, UnitsInParallelShowTheirModelOnceAndTheStageAsAWhole) {
  SelectionDuty duty = FlowDutyOf(90, 2500, 100, 200, 200);
  duty.Metric = true;
  const ArrangementReport report = ArrangementReportOf(duty, "3 x 8KVD-2");
  ASSERT_EQ(report.Chosen.Stages.size(), 1u);
  const ArrangementStage& s = report.Chosen.Stages[0];
  const QString text = Write(report, "parallel.pdf");
  EXPECT_TRUE(Holds(text, "3 identical units in parallel, sharing inlet, outlet and drive air"));
  EXPECT_TRUE(Holds(text, "Units 3"));
  EXPECT_TRUE(Holds(text, "Gas flow of one unit " + ReportGasFlow(s.GasFlow, true)));
  // The stage holds one unit's flow and air; the whole stage is three times that.
  EXPECT_TRUE(Holds(text, "Gas flow of all units " + ReportGasFlow(3 * s.GasFlow, true)));
  EXPECT_TRUE(Holds(text, "Drive air of all units " + ReportAirFlow(3 * s.AirUsed, true)));
  EXPECT_FALSE(text.contains("Interstage"));
  // Three units of one model share a single graph.
  EXPECT_EQ(text.count("Model Selection Data"), 1);
  EXPECT_TRUE(text.contains(QRegularExpression("Performance:\\s+8KVD-2, each unit")));
  EXPECT_TRUE(text.contains(QRegularExpression("Dimensions:\\s+8KVD-2, in millimetres")));
  // As Pages drops empty pages, equal counts also mean that every page carries text.
  EXPECT_EQ(result.Pages, static_cast<int>(Pages(text).size()));
  EXPECT_TRUE(
      Holds(text, QString::fromUtf8("Drive air per hour of running : ") + ReportVolumeBoth(3 * s.AirUsed * 60, true)));
}

// Vessel duties: the run's time and air, and the pressures through the steps, with the
// interstage pressure at each step for stages in series.
TEST_F(ArrangementReportTest, VesselDutiesGiveTheRunAndItsStepsWithTheInterstagePressures) {
  const SelectionDuty transfer = EqualisedTransferDuty();
  const std::vector<Arrangement> listed = FindArrangements(BasisOf(transfer).Outcome).Listed;
  std::set<ArrangementKind> kinds;
  for (const Arrangement& a : listed) {
    // One report for each kind is enough: the first listed of a kind is written, the later ones
    // are passed over.
    if (kinds.count(a.Kind)) continue;
    kinds.insert(a.Kind);
    SCOPED_TRACE(a.Name().toStdString());
    const ArrangementReport report = ArrangementReportOf(transfer, a.Name());
    const QString text = Write(report, ArrangementKindName(a.Kind) + ".pdf");
    EXPECT_TRUE(Holds(text, "Fill time : " + TimeText(a.Minutes, a.Time)));
    EXPECT_TRUE(Holds(text, "Total air used : " + ReportAirVolume(a.TotalAir, false)));
    EXPECT_TRUE(Holds(text, "Drive air per transfer : " + ReportVolumeBoth(a.TotalAir, false)));
    EXPECT_TRUE(text.contains("The supply and receiver were equalised to"));  // the enquiry as given
    // The stages at the start of the run and at its end, where the whole ratio is needed.
    EXPECT_TRUE(Holds(text, "at the start of the run"));
    EXPECT_TRUE(Holds(text, "at the end of the run"));
    // At the end of a series run the first stage delivers the last interstage pressure and the
    // second the final 2500 psig. Units in parallel have one column, and Interstage is not read
    // for them.
    const QString endPressures =
        a.Kind == ArrangementKind::Series
            ? QStringLiteral("Gas outlet pressure %1 2500 psig").arg(ReportPressure(a.Interstage.back(), false))
            : QStringLiteral("Gas outlet pressure 2500 psig");
    EXPECT_TRUE(Holds(text, endPressures)) << endPressures.toStdString();
    const QString last = Pages(text).last();
    ASSERT_TRUE(last.contains("Pressure against time")) << last.toStdString();
    EXPECT_EQ(last.contains("Interstage"), a.Kind == ArrangementKind::Series);
    // Each step's time and pressures, the interstage pressure beside them.
    for (size_t s = 0; s < a.Steps.size(); ++s) {
      // The first arg fills %1 with the step's number, counted from 0, and the three texts passed
      // together fill %2 to %4. Step 2 at 1.5 minutes with 900 and 1400 psig would read "2 1.50
      // 900 1400".
      QString row = QStringLiteral("%1 %2 %3 %4")
                        .arg(s)
                        .arg(ReportFixed(a.Steps[s].Time, 2), ReportFixed(a.Steps[s].Supply, 0),
                             ReportFixed(a.Steps[s].Receiver, 0));
      // Interstage runs parallel to Steps, one pressure for each step.
      if (a.Kind == ArrangementKind::Series) row += " " + ReportFixed(a.Interstage[s], 0);
      EXPECT_TRUE(Holds(last, row)) << row.toStdString();
    }
  }
  // Without this, a search that listed only one kind would leave the other's branches untried and
  // still pass.
  EXPECT_EQ(kinds.size(), 2u);  // both kinds were reported
}

// A stage's graph marks its own operating point; a parallel vessel duty's, one unit's share of each step.
TEST_F(ArrangementReportTest, EachStagesGraphMarksItsOperatingPoint) {
  const ArrangementReport series = ArrangementReportOf(FlowDutyOf(150, 3000, 87, 25000, 0.3), "KVD-4 then KVT-32/152H");
  ASSERT_EQ(series.Chosen.Stages.size(), 2u);
  for (const ArrangementStage& s : series.Chosen.Stages) {
    const GraphSettings g = StageGraphSettings(series.Outcome, series.Chosen, s);
    EXPECT_EQ(g.Model.ModelNumber, s.Model);
    EXPECT_DOUBLE_EQ(g.Inlet, s.Inlet);
    // Both stages are driven by the duty's own air, whichever pressures they work between.
    EXPECT_DOUBLE_EQ(g.AirDrive, 150);
    ASSERT_TRUE(g.Duty);
    EXPECT_EQ(g.Duty->ApplicationType, kAppFlow);
    // The stage's outlet, not the duty's: for the first stage that is the interstage pressure, not
    // 25000.
    EXPECT_DOUBLE_EQ(g.Duty->Outlet, s.Outlet);
    EXPECT_DOUBLE_EQ(g.Duty->Flow, s.GasFlow);
  }
  const ReportBasis transfer = BasisOf(EqualisedTransferDuty());
  const std::vector<Arrangement> listed = FindArrangements(transfer.Outcome).Listed;
  const auto parallel = std::find_if(listed.begin(), listed.end(),
                                     [](const Arrangement& a) { return a.Kind == ArrangementKind::Parallel; });
  ASSERT_NE(parallel, listed.end());
  const ArrangementStage& units = parallel->Stages[0];
  const GraphSettings g = StageGraphSettings(transfer.Outcome, *parallel, units);
  ASSERT_TRUE(g.Duty);
  EXPECT_EQ(g.Duty->ApplicationType, kAppTransfer);
  EXPECT_DOUBLE_EQ(g.Duty->ReceiverStart, transfer.Outcome.Duty.ReceiverStart);
  EXPECT_DOUBLE_EQ(g.Duty->ReceiverFinal, 2500);
  // Flows are those of all the units together. A step flow of 30 shared by 3 units is marked at 10
  // on the graph of one.
  for (size_t j = 0; j < g.Duty->StepFlows.size(); ++j)
    EXPECT_DOUBLE_EQ(g.Duty->StepFlows[j], parallel->Flows[j] / units.Units);
}

TEST_F(ArrangementReportTest, AnArrangementThatCannotBeReportedWritesNothing) {
  const ArrangementReport good = ArrangementReportOf(FlowDutyOf(90, 2500, 100, 200, 200), "3 x 8KVD-2");
  // Each case below changes one thing in this report, so it has to be reportable as it stands for
  // a refusal to be owed to that change.
  ASSERT_TRUE(Reportable(good));
  // True only if the answer is NotListed and no file was made. The cases share one path, so a file
  // left by one would fail those after it too.
  const auto refused = [this](const ArrangementReport& r) {
    const QString path = dir.filePath("refused.pdf");
    platform::Printer printer;
    printer.SetPdfOutput(path);
    const bool notListed = PrintArrangementReport(printer, r).End == ReportEnd::NotListed;
    return notListed && !QFile::exists(path);
  };
  ArrangementReport r = good;
  r.Chosen.Stages.clear();
  EXPECT_TRUE(refused(r));
  r = good;
  r.Chosen.Stages[0].Model = 45;
  EXPECT_TRUE(refused(r));
  r = good;
  r.Chosen.Stages[0].Units = 0;
  EXPECT_TRUE(refused(r));
  r = good;
  // NaN is neither above nor below any limit, so a plain range comparison can miss it.
  r.Chosen.GasFlow = std::nan("");
  EXPECT_TRUE(refused(r));
  r = good;
  // Together with the next line this makes three stages, all of them valid by themselves; it is
  // their number that is refused.
  r.Chosen.Stages.push_back(r.Chosen.Stages[0]);
  r.Chosen.Stages.push_back(r.Chosen.Stages[0]);
  EXPECT_TRUE(refused(r));
  r = good;
  // The arrangement is untouched here: the outcome of the search it came from counts as well.
  r.Outcome.End = SearchEnd::Refused;
  EXPECT_TRUE(refused(r));
}

}  // namespace
