// Random office files, mostly garbage with the file's own punctuation mixed in:
// reading never crashes, never keeps more than twelve entries, and gives the
// same table as a plain line-by-line reading of the same text.
#include <QRegularExpression>
#include <random>

#include "tests/offices/office_files_fixture.h"
#include "platform/windows_ansi.h"

namespace {

// Feeds seeded random bytes through the real office file reader and checks the result against a
// second, much simpler parser that splits the whole text into lines first. Each round writes one
// file, loads it into the shared table, tests limits that must hold for whatever was read, and
// then compares index and entries with the plain reading. The same round ends with random bytes in
// the index file, read on top of the table just loaded, so the order of the two reads matters.
QByteArray RandomOfficeFile(std::mt19937& random) {
  static const char* const kPieces[] = {"[",  "]",    "[IDX", "\r\n", "\n", "\r",  " ",
                                        "+",  "-",    "0",    "7",    "12", "13",  "[Region]\r\n",
                                        "\t", "\xa0", "IDX",  "[IDX", "]\r\n"};
  auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  QByteArray bytes;
  const int count = pick(80);
  for (int i = 0; i < count; ++i) {
    switch (pick(10)) {
      case 0:
      case 1:
      case 2:
        bytes += static_cast<char>(pick(256));
        break;
      case 3:
        bytes += QByteArray(pick(2) ? 300 + pick(200) : pick(10), static_cast<char>('a' + pick(26)));
        break;
      case 4:
        // Shifts the generator's 0 to 4294967295 down to the full signed 32-bit range, so numbers
        // near both ends can land behind "[IDX".
        bytes += QByteArray::number(static_cast<qint64>(random()) - 2147483648LL);
        break;
      default:
        bytes += kPieces[pick(std::size(kPieces))];
    }
  }
  return bytes;
}

// The reading rules applied to the whole text at once.
struct ExpectedTable {
  std::array<TAddressData, kOfficeCount> Entries;
  std::int32_t Index = 0;
};

ExpectedTable ReadPlainly(const QByteArray& bytes) {
  ExpectedTable table;
  // "\r\n" comes first in the pattern, since otherwise a pair would count as two line ends and add
  // an empty line.
  QStringList lines = platform::FromWindowsAnsi(bytes).split(QRegularExpression("\r\n|\n|\r"));
  if (lines.last().isEmpty()) lines.removeLast();  // the last line end closes a line
  int entry = -1, next = 1;
  for (QString line : lines) {
    // Taken before the truncation, because a header whose "]" was cut away keeps its label, while
    // one that never had a "]" gets an empty one.
    const bool cut = line.size() > kMaxOfficeLineLength;
    line.truncate(kMaxOfficeLineLength);
    if (line.startsWith("[IDX")) {
      const qsizetype close = line.indexOf(']', 4);
      const QString number = line.mid(4, close < 0 ? -1 : close - 4).trimmed();
      const bool digits = QRegularExpression("^[+-]?[0-9]+$").match(number).hasMatch();
      bool ok = false;
      const qint64 n = number.toLongLong(&ok);
      // The range is tested after subtracting one: 2147483648 still fits as index 2147483647, but
      // -2147483648 does not. A bad number ends the reading and keeps what came before it.
      if (!digits || !ok || n - 1 < INT32_MIN || n - 1 > INT32_MAX) break;
      table.Index = static_cast<std::int32_t>(n - 1);
    } else if (line.startsWith('[')) {
      // Counts on past the twelfth header, so that lines of surplus regions are dropped and not
      // added to the last entry.
      ++entry;
      next = 1;
      const qsizetype close = line.indexOf(']');
      if (entry < kOfficeCount)
        table.Entries[static_cast<size_t>(entry)][0] =
            close >= 0 ? line.mid(1, close - 1)
                       : cut ? line.mid(1) : QString();
    } else if (entry >= 0 && entry < kOfficeCount && next <= 7) {
      table.Entries[static_cast<size_t>(entry)][static_cast<size_t>(next++)] = line;
    }
  }
  auto listed = [&](int i) {
    return i >= 0 && i < kOfficeCount && !table.Entries[static_cast<size_t>(i)][0].isEmpty();
  };
  if (!listed(table.Index)) {
    table.Index = 0;
    // Runs downwards so that the lowest listed entry is the one left standing; with none listed
    // the index stays 0.
    for (int i = kOfficeCount - 1; i >= 0; --i)
      if (listed(i)) table.Index = i;
  }
  return table;
}

using OfficeFileFuzzTest = OfficeFilesTest;

TEST_F(OfficeFileFuzzTest, GarbageFilesKeepTheTableSound) {
  std::mt19937 random(20240611);
  for (int round = 0; round < 3000; ++round) {
    const QByteArray bytes = RandomOfficeFile(random);
    SCOPED_TRACE(round);
    WriteOfficeFile(bytes);
    dialogs_->Messages.clear();
    LoadOfficeFile();

    int headers = 0;
    for (const TAddressData& office : Shared.Offices) {
      ASSERT_EQ(office.Lines.size(), 8u);
      if (!office[0].isEmpty()) ++headers;
      for (const QString& line : office.Lines) {
        ASSERT_LE(line.size(), kMaxOfficeLineLength);
        ASSERT_FALSE(line.contains('\r') || line.contains('\n'));
      }
    }
    ASSERT_LE(headers, kOfficeCount);
    ASSERT_TRUE(IsListedOffice(Shared.OfficeIndex) || (headers == 0 && Shared.OfficeIndex == 0)) << Shared.OfficeIndex;
    ASSERT_LE(dialogs_->Messages.size(), 2u);
    // A file that leaves no office listed always says why.
    if (headers == 0) {
      ASSERT_GE(dialogs_->Messages.size(), 1u) << bytes.toHex().toStdString();
    }

    const ExpectedTable expected = ReadPlainly(bytes);
    ASSERT_EQ(Shared.OfficeIndex, expected.Index) << bytes.toHex().toStdString();
    for (size_t entry = 0; entry < Shared.Offices.size(); ++entry)
      ASSERT_EQ(Shared.Offices[entry].Lines, expected.Entries[entry].Lines)
          << "entry " << entry << " of " << bytes.toHex().toStdString();

    // Garbage in the index file too: whatever it holds, the index stays on a listed office.
    QByteArray index(static_cast<int>(random() % 7), '\0');
    for (char& byte : index) byte = static_cast<char>(random() % 256);
    Write(kOfficeIndexFileName, index);
    ReadOfficeIndexFile();
    ASSERT_TRUE(IsListedOffice(Shared.OfficeIndex) || (headers == 0 && Shared.OfficeIndex == 0));
  }
}

}  // namespace
