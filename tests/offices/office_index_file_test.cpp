// The four-byte office index file: round trip, short and corrupt files, safe writing,
// and the start-up sequence.
#include <QDir>
#include <QFileInfo>
#include <sys/stat.h>

#include "tests/support/failing_output.h"
#include "tests/offices/office_files_fixture.h"
#include "tests/support/installed_layout.h"

namespace {

using OfficeIndexFileTest = OfficeFilesTest;

// Checks how the chosen office is stored in a small binary file and read back, and how that file
// ranks against the office file at start-up. Most tests set the shared index, write or plant a
// file, change the index and read again, so that the value afterwards shows where it came from. A
// file that can't be opened reads here as empty bytes, which no test comparing a written record
// would accept.
QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST_F(OfficeIndexFileTest, RoundTripOfEveryListedOffice) {
  // Stops at ten because built-in entries 10 and 11 have no label, and reading such an index would
  // give 0.
  for (std::int32_t index = 0; index < 10; ++index) {
    Shared.OfficeIndex = index;
    ASSERT_TRUE(WriteOfficeIndexFile());
    Shared.OfficeIndex = 1;
    ReadOfficeIndexFile();
    EXPECT_EQ(Shared.OfficeIndex, index);
  }
  EXPECT_TRUE(dialogs_->Messages.empty());
}

TEST_F(OfficeIndexFileTest, WritesOneLittleEndianThirtyTwoBitInteger) {
  Shared.OfficeIndex = 7;
  ASSERT_TRUE(WriteOfficeIndexFile());
  // The length is given because the literal holds zero bytes, at which a plain C string would end.
  EXPECT_EQ(ReadAll(Path(kOfficeIndexFileName)), QByteArray("\x07\x00\x00\x00", 4));
  Shared.OfficeIndex = -2;  // written as it stands: the file holds whatever the program had
  ASSERT_TRUE(WriteOfficeIndexFile());
  EXPECT_EQ(ReadAll(Path(kOfficeIndexFileName)), QByteArray("\xfe\xff\xff\xff", 4));
}

struct IndexFileCase {
  const char* Name;
  QByteArray Bytes;
  // Before is 4 where it matters whether the index was kept: 4 afterwards means the record was too
  // short and was reported, 0 means a whole record named no listed office, which passes without a
  // message.
  std::int32_t Before, After;
  bool Reported;
};

// 0x0c is 12, the first index past the table, while 0x0a is 10, inside the table but without a
// label. Both fall back to office 0.
const IndexFileCase kIndexCases[] = {
    {"FourBytes", QByteArray("\x03\x00\x00\x00", 4), 1, 3, false},
    {"LittleEndian", QByteArray("\x09\x00\x00\x00", 4), 1, 9, false},
    {"ExtraBytesAfterTheRecordAreIgnored", QByteArray("\x02\x00\x00\x00\x07\x07", 6), 1, 2, false},
    {"EmptyFileIsAReadFailure", QByteArray(), 4, 4, true},
    {"OneByte", QByteArray("\x05", 1), 4, 4, true},
    {"ThreeBytes", QByteArray("\x05\x00\x00", 3), 4, 4, true},
    {"NegativeIndexChoosesTheFirstOffice", QByteArray("\xff\xff\xff\xff", 4), 4, 0, false},
    {"IndexBeyondTheTableChoosesTheFirstOffice", QByteArray("\x0c\x00\x00\x00", 4), 4, 0, false},
    {"HugeIndexChoosesTheFirstOffice", QByteArray("\xff\xff\xff\x7f", 4), 4, 0, false},
    {"UnlabelledEntryChoosesTheFirstOffice", QByteArray("\x0a\x00\x00\x00", 4), 4, 0, false},
};

void PrintTo(const IndexFileCase& c, std::ostream* os) { *os << c.Name; }

class IndexFileCases : public OfficeFilesTest, public ::testing::WithParamInterface<IndexFileCase> {};

TEST_P(IndexFileCases, ReadGivesAnIndexInsideTheList) {
  const IndexFileCase& c = GetParam();
  Write(kOfficeIndexFileName, c.Bytes);
  Shared.OfficeIndex = c.Before;
  ReadOfficeIndexFile();
  EXPECT_EQ(Shared.OfficeIndex, c.After);
  EXPECT_EQ(SelectedOffice()[0], Shared.Offices[static_cast<size_t>(c.After)][0]);
  EXPECT_FALSE(SelectedOffice()[0].isEmpty());
  ASSERT_EQ(dialogs_->Messages.size(), c.Reported ? 1u : 0u);
  if (c.Reported) {
    EXPECT_EQ(dialogs_->Messages[0].Kind, platform::MessageKind::Error);
    EXPECT_TRUE(dialogs_->Messages[0].Text.contains(kOfficeIndexFileName));
    EXPECT_TRUE(dialogs_->Messages[0].Text.contains("could not be read"));
  }
}

INSTANTIATE_TEST_SUITE_P(OfficeIndexFile, IndexFileCases, ::testing::ValuesIn(kIndexCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// A pipe by the index file's name is never opened (it would wait for a writer
// for ever): it counts as no index file.
TEST_F(OfficeIndexFileTest, APipeIsTakenAsNoIndexFile) {
  const QString path = Path(kOfficeIndexFileName);
  ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
  // As the feeder can open the pipe only once a reader has, Opened() staying false shows that the
  // index file was skipped without being opened.
  const PipeFeeder feeder(path, 4);
  Shared.OfficeIndex = 4;
  ReadOfficeIndexFile();
  EXPECT_FALSE(feeder.Opened());
  EXPECT_EQ(Shared.OfficeIndex, 4);
  EXPECT_TRUE(dialogs_->Messages.empty());
}

TEST_F(OfficeIndexFileTest, MissingFileKeepsTheIndexButANegativeOneBecomesOne) {
  Shared.OfficeIndex = 6;
  ReadOfficeIndexFile();
  EXPECT_EQ(Shared.OfficeIndex, 6);
  // With no file to read, a negative index becomes 1, the built-in choice; a negative number read
  // from a file becomes 0 instead.
  Shared.OfficeIndex = -5;
  ReadOfficeIndexFile();
  EXPECT_EQ(Shared.OfficeIndex, 1);
  EXPECT_TRUE(dialogs_->Messages.empty());
}

// The new file is written beside the old one and renamed over it, so a reader (or a
// crash) never meets a half-written file: the old file's contents stay whole.
TEST_F(OfficeIndexFileTest, WritingReplacesTheFileInsteadOfRewritingIt) {
  Shared.OfficeIndex = 3;
  ASSERT_TRUE(WriteOfficeIndexFile());
  // Held open across the second write on purpose. The handle still reaches the old contents after
  // the rename, and it keeps the old inode in use, so the new file can't be given the same number
  // and the comparison below means something.
  QFile old(Path(kOfficeIndexFileName));
  ASSERT_TRUE(old.open(QIODevice::ReadOnly));
  struct stat before {};
  ASSERT_EQ(stat(QFile::encodeName(Path(kOfficeIndexFileName)).constData(), &before), 0);

  Shared.OfficeIndex = 8;
  ASSERT_TRUE(WriteOfficeIndexFile());
  EXPECT_EQ(old.readAll(), QByteArray("\x03\x00\x00\x00", 4));  // the old file, untouched
  struct stat after {};
  ASSERT_EQ(stat(QFile::encodeName(Path(kOfficeIndexFileName)).constData(), &after), 0);
  EXPECT_NE(before.st_ino, after.st_ino);
  EXPECT_EQ(ReadAll(Path(kOfficeIndexFileName)), QByteArray("\x08\x00\x00\x00", 4));
  // Hidden files are listed too, so a temporary file left behind under a dotted name would also be
  // found.
  EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden), QStringList{kOfficeIndexFileName});
}

TEST_F(OfficeIndexFileTest, AFailedWriteSaysSoAndLeavesNothingBehind) {
  // A file can't be renamed over a folder, so the write fails at its last step, when a temporary
  // file could be left lying about.
  ASSERT_TRUE(QDir(dir_.path()).mkdir(kOfficeIndexFileName));
  Shared.OfficeIndex = 4;
  EXPECT_FALSE(WriteOfficeIndexFile());
  EXPECT_TRUE(QFileInfo(Path(kOfficeIndexFileName)).isDir());
  EXPECT_TRUE(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());

  platform::SetExecutableDir(dir_.filePath("no such folder"));
  EXPECT_FALSE(WriteOfficeIndexFile());
}

// An installed program cannot write beside itself in /usr/bin.
TEST_F(OfficeIndexFileTest, InstalledItIsKeptInTheUsersConfigurationFolder) {
  ScopedInstalledLayout installed;
  Shared.OfficeIndex = 6;
  ASSERT_TRUE(WriteOfficeIndexFile());
  EXPECT_EQ(ReadAll(installed.Path("config/quorin-gas-boosters/QCompanyIdx02.dat")),
            QByteArray("\x06\x00\x00\x00", 4));
  EXPECT_TRUE(QDir(installed.Path("prefix/bin")).isEmpty());
  // Changed between writing and reading, so the 6 can only come back from the configuration
  // folder, which shows that both directions use the same place.
  Shared.OfficeIndex = 1;
  ReadOfficeIndexFile();
  EXPECT_EQ(Shared.OfficeIndex, 6);
  EXPECT_TRUE(dialogs_->Messages.empty());
}

TEST_F(OfficeIndexFileTest, AFullDiskIsReportedWithItsReason) {
  ScopedDiskFull full(2);
  QString error;
  EXPECT_FALSE(WriteOfficeIndexFile(&error));
  // The system's own text for ENOSPC, handed to the caller through the optional argument.
  EXPECT_EQ(error, "No space left on device");
}

TEST_F(OfficeIndexFileTest, AFolderByTheIndexFileNameCountsAsMissing) {
  ASSERT_TRUE(QDir(dir_.path()).mkdir(kOfficeIndexFileName));
  // Negative, so that being treated as missing is visible: the index becomes 1 with no message,
  // where a failed read would report and keep -3.
  Shared.OfficeIndex = -3;
  ReadOfficeIndexFile();
  EXPECT_EQ(Shared.OfficeIndex, 1);
  EXPECT_TRUE(dialogs_->Messages.empty());
}

// Start-up: built-in table, then the office file, then the index file, which wins.
TEST_F(OfficeIndexFileTest, StartUpOrder) {
  // Starts from the bare shared state, without the built-in offices the fixture has filled in, so
  // the start-up call must supply them itself.
  InitialiseSharedState();
  LoadStartUpOffices();
  EXPECT_EQ(Shared.OfficeIndex, 1);
  EXPECT_EQ(SelectedOffice()[0], "Scotland");

  WriteOfficeFile("[IDX3]\r\n[A]\r\na\r\n[B]\r\nb\r\n[C]\r\nc\r\n");
  LoadStartUpOffices();
  // "[IDX3]" counts from 1 and so selects entry 2, replacing the built-in choice of 1.
  EXPECT_EQ(Shared.OfficeIndex, 2);
  EXPECT_EQ(SelectedOffice()[1], "c");

  Write(kOfficeIndexFileName, QByteArray("\x01\x00\x00\x00", 4));
  LoadStartUpOffices();
  // The office file still asks for entry 2, so 1 shows that the index file is read after it.
  EXPECT_EQ(Shared.OfficeIndex, 1);
  EXPECT_EQ(SelectedOffice()[1], "b");

  // An index file from a longer office file: the first office, not a blank footer.
  Write(kOfficeIndexFileName, QByteArray("\x07\x00\x00\x00", 4));
  LoadStartUpOffices();
  // Index 7 is not listed among three offices. The result is 0 and not the 2 from "[IDX3]": a
  // stale index file still overrides the office file's choice.
  EXPECT_EQ(Shared.OfficeIndex, 0);
  EXPECT_EQ(SelectedOffice()[1], "a");
  EXPECT_TRUE(dialogs_->Messages.empty());
}

}  // namespace
