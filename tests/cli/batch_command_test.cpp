// quorin-booster select batch, run as a user would: one record per duty in the
// file's order, each what a separate `select --json` of the same duty says,
// whatever the number of search threads.
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <map>

#include "platform/csv.h"
#include "tests/support/run_cli.h"

namespace {

// Fifteen columns, a number that the refusal "the row has 3 cells, the header 15" repeats. The
// full rows below therefore carry fourteen commas, empty cells included, and a column added here
// means a comma more in each of them.
const char* kHeader =
    "type,air,air-available,inlet,outlet,flow,supply-start,supply-min,supply-capacity,receiver-start,"
    "receiver-final,receiver-capacity,gas,metric,yes\n";

// Every type, a refusal of the search, a question answered in its row and one
// left to --yes, a refused entry, rows that cannot be read, a cell whose quotes
// hold a line break, and a blank line.
const char* kMixedRows =
    "flow,90,250,100,200,10,,,,,,,,,\n"
    "fill,90,250,1000,,,,,,1000,3000,14.5,CO2,,\n"
    "\n"
    "transfer,90,250,,,,2000,500,14.5,0,1500,14.5,,,yes\n"
    "transfer,90,250,,,,2000,500,14.5,0,1500,14.5,,,\n"
    "empty,6.2,7079,,20,,13.8,6.9,400,,,,Nitrogen,true,\n"
    "flow,30,250,100,200,10,,,,,,,,,\n"
    "flow,90,250,100,200,1000,,,,,,,,,\n"
    "fill,90,\"2,50\",,,,,,,,,,,,\n"
    "pump,90,,,,,,,,,,,,,\n"
    "flow,90,250,100,\"200\n\n\",10,,,,,,,,,\n"
    "flow,90,250\n"
    "flow,90, ,100,200,10,,,,,,,,,\n"
    "flow,\"90\n";

// One outcome per duty of kMixedRows, in the same order and with nothing for the blank line. A row
// added there needs its outcome at the same place here; the length, 13, also enters the record
// count of the two-thread test.
const char* kOutcomes[] = {"listed",  "listed",  "listed",  "question", "listed",  "refused", "none",
                           "refused", "refused", "refused", "refused",  "refused", "refused"};

// Runs the program with the given bytes on its standard input. Closing the write channel is what
// tells it that the input has ended; without that it would go on waiting for more duties. The
// outputs are collected once the process is over.
RunResult RunWithInput(const QStringList& args, const QByteArray& input) {
  QProcess p;
  p.start(QUORIN_CLI, args);
  p.write(input);
  p.closeWriteChannel();
  const int code = ExitCodeAtEnd(p);
  return {code, p.readAllStandardOutput(), p.readAllStandardError()};
}

// Splitting at line breaks is sound because JSON text escapes a break inside a string. The piece
// after the final newline is empty and skipped. A line that does not parse is reported and still
// adds an empty object, so the records after it keep their index.
std::vector<QJsonObject> Records(const QByteArray& jsonl) {
  std::vector<QJsonObject> records;
  for (const QByteArray& line : jsonl.split('\n')) {
    if (line.isEmpty()) continue;
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(line, &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << line.toStdString();
    records.push_back(doc.object());
  }
  return records;
}

// Gives each test its own temporary directory, deleted with its contents when the test is over,
// and the comparison with a single run that several tests share.
class BatchCommandTest : public ::testing::Test {
 protected:
  // The file is closed, and so fully written, when f goes out of scope, which is before the caller
  // can start the program on the returned path. An existing file of that name is replaced. The
  // check is an EXPECT because a function that returns a value cannot use ASSERT.
  QString Write(const QString& name, const QByteArray& text) {
    const QString path = dir.filePath(name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
    return path;
  }

  // The record against `select --duty --json` of the duty it echoes.
  void ExpectAsSeparateRun(const QJsonObject& record) {
    SCOPED_TRACE("row " + std::to_string(record["row"].toInt()));
    // The duty is taken from the record itself and not from the input row, so the comparison also
    // proves that the echo is complete: a field lost in it would change the separate run. The
    // caller must pass a record whose duty is not null.
    const QString duty = Write(QStringLiteral("row%1.qduty").arg(record["row"].toInt()),
                               QJsonDocument(record["duty"].toObject()).toJson(QJsonDocument::Compact));
    const RunResult alone = RunCli({"select", "--duty", duty, "--json"});
    const QString outcome = record["outcome"].toString();
    // A search that finds nothing is still a success with exit code 0; what sets "none" apart is
    // its empty result list.
    if (outcome == "listed" || outcome == "none") {
      ASSERT_EQ(alone.Code, 0) << alone.Err.toStdString();
      const QJsonObject select = QJsonDocument::fromJson(alone.Out).object();
      EXPECT_EQ(record["results"], select["results"]);
      EXPECT_EQ(record["results"].toArray().isEmpty(), outcome == "none");
      // The supply's end pressure belongs to a transfer that listed something, so it is compared
      // in that case alone.
      if (select["type"] == "transfer" && outcome == "listed") {
        EXPECT_EQ(record["supply_end_pressure"], select["supply_end_pressure"]);
      }
    } else {
      // A single run ends with 3 when it has a question left to answer and with 2 when it refuses.
      // Its error output is the record's message and a line break, nothing more.
      EXPECT_EQ(alone.Code, outcome == "question" ? 3 : 2);
      EXPECT_EQ(record["message"].toString() + "\n", QString::fromUtf8(alone.Err));
      EXPECT_TRUE(record["results"].toArray().isEmpty());
    }
  }

  QTemporaryDir dir;
};

TEST_F(BatchCommandTest, EachDutyGetsItsRecordInTheFilesOrderAsASeparateRunWouldSay) {
  const QString csv = Write("duties.csv", QByteArray(kHeader) + kMixedRows);
  const RunResult r = RunCli({"select", "batch", csv});
  ASSERT_EQ(r.Code, 0) << r.Err.toStdString();
  EXPECT_TRUE(r.Err.isEmpty()) << r.Err.toStdString();
  const std::vector<QJsonObject> records = Records(r.Out);
  ASSERT_EQ(records.size(), std::size(kOutcomes));  // the blank line is no duty
  // Rows are numbered by duty and not by line of the file: the transfer on the fourth line is row
  // 3, since the blank line before it does not count.
  for (size_t i = 0; i < records.size(); ++i) {
    const QJsonObject& record = records[i];
    // QJsonObject gives its keys in alphabetical order. "supply_end_pressure" sorts after "row",
    // so the first five are the same for transfers and for other duties.
    EXPECT_EQ(record.keys().mid(0, 5), QStringList({"duty", "message", "outcome", "results", "row"}));
    EXPECT_EQ(record["row"].toInt(), static_cast<int>(i + 1));
    EXPECT_EQ(record["outcome"].toString(), kOutcomes[i]) << record["message"].toString().toStdString();
    // The duty is null where the row could not be read as one, as with the "pump" type, and then
    // there is nothing to run separately.
    if (!record["duty"].isNull()) ExpectAsSeparateRun(record);
  }
  // The row says CO2 and the echo holds the gas as its number, 2.
  EXPECT_EQ(records[1]["duty"].toObject()["gas"].toInt(), 2);
  EXPECT_EQ(records[2]["duty"].toObject()["answers"].toString(), "yes");
  EXPECT_TRUE(records[4]["duty"].toObject()["metric"].toBool());
  EXPECT_EQ(records[7]["message"].toString(), "air-available: 2,50 is not valid value");
  EXPECT_EQ(records[8]["message"].toString(),
            R"(column "type" "pump" is not an application type: give flow, fill, transfer or empty)");
  EXPECT_TRUE(records[8]["duty"].isNull());
  // The line breaks in quotes are the cell's: one row, whose entry the screen's rules refuse.
  EXPECT_EQ(records[9]["duty"].toObject()["entries"].toObject()["outlet"].toString(), "200\n\n");
  EXPECT_EQ(records[9]["message"].toString(), "outlet: 200\n\n is not valid value");
  EXPECT_EQ(records[10]["message"].toString(), "the row has 3 cells, the header 15");
  EXPECT_EQ(records[11]["message"].toString(), "air-available: Null is not valid value");  // as the screen's edit
  EXPECT_EQ(records[12]["message"].toString(), "the row's quotes are not closed, or text follows a closing quote");

  // --yes answers the question the fourth duty's row leaves open.
  const std::vector<QJsonObject> answered = Records(RunCli({"select", "batch", csv, "--yes"}).Out);
  // Rows 3 and 4 differ only in the "yes" cell, so with --yes on the command line the fourth must
  // list exactly what the third does.
  ASSERT_EQ(answered.size(), records.size());
  EXPECT_EQ(answered[3]["outcome"].toString(), "listed");
  EXPECT_EQ(answered[3]["results"], records[2]["results"]);
  // The separate run is started without --yes. It can list models only if the echoed duty carries
  // the answer that the option gave, otherwise it would end with code 3.
  ExpectAsSeparateRun(answered[3]);
}

// The output is compared byte for byte, so the order of the records must not depend on which
// thread finishes first.
TEST_F(BatchCommandTest, TwoSearchThreadsWriteWhatOneWrites) {
  // Enough duties for many chunks on both threads, each one different.
  QByteArray rows = kHeader;
  // Each pass adds three duties worked out from i, then the mixed rows. At i = 0 the flow duty has
  // air 60, inlet 50, outlet 300, flow 0 and gas 0; at i = 59 it has 119, 640, 2483, 5 and 3.
  for (int i = 0; i < 60; ++i) {
    rows += QStringLiteral("flow,%1,250,%2,%3,%4,,,,,,,%5,,\n")
                .arg(60 + i)
                .arg(50 + 10 * i)
                .arg(300 + 37 * i)
                .arg(i % 9)
                .arg(i % 7)
                .toUtf8();
    rows += QStringLiteral("fill,90,%1,500,,,,,,500,%2,%3,,,\n").arg(20 * i).arg(900 + 25 * i).arg(1 + i % 5).toUtf8();
    rows += QStringLiteral("empty,90,250,,%1,,%2,20,%3,,,,,,yes\n").arg(100 + i).arg(100 + 3 * i).arg(2 + i).toUtf8();
    // The last mixed row has an unclosed quote and is followed by the next pass's rows. The record
    // count below holds only because such a quote ends with its own line.
    rows += kMixedRows;
  }
  const QString csv = Write("many.csv", rows);
  const RunResult one = RunCli({"select", "batch", csv, "--jobs", "1"});
  const RunResult two = RunCli({"select", "batch", csv, "--jobs", "2"});
  ASSERT_EQ(one.Code, 0) << one.Err.toStdString();
  ASSERT_EQ(two.Code, 0) << two.Err.toStdString();
  EXPECT_EQ(one.Out, two.Out);
  const std::vector<QJsonObject> records = Records(two.Out);
  // 60 passes of 3 + 13 duties make 960 records, and the last row number must be the same 960.
  ASSERT_EQ(records.size(), 60u * (3 + std::size(kOutcomes)));
  EXPECT_EQ(records.back()["row"].toInt(), static_cast<int>(records.size()));
  // Every check starts another process, so a sample is taken. The step of 97 is one more than six
  // blocks of 16, so the ten records picked, 0 to 873, sit at places 0 to 9 of their blocks and
  // cover different kinds of duty.
  for (size_t i = 0; i < records.size(); i += 97)
    if (!records[i]["duty"].isNull()) ExpectAsSeparateRun(records[i]);

  const RunResult csvOne = RunCli({"select", "batch", csv, "--jobs", "1", "--format", "csv"});
  // Written as --jobs=2 here and as two arguments above, so both spellings are exercised.
  const RunResult csvTwo = RunCli({"select", "batch", csv, "--jobs=2", "--format", "csv"});
  EXPECT_EQ(csvOne.Out, csvTwo.Out);
}

TEST_F(BatchCommandTest, JsonlDutiesFromStandardInputGiveTheSameRecords) {
  const std::vector<QJsonObject> fromCsv =
      Records(RunCli({"select", "batch", Write("d.csv", QByteArray(kHeader) + kMixedRows)}).Out);
  // The duties echoed from the CSV run become the JSONL input. Compact JSON keeps a duty on one
  // line, even the one whose outlet holds line breaks, as those are escaped.
  QByteArray jsonl;
  for (const QJsonObject& record : fromCsv) {
    // A row without a duty is replaced by an object that is refused for a reason of its own. This
    // keeps the two lists the same length, so index i means the same row in both.
    jsonl += record["duty"].isNull() ? QByteArray("{\"format\": \"quorin-duty\", \"version\": 1, \"type\": 7}")
                                     : QJsonDocument(record["duty"].toObject()).toJson(QJsonDocument::Compact);
    // The second newline leaves an empty line after each duty. Those lines must not be counted, or
    // the row numbers would drift from those of the CSV run.
    jsonl += "\n\n";
  }
  jsonl += "not json\n";
  const RunResult r = RunWithInput({"select", "batch", "-"}, jsonl);
  ASSERT_EQ(r.Code, 0) << r.Err.toStdString();
  const std::vector<QJsonObject> fromJsonl = Records(r.Out);
  ASSERT_EQ(fromJsonl.size(), fromCsv.size() + 1);
  for (size_t i = 0; i < fromCsv.size(); ++i) {
    if (fromCsv[i]["duty"].isNull()) {
      EXPECT_EQ(fromJsonl[i]["message"].toString(), R"("type" must be text, not 7)");
      continue;
    }
    // Whole records are compared: row, echoed duty, outcome, message and results.
    EXPECT_EQ(fromJsonl[i], fromCsv[i]);
  }
  EXPECT_EQ(fromJsonl.back()["message"].toString(), "not JSON: illegal value at character 1");
  EXPECT_EQ(fromJsonl.back()["row"].toInt(), static_cast<int>(fromCsv.size() + 1));
}

TEST_F(BatchCommandTest, CsvRecordsALinePerListedModelAndOneForADutyWithNone) {
  const QString csv = Write("duties.csv", QByteArray(kHeader) + kMixedRows);
  const std::vector<QJsonObject> records = Records(RunCli({"select", "batch", csv}).Out);
  const QString out = dir.filePath("records.csv");
  // With --out the records go to the file and standard output stays empty.
  const RunResult r = RunCli({"select", "batch", csv, "--format", "csv", "--out", out});
  ASSERT_EQ(r.Code, 0) << r.Err.toStdString();
  EXPECT_TRUE(r.Out.isEmpty());
  QFile file(out);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // A question's message keeps its line break, inside its quoted cell.
  const QStringList lines = QString::fromUtf8(file.readAll()).split(QRegularExpression("\n(?=row|\\d+,)"));
  // The split cuts a newline only where "row" or a number and a comma follow. The break before
  // "equalise" therefore stays inside its line, and the file's final newline adds no empty line to
  // the count below.
  ASSERT_FALSE(lines.isEmpty());
  EXPECT_EQ(lines[0],
            "row,outcome,message,model,designation,gas_flow,air_used,cycles_per_minute,minutes,time,total_air,"
            "average_air,average_cycles,air_limited,supply_end_pressure");
  // A duty with three models takes three lines, and one that was refused, asked a question or
  // found nothing still takes one, hence the maximum with 1.
  qsizetype expected = 1;  // the header
  for (const QJsonObject& record : records) expected += std::max<qsizetype>(1, record["results"].toArray().size());
  EXPECT_EQ(lines.size(), expected);
  // Twelve commas follow the message: a line without a model leaves its other twelve cells empty,
  // so it still has the fifteen of the heading.
  EXPECT_TRUE(
      lines.contains("4,question,\"Initial outlet pressure is lower than supply pressure!\nequalise pressures "
                     "before starting booster.\",,,,,,,,,,,,"));
  // A flow duty fills the flow, air and cycle cells. The five figures of a timed vessel duty stay
  // empty, as does the end pressure after air_limited.
  EXPECT_EQ(lines[1], "1,listed,,8,KVD-1.5,25.46492647194059,46.43650793650794,72.05925925925925,,,,,,false,");
  EXPECT_TRUE(lines.contains("7,none,No selections,,,,,,,,,,,,"));
  // The message holds a comma, so it has to be quoted to remain one cell.
  EXPECT_TRUE(lines.contains("8,refused,\"air-available: 2,50 is not valid value\",,,,,,,,,,,,"));
}

// The whole file is refused, before any duty runs, when it cannot be read as duties
// at all, when a column would be read as nothing, or when it holds no duty.
TEST_F(BatchCommandTest, AFileThatCannotBeReadOrWrittenEndsTheBatch) {
  // Two cases share this text: a first line of unknown names, and a first line that is already a
  // duty.
  const QString noHeader =
      "its first line is no header (it names no field of a duty, or holds values): begin the file with a line of "
      "the fields' names, such as type,air,air-available,inlet,outlet,flow\n";
  // Files are written as the table is built, so they are all there before the first run. "%1"
  // stands for the temporary directory. The code is 2 for an input or an argument that cannot be
  // used and 1 for an output that cannot be written.
  const struct {
    QStringList Args;
    int Code;
    QString Err;
  } cases[] = {
      {{"select", "batch", dir.filePath("missing.csv")},
       2,
       "cannot read \"%1/missing.csv\": No such file or directory\n"},
      {{"select", "batch", Write("misspelt.csv", "type,air_available,inlet\nflow,25,100\n")},
       2,
       "cannot read \"%1/misspelt.csv\": air_available: no such column; did you mean air-available?\n"},
      {{"select", "batch", Write("notes.csv", "type,notes\nflow,call back\n")},
       2,
       "cannot read \"%1/notes.csv\": notes: no such column; a duty's columns are air, air-available, inlet, "
       "supply-start, supply-min, supply-capacity, outlet, flow, receiver-start, receiver-final, receiver-capacity, "
       "type, metric, gas, ignore-air, ignore-flow, yes\n"},
      {{"select", "batch", Write("header.csv", "name,price\nflow,1\n")},
       2,
       "cannot read \"%1/header.csv\": " + noHeader},
      {{"select", "batch", Write("headless.csv", "flow,90,250,100,200,10\nflow,90,250,100,200,20\n")},
       2,
       "cannot read \"%1/headless.csv\": " + noHeader},
      {{"select", "batch", Write("empty.csv", "")}, 2, "\"%1/empty.csv\" holds no duty\n"},
      {{"select", "batch", Write("blank.jsonl", "\n  \n")}, 2, "\"%1/blank.jsonl\" holds no duty\n"},
      {{"select", "batch", Write("only.csv", "type,air\r\n\r\n")}, 2, "\"%1/only.csv\" holds no duty, only a header\n"},
      {{"select", "batch", Write("ok.csv", "type\nflow\n"), "--out", dir.filePath("no/such/records")},
       1,
       "cannot write \"%1/no/such/records\": No such file or directory\n"},
      {{"select", "batch", Write("ok.csv", "type\nflow\n"), "--jobs", "0"}, 2, "--jobs \"0\" is not a number 1..64\n"},
      {{"select", "batch", Write("ok.csv", "type\nflow\n"), "--format", "xml"},
       2,
       "--format \"xml\" is not jsonl or csv\n"},
      {{"select", "batch", "--yes"}, 2, "give the duties file first\n"},
  };
  for (const auto& c : cases) {
    const RunResult r = RunCli(c.Args);
    EXPECT_EQ(r.Code, c.Code) << c.Args.join(' ').toStdString();
    // The directory is filled in only where "%1" occurs, because QString::arg warns about a text
    // with no place for its argument.
    const QString err = c.Err.contains("%1") ? c.Err.arg(dir.path()) : c.Err;
    // Compared as a beginning, so the program may add further text after the message.
    EXPECT_TRUE(QString::fromUtf8(r.Err).startsWith("select batch: " + err)) << r.Err.toStdString();
    // Nothing on standard output shows that no record was written before the batch was refused.
    EXPECT_TRUE(r.Out.isEmpty());
  }
  EXPECT_FALSE(QFile::exists(dir.filePath("no/such/records")));
}

// A quote that opens no cell spoils its own row only; the rows after it keep their numbers.
TEST_F(BatchCommandTest, AStrayQuoteSpoilsOnlyItsOwnRow) {
  // The first duty opens a quote that its line never closes; the third has "00" after a closing
  // quote. The second and fourth hold the same duty, plain and with a quoted cell, and both must
  // be read.
  const QByteArray csv =
      "type,air,outlet\n"
      "flow,\"90,200\n"
      "flow,90,200\n"
      "flow,90,\"2\"00\n"
      "flow,90,\"200\"\n";
  // Four records and not fewer is the first sign that the open quote did not swallow the row below
  // it.
  const std::vector<QJsonObject> records = Records(RunCli({"select", "batch", Write("stray.csv", csv)}).Out);
  ASSERT_EQ(records.size(), 4u);
  const QString unreadable = "the row's quotes are not closed, or text follows a closing quote";
  EXPECT_EQ(records[0]["message"].toString(), unreadable);
  EXPECT_EQ(records[1]["outcome"].toString(), "listed");
  EXPECT_EQ(records[2]["message"].toString(), unreadable);
  EXPECT_EQ(records[3]["outcome"].toString(), "listed");
  for (size_t i = 0; i < records.size(); ++i) EXPECT_EQ(records[i]["row"].toInt(), static_cast<int>(i + 1));
}

// Each JSONL row is a duty object read as a .qduty file is, with the rows' own refusals.
TEST_F(BatchCommandTest, JsonlRowsThatAreNoDutyObjectsAreRefusedEachInItsRecord) {
  // Left without its closing brace so that the rows below can add a field or close it as it
  // stands.
  const QByteArray duty = R"({"format": "quorin-duty", "version": 1, "type": "flow")";
  // An empty message means that the duty is listed. Field names are matched by exact case, a field
  // may appear once, and a "note" is accepted. The outlet "2OO" is spelt with letters, and one
  // made of spaces is read as Null.
  const struct {
    QByteArray Row;
    const char* Message;
  } rows[] = {
      {duty + "}", ""},
      {"[1, 2]", "row 2 is not a duty object"},
      {"42", "row 3 is not a duty object"},
      {R"({"format": "quorin-duty", "type": "flow"})", R"("version" is missing: this program reads version 1)"},
      {duty + R"(, "ignoreflow": true})", "ignoreflow: no such field; did you mean ignoreFlow?"},
      {duty + R"(, "IgnoreAir": true})", "IgnoreAir: no such field; did you mean ignoreAir?"},
      {duty + R"(, "type": "fill"})", R"("type" is given twice)"},
      {duty + R"(, "entries": {"outlet": "2OO"}})", "outlet: 2OO is not valid value"},
      {duty + R"(, "entries": {"outlet": "  "}})", "outlet: Null is not valid value"},
      {duty + R"(, "note": "for the Cork office"})", ""},
  };
  QByteArray jsonl;
  // One row to a line with no blank between them, so the "row 2" and "row 3" in the messages agree
  // with the places in the table.
  for (const auto& r : rows) jsonl += r.Row + "\n";
  const RunResult run = RunCli({"select", "batch", Write("rows.jsonl", jsonl)});
  ASSERT_EQ(run.Code, 0) << run.Err.toStdString();
  const std::vector<QJsonObject> records = Records(run.Out);
  ASSERT_EQ(records.size(), std::size(rows));
  for (size_t i = 0; i < records.size(); ++i) {
    SCOPED_TRACE(rows[i].Row.toStdString());
    EXPECT_EQ(records[i]["row"].toInt(), static_cast<int>(i + 1));
    EXPECT_EQ(records[i]["message"].toString(), QString::fromUtf8(rows[i].Message));
    // Looks at the message's first character, which is the terminating zero when the text is
    // empty.
    EXPECT_EQ(records[i]["outcome"].toString(), *rows[i].Message ? "refused" : "listed");
  }
}

// Each flag column alone gives what select gives with that option alone.
TEST_F(BatchCommandTest, EachFlagColumnAloneActsAsItsOption) {
  // The same figures as the cells "90,60,100,200,20" put into each row below, so that the flags
  // are all that can set the two apart.
  const QStringList duty = {"select",  "flow", "--air",    "90",  "--air-available", "60",
                            "--inlet", "100",  "--outlet", "200", "--flow",          "20"};
  // Between them the cells use several spellings: "true", "yes" and "1" switch a flag on, while
  // "false", "no" and an empty cell leave it off. The four rows are the four combinations of two
  // flags.
  const struct {
    const char* Cells;
    QStringList Options;
  } rows[] = {
      {"false,no", {}},
      {"true,", {"--ignore-air"}},
      {",yes", {"--ignore-flow"}},
      {"1,1", {"--ignore-air", "--ignore-flow"}},
  };
  QByteArray csv = "air,air-available,inlet,outlet,flow,ignore-air,ignore-flow\n";
  for (const auto& r : rows) csv += QByteArray("90,60,100,200,20,") + r.Cells + "\n";
  const std::vector<QJsonObject> records = Records(RunCli({"select", "batch", Write("flags.csv", csv)}).Out);
  ASSERT_EQ(records.size(), std::size(rows));
  QSet<QString> distinct;
  for (size_t i = 0; i < records.size(); ++i) {
    SCOPED_TRACE(rows[i].Cells);
    const RunResult alone = RunCli(duty + rows[i].Options + QStringList{"--json"});
    ASSERT_EQ(alone.Code, 0) << alone.Err.toStdString();
    EXPECT_EQ(records[i]["results"], QJsonDocument::fromJson(alone.Out).object()["results"]);
    // The echo is checked as well as the results, so a flag that acted on the search but was lost
    // from the duty would be noticed.
    const QJsonObject echoed = records[i]["duty"].toObject();
    EXPECT_EQ(echoed["ignoreAir"].toBool(), rows[i].Options.contains("--ignore-air"));
    EXPECT_EQ(echoed["ignoreFlow"].toBool(), rows[i].Options.contains("--ignore-flow"));
    distinct.insert(QString::fromUtf8(QJsonDocument(records[i]["results"].toArray()).toJson()));
  }
  // Needed besides the comparisons above: if both ways of running ignored a flag they would still
  // agree, but two of the four lists would then be the same.
  EXPECT_EQ(distinct.size(), 4) << "each flag changes this duty's list";
}

// A vessel duty's CSV lines, read cell by cell under their headings, say what its JSONL record says.
TEST_F(BatchCommandTest, VesselCsvCellsUnderTheirHeadingsAreTheJsonlRecordsFigures) {
  // No flow duty is among these, which is why the flow-only headings can be expected empty
  // throughout. The two transfers differ only in the air available, 250 against 1, and the second
  // lists nothing for want of it.
  const QByteArray csv =
      "type,air,air-available,inlet,outlet,supply-start,supply-min,supply-capacity,receiver-start,receiver-final,"
      "receiver-capacity,yes\n"
      "fill,90,250,1000,,,,,1000,3000,14.5,\n"
      "transfer,90,250,,,2000,500,14.5,0,1500,14.5,yes\n"
      "transfer,90,1,,,2000,500,14.5,0,1500,14.5,yes\n"  // nothing listed
      "empty,90,250,,300,200,100,14.5,,,,yes\n";
  const QString duties = Write("vessels.csv", csv);
  const RunResult jsonl = RunCli({"select", "batch", duties});
  const RunResult table = RunCli({"select", "batch", duties, "--format", "csv"});
  ASSERT_EQ(jsonl.Code, 0) << jsonl.Err.toStdString();
  ASSERT_EQ(table.Code, 0) << table.Err.toStdString();
  const std::vector<QJsonObject> records = Records(jsonl.Out);
  ASSERT_EQ(records.size(), 4u);
  EXPECT_EQ(records[2]["outcome"].toString(), "none");
  // A transfer without a listed model has no end pressure, and the field is left out altogether.
  // The last line of the test checks the other side, the transfer that did list models.
  EXPECT_FALSE(records[2].contains("supply_end_pressure"));

  // The lines by their headings; no message here holds a line break.
  const QStringList lines = QString::fromUtf8(table.Out).split('\n', Qt::SkipEmptyParts);
  ASSERT_FALSE(lines.isEmpty());
  QStringList headings;
  ASSERT_TRUE(platform::SplitCsvLine(lines[0], headings));
  // One map per line, from heading to cell, so the checks below do not depend on the order of the
  // columns.
  std::vector<std::map<QString, QString>> cells;
  for (qsizetype i = 1; i < lines.size(); ++i) {
    QStringList line;
    ASSERT_TRUE(platform::SplitCsvLine(lines[i], line)) << lines[i].toStdString();
    // Empty cells at the end of a line count too, so each line must be as long as the heading
    // before its cells are named.
    ASSERT_EQ(line.size(), headings.size()) << lines[i].toStdString();
    std::map<QString, QString>& named = cells.emplace_back();
    for (qsizetype j = 0; j < line.size(); ++j) named[headings[j]] = line[j];
  }
  // Runs on through the CSV lines across all the records and is never set back. A record uses one
  // line per result, or a single line if it has none.
  size_t at = 0;
  for (const QJsonObject& record : records) {
    SCOPED_TRACE("row " + std::to_string(record["row"].toInt()));
    const QJsonArray results = record["results"].toArray();
    for (qsizetype i = 0; i < std::max<qsizetype>(1, results.size()); ++i, ++at) {
      ASSERT_LT(at, cells.size());
      std::map<QString, QString>& c = cells[at];
      EXPECT_EQ(c["row"].toInt(), record["row"].toInt());
      EXPECT_EQ(c["outcome"], record["outcome"].toString());
      EXPECT_EQ(c["message"], record["message"].toString());
      // These figures belong to flow duties, so they stay empty whether or not a model was listed.
      for (const char* flowOnly : {"gas_flow", "air_used", "cycles_per_minute"}) EXPECT_EQ(c[flowOnly], "");
      // The single line of a duty with no model has empty model cells, and there is no result
      // object to compare it with.
      if (results.isEmpty()) {
        for (const char* none : {"model", "designation", "minutes", "time", "total_air", "average_air",
                                 "average_cycles", "air_limited", "supply_end_pressure"})
          EXPECT_EQ(c[none], "") << none;
        continue;
      }
      const QJsonObject r = results[i].toObject();
      EXPECT_EQ(c["model"].toInt(), r["model"].toInt());
      EXPECT_EQ(c["designation"], r["designation"].toString());
      EXPECT_EQ(c["minutes"].toInt(), r["minutes"].toInt());
      // Compared exactly, without a tolerance, so the CSV has to write these figures with enough
      // digits to give back the same double.
      for (const char* figure : {"time", "total_air", "average_air", "average_cycles"})
        EXPECT_EQ(c[figure].toDouble(), r[figure].toDouble()) << figure;
      EXPECT_EQ(c["air_limited"], r["air_limited"].toBool() ? "true" : "false");
      // Compared as text, in QString::number's default form of up to six significant digits,
      // unlike the four figures above. The pressure belongs to the whole record and so repeats on
      // each of its lines.
      EXPECT_EQ(c["supply_end_pressure"], record.contains("supply_end_pressure")
                                              ? QString::number(record["supply_end_pressure"].toDouble())
                                              : QString());
    }
  }
  // Every line has been used: a surplus one would leave the counter short of the number of lines.
  EXPECT_EQ(at, cells.size());
  EXPECT_TRUE(records[1].contains("supply_end_pressure"));
}

}  // namespace
