// Reading the office address file: one small file per case.
#include <QDir>
#include <sys/stat.h>

#include <vector>

#include "tests/offices/office_files_fixture.h"

namespace {

// An entry as its eight lines; missing trailing lines are empty.
using Entry = QStringList;

// Describes small office files together with the table, index and messages they must produce, and
// runs them through one parameterised test. Separate tests cover what a single row can't express:
// a missing file, the built-in table, things that can't be read as a file, the size limit, and
// line ends at a read boundary. All of them load into the shared table that the fixture has filled
// with the built-in offices, so text left over from those shows up as a failure.
struct OfficeFileCase {
  const char* Name;
  QByteArray Bytes;
  std::vector<Entry> Entries;  // entries 0.. in order; all later entries must be empty
  int Index;                   // OfficeIndex afterwards
  int Messages;                // messages shown
  const char* MessageFragment; // a piece of the last message, when there is one
};

QByteArray Repeat(const char* text, int times) {
  QByteArray bytes;
  for (int i = 0; i < times; ++i) bytes += text;
  return bytes;
}

// Numbers start at 1, so "[Region 1]" belongs in entry 0 and "[Region 12]" in entry 11, the last
// one. A count of 14 gives two regions too many.
QByteArray ManyRegions(int count) {
  QByteArray bytes;
  for (int i = 1; i <= count; ++i)
    bytes += "[Region " + QByteArray::number(i) + "]\r\nCompany " + QByteArray::number(i) + "\r\n";
  return bytes;
}

// Must spell label and company exactly as ManyRegions does; the address lines after the company
// are left out and so expected empty.
std::vector<Entry> ManyEntries(int count) {
  std::vector<Entry> entries;
  for (int i = 1; i <= count; ++i)
    entries.push_back({QStringLiteral("Region %1").arg(i), QStringLiteral("Company %1").arg(i)});
  return entries;
}

// Each region has a label and seven more lines, which fills an entry exactly. The blank line in
// the second region takes a slot of its own: without it the country and the two numbers would each
// move up by one.
const QByteArray kThreeRegions =
    "[United Kingdom]\r\nAcme Boosters Ltd\r\n1 Mill Lane\r\nLeeds\r\nLS1 1ZZ\r\nEngland\r\n"
    "Tel: 0113 496 0000\r\nFax: 0113 496 0001\r\n"
    "[Germany]\r\nDruck GmbH\r\nHafenweg 2\r\n12435 Berlin\r\n\r\nGermany\r\nTel: 030 23125 000\r\n"
    "Fax: 030 23125 001\r\n"
    "[USA]\r\nBooster Inc.\r\n5 Harbor Rd\r\nQuincy, MA\r\n02169\r\nUSA\r\nTel: 617 555 0100\r\n"
    "Fax: 617 555 0101\r\n";

const std::vector<Entry> kThreeEntries = {
    {"United Kingdom", "Acme Boosters Ltd", "1 Mill Lane", "Leeds", "LS1 1ZZ", "England",
     "Tel: 0113 496 0000", "Fax: 0113 496 0001"},
    {"Germany", "Druck GmbH", "Hafenweg 2", "12435 Berlin", "", "Germany", "Tel: 030 23125 000",
     "Fax: 030 23125 001"},
    {"USA", "Booster Inc.", "5 Harbor Rd", "Quincy, MA", "02169", "USA", "Tel: 617 555 0100",
     "Fax: 617 555 0101"},
};

const OfficeFileCase kCases[] = {
    {"ThreeRegionsWithoutIndexLineChooseOfficeZero", kThreeRegions, kThreeEntries, 0, 0, ""},
    {"IndexLineThreeChoosesTheThirdOffice", "[IDX3]\r\n" + kThreeRegions, kThreeEntries, 2, 0, ""},
    {"IndexLineMayStandAnywhereAndTakesNoAddressLine",
     "[A]\r\nfirst\r\n[IDX2]\r\nsecond\r\n[B]\r\nb\r\n", {{"A", "first", "second"}, {"B", "b"}}, 1, 0,
     ""},
    {"LastIndexLineWins", "[IDX2]\r\n[A]\r\n[B]\r\n[IDX1]\r\n", {{"A"}, {"B"}}, 0, 0, ""},
    {"NineAddressLinesKeepTheFirstSeven", "[A]\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n[B]\r\nb\r\n",
     {{"A", "1", "2", "3", "4", "5", "6", "7"}, {"B", "b"}}, 0, 0, ""},
    {"HeaderWithoutBracketGivesAnEmptyLabel", "[A]\r\na\r\n[Broken\r\nb\r\n[C]\r\nc\r\n",
     {{"A", "a"}, {"", "b"}, {"C", "c"}}, 0, 0, ""},
    {"LinesBeforeTheFirstHeaderAreIgnored", "Offices of Quorin\r\n\r\n[A]\r\na\r\n", {{"A", "a"}}, 0,
     0, ""},
    {"LineFeedsAloneAndNoFinalLineEnd", "[A]\nline 1\n\nline 3\n[B]\nlast", {{"A", "line 1", "", "line 3"}, {"B", "last"}},
     0, 0, ""},
    {"CarriageReturnsAlone", "[A]\rline 1\r\rline 3\r", {{"A", "line 1", "", "line 3"}}, 0, 0, ""},
    {"EmptyLinesAreAddressLines", "[A]\r\n\r\n\r\nTown\r\n", {{"A", "", "", "Town"}}, 0, 0, ""},
    {"AnsiTextIsWindowsCodePage1252",
     "[M\xfc" "nchen]\r\nStra\xdf" "e 1\r\n\xa9 Quorin\r\nO\x92" "Brien Pneumatics \x96 Cork \x80\r\nTel\x81\r\n",
     {{QStringLiteral("M\u00fcnchen"), QStringLiteral("Stra\u00dfe 1"), QStringLiteral("\u00a9 Quorin"),
       QString::fromUtf8("O\u2019Brien Pneumatics \u2013 Cork \u20ac"), QString::fromUtf8("Tel\uFFFD")}},
     0, 0, ""},
    {"TextAfterTheClosingBracketIsIgnored", "[IDX2] chosen\r\n[A] office\r\n[B]x]\r\n",
     {{"A"}, {"B"}}, 1, 0, ""},
    {"LowerCaseIdxStartsAnEntry", "[idx2]\r\na\r\n", {{"idx2", "a"}}, 0, 0, ""},
    {"IndexNumberWithBlanksAndPlusSign", "[IDX +2 ]\r\n[A]\r\n[B]\r\n", {{"A"}, {"B"}}, 1, 0, ""},
    {"IndexLineWithoutClosingBracketReadsToTheLineEnd", "[A]\r\n[B]\r\n[IDX2\r\n", {{"A"}, {"B"}}, 1,
     0, ""},
    {"IndexBeyondTheListedOfficesChoosesTheFirst", "[IDX9]\r\n[A]\r\n[B]\r\n", {{"A"}, {"B"}}, 0, 1,
     "[IDX9]"},
    {"IndexZeroChoosesTheFirst", "[IDX0]\r\n[A]\r\n[B]\r\n", {{"A"}, {"B"}}, 0, 1, "[IDX0]"},
    {"IndexOfAnUnlabelledEntryChoosesTheFirst", "[IDX2]\r\n[A]\r\n[\r\n[C]\r\n", {{"A"}, {}, {"C"}},
     0, 1, "[IDX2]"},
    {"IndexThatIsNotANumberStopsReading", "[A]\r\na\r\n[IDXtwo]\r\n[B]\r\nb\r\n", {{"A", "a"}}, 0, 1,
     "\"two\" is not a whole number"},
    {"HexadecimalIndexIsNotDecimal", "[A]\r\n[IDX$10]\r\n[B]\r\n", {{"A"}}, 0, 1,
     "\"$10\" is not a whole number"},
    {"EmptyIndexNumber", "[A]\r\n[IDX]\r\n[B]\r\n", {{"A"}}, 0, 1, "is not a whole number"},
    {"IndexBeyondThirtyTwoBits", "[A]\r\n[IDX99999999999]\r\n[B]\r\n", {{"A"}}, 0, 1,
     "is not a whole number"},
    {"MoreThanTwelveRegionsKeepTwelve", ManyRegions(14) + "[IDX13]\r\n", ManyEntries(12), 0, 1,
     "more than 12 regions"},
    {"IndexAmongTheFirstTwelveOfMany", ManyRegions(14) + "[IDX12]\r\n", ManyEntries(12), 11, 1,
     "more than 12 regions"},
    {"VeryLongLineIsCut", "[A]\r\n" + Repeat("x", 300) + "\r\nnext\r\n",
     {{"A", QString(kMaxOfficeLineLength, QLatin1Char('x')), "next"}}, 0, 1, "cut short"},
    {"VeryLongHeaderKeepsItsLabelCut", "[" + Repeat("y", 300) + "]\r\na\r\n",
     {{QString(kMaxOfficeLineLength - 1, QLatin1Char('y')), "a"}}, 0, 1, "cut short"},
    {"BinaryBytesAreKeptAsCharacters", QByteArray("[A\0B]\r\n\x01\x7f\xff\r\n", 11),
     {{QString::fromLatin1("A\0B", 3), QString::fromLatin1("\x01\x7f\xff", 3)}}, 0, 0, ""},
    {"EmptyFileLeavesAnEmptyTableAndSaysSo", "", {}, 0, 1, "It holds no office"},
    {"IndexLineAloneHoldsNoOffice", "[IDX2]\r\n", {}, 0, 1, "It holds no office"},
    {"UnlabelledEntriesHoldNoListedOffice", "[\r\nCompany\r\n", {{"", "Company"}}, 0, 1, "It holds no office"},
};

// GoogleTest finds this by its name and prints the case name in place of a dump of the structure's
// bytes.
void PrintTo(const OfficeFileCase& c, std::ostream* os) { *os << c.Name; }

// Joins the fixture to the parameter, so every case starts with a new temporary folder, the
// built-in offices and no recorded messages.
class OfficeFileCases : public OfficeFilesTest,
                        public ::testing::WithParamInterface<OfficeFileCase> {};

TEST_P(OfficeFileCases, FillTheTableAsTheFileSays) {
  const OfficeFileCase& c = GetParam();
  WriteOfficeFile(c.Bytes);
  LoadOfficeFile();
  // Goes through all twelve entries and not just the expected ones, which proves that loading a
  // file clears the built-in offices it does not replace.
  for (int entry = 0; entry < kOfficeCount; ++entry) {
    const Entry expected =
        entry < static_cast<int>(c.Entries.size()) ? c.Entries[static_cast<size_t>(entry)] : Entry{};
    for (int line = 0; line < 8; ++line) {
      SCOPED_TRACE(QStringLiteral("entry %1 line %2").arg(entry).arg(line).toStdString());
      EXPECT_EQ(Shared.Offices[static_cast<size_t>(entry)][static_cast<size_t>(line)],
                line < expected.size() ? expected[line] : QString());
    }
  }
  EXPECT_EQ(Shared.OfficeIndex, c.Index);
  // Has to stop the test on a mismatch, because back() below is undefined on an empty list.
  ASSERT_EQ(static_cast<int>(dialogs_->Messages.size()), c.Messages) << dialogs_->Texts().join("\n").toStdString();
  if (c.Messages > 0) {
    EXPECT_TRUE(dialogs_->Messages.back().Text.contains(QString::fromUtf8(c.MessageFragment)))
        << dialogs_->Messages.back().Text.toStdString();
    EXPECT_TRUE(dialogs_->Messages.back().Text.contains(kOfficeFileName));
  }
}

// The case names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(OfficeFile, OfficeFileCases, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.Name); });

using OfficeFileTest = OfficeFilesTest;

TEST_F(OfficeFileTest, WithoutTheFileTheBuiltInOfficesStay) {
  // Differs from the 1 that filling the built-in table selects, so a load that quietly refilled
  // the table would be noticed.
  Shared.OfficeIndex = 3;
  LoadOfficeFile();
  EXPECT_EQ(Shared.OfficeIndex, 3);
  // The built-in table has ten offices with fixed slots: label in 0, company in 1, telephone in 6
  // and fax in 7. Entries 10 and 11 are blank.
  for (int entry = 0; entry < 10; ++entry) {
    EXPECT_FALSE(Shared.Offices[static_cast<size_t>(entry)][0].isEmpty()) << entry;
    EXPECT_TRUE(Shared.Offices[static_cast<size_t>(entry)][1].size() > 0) << entry;
    EXPECT_TRUE(Shared.Offices[static_cast<size_t>(entry)][6].startsWith("Tel: ")) << entry;
    EXPECT_TRUE(Shared.Offices[static_cast<size_t>(entry)][7].startsWith("Fax: ")) << entry;
  }
  for (int entry = 10; entry < 12; ++entry)
    for (const QString& line : Shared.Offices[static_cast<size_t>(entry)].Lines) EXPECT_TRUE(line.isEmpty());
  EXPECT_TRUE(dialogs_->Messages.empty());
}

TEST_F(OfficeFileTest, FillBuiltInOfficesChoosesOfficeOneAndEmptiesTheLastTwo) {
  // Spoils an entry that has no built-in office, as well as the index, to show that filling resets
  // the whole table and not only the ten entries it has text for.
  Shared.Offices[11][3] = "left over";
  Shared.OfficeIndex = 7;
  FillBuiltInOffices();
  EXPECT_EQ(Shared.OfficeIndex, 1);
  EXPECT_TRUE(Shared.Offices[11][3].isEmpty());
  EXPECT_EQ(SelectedOffice()[0], Shared.Offices[1][0]);
}

TEST_F(OfficeFileTest, AnUnreadableFileIsReportedAndLeavesTheTableEmpty) {
  ASSERT_TRUE(QDir(dir_.path()).mkdir(kOfficeFileName));  // a folder by the file's name
  // Unlike a missing file, which keeps the built-in offices, one that exists but can't be read
  // empties the table and moves the index from 1 to 0.
  LoadOfficeFile();
  ASSERT_EQ(dialogs_->Messages.size(), 1u);
  EXPECT_EQ(dialogs_->Messages[0].Kind, platform::MessageKind::Error);
  EXPECT_TRUE(dialogs_->Messages[0].Text.contains("could not be read"));
  EXPECT_EQ(Shared.OfficeIndex, 0);
  for (const TAddressData& office : Shared.Offices)
    for (const QString& line : office.Lines) EXPECT_TRUE(line.isEmpty());
}

// A name that does not lead to a regular file of a sensible size is never read:
// a pipe, or a device like /dev/zero, would otherwise hold the start-up for ever.
TEST_F(OfficeFileTest, APipeOrAnOversizedFileIsReportedUnreadWithTheTableEmpty) {
  const QString path = Path(kOfficeFileName);
  ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
  {
    // The feeder ends after 4 MiB: a reader of the pipe would see offices and an end.
    const PipeFeeder feeder(path, 4 * kMaxOfficeFileSize);
    LoadOfficeFile();
    EXPECT_FALSE(feeder.Opened());
  }
  ASSERT_EQ(dialogs_->Messages.size(), 1u) << dialogs_->Texts().join("\n").toStdString();
  EXPECT_EQ(dialogs_->Messages[0].Kind, platform::MessageKind::Error);
  EXPECT_TRUE(dialogs_->Messages[0].Text.contains("could not be read (it is a pipe, not a file)"))
      << dialogs_->Messages[0].Text.toStdString();
  EXPECT_TRUE(dialogs_->Messages[0].Text.contains(kOfficeFileName));
  for (const TAddressData& office : Shared.Offices)
    for (const QString& line : office.Lines) EXPECT_TRUE(line.isEmpty());

  // A regular file is read up to the largest size an office file may have, and not beyond.
  for (const qint64 size : {kMaxOfficeFileSize, kMaxOfficeFileSize + 1}) {
    SCOPED_TRACE(size);
    // In the first round this removes the pipe. Opening that for writing would wait for a reader,
    // so it has to go before the regular file is made.
    ASSERT_TRUE(QFile::remove(path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Region]\r\nCompany\r\n");
    ASSERT_TRUE(file.resize(size));  // the rest is a line of zero bytes
    file.close();
    dialogs_->Messages.clear();
    LoadOfficeFile();
    const bool read = size <= kMaxOfficeFileSize;
    // The larger size comes second, when entry 0 still holds "Company" from the first; an empty
    // line here shows that the refusal cleared it.
    EXPECT_EQ(Shared.Offices[0][1], read ? "Company" : "");
    // Both sizes give one message, so the count can't tell them apart. The accepted file is
    // reported for its overlong line of zero bytes, the other for its size, and the text check
    // below separates the two.
    ASSERT_EQ(dialogs_->Messages.size(), 1u);
    EXPECT_EQ(dialogs_->Messages[0].Text.contains(
                  QStringLiteral("could not be read (it holds more than %1 bytes").arg(kMaxOfficeFileSize)),
              !read)
        << dialogs_->Messages[0].Text.toStdString();
  }
}

// A line end split across two reads of the file must still count once: the
// "\r" of "[B]\r\n" falls on each side of the 64 KiB read boundary in turn.
TEST_F(OfficeFileTest, LineEndAcrossTheReadBufferCountsOnce) {
  // The header begins at offset `before`, which puts its "\r" three bytes later. For 65532 that is
  // 65535, the last byte of the first 65536, with the "\n" opening the next read; for 65533 the
  // "\r" itself opens it. The two smaller values keep the pair within the first read.
  for (const int before : {65530, 65531, 65532, 65533}) {
    SCOPED_TRACE(before);
    QByteArray bytes = "[A]\r\n" + QByteArray(before - 5, 'c');
    // Breaks the filler into lines of at most 99 characters. They are surplus address lines of
    // entry 0, and this test does not look at them.
    for (int i = 100; i < bytes.size(); i += 100) bytes[i] = '\n';
    // The header has to start a line of its own; after a "c" the "[B]" would be plain text within
    // the filler.
    bytes[before - 1] = '\n';
    bytes += "[B]\r\nafter\r\n";
    ASSERT_EQ(bytes.indexOf("[B]\r") + 3, before + 3);
    WriteOfficeFile(bytes);
    LoadOfficeFile();
    EXPECT_EQ(Shared.Offices[0][0], "A");
    EXPECT_EQ(Shared.Offices[1][0], "B");
    EXPECT_EQ(Shared.Offices[1][1], "after");
    // A pair counted twice would put an empty line in slot 1 and push "after" into slot 2, so this
    // check and the one before it catch the error together.
    EXPECT_TRUE(Shared.Offices[1][2].isEmpty());
  }
}

}  // namespace
