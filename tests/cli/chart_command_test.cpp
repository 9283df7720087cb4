// quorin-booster chart, run as a user would: the printed chart in either unit
// system for the chosen office, and the refusals.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "catalogue/shared_state.h"
#include "offices/offices.h"
#include "platform/app_paths.h"
#include "tests/support/run_cli.h"
#include "tests/support/pdf_tools.h"

namespace {

TEST(ChartCommand, PrintsTheChartInBargAndLitresUnlessImperialForTheChosenOffice) {
  QTemporaryDir dir;
  // The program runs as a process of its own, so the list is filled here too, to supply the office
  // lines expected on the page.
  FillBuiltInOffices();
  const TAddressData office = Shared.Offices[3];
  // The metric figures are conversions of the imperial ones: 39000 / 14.5 = 2689.7 appears as
  // 2690, and 6.2016 / 61.023378 = 0.1016 as 0.102. The last three texts are the same in both
  // systems.
  const struct {
    QStringList Args;
    QStringList Shown;
    QStringList NotShown;
  } cases[] = {
      {{}, {"(barg)", "(litre)", "0.102", "2690", "1/4 Atm", "6 Pa", "2.8 pa"}, {"(psig)", "(Cu. In.)", "39000"}},
      {{"--imperial"}, {"(psig)", "(Cu. In.)", "6.2", "39000", "1/4 Atm", "6 Pa", "2.8 pa"}, {"(barg)", "(litre)"}},
  };
  for (const auto& c : cases) {
    const QString pdf = dir.filePath(c.Args.isEmpty() ? "metric.pdf" : "imperial.pdf");
    const RunResult r = RunCli(QStringList{"chart", "--office", "3", "--out", pdf} + c.Args);
    ASSERT_EQ(r.Code, 0) << r.Err.toStdString();
    const QString text = PdfText(pdf);
    for (const QString& s : c.Shown) EXPECT_TRUE(text.contains(s)) << s.toStdString() << "\n" << text.toStdString();
    // The units and figures of the other system must be absent, so a chart that mixes the two
    // fails.
    for (const QString& s : c.NotShown) EXPECT_FALSE(text.contains(s)) << s.toStdString();
    EXPECT_TRUE(text.contains("Model Selection Chart"));
    EXPECT_TRUE(text.contains("KVT - 32/152H"));
    EXPECT_TRUE(text.contains("14KVT-125/315"));
    EXPECT_TRUE(text.contains(platform::ShortDateToday()));
    EXPECT_TRUE(text.contains(office[1]));
    EXPECT_TRUE(text.contains("Please contact " + office[1] + " if you require assistance."));
    EXPECT_TRUE(text.contains("Tel " + office[6])) << text.toStdString();
    EXPECT_TRUE(text.contains("Fax " + office[7]));
    // One portrait page.
    const QString info = Poppler("pdfinfo", {pdf});
    // The word boundary after the 1 keeps a document of 10 or more pages from passing.
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+1\\b"))) << info.toStdString();
    const QRegularExpressionMatch size = QRegularExpression("Page size:\\s+([\\d.]+) x ([\\d.]+)").match(info);
    // Without a match the captured texts would be empty and both sizes would read as 0, so the
    // test stops here first.
    ASSERT_TRUE(size.hasMatch()) << info.toStdString();
    EXPECT_LT(size.captured(1).toDouble(), size.captured(2).toDouble());
  }
}

TEST(ChartCommand, RefusesBadArgumentsAndReportsAnUnwritableFile) {
  QTemporaryDir dir;
  const QString pdf = dir.filePath("bad.pdf");
  // Code 2 marks an argument that is refused, code 1 a file that cannot be written. Metric is what
  // the chart uses by default and has no option, so --metric is refused like an unknown one.
  const struct {
    QStringList Args;
    int Code;
    QString Error;
  } cases[] = {
      {{"chart", "--office", "12", "--out", pdf}, 2, "12"},
      {{"chart", "--office", "north", "--out", pdf}, 2, "north"},
      {{"chart", "--office", "11", "--out", pdf}, 2, "office 11"},  // an empty entry of the table
      {{"chart"}, 2, "--out"},
      {{"chart", "--metric", "--out", pdf}, 2, "metric"},
      {{"chart", "--out", dir.filePath("no/such/folder/chart.pdf")}, 1, "chart.pdf"},
  };
  for (const auto& c : cases) {
    const RunResult r = RunCli(c.Args);
    const QString err = QString::fromLocal8Bit(r.Err);
    EXPECT_EQ(r.Code, c.Code) << c.Args.join(' ').toStdString() << "\n" << err.toStdString();
    // Only the part that names the faulty argument or file is compared, which leaves the rest of
    // the wording free.
    EXPECT_TRUE(err.contains(c.Error)) << c.Args.join(' ').toStdString() << "\n" << err.toStdString();
  }
  // The refused commands that name an output file share this path, so one look after the loop
  // covers them all.
  EXPECT_FALSE(QFile::exists(pdf));
  const RunResult help = RunCli({"chart", "--help"});
  EXPECT_EQ(help.Code, 0);
  EXPECT_TRUE(help.Out.contains("--imperial"));
}

}  // namespace
