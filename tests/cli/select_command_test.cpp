// quorin-booster select, run as a user would.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "tests/support/pdf_tools.h"
#include "tests/support/run_cli.h"

namespace {

// Runs the command-line program with complete argument lists and checks its exit code, its
// standard output and its error text. Two base requests, a flow duty and a transfer duty, are
// shared by the tests, which copy them and then change one value or append options. The cases
// expect exit code 0 for a finished search, even an empty one, 1 for a file that cannot be
// written, 2 for a refused request and 3 for a question left unanswered. Duties saved to a file
// are run again and compared with the run that saved them, so output must be repeatable byte for
// byte.
const QStringList kTypical = {"select",  "flow", "--air",    "90",  "--air-available", "250",
                              "--inlet", "100",  "--outlet", "200", "--flow",          "10"};
// The receiver starts below the supply, 100 against 1000, so this request raises the equalise
// question: without --yes it ends with code 3.
const QStringList kTransfer = {"select",
                               "transfer",
                               "--air",
                               "90",
                               "--air-available",
                               "250",
                               "--supply-start",
                               "1000",
                               "--supply-min",
                               "100",
                               "--supply-capacity",
                               "5.0",
                               "--receiver-start",
                               "100",
                               "--receiver-final",
                               "1000",
                               "--receiver-capacity",
                               "1.00"};

// Output that is not a JSON object yields an empty object here, so a broken run shows up as
// missing keys in the checks that follow.
QJsonObject Json(const RunResult& r) { return QJsonDocument::fromJson(r.Out).object(); }

TEST(SelectCommand, TheTypicalRequestListsItsModels) {
  const RunResult table = RunCli(kTypical);
  ASSERT_EQ(table.Code, 0) << table.Err.toStdString();
  // Skipping empty parts drops the piece after the last newline, which would otherwise count as a
  // line and upset the row count below.
  const QStringList lines = QString::fromUtf8(table.Out).split('\n', Qt::SkipEmptyParts);
  ASSERT_GE(lines.size(), 2);
  // simplified() turns tabs and padding into single spaces, so the check holds the wording and
  // order of the columns but not their spacing.
  EXPECT_EQ(lines[0].simplified(), "Model Number Flow rate Scfm Air Used Scfm Cycles / Min");
  EXPECT_EQ(lines[1].simplified(), "KVD-1.5 25.5 46 72");

  const RunResult json = RunCli(kTypical + QStringList{"--json"});
  ASSERT_EQ(json.Code, 0);
  const QJsonObject o = Json(json);
  EXPECT_EQ(o["type"].toString(), "flow");
  const QJsonArray results = o["results"].toArray();
  const QJsonArray listLines = o["lines"].toArray();
  ASSERT_EQ(results.size(), lines.size() - 2);  // the headings, the rows, the recommendation
  EXPECT_TRUE(lines.back().startsWith("Recommended: 8KVD-2 (least drive air at the duty"))
      << lines.back().toStdString();
  ASSERT_EQ(listLines.size(), results.size());
  for (qsizetype i = 0; i < results.size(); ++i) {
    const QJsonObject r = results[i].toObject();
    // keys() comes back sorted, so the expected names are in alphabetical order. The comparison is
    // exact: a field added to the output or dropped from it fails here.
    EXPECT_EQ(r.keys(), QStringList({"air_at_duty", "air_limited", "air_used", "cycle_share", "cycles_per_minute",
                                     "designation", "flow_margin", "gas_flow", "model", "ratio_share", "recommended"}));
    const QString line = listLines[i].toString();
    EXPECT_EQ(line.count('\t'), 6);
    // Six tabs make seven fields, numbered from 0. The last one carries the model number that ties
    // the text row to the result at the same index.
    EXPECT_EQ(line.section('\t', 6).trimmed().toInt(), r["model"].toInt());
    // The duty asks for a flow of 10, and a listed model has to deliver more than that.
    EXPECT_GT(r["gas_flow"].toDouble(), 10);
  }
  EXPECT_EQ(results[0].toObject()["designation"].toString(), "KVD-1.5");
}

TEST(SelectCommand, VesselResultsAndTheTransfersSupplyEndPressure) {
  // The equalise question needs an answer.
  const RunResult unanswered = RunCli(kTransfer);
  EXPECT_EQ(unanswered.Code, 3);
  EXPECT_EQ(QString::fromUtf8(unanswered.Err).trimmed(),
            "Initial outlet pressure is lower than supply pressure!\nequalise pressures before starting booster.");
  EXPECT_TRUE(unanswered.Out.isEmpty());

  const RunResult r = RunCli(kTransfer + QStringList{"--yes", "--json"});
  ASSERT_EQ(r.Code, 0) << r.Err.toStdString();
  const QJsonObject o = Json(r);
  EXPECT_EQ(o["type"].toString(), "transfer");
  // Equalising comes first: (1000 × 5 + 100 × 1) / 6 = 850 in both vessels. Raising the receiver
  // from 850 to 1000 then takes 150 × 1 from a supply of capacity 5, a drop of 30, which leaves
  // 820.
  EXPECT_DOUBLE_EQ(o["supply_end_pressure"].toDouble(), 820);
  // With nothing listed there is no transfer whose supply would end anywhere.
  QStringList starved = kTransfer + QStringList{"--yes", "--json"};
  // The value follows its option in the list, hence the + 1. Only this copy changes; kTransfer
  // stays as it was for the other tests.
  starved[starved.indexOf("--air-available") + 1] = "1";
  const RunResult none = RunCli(starved);
  ASSERT_EQ(none.Code, 0) << none.Err.toStdString();
  // An empty search still succeeds with code 0. The supply_end_pressure key is left out
  // altogether, not written as zero.
  EXPECT_EQ(Json(none).keys(), QStringList({"lines", "near_misses", "recommendation", "results", "type"}));
  EXPECT_TRUE(Json(none)["results"].toArray().isEmpty());
  const QJsonArray results = o["results"].toArray();
  ASSERT_FALSE(results.isEmpty());
  for (const QJsonValue& v : results) {
    const QJsonObject x = v.toObject();
    EXPECT_EQ(x.keys(), QStringList({"air_limited", "average_air", "average_cycles", "cycle_share", "designation",
                                     "minutes", "model", "ratio_share", "recommended", "time", "total_air"}));
    // Adding 0.98 before cutting off the fraction rounds up unless the excess is tiny: 3.05 gives
    // 4, while 3.01 still gives 3.
    EXPECT_EQ(x["minutes"].toInt(), static_cast<int>(x["time"].toDouble() + 0.98));
    // The average is taken over the rounded minutes, not over the exact time.
    EXPECT_DOUBLE_EQ(x["average_air"].toDouble(), x["total_air"].toDouble() / x["minutes"].toInt());
  }

  // Metric lines, imperial figures.
  const RunResult metric =
      RunCli({"select", "fill", "--air", "6.2", "--air-available", "7079.2", "--inlet", "6.9", "--receiver-start",
              "6.9", "--receiver-final", "69", "--receiver-capacity", "28.3", "--metric", "--json"});
  // The request is nearly the imperial one in metric units: an air supply of 250 cubic feet is 250
  // × 28.316847 = 7079.2 litres.
  ASSERT_EQ(metric.Code, 0) << metric.Err.toStdString();
  const QJsonObject m = Json(metric);
  ASSERT_FALSE(m["results"].toArray().isEmpty());
  const QJsonObject first = m["results"].toArray()[0].toObject();
  const QString line = m["lines"].toArray()[0].toString();
  // The sixth field of the line shows the total air in cubic metres, while total_air in the JSON
  // stays in cubic feet even with --metric. A total of 100 would read 2.8 in the line.
  EXPECT_EQ(line.section('\t', 5, 5).trimmed(),
            QString::number(first["total_air"].toDouble() * 28.316847 / 1000, 'f', 1));
}

TEST(SelectCommand, EntriesAndDutiesRefusedAsTheScreenRefusesThem) {
  struct Case {
    QStringList Args;
    int Code;
    // A text ending in a newline must be the whole error output; any other text need only occur
    // somewhere in it.
    QString Error;
  };
  // Takes the list by value, so the shared requests are untouched. The option must be present: for
  // a missing one indexOf gives -1, and the word "select" at index 0 would be overwritten.
  auto with = [](QStringList args, const QString& option, const QString& value) {
    args[args.indexOf(option) + 1] = value;
    return args;
  };
  // An empty entry is reported as Null, and " 12a " is quoted without its spaces. The mid(0, 10)
  // case cuts off the last two words, --flow and its value, to leave a required entry out.
  const Case cases[] = {
      {with(kTypical, "--inlet", ""), 2, "inlet: Null is not valid value\n"},
      {with(kTypical, "--inlet", " 12a "), 2, "inlet: 12a is not valid value\n"},
      {with(kTypical, "--flow", "-5"), 2, "flow: -5 is not valid value\n"},
      {with(kTransfer, "--receiver-capacity", "1,0"), 2, "receiver-capacity: 1,0 is not valid value\n"},
      {with(kTypical, "--flow", "0"), 2, "Flow rate cannot be zero!\nNo booster needed."},
      {with(kTypical, "--air", "150.1"), 2, "Drive air pressure is too high!"},
      {kTypical.mid(0, 10), 2, "--flow"},
      {{"select", "pump"}, 2, "flow, fill, transfer or empty"},
      {kTypical + QStringList{"--gas", "Neon"}, 2, "Neon"},
      {kTypical + QStringList{"--office", "2"}, 2, "--office goes with --print"},
      {with(kTransfer, "--supply-capacity", "0") + QStringList{"--yes"}, 2,
       "There is not enough gas in the supply cylinder to fill\nthe outlet cylinder to the final pressure."},
  };
  for (const Case& c : cases) {
    const RunResult r = RunCli(c.Args);
    const QString err = QString::fromUtf8(r.Err);
    EXPECT_EQ(r.Code, c.Code) << c.Args.join(' ').toStdString() << "\n" << err.toStdString();
    EXPECT_TRUE(c.Error.endsWith('\n') ? err == c.Error : err.contains(c.Error))
        << c.Args.join(' ').toStdString() << "\n"
        << err.toStdString();
    // A refused request leaves standard output empty, so a script reading it cannot take an error
    // for a list.
    EXPECT_TRUE(r.Out.isEmpty());
  }
}

TEST(SelectCommand, PrintsTheListAsPrintListDoes) {
  QTemporaryDir dir;
  const QString pdf = dir.filePath("list.pdf");
  const RunResult r = RunCli(kTransfer + QStringList{"--yes", "--print", pdf, "--office", "3"});
  ASSERT_EQ(r.Code, 0) << r.Err.toStdString();
  const QString page = PdfText(pdf);
  // The text taken from the page may hold one or two spaces between these words; both pass.
  EXPECT_TRUE(page.contains("Gas Booster  Selection choices") || page.contains("Gas Booster Selection choices"));
  EXPECT_TRUE(page.contains("Cylinder supply charging vessel or cylinder"));
  // The corrected start pressures, as the screen's edits hold them after the search.
  EXPECT_TRUE(page.contains(QRegularExpression("Initial inlet\\s+850\\s+psig"))) << page.toStdString();
  EXPECT_TRUE(page.contains("after this transfer.")) << page.toStdString();
  EXPECT_TRUE(page.contains("Fill time"));
}

// A duty saved from the options runs again from its file, and options beside it override its fields.
TEST(SelectCommand, SavedDutiesRunAgainAndOptionsOverrideTheirFields) {
  QTemporaryDir dir;
  const QString typical = dir.filePath("typical.qduty");
  const RunResult saved = RunCli(kTypical + QStringList{"--json", "--save-duty", typical});
  ASSERT_EQ(saved.Code, 0) << saved.Err.toStdString();
  QFile file(typical);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // Entries are kept as text, exactly as typed, and --json is not part of the duty. The comparison
  // is byte for byte, so key order, spacing and the final newline all count.
  EXPECT_EQ(file.readAll(),
            R"({"format": "quorin-duty", "version": 1, "type": "flow", "metric": false, )"
            R"("entries": {"air": "90", "air-available": "250", "inlet": "100", "outlet": "200", "flow": "10"}, )"
            R"("gas": 0, "ignoreAir": false, "ignoreFlow": false})"
            "\n");
  // No type is named here: it comes from the file. Saving the duty must not have altered the first
  // run's output either.
  EXPECT_EQ(RunCli({"select", "--duty", typical, "--json"}).Out, saved.Out);
  EXPECT_EQ(RunCli({"select", "flow", "--duty=" + typical}).Out, RunCli(kTypical).Out);

  // Entries, flags and the gas given beside the file win; the type named first too.
  EXPECT_EQ(RunCli({"select", "--json", "--duty", typical, "--flow", "40", "--gas", "Helium", "--ignore-air"}).Out,
            RunCli({"select", "flow", "--air", "90", "--air-available", "250", "--inlet", "100", "--outlet", "200",
                    "--flow", "40", "--gas", "4", "--ignore-air", "--json"})
                .Out);
  const RunResult fill = RunCli({"select", "fill", "--duty", typical, "--receiver-start", "100", "--json"});
  ASSERT_EQ(fill.Code, 0) << fill.Err.toStdString();
  // The file holds a flow duty, so it supplies the air and inlet entries but no final pressure or
  // capacity for the receiver. Those two come out as 1000 and 1.00, as the full request spells
  // out.
  EXPECT_EQ(fill.Out,
            RunCli({"select", "fill", "--air", "90", "--air-available", "250", "--inlet", "100", "--receiver-start",
                    "100", "--receiver-final", "1000", "--receiver-capacity", "1.00", "--json"})
                .Out);

  // A question the saved duty answers, and a refused entry the check reports as the options' would be.
  const QString transfer = dir.filePath("transfer.qduty");
  ASSERT_EQ(RunCli(kTransfer + QStringList{"--yes", "--save-duty", transfer}).Code, 0);
  // The second run has no --yes, so the answer must have been stored in the duty; otherwise this
  // would stop with code 3.
  EXPECT_EQ(RunCli({"select", "--duty", transfer, "--json"}).Out,
            RunCli(kTransfer + QStringList{"--yes", "--json"}).Out);
  const RunResult refused = RunCli({"select", "--duty", typical, "--outlet", "2OO"});
  EXPECT_EQ(refused.Code, 2);
  // The entry has two letters O in place of zeros. The override is checked like a typed option,
  // though the file's own outlet is valid.
  EXPECT_EQ(refused.Err, "outlet: 2OO is not valid value\n");
}

// --save-duty keeps the duty whatever comes of it, and the file gives the same outcome again.
TEST(SelectCommand, TheDutyIsSavedInEveryOutcome) {
  QTemporaryDir dir;
  auto with = [](QStringList args, const QString& option, const QString& value) {
    args[args.indexOf(option) + 1] = value;
    return args;
  };
  // The cases cover a list, an empty list, a refusal of one entry, a refusal of the duty as a
  // whole and an open question.
  const struct {
    const char* Name;
    QStringList Args;
    int Code;
  } cases[] = {
      {"listed", kTypical, 0},
      {"none", with(kTypical, "--flow", "1000"), 0},
      {"refused entry", with(kTypical, "--outlet", "12x"), 2},
      {"refused duty", with(kTypical, "--air", "30"), 2},
      {"question", kTransfer, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const QString path = dir.filePath(QString::fromLatin1(c.Name) + ".qduty");
    const RunResult first = RunCli(c.Args + QStringList{"--json", "--save-duty", path});
    EXPECT_EQ(first.Code, c.Code) << first.Err.toStdString();
    ASSERT_TRUE(QFile::exists(path));
    // The question case was saved without an answer, so the second run must ask again and end with
    // code 3.
    const RunResult again = RunCli({"select", "--duty", path, "--json"});
    EXPECT_EQ(again.Code, first.Code);
    EXPECT_EQ(again.Out, first.Out);
    EXPECT_EQ(again.Err, first.Err);
  }
}

TEST(SelectCommand, ADutyFileThatCannotBeReadOrWrittenIsReported) {
  QTemporaryDir dir;
  QFile bad(dir.filePath("bad.qduty"));
  ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
  // The outlet is a JSON number here, where the format wants the entry as text.
  bad.write(R"({"format": "quorin-duty", "version": 1, "entries": {"outlet": 200}})");
  // Closing writes the buffered text out before the program opens the file.
  bad.close();
  // A duty that cannot be read is a refused request, code 2; one that cannot be written is a
  // failure, code 1. In the last case --json stands where a type is expected, since no --duty
  // supplies one.
  const struct {
    QStringList Args;
    int Code;
    QString Error;
  } cases[] = {
      {{"select", "--duty", bad.fileName()},
       2,
       QStringLiteral(R"(select: cannot read the duty "%1": entry "outlet" must be text, as typed, not 200)")
           .arg(bad.fileName())},
      {{"select", "--duty", dir.filePath("none.qduty")},
       2,
       QStringLiteral(R"(select: cannot read the duty "%1": No such file or directory)")
           .arg(dir.filePath("none.qduty"))},
      {{"select", "--duty", ""}, 2, "select: --duty needs a file name"},
      {kTypical + QStringList{"--save-duty", dir.filePath("no/such/d.qduty")}, 1,
       QStringLiteral(R"(select: cannot write "%1": No such file or directory)").arg(dir.filePath("no/such/d.qduty"))},
      {{"select", "--json"}, 2, R"(select: unknown application type "--json")"},
  };
  for (const auto& c : cases) {
    const RunResult r = RunCli(c.Args);
    EXPECT_EQ(r.Code, c.Code) << c.Args.join(' ').toStdString();
    EXPECT_TRUE(QString::fromUtf8(r.Err).startsWith(c.Error)) << r.Err.toStdString();
    // This holds for the failed save too: its request is valid, yet no list appears once the duty
    // cannot be written.
    EXPECT_TRUE(r.Out.isEmpty());
  }
}

TEST(SelectCommand, AListThatCannotBePrintedIsAFailure) {
  QTemporaryDir dir;
  // A folder that does not exist, and a folder where the file should be.
  for (const QString& pdf : {dir.filePath("no/such/folder/list.pdf"), dir.path()}) {
    const RunResult r = RunCli(kTypical + QStringList{"--print", pdf});
    const QString err = QString::fromUtf8(r.Err);
    EXPECT_EQ(r.Code, 1) << pdf.toStdString() << "\n" << err.toStdString();
    // Only the start is compared; the reason after the colon is left open.
    EXPECT_TRUE(err.startsWith(QStringLiteral("select: cannot write \"%1\": ").arg(pdf))) << err.toStdString();
  }
  // Printing must not create the missing folders on its way to failing, so even the first of them
  // is absent.
  EXPECT_FALSE(QFileInfo::exists(dir.filePath("no")));
}

}  // namespace
