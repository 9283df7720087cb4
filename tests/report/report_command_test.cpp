// select --report: the report from the command line, its refusals and a failing output.
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "tests/report/report_test_support.h"
#include "tests/support/run_cli.h"

namespace {

// Runs select commands through RunCli and checks what comes back: the exit code, the printed or
// error text, and the report file read again as pages, text and images. The tests build their
// command lines by adding options to shared argument lists, so a change to one of those lists
// reaches several tests at once. Each test writes into a temporary directory of its own. The exit
// code of a run that should succeed is asserted before its file is read, so a failed run stops the
// test there with the reason.
const QStringList kFlow = {"select",  "flow", "--air",    "90",  "--air-available", "250",
                           "--inlet", "100",  "--outlet", "200", "--flow",          "10"};
// The --yes must stay last: the refusal test cuts off the final element to get the same duty with
// its question unanswered. An option added after it would be cut instead, and that case would no
// longer test the question.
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
  // The number given to --office is used below as it stands as the row of Shared.Offices, here row
  // 3, with no offset between them.
  const RunResult flow = RunCli(kFlow + QStringList{"--report", pdf, "--model", "KVD-4", "--office", "3"});
  ASSERT_EQ(flow.Code, 0) << flow.Err.toStdString();
  EXPECT_TRUE(flow.Out.contains("KVD-4"));  // the list is printed as ever
  EXPECT_EQ(PdfPages(pdf), 3);
  const QString text = PdfText(pdf);
  // Has to come before the next line, which takes the expected office text from Shared.Offices
  // instead of repeating it here.
  FillBuiltInOffices();
  EXPECT_TRUE(text.contains(Shared.Offices[3][1]));
  // The gap between a label and its value is matched as \s+ because its width in the extracted
  // text depends on the page layout, not on the wording.
  EXPECT_TRUE(text.contains(QRegularExpression("The chosen model:\\s+KVD-4")));
  EXPECT_TRUE(text.contains("Outlet pressure"));
  EXPECT_TRUE(text.contains("Gas Inlet Port"));

  // A transfer in metric units, its question answered, by the model's number, with the energy.
  const QString transfer = dir.filePath("t.pdf");
  // The model is given by number here and by name in the run above. Number 11 has to come out as
  // KVD-15, which the report text is checked for below.
  const RunResult t = RunCli(kTransfer + QStringList{"--report", transfer, "--model", "11", "--specific-power", "6.5",
                                                     "--energy-price", "0.2", "--currency", "EUR"});
  ASSERT_EQ(t.Code, 0) << t.Err.toStdString();
  const QString tt = PdfText(transfer);
  EXPECT_GE(PdfPages(transfer), 4);
  // QString::arg replaces every %1 with the same number, so a report of 4 pages is searched for
  // "Page 4 of 4". That ties the page total printed in the report to the real count.
  EXPECT_TRUE(tt.contains(QStringLiteral("Page %1 of %1").arg(PdfPages(transfer))));
  EXPECT_TRUE(tt.contains(QRegularExpression("The chosen model:\\s+KVD-15")));
  EXPECT_TRUE(tt.contains("Supply pressure"));
  EXPECT_TRUE(tt.contains("barg"));
  // The 6.5 typed for --specific-power is printed with two decimals, and per Nm³/min because
  // kTransfer asks for metric units.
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
  // Form feeds separate the pages in the extracted text, so element 0 is page 1. The text checks
  // below must therefore be met by the first page, not just somewhere in the report.
  const QString first = PdfText(pdf).split(QLatin1Char('\f')).value(0);
  // The pattern wants the unit straight after the typed digits, so a reformatted value such as
  // 2200.00 would fail.
  EXPECT_TRUE(first.contains(QRegularExpression("Initial inlet\\s+2200\\s+psig"))) << first.toStdString();
  EXPECT_TRUE(first.contains(QRegularExpression("Initial outlet\\s+200\\s+psig")));
  EXPECT_TRUE(first.contains("Answered: OK."));
  // 1965 agrees with the mean of the two starting pressures weighted by capacity: (2200 × 7.5 +
  // 200 × 1) / 8.5 = 1964.7, rounded to a whole psig.
  EXPECT_TRUE(first.contains("The supply and receiver were equalised to 1965 psig."));
  EXPECT_TRUE(first.contains(QRegularExpression("The chosen model:\\s+KVD-30")));
  for (const QString& image : PdfImages(pdf, true)) EXPECT_TRUE(image.endsWith(" image")) << image.toStdString();
}

// Used for both the printed offer and the saved one. The expected texts and JSON values in those
// tests repeat these strings, so change them together.
const QStringList kOffer = {"--reference", "Q-2026-0147",   "--revision",    "B",
                            "--customer",  "Northwind Gas", "--project",     "Enquiry 7731",
                            "--engineer",  "A. Engineer",   "--valid-until", "2027-03-31"};

// The offer's fields head page 1; the reference is on every page; no picture is a JPEG.
TEST(ReportCommand, TheOffersFieldsHeadPageOneAndTheReferenceEveryPage) {
  QTemporaryDir dir;
  const QString pdf = dir.filePath("offer.pdf");
  const RunResult r = RunCli(kFlow + QStringList{"--report", pdf, "--model", "KVD-4"} + kOffer);
  ASSERT_EQ(r.Code, 0) << r.Err.toStdString();
  // Skipping empty parts drops the piece after a closing form feed, which would otherwise count as
  // one page too many. A page without text would be dropped too, and the size check below would
  // then fail.
  const QStringList pages = PdfText(pdf).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
  ASSERT_EQ(pages.size(), PdfPages(pdf));
  // Guards the fixed indexes 0 and 1 used below.
  ASSERT_GE(pages.size(), 3);
  for (const char* label : {"Customer\\s+:\\s+Northwind Gas", "Project / enquiry\\s+:\\s+Enquiry 7731",
                            "Our reference\\s+:\\s+Q-2026-0147, revision B", "Engineer\\s+:\\s+A\\. Engineer",
                            "Valid until\\s+:\\s+2027-03-31"})
    EXPECT_TRUE(pages[0].contains(QRegularExpression(label))) << label << "\n" << pages[0].toStdString();
  // The running reference has a shorter form, "rev. B", than the "revision B" of page 1, so the
  // fields heading page 1 cannot satisfy this check by themselves.
  for (qsizetype i = 0; i < pages.size(); ++i)
    EXPECT_TRUE(pages[i].contains("Ref. Q-2026-0147 rev. B")) << "page " << i + 1;
  EXPECT_FALSE(pages[1].contains("Northwind Gas"));
  for (const QString& image : PdfImages(pdf, true)) EXPECT_TRUE(image.endsWith(" image")) << image.toStdString();
  // The loop above passes on an empty list, so this asks separately that the report has pictures
  // at all.
  EXPECT_FALSE(PdfImages(pdf).isEmpty());
}

// --save-duty keeps the offer's fields in the duty's "offer"; --duty reads them back as the
// report's, each option given beside it in place of the file's; a file without one reads.
TEST(ReportCommand, ADutyFilesOfferRoundTripsThroughSaveDutyAndDuty) {
  QTemporaryDir dir;
  const QString saved = dir.filePath("enquiry.qduty");
  // No --report or --model here: the offer's options are accepted with --save-duty alone.
  const RunResult save = RunCli(kFlow + QStringList{"--save-duty", saved} + kOffer);
  ASSERT_EQ(save.Code, 0) << save.Err.toStdString();
  QFile file(saved);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QJsonObject offer = QJsonDocument::fromJson(file.readAll()).object()["offer"].toObject();
  // Comparing whole objects makes a missing, extra or renamed key fail, whatever the order of the
  // keys. Note that --valid-until is stored as validUntil.
  EXPECT_EQ(offer, QJsonObject({{"reference", "Q-2026-0147"},
                                {"revision", "B"},
                                {"customer", "Northwind Gas"},
                                {"project", "Enquiry 7731"},
                                {"engineer", "A. Engineer"},
                                {"validUntil", "2027-03-31"}}));

  const QString pdf = dir.filePath("r.pdf");
  // Only the customer is given again. The project still has to come from the file, which shows
  // that options replace single fields and not the whole offer.
  const RunResult report =
      RunCli({"select", "--duty", saved, "--report", pdf, "--model", "KVD-4", "--customer", "Contoso Cryogenics"});
  ASSERT_EQ(report.Code, 0) << report.Err.toStdString();
  const QString first = PdfText(pdf).section(QLatin1Char('\f'), 0, 0);
  EXPECT_TRUE(first.contains(QRegularExpression("Customer\\s+:\\s+Contoso Cryogenics")));
  EXPECT_TRUE(first.contains(QRegularExpression("Project / enquiry\\s+:\\s+Enquiry 7731")));
  EXPECT_FALSE(first.contains("Northwind"));

  // Saved again, the file's offer with the option over it.
  const QString again = dir.filePath("again.qduty");
  // Starts from the first file again. Finding Northwind Gas in the result also shows that the
  // --customer given for the report was not written back into that file.
  ASSERT_EQ(RunCli({"select", "--duty", saved, "--save-duty", again, "--engineer", "B. Engineer"}).Code, 0);
  QFile againFile(again);
  ASSERT_TRUE(againFile.open(QIODevice::ReadOnly));
  const QJsonObject kept = QJsonDocument::fromJson(againFile.readAll()).object()["offer"].toObject();
  EXPECT_EQ(kept["engineer"].toString(), "B. Engineer");
  EXPECT_EQ(kept["customer"].toString(), "Northwind Gas");

  // Without an offer: the report has none, and no offer is written.
  const QString plain = dir.filePath("plain.qduty");
  // The key itself must be absent, so an empty "offer" object would fail the check below.
  ASSERT_EQ(RunCli(kFlow + QStringList{"--save-duty", plain}).Code, 0);
  QFile plainFile(plain);
  ASSERT_TRUE(plainFile.open(QIODevice::ReadOnly));
  EXPECT_FALSE(QJsonDocument::fromJson(plainFile.readAll()).object().contains("offer"));
  // Writes to the same r.pdf as the earlier report. Asserting the exit code first keeps the old
  // file from being read as the result of this run.
  ASSERT_EQ(RunCli({"select", "--duty", plain, "--report", pdf, "--model", "KVD-4"}).Code, 0);
  EXPECT_FALSE(PdfText(pdf).contains("Technical offer"));
}

// Runs a table of command lines that must each end with the given code, the given words in the
// error output and no report file. The cases share one path, so a file wrongly written by one
// would also fail those after it.
TEST(ReportCommand, RefusesWhatCannotBeReported) {
  QTemporaryDir dir;
  const QString pdf = dir.filePath("refused.pdf");
  struct Case {
    QStringList Args;
    int Code;
    QString Error;
  };
  // Several values sit just past a limit: model 45 where 44 is the last, 161 characters where 160
  // are allowed. The date 2027-02-30 has the right form but is no day of the calendar. Bad
  // arguments give code 2, the unanswered question code 3.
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
      // Absurd energy figures and a currency or offer field beyond its bound, each named.
      {kFlow + QStringList{"--report", pdf, "--model", "KVD-4", "--specific-power", "1e300", "--energy-price", "1"}, 2,
       "select: --specific-power \"1e300\" is beyond 0..1000 kW"},
      {kFlow + QStringList{"--report", pdf, "--model", "KVD-4", "--specific-power", "20", "--energy-price", "1e300"}, 2,
       "select: --energy-price \"1e300\" is beyond 0..100000 per kWh"},
      {kFlow + QStringList{"--report", pdf, "--model", "KVD-4", "--specific-power", "inf", "--energy-price", "1"}, 2,
       "inf is not valid value"},
      {kFlow + QStringList{"--report", pdf, "--model", "KVD-4", "--specific-power", "20", "--energy-price", "nan"}, 2,
       "nan is not valid value"},
      {kFlow + QStringList{"--report", pdf, "--model", "KVD-4", "--specific-power", "20", "--energy-price", "1",
                           "--currency", QString(300, QLatin1Char('E'))},
       2, "select: --currency is longer than 8 characters"},
      {kFlow + QStringList{"--report", pdf, "--model", "KVD-4", "--customer", QString(161, QLatin1Char('c'))}, 2,
       "select: --customer is longer than 160 characters"},
      {kFlow + QStringList{"--report", pdf, "--model", "KVD-4", "--valid-until", "2027-02-30"}, 2,
       "select: --valid-until \"2027-02-30\" is not a date: give YYYY-MM-DD"},
      {kFlow + QStringList{"--report", pdf, "--model", "KVD-4", "--reference", "Q\u202e1"}, 2,
       "select: --reference holds U+202E, which cannot be printed on a line"},
      {kFlow + QStringList{"--customer", "Northwind Gas"}, 2, "select: --customer goes with --report or --save-duty"},
      // The search's question unanswered: the report is not written either.
      {kTransfer.mid(0, kTransfer.size() - 1) + QStringList{"--report", pdf, "--model", "KVD-15"}, 3, ""},
  };
  for (const Case& c : cases) {
    // Names the command line in a failure message, since the checks below are the same lines for
    // every case. They are EXPECTs, so one failing case does not hide the rest.
    SCOPED_TRACE(c.Args.join(' ').toStdString());
    const RunResult r = RunCli(c.Args);
    EXPECT_EQ(r.Code, c.Code);
    EXPECT_TRUE(QString::fromUtf8(r.Err).contains(c.Error)) << r.Err.toStdString();
    EXPECT_FALSE(QFile::exists(pdf));
  }
}

TEST(ReportCommand, AnOutputThatCannotBeWrittenGivesTheReason) {
  QTemporaryDir dir;
  // The parent folders are never created, so opening the file fails whatever rights the user
  // running the test has.
  const QString pdf = dir.filePath("no/such/folder/r.pdf");
  const RunResult r = RunCli(kFlow + QStringList{"--report", pdf, "--model", "KVD-4"});
  // Code 1 sets a failed output apart from refused arguments, which give 2. The error must carry
  // the system's own reason as well as the program's words.
  EXPECT_EQ(r.Code, 1);
  EXPECT_TRUE(r.Err.contains("select: cannot write")) << r.Err.toStdString();
  EXPECT_TRUE(r.Err.contains("No such file or directory")) << r.Err.toStdString();
  EXPECT_FALSE(QFile::exists(pdf));
}

}  // namespace
