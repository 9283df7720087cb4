// How quorin-booster starts: the same on any display setting, deaf to Qt's own
// options, and with the office file beside it (a copy of the program in a
// temporary folder, since it reads the file from its own folder).
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "offices/offices.h"
#include "tests/support/run_cli.h"

namespace {

const QStringList kFlow = {"select",  "flow", "--air",    "90",  "--air-available", "250",
                           "--inlet", "100",  "--outlet", "200", "--flow",          "10"};

struct ProgramRun {
  bool Finished;
  int Code;  // -1 when it ended on a signal (an abort)
  QString Out, Err;
};

ProgramRun RunProgram(const QString& program, const QStringList& args,
                      const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
  QProcess p;
  p.setProcessEnvironment(environment);
  p.start(program, args);
  const bool finished = p.waitForFinished(60000);
  if (!finished) {
    p.kill();
    p.waitForFinished();
  }
  return {finished, p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
          QString::fromLocal8Bit(p.readAllStandardOutput()), QString::fromLocal8Bit(p.readAllStandardError())};
}

// Commands run alike whatever platform the environment names and whether there is a
// display: the ones that paint or measure text take the offscreen platform, the
// others none at all.
TEST(CliStart, NoCommandDependsOnTheDisplaySettings) {
  const struct {
    QStringList Args;
    int Code;
    QString Out;
  } cases[] = {
      {kFlow, 0, "KVD-1.5"},
      {{"graph", "--model", "1", "--texts"}, 0, "Outlet pressure"},
      {{"drawing", "--model", "1", "--texts"}, 0, "\"text\""},
      {{"models"}, 0, "KV-15"},
      {{"perf", "--model", "1", "--outlet", "200", "--inlet", "100", "--air", "90"}, 0, "gas_flow"},
      {{"--help"}, 0, "usage"},
      {{"nonsense"}, 2, ""},
  };
  for (const char* platform : {"xcb", "wayland", "no-such-platform"}) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    environment.insert("QT_QPA_PLATFORM", platform);
    for (const auto& c : cases) {
      SCOPED_TRACE(platform + (" " + c.Args.join(' ')).toStdString());
      const ProgramRun r = RunProgram(QUORIN_CLI, c.Args, environment);
      EXPECT_EQ(r.Code, c.Code) << r.Err.toStdString();
      EXPECT_TRUE(r.Out.contains(c.Out));
    }
  }
}

// Qt's options are unknown options of this program like any other: Qt never sees them.
TEST(CliStart, QtsOwnOptionsAreRefused) {
  const QStringList graph = {"graph", "--model", "1", "--texts"};
  const QStringList options[] = {
      {"--platform", "x"}, {"-platform", "offscreen"},  {"-style", "fusion"}, {"--style=fusion"},
      {"-reverse"},        {"-qwindowgeometry", "9x9"}, {"--session", "x"},   {"-platformpluginpath", "/nowhere"},
  };
  for (const QStringList& option : options) {
    for (const QStringList& command : {graph, kFlow, QStringList{"models"}}) {
      SCOPED_TRACE((command + option).join(' ').toStdString());
      const ProgramRun r = RunProgram(QUORIN_CLI, command + option);
      EXPECT_EQ(r.Code, 2) << r.Err.toStdString();
      EXPECT_TRUE(r.Err.contains("unknown option \"" + option[0]) ||
                  r.Err.contains("unexpected argument \"" + option[0]))
          << r.Err.toStdString();
      EXPECT_TRUE(r.Out.isEmpty());
    }
  }
}

// A copy of the program in a temporary folder, with an office file beside it.
class CliOfficeFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    ASSERT_TRUE(QFile::copy(QUORIN_CLI, program_));
  }
  QString Path(const QString& name) const { return dir_.filePath(name); }
  QString OfficeFile() const { return Path(kOfficeFileName); }

  // Beside the test program rather than in /tmp, which may forbid running programs.
  QTemporaryDir dir_{QCoreApplication::applicationDirPath() + QStringLiteral("/cli_office_XXXXXX")};
  QString program_ = Path(QStringLiteral("quorin-booster"));
};

// The commands that print an office's lines, with where they print.
QList<QStringList> PrintingCommands(const QString& pdf) {
  return {{"chart", "--out", pdf},
          {"chart", "--office", "3", "--out", pdf},
          {"datasheet", "--model", "1", "--drawing", "--out", pdf},
          kFlow + QStringList{"--print", pdf}};
}

// An office file that holds no office is a failure of the file, named, not a bad argument.
TEST_F(CliOfficeFileTest, AnOfficeFileWithoutAnOfficeFailsNamingTheFile) {
  for (const QByteArray& contents : {QByteArray(), QByteArray("[IDX1]\r\n\r\n")}) {
    QFile file(OfficeFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(contents);
    file.close();
    for (const QStringList& command : PrintingCommands(Path("out.pdf"))) {
      SCOPED_TRACE((command.join(' ') + " with " + contents.toHex()).toStdString());
      const ProgramRun r = RunProgram(program_, command);
      EXPECT_EQ(r.Code, 1) << r.Err.toStdString();
      EXPECT_TRUE(r.Err.contains(OfficeFile() + "\nIt holds no office")) << r.Err.toStdString();
      EXPECT_FALSE(r.Err.contains("has no entry")) << r.Err.toStdString();
      EXPECT_FALSE(QFile::exists(Path("out.pdf")));
    }
  }
}

// An office file that never ends, or is far too large, is reported unread at once.
TEST_F(CliOfficeFileTest, AnOfficeFileThatNeverEndsIsNotRead) {
  ASSERT_EQ(mkfifo(QFile::encodeName(OfficeFile()).constData(), 0600), 0);
  const ProgramRun fromPipe = RunProgram(program_, {"chart", "--out", Path("out.pdf")});
  ASSERT_TRUE(fromPipe.Finished);
  EXPECT_EQ(fromPipe.Code, 1);
  EXPECT_TRUE(fromPipe.Err.contains("could not be read (it is a pipe, not a file)")) << fromPipe.Err.toStdString();

  ASSERT_TRUE(QFile::remove(OfficeFile()));
  QFile large(OfficeFile());
  ASSERT_TRUE(large.open(QIODevice::WriteOnly));
  large.write("[Region]\r\nCompany\r\n");
  ASSERT_TRUE(large.resize(kMaxOfficeFileSize + 1));
  large.close();
  const ProgramRun fromLarge = RunProgram(program_, {"chart", "--out", Path("out.pdf")});
  EXPECT_EQ(fromLarge.Code, 1);
  EXPECT_TRUE(fromLarge.Err.contains("could not be read (it holds more than")) << fromLarge.Err.toStdString();
  EXPECT_FALSE(QFile::exists(Path("out.pdf")));
}

}  // namespace
