// The duty report as a document: its pages, their texts, vector pictures, refusals and failures.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "report/duty_report.h"
#include "selection/selection_printout.h"
#include "report/pressure_time_plot.h"
#include "tests/report/report_test_support.h"
#include "tests/support/failing_output.h"

namespace {

class DutyReportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InitialiseSharedState();
    FillBuiltInOffices();
  }
  // Writes `report` to a PDF in the test's folder; its path.
  QString Write(const DutyReport& report, const QString& name, ReportResult* result = nullptr) {
    const QString path = dir.filePath(name);
    platform::Printer printer;
    printer.SetPdfOutput(path);
    const ReportResult r = PrintDutyReport(printer, report);
    if (result) *result = r;
    EXPECT_EQ(r.End, ReportEnd::Written) << printer.ErrorString().toStdString();
    return path;
  }
  QTemporaryDir dir;
};

// The text of page `n` (from 1) of a PDF's text.
QString PageText(const QString& text, int n) { return text.split(QLatin1Char('\f')).value(n - 1); }

struct DutyCase {
  const char* Name;
  std::uint8_t Type;
  bool Metric;
  int Pages;
  QStringList Expected;  // texts every report of this case holds, besides the common ones
};

TEST_F(DutyReportTest, EveryDutyTypeInBothUnitSystemsGivesItsPagesAndTexts) {
  const DutyCase cases[] = {
      {"flow", kAppFlow, false, 3, {"psig", "scfm", "Gas flow at the duty", "per hour of running", "Outlet pressure\\s+psi"}},
      {"flow-metric", kAppFlow, true, 3, {"barg", "nl/min", "Gas flow at the duty", "Outlet pressure\\s+bar"}},
      {"fill", kAppFillCyl, false, 4, {"Fill time", "per fill", "Receiver pressure", "Receiver\\s+psig"}},
      {"fill-metric", kAppFillCyl, true, 4, {"Fill time", "litres", "Receiver pressure", "Receiver\\s+barg"}},
      {"transfer", kAppTransfer, false, 4,
       {"per transfer", "Receiver pressure", "Supply pressure", "reduced to 820 psig", "820 psig"}},
      {"transfer-metric", kAppTransfer, true, 4, {"Supply pressure", "56.54 barg"}},
      {"empty", kAppEmptyCyl, false, 4, {"Emptying time", "per emptying", "Supply pressure", "100 psig"}},
      {"empty-metric", kAppEmptyCyl, true, 4, {"Emptying time", "Supply pressure", "6.89 barg"}},
  };
  for (const DutyCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const DutyReport report = ReportOf(ScreenDefaultDuty(c.Type, c.Metric));
    ASSERT_NE(ChosenResult(report), nullptr);
    const SelectionResult& chosen = *ChosenResult(report);
    ReportResult result;
    const QString pdf = Write(report, QString::fromLatin1(c.Name) + ".pdf", &result);
    EXPECT_EQ(result.Pages, c.Pages);
    EXPECT_EQ(PdfPages(pdf), c.Pages);
    const QString text = PdfText(pdf);
    for (int page = 1; page <= c.Pages; ++page) {
      const QString p = PageText(text, page);
      EXPECT_TRUE(p.contains(QStringLiteral("Page %1 of %2").arg(page).arg(c.Pages))) << page;
      EXPECT_TRUE(p.contains(report.Office[1])) << page;  // the office heads and closes every page
      EXPECT_TRUE(p.contains("Please contact " + report.Office[1])) << page;
      EXPECT_TRUE(p.contains("15/12/2026")) << page;
    }
    const QString designation = chosen.Designation.trimmed();
    const QString first = PageText(text, 1);
    EXPECT_TRUE(first.contains(PrintedTypeDescription(c.Type)));
    EXPECT_TRUE(first.contains(report.EntryTexts[static_cast<size_t>(SelectionEntry::AirDrive)]));
    EXPECT_TRUE(first.contains(QRegularExpression(designation + "[^\\n]*chosen"))) << first.toStdString();
    EXPECT_TRUE(first.contains(QRegularExpression("The chosen model:\\s+" + QRegularExpression::escape(designation))));
    EXPECT_TRUE(first.contains("Drive air"));
    EXPECT_TRUE(first.contains(QString::fromUtf8("Nm³")));
    // Every listed model is on the first page, as Print List has them.
    for (const SelectionResult& r : report.Outcome.Results) EXPECT_TRUE(first.contains(r.Designation.trimmed()));
    // The graph's and the drawing's texts are text on their pages.
    const QString graph = PageText(text, 2);
    EXPECT_TRUE(graph.contains("Performance prediction and curves are for guidance only.")) << graph.toStdString();
    EXPECT_TRUE(graph.contains("Model Selection Data"));
    const QString drawing = PageText(text, 3);
    EXPECT_TRUE(drawing.contains(c.Metric ? "millimetres" : "inches"));
    EXPECT_TRUE(drawing.contains(designation));
    for (const QString& expected : c.Expected)
      EXPECT_TRUE(text.contains(QRegularExpression(expected))) << expected.toStdString();
  }
}

// The graph, the drawing and the plot are painted as lines and text: the only bitmaps
// are the outline pictures the drawing is built of, on the drawing's page.
TEST_F(DutyReportTest, PicturesAreVectorsWithTheirTextsSearchable) {
  const QString flow = Write(ReportOf(ScreenDefaultDuty(kAppFlow), 9), "kvd4.pdf");  // KVD-4
  const QString text = PdfText(flow);
  EXPECT_TRUE(PageText(text, 2).contains("Outlet pressure"));
  EXPECT_TRUE(PageText(text, 2).contains("Gas Flow"));
  EXPECT_TRUE(PageText(text, 3).contains("Gas Inlet Port"));
  EXPECT_TRUE(PageText(text, 3).contains("9.4375\""));  // a flow duty in psig: the drawing in inches
  const QStringList images = PdfImages(flow);
  EXPECT_FALSE(images.isEmpty());  // the drawing's outline pieces
  for (const QString& image : images) {
    const QStringList f = image.split(' ');
    EXPECT_EQ(f[0], "3") << image.toStdString();
    EXPECT_TRUE(f[1].toInt() < kGraphImageWidth || f[2].toInt() < kGraphImageHeight) << image.toStdString();
  }
  const QString fill = Write(ReportOf(ScreenDefaultDuty(kAppFillCyl)), "fill.pdf");
  for (const QString& image : PdfImages(fill)) EXPECT_TRUE(image.startsWith("3 ")) << image.toStdString();
  EXPECT_TRUE(PageText(PdfText(fill), 4).contains(QRegularExpression("Time\\s+minutes")));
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
  EXPECT_EQ(NotListedMessage("KV-15"), "KV-15 is not one of the listed models: choose a model from the selection list.");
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
}

}  // namespace
