/*
 * Runs the program as a child process and checks what its caller sees: the exit code, both output
 * streams and the files left behind. The expected codes follow one scheme: 0 for success, 1 when
 * output cannot be written, 2 when the arguments are refused. Cases that need shell redirection or
 * limits go through a bash helper, and those that need a particular descriptor as standard output
 * go through a second helper. A few tests start no process and call the argument parser and the
 * entry reader directly.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <csignal>

#include "catalogue/pump_record.h"
#include "cli/arguments.h"
#include "selection/selection_search.h"
#include "tests/support/run_cli.h"

TEST(CliModels, JsonHoldsEveryFieldOfAllFortyFourModels) {
  const RunResult r = RunCli({"models", "--json"});
  ASSERT_EQ(r.Code, 0) << r.Err.toStdString();
  const QJsonArray models = QJsonDocument::fromJson(r.Out).array();
  // The loop below indexes the array, so a wrong length has to stop the test. Output that is not
  // JSON parses to an empty array and stops here too.
  ASSERT_EQ(models.size(), kModelCount);
  for (int n = 1; n <= kModelCount; ++n) {
    SCOPED_TRACE(n);
    const TPumpRecord& m = *CatalogueRow(n);
    // Model numbers start at 1 and array positions at 0, so model 1 is models[0].
    const QJsonObject o = models[n - 1].toObject();
    // One key for each comparison below. A missing key would read as 0 or an empty string and
    // could match a record that holds just that, and an extra key would go unnoticed; the count
    // catches both.
    EXPECT_EQ(o.size(), 20);
    EXPECT_EQ(o["ModelNumber"].toInt(), n);
    EXPECT_EQ(o["Series"].toString(), m.Series);
    EXPECT_EQ(o["Suffix"].toString(), m.Suffix);
    EXPECT_EQ(o["Construction"].toString(), m.Construction);
    EXPECT_EQ(o["AirHeads"].toInt(), m.AirHeads);
    EXPECT_EQ(o["Stages"].toInt(), m.Stages);
    // The numbers are compared exactly, with no tolerance, so a value rounded on its way into the
    // JSON fails.
    EXPECT_EQ(o["MaxAirPressure"].toDouble(), m.MaxAirPressure);
    EXPECT_EQ(o["SupplyFactor"].toDouble(), m.SupplyFactor);
    EXPECT_EQ(o["AreaRatio"].toDouble(), m.AreaRatio);
    EXPECT_EQ(o["InterstageRatio"].toDouble(), m.InterstageRatio);
    EXPECT_EQ(o["SecondStageRatio"].toDouble(), m.SecondStageRatio);
    EXPECT_EQ(o["Displacement"].toDouble(), m.Displacement);
    EXPECT_EQ(o["MaxCycleRate"].toDouble(), m.MaxCycleRate);
    EXPECT_EQ(o["DisplacementRate"].toDouble(), m.DisplacementRate);
    EXPECT_EQ(o["EfficiencyRatio"].toDouble(), m.EfficiencyRatio);
    EXPECT_EQ(o["MaxCompressionRatio"].toDouble(), m.MaxCompressionRatio);
    EXPECT_EQ(o["MinInlet"].toDouble(), m.MinInlet);
    EXPECT_EQ(o["MaxInlet"].toDouble(), m.MaxInlet);
    EXPECT_EQ(o["MaxOutlet"].toDouble(), m.MaxOutlet);
    EXPECT_EQ(o["GraphInletPressure"].toDouble(), m.GraphInletPressure);
  }
}

TEST(CliModels, UnknownOptionsAndCommandsAreRefused) {
  EXPECT_EQ(RunCli({"models", "--xml"}).Code, 2);
  EXPECT_EQ(RunCli({"nonsense"}).Code, 2);
  // Help that was asked for is a success, and its text goes to standard output.
  const RunResult help = RunCli({"models", "--help"});
  EXPECT_EQ(help.Code, 0);
  EXPECT_TRUE(help.Out.contains("usage"));
}

TEST(CliArguments, ValuesFollowEvenWhenEmptyOrNegativeOrAttached) {
  using platform::OptionKind;
  const platform::RequestDeclaration declaration{
      .Command = "test",
      .Options = {{.Name = "inlet", .Kind = OptionKind::Pressure},
                  {.Name = "outlet", .Kind = OptionKind::Pressure},
                  {.Name = "air", .Kind = OptionKind::Pressure},
                  {.Name = "json", .Kind = OptionKind::Switch},
                  {.Name = "duty", .Kind = OptionKind::Json, .Fronts = platform::kWeb}}};
  Arguments a(declaration);
  // Three ways to give a value: "-5" is taken as the value of --inlet although it starts with a
  // dash, "--outlet=" attaches an empty one, and --air takes the empty word after it. The switch
  // takes none.
  ASSERT_TRUE(a.Parse({"--inlet", "-5", "--outlet=", "--air", "", "--json"}));
  EXPECT_EQ(a.Value("inlet"), "-5");
  EXPECT_EQ(a.Value("outlet"), "");
  EXPECT_EQ(a.Value("air"), "");
  EXPECT_TRUE(a.Flag("json"));
  // Keeps only inlet and duty, so that --json, accepted above, is an undeclared option for this
  // command.
  const platform::RequestDeclaration inletOnly{.Command = "test",
                                               .Options = {declaration.Options[0], declaration.Options[4]}};
  Arguments b(inletOnly);
  // A value option as the last word has nothing to take and is refused, unlike one followed by an
  // empty word.
  EXPECT_FALSE(b.Parse({"--inlet"}));
  EXPECT_FALSE(b.Parse({"--json"}));
  EXPECT_FALSE(b.Parse({"--duty", "{}"}));  // the web's alone
  // A model can be given by its name as well as by its number; a number outside the catalogue
  // gives no value at all rather than the nearest model.
  EXPECT_EQ(ParseModelOption("8KVT-30/150"), 40);
  EXPECT_EQ(ParseModelOption("45"), std::nullopt);
  EXPECT_EQ(ParseGasOption("CO2"), 2);
}

namespace {

// Returns standard output, then standard error, then "exit N" in one string, so a test can look
// for a message and the code together. The two streams are joined, not interleaved in the order
// they were written. Paths put into the script stand in single quotes and so must not contain one.
QString Shell(const QString& script) {
  QProcess p;
  p.start(QStringLiteral("bash"), {QStringLiteral("-c"), script});
  const int code = ExitCodeAtEnd(p);
  return QString::fromLocal8Bit(p.readAllStandardOutput() + p.readAllStandardError()) +
         QStringLiteral("exit %1").arg(code);
}

bool IsCharacterDevice(const char* path) {
  struct stat s {};
  // A path that does not exist fails the stat and gives false, before st_mode is looked at.
  return stat(path, &s) == 0 && S_ISCHR(s.st_mode);
}

}  // namespace

// A write that fails half way (the file-size limit stands in for a full disk)
// is reported, and the picture that was there before stays whole.
TEST(CliOutput, AFailedWriteLeavesTheOldFileAndSaysWhy) {
  QTemporaryDir dir;
  const QString png = dir.filePath("graph.png");
  for (const QStringList& command : {QStringList{"graph", "--model", "1"}, QStringList{"drawing", "--model", "21"},
                                     QStringList{"datasheet", "--model", "1", "--drawing"}}) {
    // Every round writes the old contents again, so each command starts from the same file.
    QFile old(png);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("the old file");
    old.close();
    // Ignoring XFSZ makes a write past the limit fail with an error instead of killing the
    // process, and an ignored signal stays ignored across exec. The limit is 2 blocks of 1024
    // bytes: room for the beginning of a picture but not the whole. With exec the program takes
    // the shell's place, so the exit code is its own.
    const QString out = Shell(
        QStringLiteral("trap '' XFSZ; ulimit -f 2; exec '%1' %2 --out '%3'").arg(QUORIN_CLI, command.join(' '), png));
    EXPECT_TRUE(out.endsWith("exit 1")) << out.toStdString();
    EXPECT_TRUE(out.contains("File too large")) << out.toStdString();
    QFile kept(png);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "the old file") << command.join(' ').toStdString();
    // Hidden files are listed too, so a partly written temporary file left in the folder fails the
    // test, whatever its name.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"graph.png"});
  }
}

// An output that is not a regular file is written directly, never replaced.
TEST(CliOutput, APipeIsWrittenToNotReplaced) {
  QTemporaryDir dir;
  const QString fifo = dir.filePath("pipe");
  ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  // Opening a pipe blocks until the other end is opened, so the reader has to run in the
  // background while the program writes. The program's code is saved before wait, which would
  // overwrite $?, and wait lets cat finish the received file before it is examined.
  const QString out =
      Shell(QStringLiteral("cat '%1' > '%2' & '%3' drawing --model 1 --out '%1'; code=$?; wait; echo -n code=$code")
                .arg(fifo, dir.filePath("received.png"), QUORIN_CLI));
  EXPECT_TRUE(out.contains("code=0")) << out.toStdString();
  struct stat s {};
  ASSERT_EQ(stat(QFile::encodeName(fifo).constData(), &s), 0);
  // Renaming a finished file over the path would have left a regular file here.
  EXPECT_TRUE(S_ISFIFO(s.st_mode));
  // Bytes that do not decode as a picture give a null image of size 0 by 0, so this also shows
  // that a readable picture came through the pipe.
  EXPECT_EQ(QImage(dir.filePath("received.png")).size(), QSize(619, 461));
}

TEST(CliOutput, AFullDeviceIsReportedAndStaysADevice) {
  if (!IsCharacterDevice("/dev/full")) GTEST_SKIP() << "no /dev/full here";
  for (const QStringList& command : {QStringList{"drawing", "--model", "21"}, QStringList{"graph", "--model", "1"},
                                     QStringList{"datasheet", "--model", "1", "--drawing"}}) {
    // /dev/full opens normally and fails each write for lack of space, so the error arises while
    // writing, not on opening.
    const RunResult r = RunCli(command + QStringList{"--out", "/dev/full"});
    EXPECT_EQ(r.Code, 1) << command.join(' ').toStdString();
    EXPECT_TRUE(r.Err.contains("No space left on device")) << r.Err.toStdString();
    EXPECT_FALSE(r.Err.contains("libpng")) << r.Err.toStdString();  // the reason alone, not the encoder's words
    // Stops the test if the device was replaced, which can happen where the user may write in
    // /dev: the later rounds would then write to an ordinary file.
    ASSERT_TRUE(IsCharacterDevice("/dev/full"));
  }
}

namespace {

// Runs the program with its standard output on `fd` instead of a pipe to us, and
// SIGPIPE ignored, so that a closed pipe shows as a failed write, not a signal.
RunResult RunCliWritingTo(const QStringList& args, int fd) {
  QProcess p;
  // Runs in the child just before the program is loaded. dup2 leaves the new descriptor without
  // the close-on-exec flag, so standard output survives even when `fd` itself carries it.
  p.setChildProcessModifier([fd] {
    ::dup2(fd, STDOUT_FILENO);
    std::signal(SIGPIPE, SIG_IGN);
  });
  p.start(QUORIN_CLI, args);
  const int code = ExitCodeAtEnd(p);
  // The output is left empty because it went to `fd`; only the error stream still comes back
  // through QProcess.
  return {code, {}, p.readAllStandardError()};
}

}  // namespace

// Whatever a command prints must reach standard output: on a full device or a
// pipe nobody reads, it fails with the reason instead of reporting success.
TEST(CliOutput, StandardOutputThatCannotBeWrittenFailsWithTheReason) {
  const QStringList commands[] = {
      {"models", "--json"},
      {"models"},
      {"perf", "--model", "1", "--outlet", "200", "--inlet", "100", "--air", "90"},
      {"select", "flow", "--air", "90", "--air-available", "250", "--inlet", "100", "--outlet", "200", "--flow", "10"},
      {"select", "flow", "--air", "90", "--air-available", "250", "--inlet", "100", "--outlet", "200", "--flow", "10",
       "--json"},
      {"graph", "--model", "1", "--texts"},
      {"drawing", "--model", "1", "--texts"},
      {"--help"},
      {"graph", "--help"},
  };
  int closedPipe[2];
  ASSERT_EQ(::pipe2(closedPipe, O_CLOEXEC), 0);
  ::close(closedPipe[0]);
  // Without the device the descriptor stays -1 and the loop checks the closed pipe alone.
  const int full = IsCharacterDevice("/dev/full") ? ::open("/dev/full", O_WRONLY | O_CLOEXEC) : -1;
  for (const QStringList& command : commands) {
    SCOPED_TRACE(command.join(' ').toStdString());
    // With the read end closed every write fails and nothing is ever stored in the pipe, so one
    // write end serves all the commands.
    const RunResult toPipe = RunCliWritingTo(command, closedPipe[1]);
    EXPECT_EQ(toPipe.Code, 1);
    EXPECT_TRUE(toPipe.Err.contains("cannot write standard output: Broken pipe")) << toPipe.Err.toStdString();
    if (full < 0) continue;
    const RunResult toFull = RunCliWritingTo(command, full);
    EXPECT_EQ(toFull.Code, 1);
    EXPECT_TRUE(toFull.Err.contains("cannot write standard output: No space left on device"))
        << toFull.Err.toStdString();
  }
  ::close(closedPipe[1]);
  if (full >= 0) ::close(full);
}

// A rejected value of any length comes back by its beginning: the message stays
// short, for every command and every kind of value.
TEST(CliMessages, ALongRejectedValueIsQuotedByItsBeginning) {
  const QString letters(20000, QLatin1Char('x'));
  const QString digits = QString(20000, QLatin1Char('7')) + QLatin1Char('x');  // not a number after all
  const QStringList flow = {"select",  "flow", "--air",    "90",  "--air-available", "250",
                            "--inlet", "100",  "--outlet", "200", "--flow",          "10"};
  QStringList badFlow = flow;
  // Position 11 is the value after --flow and position 3 the one after --air; inserting a word in
  // the list above would shift both.
  badFlow[11] = digits;
  QStringList badAir = flow;
  badAir[3] = letters;
  // Value is the text the message has to quote. For the unknown option it includes the dashes, so
  // its first 40 characters are "--" and 38 letters.
  const struct {
    QStringList Args;
    QString Value;
  } cases[] = {
      {{"perf", "--model", letters, "--outlet", "1", "--inlet", "1", "--air", "1"}, letters},
      {{"perf", "--model", "1", "--outlet", "1", "--inlet", digits, "--air", "1"}, digits},
      {{"perf", "--model", "1", "--outlet", "1", "--inlet", "1", "--air", "1", "--gas", letters}, letters},
      {{"graph", "--model", letters, "--texts"}, letters},
      {{"graph", "--model", "1", "--air", digits, "--texts"}, digits},
      {{"graph", "--model", "1", "--inlet-scale", letters, "--texts"}, letters},
      {{"drawing", "--model", letters, "--texts"}, letters},
      {{"datasheet", "--model", letters, "--graph", "--out", "x.pdf"}, letters},
      {{"datasheet", "--model", "1", "--graph", "--air", letters, "--out", "x.pdf"}, letters},
      {{"chart", "--office", digits, "--out", "x.pdf"}, digits},
      {badFlow, digits},
      {badAir, letters},
      {flow + QStringList{"--gas", letters}, letters},
      {{"select", letters}, letters},
      {{letters}, letters},
      {{"models", "--" + letters}, "--" + letters},
      {{"models", letters}, letters},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Args.join(' ').left(60).toStdString());
    const RunResult r = RunCli(c.Args);
    const QString err = QString::fromLocal8Bit(r.Err);
    EXPECT_EQ(r.Code, 2);
    // Exactly 40 characters are kept: the first 40 must be followed by the dots, and 41 in a row
    // must appear nowhere in the message.
    EXPECT_TRUE(err.contains(c.Value.left(40) + "...")) << err.left(300).toStdString();
    EXPECT_FALSE(err.contains(c.Value.left(41))) << err.left(300).toStdString();
    EXPECT_LT(err.size(), 5000);  // the usage that follows some refusals included
  }
}

// The screen quotes a refused entry whole (it is no longer than its edit); the
// command line quotes a long one by its beginning.
TEST(CliMessages, AnEntryIsQuotedWholeOnTheScreenAndAbbreviatedOnTheCommandLine) {
  // 103 characters, and the second decimal point keeps it from being a number.
  const QString entry = QString(100, QLatin1Char('5')) + QStringLiteral(".5.");
  EXPECT_EQ(ReadEntryText(entry, EntryKind::Pressure, false).Message, entry + " is not valid value");
  EXPECT_EQ(ReadEntryText(entry, EntryKind::Pressure, false, EntryEcho::Abbreviated).Message,
            QString(40, QLatin1Char('5')) + "... is not valid value");
  // The blanks around an entry are dropped before it is quoted, and one this short gets no dots
  // even in the abbreviated form.
  EXPECT_EQ(ReadEntryText(" 1x ", EntryKind::FlowOrVolume, true, EntryEcho::Abbreviated).Message,
            "1x is not valid value");
  // An empty entry has nothing to quote, so the message says Null in its place.
  EXPECT_EQ(ReadEntryText("", EntryKind::Pressure, false, EntryEcho::Abbreviated).Message, "Null is not valid value");
}
