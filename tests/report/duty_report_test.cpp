// The duty report as a document: its pages, their texts, vector pictures, refusals and failures.
#include "report/duty_report.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "catalogue/gas_compressibility.h"
#include "report/pressure_time_plot.h"
#include "selection/margins.h"
#include "tests/drawings/drawing_layout_check.h"
#include "tests/report/report_test_support.h"
#include "tests/support/failing_output.h"

namespace {

class DutyReportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InitialiseSharedState();
    FillBuiltInOffices();
  }
  // Writes `report` to a PDF in the test's folder; its path. With `log`, the page's texts are recorded.
  QString Write(const DutyReport& report, const QString& name, ReportResult* result = nullptr,
                std::vector<platform::TextRecord>* log = nullptr) {
    const QString path = dir.filePath(name);
    platform::Printer printer;
    printer.SetPdfOutput(path);
    printer.SetTextLog(log);
    const ReportResult r = PrintDutyReport(printer, report);
    if (result) *result = r;
    EXPECT_EQ(r.End, ReportEnd::Written) << printer.ErrorString().toStdString();
    return path;
  }
  QTemporaryDir dir;
};

// The text of page `n` (from 1) of a PDF's text.
QString PageText(const QString& text, int n) { return text.split(QLatin1Char('\f')).value(n - 1); }
// The page (from 1) whose text holds `what`; 0 for none.
int PageWith(const QString& text, const QString& what) {
  const QStringList pages = text.split(QLatin1Char('\f'));
  for (qsizetype i = 0; i < pages.size(); ++i)
    if (pages[i].contains(what)) return static_cast<int>(i) + 1;
  return 0;
}

// Whether `text` holds `part`, whatever the blanks between their words (pdftotext -layout spaces words as placed).
bool Holds(const QString& text, const QString& part) { return text.simplified().contains(part.simplified()); }

// The report's own texts in one unit system: a line that gives the other system's unit gives the duty's before it.
void ExpectOneUnitSystem(const QString& text, bool metric) {
  const QRegularExpression own(metric ? QString::fromUtf8("Nm³|nl/min|barg|litres")
                                      : QStringLiteral("\\bscfm?\\b|psig"));
  const QRegularExpression other(metric ? QStringLiteral("\\bscfm?\\b") : QString::fromUtf8("Nm³"));
  for (const QString& line : text.split(QLatin1Char('\n'))) {
    const QRegularExpressionMatch o = other.match(line);
    if (!o.hasMatch()) continue;
    const QRegularExpressionMatch first = own.match(line);
    EXPECT_TRUE(first.hasMatch() && first.capturedStart() < o.capturedStart()) << line.toStdString();
  }
  // One spelling per unit: none of the list screen's.
  EXPECT_FALSE(text.contains("n.m3"));
  EXPECT_FALSE(text.contains("ft.3"));
}

// No two texts overprint each other on any page, and every text is wholly on its page.
void ExpectCleanPages(const std::vector<platform::TextRecord>& log, const QString& officeLine, int pages) {
  platform::Printer measure;  // only for the page's size
  const auto pagesOfLog = PagesOfLog(log, officeLine);
  EXPECT_EQ(static_cast<int>(pagesOfLog.size()), pages);
  for (size_t i = 0; i < pagesOfLog.size(); ++i)
    for (const std::string& problem :
         drawing_layout::TextLayoutProblems(pagesOfLog[i], measure.PageWidth(), measure.PageHeight()))
      ADD_FAILURE() << "page " << i + 1 << ": " << problem;
}

struct DutyCase {
  const char* Name;
  std::uint8_t Type;
  bool Metric;
  QStringList Expected;  // texts every report of this case holds, besides the common ones
};

TEST_F(DutyReportTest, EveryDutyTypeInBothUnitSystemsGivesItsPagesAndTexts) {
  const DutyCase cases[] = {
      {"flow",
       kAppFlow,
       false,
       {"psig", "scfm", "Gas flow at the duty", "per hour of running", "Outlet pressure\\s+psi"}},
      {"flow-metric", kAppFlow, true, {"barg", "nl/min", "Gas flow at the duty", "Outlet pressure\\s+bar"}},
      {"fill", kAppFillCyl, false, {"Fill time", "per fill", "Receiver pressure", "Receiver\\s+psig"}},
      {"fill-metric", kAppFillCyl, true, {"Fill time", "litres", "Receiver pressure", "Receiver\\s+barg"}},
      {"transfer",
       kAppTransfer,
       false,
       {"per transfer", "Receiver pressure", "Supply pressure", "reduced to 820 psig", "820 psig"}},
      {"transfer-metric", kAppTransfer, true, {"Supply pressure", "56.54 barg"}},
      {"empty", kAppEmptyCyl, false, {"Emptying time", "per emptying", "Supply pressure", "100 psig"}},
      {"empty-metric", kAppEmptyCyl, true, {"Emptying time", "Supply pressure", "6.89 barg"}},
  };
  const QString types[] = {"Flow: constant pressure source feeding continuous process",
                           "Fill Cyl: constant pressure source charging vessel or cylinders",
                           "Transfer: cylinder supply charging vessel or cylinders",
                           "Empty Cyl: cylinder emptying to constant pressure"};
  for (const DutyCase& c : cases) {
    SCOPED_TRACE(c.Name);
    DutyReport report = ReportOf(ScreenDefaultDuty(c.Type, c.Metric));
    report.Offer = FullOffer();
    ASSERT_NE(ChosenResult(report), nullptr);
    const SelectionResult& chosen = *ChosenResult(report);
    ReportResult result;
    std::vector<platform::TextRecord> log;
    const QString pdf = Write(report, QString::fromLatin1(c.Name) + ".pdf", &result, &log);
    EXPECT_EQ(PdfPages(pdf), result.Pages);
    EXPECT_GE(result.Pages, c.Type == kAppFlow ? 3 : 4);
    const QString text = PdfText(pdf);
    for (int page = 1; page <= result.Pages; ++page) {
      const QString p = PageText(text, page);
      EXPECT_TRUE(p.contains(QStringLiteral("Page %1 of %2").arg(page).arg(result.Pages))) << page;
      EXPECT_TRUE(p.contains(report.Office[1])) << page;  // the office heads and closes every page
      EXPECT_TRUE(p.contains("Please contact " + report.Office[1])) << page;
      EXPECT_TRUE(p.contains("15/12/2026")) << page;
      EXPECT_TRUE(p.contains(QRegularExpression("Ref\\. Q-2027-0147\\s+rev\\. C"))) << page;
    }
    const QString designation = chosen.Designation.trimmed();
    const QString first = PageText(text, 1);
    // The offer heads the first page, the long customer wrapped onto lines of its own.
    EXPECT_LT(first.indexOf("Technical offer"), first.indexOf("The enquiry"));
    EXPECT_TRUE(first.contains("Northwind Industrial Gases and Welding Supplies Limited"));
    EXPECT_TRUE(first.contains("Inverclyde"));
    EXPECT_TRUE(first.contains("Enquiry NW-7781: booster for the cylinder test bench"));
    EXPECT_TRUE(first.contains("Q-2027-0147, revision C"));
    EXPECT_TRUE(first.contains(QRegularExpression("Engineer\\s+:\\s+A\\. Engineer")));
    EXPECT_TRUE(first.contains(QRegularExpression("Valid until\\s+:\\s+2027-03-31")));
    EXPECT_TRUE(first.contains(types[c.Type])) << first.toStdString();
    EXPECT_TRUE(first.contains("Perfect gas"));
    EXPECT_TRUE(first.contains(report.EntryTexts[static_cast<size_t>(SelectionEntry::AirDrive)]));
    EXPECT_TRUE(first.contains(QRegularExpression("The chosen model:\\s+" + QRegularExpression::escape(designation))));
    EXPECT_TRUE(text.contains(QRegularExpression(QRegularExpression::escape(designation) + "[^\\n]*chosen")));
    EXPECT_TRUE(text.contains("Drive air"));
    EXPECT_TRUE(text.contains(QString::fromUtf8("Nm³")));
    EXPECT_TRUE(text.contains("Alternatives"));
    // Every listed model is in the list, as Print List has them.
    for (const SelectionResult& r : report.Outcome.Results) EXPECT_TRUE(text.contains(r.Designation.trimmed()));
    // The graph's and the drawing's texts are text on their pages, the drawing's page after the graph's.
    const int graphPage = PageWith(text, "Model Selection Data");
    ASSERT_GT(graphPage, 1);
    const QString graph = PageText(text, graphPage);
    EXPECT_TRUE(graph.contains("Performance prediction and curves are for guidance only.")) << graph.toStdString();
    const QString drawing = PageText(text, graphPage + 1);
    EXPECT_TRUE(drawing.contains(c.Metric ? "millimetres" : "inches"));
    EXPECT_TRUE(drawing.contains(designation));
    for (const QString& expected : c.Expected)
      EXPECT_TRUE(text.contains(QRegularExpression(expected))) << expected.toStdString();
    ExpectOneUnitSystem(text, c.Metric);
    ExpectCleanPages(log, report.Office[1], result.Pages);
    // The outline pictures are embedded losslessly.
    for (const QString& image : PdfImages(pdf, true)) EXPECT_TRUE(image.endsWith(" image")) << image.toStdString();
    // The recommended model chosen: its line says both, and still nothing overprints.
    report.Model = Recommend(report.Outcome, Margins(report.Outcome))->Model;
    log.clear();
    const QString recommended = PdfText(Write(report, QString::fromLatin1(c.Name) + "-recommended.pdf", &result, &log));
    EXPECT_TRUE(recommended.contains(QRegularExpression("[^\\n]*chosen, recommended")));
    ExpectCleanPages(log, report.Office[1], result.Pages);
  }
}

// The graph, the drawing and the plot are painted as lines and text: the only bitmaps
// are the outline pictures the drawing is built of, on the drawing's page, kept losslessly.
TEST_F(DutyReportTest, PicturesAreVectorsWithTheirTextsSearchable) {
  const QString flow = Write(ReportOf(ScreenDefaultDuty(kAppFlow), 9), "kvd4.pdf");  // KVD-4
  const QString text = PdfText(flow);
  const int graph = PageWith(text, "Model Selection Data");
  EXPECT_TRUE(PageText(text, graph).contains("Outlet pressure"));
  EXPECT_TRUE(PageText(text, graph).contains("Gas Flow"));
  EXPECT_TRUE(PageText(text, graph + 1).contains("Gas Inlet Port"));
  EXPECT_TRUE(PageText(text, graph + 1).contains("9.4375\""));  // a flow duty in psig: the drawing in inches
  const QStringList images = PdfImages(flow, true);
  EXPECT_FALSE(images.isEmpty());  // the drawing's outline pieces
  for (const QString& image : images) {
    const QStringList f = image.split(' ');
    EXPECT_EQ(f[0].toInt(), graph + 1) << image.toStdString();
    EXPECT_TRUE(f[1].toInt() < kGraphImageWidth || f[2].toInt() < kGraphImageHeight) << image.toStdString();
    EXPECT_EQ(f[3], "image") << image.toStdString();  // Flate, not JPEG
  }
  const QString fill = Write(ReportOf(ScreenDefaultDuty(kAppFillCyl)), "fill.pdf");
  const QString fillText = PdfText(fill);
  const int drawing = PageWith(fillText, "Dimensions:");
  for (const QString& image : PdfImages(fill, true)) {
    EXPECT_TRUE(image.startsWith(QString::number(drawing) + " ")) << image.toStdString();
    EXPECT_TRUE(image.endsWith(" image")) << image.toStdString();
  }
  EXPECT_TRUE(PageText(fillText, drawing + 1).contains(QRegularExpression("Time\\s+minutes")));
}

// The enquiry as the customer gave it: a transfer's supply and receiver as typed, the
// question the search asked with its answer, and what the answer changed.
TEST_F(DutyReportTest, TheEnquiryIsAsGivenWithEachQuestionAndWhatItChanged) {
  const SelectionDuty duty = EqualisedTransferDuty();
  DutyReport report = ReportOf(duty);
  ASSERT_EQ(report.Outcome.Questions.size(), 1u);
  ASSERT_NEAR(report.Outcome.Duty.SupplyStart, 1965, 0.5);
  // The screen's texts after the search: the equalised pressure in both entries.
  report.EntryTexts[static_cast<size_t>(SelectionEntry::SupplyStart)] = "1965";
  report.EntryTexts[static_cast<size_t>(SelectionEntry::ReceiverStart)] = "1965";
  const QString first = PageText(PdfText(Write(report, "transfer.pdf")), 1);
  EXPECT_TRUE(first.contains(QRegularExpression("Initial inlet\\s+2200\\s+psig"))) << first.toStdString();
  EXPECT_TRUE(first.contains(QRegularExpression("Initial outlet\\s+200\\s+psig")));
  EXPECT_TRUE(
      first.contains("Initial outlet pressure is lower than supply pressure! equalise pressures before "
                     "starting booster."));
  EXPECT_TRUE(first.contains("Answered: OK."));
  EXPECT_TRUE(first.contains("The supply and receiver were equalised to 1965 psig."));
  // In metric units, the entries as typed in bar.
  SelectionDuty metric = duty;
  metric.Metric = true;
  metric.SupplyStart = 150 * kPsiPerBar;
  metric.ReceiverStart = 14 * kPsiPerBar;
  const QString metricFirst = PageText(PdfText(Write(ReportOf(metric), "transfer-metric.pdf")), 1);
  EXPECT_TRUE(metricFirst.contains(QRegularExpression("Initial inlet\\s+150\\s+barg"))) << metricFirst.toStdString();
  EXPECT_TRUE(metricFirst.contains(QRegularExpression("Initial outlet\\s+14\\s+barg")));
  EXPECT_TRUE(metricFirst.contains(QRegularExpression("equalised to 1\\d\\d\\.\\d\\d barg\\.")));
  // A flow duty asks nothing, and says so.
  EXPECT_TRUE(PageText(PdfText(Write(ReportOf(ScreenDefaultDuty(kAppFlow)), "flow.pdf")), 1)
                  .contains("The search asked no questions and changed no entry."));
}

// The chosen model against its limits and the required flow, and the models beside it.
TEST_F(DutyReportTest, TheChosenModelsMarginsAndTheAlternativesWithTheReason) {
  DutyReport report = ReportOf(ScreenDefaultDuty(kAppFlow), 9);  // KVD-4: 10 scfm wanted
  const SelectionResult& chosen = *ChosenResult(report);
  const TPumpRecord& kvd4 = *CatalogueRow(9);
  const QString text = PdfText(Write(report, "kvd4.pdf"));
  const QString inHand = FormatFixed((chosen.GasFlow / 10 - 1) * 100, 10, 0);
  EXPECT_TRUE(Holds(
      text, FormatFixed(chosen.GasFlow, 10, 1) + " scfm delivered for the 10.0 scfm required: " + inHand + "% in hand"))
      << text.toStdString();
  EXPECT_TRUE(Holds(text, QStringLiteral("%1 of its %2 maximum (%3%)")
                              .arg(FormatFixed(chosen.CyclesPerMinute, 10, 0), FormatFixed(kvd4.MaxCycleRate, 10, 0),
                                   FormatFixed(chosen.CyclesPerMinute / kvd4.MaxCycleRate * 100, 10, 0))));
  EXPECT_TRUE(Holds(text, QStringLiteral("200 psig of its %1 psig maximum").arg(kvd4.MaxOutlet)));
  const double stall = kvd4.AreaRatio * 90 + kvd4.SupplyFactor * 100;
  EXPECT_TRUE(Holds(text, FormatFixed(stall, 10, 0) + " psig at this air drive and inlet"));
  EXPECT_TRUE(Holds(text, QStringLiteral("90 psig, within its 40 psig to %1 psig").arg(kvd4.MaxAirPressure)));

  // The recommended model first, then the chosen one, then the next the rule prefers.
  const std::vector<ResultMargins> margins = Margins(report.Outcome);
  const Recommendation best = *Recommend(report.Outcome, margins);
  ASSERT_NE(best.Model, 9);
  const QString alternatives =
      text.mid(text.indexOf("Alternatives"), text.indexOf("The selection") - text.indexOf("Alternatives"));
  QString next;
  for (const size_t i : RankedByRule(report.Outcome, margins))
    if (next.isEmpty() && report.Outcome.Results[i].Model != best.Model && report.Outcome.Results[i].Model != 9)
      next = report.Outcome.Results[i].Designation.trimmed();
  EXPECT_TRUE(alternatives.contains(QRegularExpression("Model\\s+" + QRegularExpression::escape(best.Designation) +
                                                       "\\s+KVD-4\\s+" + QRegularExpression::escape(next))))
      << alternatives.toStdString();
  EXPECT_TRUE(alternatives.contains(QRegularExpression("recommended\\s+chosen")));
  EXPECT_TRUE(Holds(alternatives, "Recommended: " + best.Designation + ", the " + best.Reason + "."));
  EXPECT_TRUE(alternatives.contains("This report is for KVD-4, chosen from the list in its place."));
  // The list marks both lines.
  EXPECT_TRUE(text.contains(QRegularExpression(QRegularExpression::escape(best.Designation) + "[^\\n]*recommended")));

  // A vessel duty: how much gas it moves, by volume and by mass, and the drive air per unit of it.
  SelectionDuty fill = ScreenDefaultDuty(kAppFillCyl);  // 1 ft3 from 100 to 1000 psig
  fill.GasType = 6;                                     // nitrogen
  const DutyReport nitrogen = ReportOf(fill);
  const SelectionResult& filler = *ChosenResult(nitrogen);
  const CompressibilityTable n2 = CompressibilityTableOf(6);
  const double scf = (1000 * CompressibilityFactorAt(n2, 1000) - 100 * CompressibilityFactorAt(n2, 100)) / 14.5;
  const double nm3 = scf * 28.316847 / 1000;
  const QString vessel = PdfText(Write(nitrogen, "fill.pdf"));
  EXPECT_TRUE(
      Holds(vessel, QStringLiteral("%1 scf (%2 Nm³), %3 kg of Nitrogen")
                        .arg(FormatFixed(scf, 10, 0), FormatFixed(nm3, 10, 2), FormatFixed(nm3 * 1.2506, 10, 2))))
      << vessel.toStdString();
  EXPECT_TRUE(Holds(vessel, FormatFixed(filler.TotalAir / scf, 10, 2) + " scf of drive air per scf of gas"));
}

// The two-stage models' data: the long label wraps in its column beside its value, and the
// interstage limit is given at the duty's air drive.
TEST_F(DutyReportTest, TheTwoStageDataTextLaysOutWithTheInterstageLimitAtTheDuty) {
  const DutyReport report = ReportOf(ScreenDefaultDuty(kAppFlow), 35);  // 8KVT-5/14
  ASSERT_NE(ChosenResult(report), nullptr);
  const TPumpRecord& model = *CatalogueRow(35);
  ASSERT_LT(model.MaxInlet, 0);  // its inlet limit depends on the air drive
  std::vector<platform::TextRecord> log;
  ReportResult result;
  const QString text = PdfText(Write(report, "two-stage.pdf", &result, &log));
  // The value wraps beside the label's second line.
  EXPECT_TRUE(Holds(text, QStringLiteral("less than %1 x pAir, that is %2 psig at")
                              .arg(FormatFixed(model.InterstageRatio, 5, 1).trimmed(),
                                   FormatFixed(model.InterstageRatio * 90, 10, 0))))
      << text.toStdString();
  EXPECT_TRUE(Holds(text, "Interstage stall the duty's 90 psig air drive"));
  const auto label = std::find_if(log.begin(), log.end(), [](const platform::TextRecord& r) {
    return r.Text.startsWith("Max inlet gas pressure to avoid");
  });
  ASSERT_NE(label, log.end());
  ExpectCleanPages(log, report.Office[1], result.Pages);
}

TEST_F(DutyReportTest, AModelNotInTheListIsRefusedAndNothingIsWritten) {
  DutyReport report = ReportOf(ScreenDefaultDuty(kAppFlow), 1);  // KV-15 does not do this duty
  ASSERT_EQ(ChosenResult(report), nullptr);
  const QString path = dir.filePath("refused.pdf");
  platform::Printer printer;
  printer.SetPdfOutput(path);
  EXPECT_EQ(PrintDutyReport(printer, report).End, ReportEnd::NotListed);
  EXPECT_FALSE(QFile::exists(path));
  // Nor from a search that listed nothing or was refused.
  report.Outcome.Results.clear();
  report.Model = 9;
  EXPECT_EQ(PrintDutyReport(printer, report).End, ReportEnd::NotListed);
  EXPECT_EQ(NotListedMessage("KV-15"),
            "KV-15 is not one of the listed models: choose a model from the selection list.");
}

TEST_F(DutyReportTest, AFailingOutputGivesTheReasonAndLeavesTheOldFile) {
  const DutyReport report = ReportOf(ScreenDefaultDuty(kAppFlow));
  const QString path = dir.filePath("old.pdf");
  {
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("the earlier report");
  }
  {
    ScopedDiskFull full(4096);
    platform::Printer printer;
    printer.SetPdfOutput(path);
    EXPECT_EQ(PrintDutyReport(printer, report).End, ReportEnd::OutputFailed);
    EXPECT_EQ(printer.ErrorString(), "No space left on device");
  }
  QFile old(path);
  ASSERT_TRUE(old.open(QIODevice::ReadOnly));
  EXPECT_EQ(old.readAll(), "the earlier report");
  // A folder that does not exist: the reason, and no file.
  platform::Printer printer;
  printer.SetPdfOutput(dir.filePath("no/such/folder/r.pdf"));
  EXPECT_EQ(PrintDutyReport(printer, report).End, ReportEnd::OutputFailed);
  EXPECT_FALSE(printer.ErrorString().isEmpty());
  EXPECT_FALSE(QFile::exists(dir.filePath("no/such/folder/r.pdf")));
}

// A long list goes on over the next page under its headings, and the pages count it.
TEST_F(DutyReportTest, ALongListFlowsOntoTheNextPage) {
  SelectionDuty duty = ScreenDefaultDuty(kAppFlow);
  duty.IgnoreFlowRate = true;
  duty.IgnoreAirAvailable = true;
  DutyReport report = ReportOf(duty);
  // Longer than any search lists, so that it cannot fit one page.
  const std::vector<SelectionResult> listed = report.Outcome.Results;
  for (int i = 0; i < 2; ++i) report.Outcome.Results.insert(report.Outcome.Results.end(), listed.begin(), listed.end());
  ASSERT_GT(report.Outcome.Results.size(), 60u);
  ReportResult result;
  const QString pdf = Write(report, "long.pdf", &result);
  EXPECT_EQ(result.Pages, PdfPages(pdf));
  EXPECT_GE(result.Pages, 4);
  const QString text = PdfText(pdf);
  for (const SelectionResult& r : report.Outcome.Results)
    EXPECT_TRUE(text.contains(QRegularExpression("\\b" + QRegularExpression::escape(r.Designation.trimmed()) + "\\b")))
        << r.Designation.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("Page %1 of %1").arg(result.Pages)));
}

TEST_F(DutyReportTest, TheEnergyCostIsPrintedAsAnEstimateOnlyWithATariff) {
  DutyReport report = ReportOf(ScreenDefaultDuty(kAppFlow), 9);
  const QString plain = PdfText(Write(report, "plain.pdf"));
  EXPECT_FALSE(plain.contains("kWh"));
  report.Tariff = EnergyTariff{20, false, 0.15, "EUR"};
  const QString costed = PdfText(Write(report, "costed.pdf"));
  const SelectionResult& chosen = *ChosenResult(report);
  const QString kwh = FormatFixed(20 * chosen.AirUsed / 100, 10, 2);
  EXPECT_TRUE(costed.contains(QRegularExpression(kwh + "\\s+kWh\\s+\\(estimate\\)"))) << costed.toStdString();
  EXPECT_TRUE(costed.contains(
      QRegularExpression("EUR " + FormatFixed(20 * chosen.AirUsed / 100 * 0.15, 10, 2) + "\\s+\\(estimate\\)")));
  EXPECT_TRUE(costed.contains("20.00 kW per 100 scfm"));
  // Figures whose product leaves the doubles are said to be so, never printed as INF.
  report.Tariff = EnergyTariff{1e300, false, 1e300, "EUR"};
  const QString huge = PdfText(Write(report, "huge.pdf"));
  EXPECT_FALSE(huge.contains("INF"));
  EXPECT_TRUE(huge.contains("too large to compute from the figures given"));
}

}  // namespace
