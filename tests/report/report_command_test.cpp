// select --report: the report from the command line, its refusals and a failing output.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "tests/report/report_test_support.h"
#include "tests/support/run_cli.h"

namespace {

const QStringList kFlow = {"select",  "flow", "--air",    "90",  "--air-available", "250",
                           "--inlet", "100",  "--outlet", "200", "--flow",          "10"};
const QStringList kTransfer = {"select",
                               "transfer",
                               "--air",
                               "6.2",
                               "--air-available",
                               "7000",
                               "--supply-start",
                               "69",
                               "--supply-min",
                               "7",
                               "--supply-capacity",
                               "140",
                               "--receiver-start",
                               "0",
                               "--receiver-final",
                               "100",
                               "--receiver-capacity",
                               "28",
                               "--metric",
                               "--yes"};

TEST(ReportCommand, WritesTheReportOfAListedModel) {
  QTemporaryDir dir;
  const QString pdf = dir.filePath("r.pdf");
  const RunResult flow = RunCli(kFlow + QStringList{"--report", pdf, "--model", "KVD-4", "--office", "3"});
  ASSERT_EQ(flow.Code, 0) << flow.Err.toStdString();
  EXPECT_TRUE(flow.Out.contains("KVD-4"));  // the list is printed as ever
  EXPECT_EQ(PdfPages(pdf), 3);
  const QString text = PdfText(pdf);
  FillBuiltInOffices();
  EXPECT_TRUE(text.contains(Shared.Offices[3][1]));
  EXPECT_TRUE(text.contains(QRegularExpression("The chosen model:\\s+KVD-4")));
  EXPECT_TRUE(text.contains("Outlet pressure"));
  EXPECT_TRUE(text.contains("Gas Inlet Port"));

  // A transfer in metric units, its question answered, by the model's number, with the energy.
  const QString transfer = dir.filePath("t.pdf");
  const RunResult t = RunCli(kTransfer + QStringList{"--report", transfer, "--model", "11", "--specific-power", "6.5",
                                                     "--energy-price", "0.2", "--currency", "EUR"});
  ASSERT_EQ(t.Code, 0) << t.Err.toStdString();
  const QString tt = PdfText(transfer);
  EXPECT_GE(PdfPages(transfer), 4);
  EXPECT_TRUE(tt.contains(QStringLiteral("Page %1 of %1").arg(PdfPages(transfer))));
  EXPECT_TRUE(tt.contains(QRegularExpression("The chosen model:\\s+KVD-15")));
  EXPECT_TRUE(tt.contains("Supply pressure"));
  EXPECT_TRUE(tt.contains("barg"));
  EXPECT_TRUE(tt.contains(QString::fromUtf8("6.50 kW per Nm³/min")));
  EXPECT_TRUE(tt.contains("(estimate)"));
}

// The customer's supply and receiver as typed, and the equalise question answered with --yes.
TEST(ReportCommand, ATransfersReportGivesTheEnquiryAsTypedAndTheEqualiseNote) {
  QTemporaryDir dir;
  const QString pdf = dir.filePath("t.pdf");
  const RunResult r = RunCli({"select",
                              "transfer",
                              "--air",
                              "90",
                              "--air-available",
                              "3000",
                              "--supply-start",
                              "2200",
                              "--supply-min",
                              "100",
                              "--supply-capacity",
                              "7.5",
                              "--receiver-start",
                              "200",
                              "--receiver-final",
                              "2500",
                              "--receiver-capacity",
                              "1",
                              "--yes",
                              "--report",
                              pdf,
                              "--model",
                              "KVD-30"});
  ASSERT_EQ(r.Code, 0) << r.Err.toStdString();
  const QString first = PdfText(pdf).split(QLatin1Char('\f')).value(0);
  EXPECT_TRUE(first.contains(QRegularExpression("Initial inlet\\s+2200\\s+psig"))) << first.toStdString();
  EXPECT_TRUE(first.contains(QRegularExpression("Initial outlet\\s+200\\s+psig")));
  EXPECT_TRUE(first.contains("Answered: OK."));
  EXPECT_TRUE(first.contains("The supply and receiver were equalised to 1965 psig."));
  EXPECT_TRUE(first.contains(QRegularExpression("The chosen model:\\s+KVD-30")));
}

TEST(ReportCommand, RefusesWhatCannotBeReported) {
  QTemporaryDir dir;
  const QString pdf = dir.filePath("refused.pdf");
  struct Case {
    QStringList Args;
    int Code;
    QString Error;
  };
  const Case cases[] = {
      {kFlow + QStringList{"--report", pdf, "--model", "KV-15"}, 2,
       "KV-15 is not one of the listed models: choose a model from the selection list."},
      {kFlow + QStringList{"--report", pdf, "--model", "45"}, 2, "\"45\" is not a model: give a number 1..44"},
      {kFlow + QStringList{"--report", pdf}, 2, "--report needs --model"},
      {kFlow + QStringList{"--model", "KVD-4"}, 2, "--model goes with --report"},
      {kFlow + QStringList{"--report", "", "--model", "KVD-4"}, 2, "--report needs a file name"},
      {kFlow + QStringList{"--report", pdf, "--model", "KVD-4", "--specific-power", "20"}, 2,
       "--specific-power and --energy-price go together"},
      {kFlow + QStringList{"--report", pdf, "--model", "KVD-4", "--specific-power", "x", "--energy-price", "1"}, 2,
       "x is not valid value"},
      // The search's question unanswered: the report is not written either.
      {kTransfer.mid(0, kTransfer.size() - 1) + QStringList{"--report", pdf, "--model", "KVD-15"}, 3, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Args.join(' ').toStdString());
    const RunResult r = RunCli(c.Args);
    EXPECT_EQ(r.Code, c.Code);
    EXPECT_TRUE(QString::fromUtf8(r.Err).contains(c.Error)) << r.Err.toStdString();
    EXPECT_FALSE(QFile::exists(pdf));
  }
}

TEST(ReportCommand, AnOutputThatCannotBeWrittenGivesTheReason) {
  QTemporaryDir dir;
  const QString pdf = dir.filePath("no/such/folder/r.pdf");
  const RunResult r = RunCli(kFlow + QStringList{"--report", pdf, "--model", "KVD-4"});
  EXPECT_EQ(r.Code, 1);
  EXPECT_TRUE(r.Err.contains("select: cannot write")) << r.Err.toStdString();
  EXPECT_TRUE(r.Err.contains("No such file or directory")) << r.Err.toStdString();
  EXPECT_FALSE(QFile::exists(pdf));
}

}  // namespace
