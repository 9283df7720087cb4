/*
 * Fills the shared office table and the chosen office index at start-up, saves that index, and
 * reads an office named in the program's options. The table starts with built-in entries, which a
 * text file, when there is one, replaces as a whole; a four-byte index file is read after it. Both
 * readers write straight into Shared and, unless the text file cannot be opened or is too large,
 * end by moving the index onto a listed entry. Problems are shown as messages and loading goes on,
 * so callers get no failure result from it. ReadOfficeOption judges against the same table, which
 * therefore has to be loaded first.
 */
#include "offices/offices.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QtEndian>
#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <optional>

#include "catalogue/shared_state.h"
#include "platform/app_paths.h"
#include "platform/dialogs.h"
#include "platform/echoed_text.h"
#include "platform/input_file.h"
#include "platform/output_file.h"
#include "platform/windows_ansi.h"

namespace {

void ReportError(const QString& text) {
  platform::AppDialogs().Message(platform::MessageKind::Error, text, platform::MessageButtons::Ok);
}

QString TooLargeReason() {
  return QStringLiteral("it holds more than %1 bytes, far more than an office file").arg(kMaxOfficeFileSize);
}

// The number of an "[IDX" line: optional blanks, optional sign, decimal digits,
// optional blanks, and n - 1 must still be a 32-bit index.
std::optional<std::int32_t> ParseIndexNumber(const QString& text) {
  // Trimming is needed because from_chars skips no blanks of its own; without it "[IDX 3]" would
  // be refused.
  const QByteArray digits = text.trimmed().toLatin1();
  if (digits.isEmpty()) return std::nullopt;
  const char* first = digits.constData();
  const char* last = first + digits.size();
  if (*first == '+') {  // from_chars takes a minus sign but not a plus
    ++first;
    // After a skipped plus, from_chars would still take a minus, so "+-5" has to be refused here.
    if (first != last && *first == '-') return std::nullopt;
  }
  std::int64_t n = 0;
  const auto [end, error] = std::from_chars(first, last, n);
  // The end test refuses trailing text such as "3x", of which from_chars would read the 3 and
  // report success.
  if (error != std::errc() || end != last) return std::nullopt;
  if (n - 1 < INT32_MIN || n - 1 > INT32_MAX) return std::nullopt;
  // The file counts offices from 1, the table from 0: "3" gives 2. "0" gives -1, which is returned
  // as a number and left for KeepOfficeIndexInList to replace.
  return static_cast<std::int32_t>(n - 1);
}

// Applies the lines of the office file to the table one at a time.
class OfficeFileReader {
 public:
  explicit OfficeFileReader(QString path) : path_(std::move(path)) {}

  // False when reading has to stop (an index line that is not a number).
  bool Line(const QByteArray& bytes, bool cut) {
    const QString line = platform::FromWindowsAnsi(bytes);
    // This test has to come before the one for "[", or an index line would open a new region.
    if (line.startsWith(QLatin1String("[IDX"))) {
      const qsizetype close = line.indexOf(QLatin1Char(']'), 4);
      // For "[IDX3]" the bracket is at 5, so one character is taken: "3". Without a bracket the
      // length -1 takes the rest of the line.
      const QString number = line.mid(4, close < 0 ? -1 : close - 4);
      const std::optional<std::int32_t> index = ParseIndexNumber(number);
      if (!index) {
        ReportError(QStringLiteral("The office address file\r%1\rhas the index line \"%2\", whose "
                                   "number \"%3\" is not a whole number.\rReading stopped there; "
                                   "the offices read before it are kept.")
                        .arg(QDir::toNativeSeparators(path_), line.left(40), number.left(20)));
        return false;
      }
      // The index is stored unchecked, since the region it names may still follow in the file. A
      // later index line replaces an earlier one.
      Shared.OfficeIndex = *index;
      indexLine_ = line.left(40);
      return true;
    }
    if (line.startsWith(QLatin1Char('['))) {
      // The counter also moves on for regions beyond the table, so that their address lines are
      // dropped below instead of landing in the last valid entry.
      ++entry_;
      nextLine_ = 1;
      if (entry_ >= kOfficeCount) {
        tooManyRegions_ = true;
        return true;
      }
      const qsizetype close = line.indexOf(QLatin1Char(']'));
      // A header cut short before its "]" keeps what was read rather than losing the label.
      Shared.Offices[static_cast<size_t>(entry_)][0] = close >= 0 ? line.mid(1, close - 1)
                                                       : cut      ? line.mid(1)
                                                                  : QString();
      // A cut line whose "]" was still read has its whole label, so it earns no warning.
      cutLines_ = cutLines_ || (cut && close < 0);
      return true;
    }
    // Lines before the first header, under a surplus region or after the seventh of a region are
    // dropped without a note. Empty lines count: a blank second line leaves element 2 empty and
    // the next text goes to element 3.
    if (entry_ < 0 || entry_ >= kOfficeCount || nextLine_ > 7) return true;
    Shared.Offices[static_cast<size_t>(entry_)][static_cast<size_t>(nextLine_++)] = line;
    cutLines_ = cutLines_ || cut;
    return true;
  }

  // One warning that lists what could not be taken as it stood; `stopped`: reading
  // ended early, with a message of its own.
  void ReportCorrections(bool stopped) const {
    QStringList notes;
    if (!stopped && !AnyOfficeListed())
      notes << QStringLiteral("It holds no office, so no regional offices are listed.");
    if (tooManyRegions_)
      notes << QStringLiteral("It lists more than %1 regions; only the first %1 are used.").arg(kOfficeCount);
    if (cutLines_) notes << QStringLiteral("Lines longer than %1 characters were cut short.").arg(kMaxOfficeLineLength);
    // This needs the index as the file gave it, so the report must run before
    // KeepOfficeIndexInList. With no index line there is nothing to warn about.
    if (!indexLine_.isEmpty() && !IsListedOffice(Shared.OfficeIndex) && AnyOfficeListed())
      notes << QStringLiteral(
                   "Its index line \"%1\" chooses no listed office; the first listed office "
                   "is chosen instead.")
                   .arg(indexLine_);
    if (notes.isEmpty()) return;
    platform::AppDialogs().Message(platform::MessageKind::Warning,
                                   QStringLiteral("The office address file\r%1\r%2")
                                       .arg(QDir::toNativeSeparators(path_), notes.join(QLatin1Char('\r'))),
                                   platform::MessageButtons::Ok);
  }

 private:
  QString path_;
  int entry_ = -1;    // table entry the address lines go to; -1 before the first header
  int nextLine_ = 1;  // line of that entry the next address line fills
  bool tooManyRegions_ = false;
  bool cutLines_ = false;
  QString indexLine_;  // the last index line read, for the warning
};

}  // namespace

void LoadOfficeFile() {
  const QString path = platform::ProgramFile(kOfficeFileName);
  if (!QFileInfo::exists(path)) return;
  // Clearing comes before opening: a file that exists but cannot be read leaves an empty table
  // with index 0, not the built-in offices.
  Shared.OfficeIndex = 0;
  Shared.Offices = {};

  QFile file(path);
  QString unreadable = platform::OpenRegularFile(file, path);
  if (unreadable.isEmpty() && file.size() > kMaxOfficeFileSize) unreadable = TooLargeReason();
  if (!unreadable.isEmpty()) {
    ReportError(QStringLiteral("The office address file\r%1\rcould not be read (%2).\rNo regional "
                               "offices are listed.")
                    .arg(QDir::toNativeSeparators(path), unreadable));
    return;
  }

  // Lines end in CR LF, LF or CR; a last line without an ending still counts.
  OfficeFileReader reader(path);
  QByteArray line;
  bool cut = false;
  // Kept outside the read loop, so a CR at the end of one buffer and its LF at the start of the
  // next still count as one ending.
  bool afterCR = false;
  bool stopped = false;
  char buffer[65536];
  qint64 total = 0;
  while (!stopped) {
    const qint64 got = file.read(buffer, sizeof buffer);
    total += std::max<qint64>(got, 0);
    if (got < 0 || total > kMaxOfficeFileSize) {  // the second: it grew while being read
      ReportError(QStringLiteral("The office address file\r%1\rcould not be read to its end "
                                 "(%2).\rThe offices read before the fault are kept.")
                      .arg(QDir::toNativeSeparators(path), got < 0 ? file.errorString() : TooLargeReason()));
      // Being stopped also keeps the unfinished line from being applied after the loop, and the
      // report from adding that the file holds no office.
      stopped = true;
      break;
    }
    if (got == 0) break;
    for (qint64 i = 0; i < got && !stopped; ++i) {
      const char c = buffer[i];
      // Without this skip every CR LF would yield an extra empty line and use up an address line.
      if (c == '\n' && afterCR) {
        afterCR = false;
        continue;
      }
      afterCR = c == '\r';
      if (c == '\n' || c == '\r') {
        stopped = !reader.Line(line, cut);
        line.clear();
        cut = false;
      } else if (line.size() < kMaxOfficeLineLength) {
        line.append(c);
      } else {
        // The rest of the line is passed over up to its ending, so it cannot be taken for a new
        // line.
        cut = true;
      }
    }
  }
  if (!stopped && !line.isEmpty()) reader.Line(line, cut);
  file.close();
  reader.ReportCorrections(stopped);
  KeepOfficeIndexInList();
}

void ReadOfficeIndexFile() {
  const QString path = platform::UserFile(kOfficeIndexFileName);
  QFile file(path);
  // Any failure to open, not just a missing file, ends here without a message and keeps an index
  // of 0 or more.
  if (!platform::OpenRegularFile(file, path).isEmpty()) {
    if (Shared.OfficeIndex < 0) Shared.OfficeIndex = 1;
  } else {
    const QByteArray bytes = file.read(4);
    if (bytes.size() == 4) {
      // Unlike the number in an "[IDX" line, this one already counts from 0 and is taken
      // unchanged; the call at the end checks it against the table.
      Shared.OfficeIndex = qFromLittleEndian<std::int32_t>(bytes.constData());
    } else {
      ReportError(QStringLiteral("The office index file\r%1\rcould not be read: it holds %2 of "
                                 "the 4 bytes of an office number.\rThe chosen office is kept.")
                      .arg(QDir::toNativeSeparators(path))
                      .arg(bytes.size()));
    }
  }
  KeepOfficeIndexInList();
}

bool WriteOfficeIndexFile(QString* error) {
  platform::MakeUserFileFolder();
  platform::OutputFile file(platform::UserFile(kOfficeIndexFileName));
  char bytes[4];
  qToLittleEndian<std::int32_t>(Shared.OfficeIndex, bytes);
  if (file.Open()) file.Device().write(bytes, 4);
  // The results of opening and writing are not tested above, so success rests on what Commit()
  // returns.
  if (file.Commit()) return true;
  if (error) *error = file.ErrorString();
  return false;
}

// The order decides who wins: the office file replaces the built-in table, and the index file,
// read last, overrides the office file's index line.
void LoadStartUpOffices() {
  FillBuiltInOffices();
  LoadOfficeFile();
  ReadOfficeIndexFile();
}

bool IsListedOffice(int index) {
  // The range test must stay first, as it guards the array access.
  return index >= 0 && index < kOfficeCount && !Shared.Offices[static_cast<size_t>(index)][0].isEmpty();
}

bool AnyOfficeListed() {
  for (int index = 0; index < kOfficeCount; ++index)
    if (IsListedOffice(index)) return true;
  return false;
}

void KeepOfficeIndexInList() {
  if (IsListedOffice(Shared.OfficeIndex)) return;
  // Zero stands when the search finds nothing. With entry 0 unlabelled and entry 1 labelled, an
  // index of 11 becomes 1.
  Shared.OfficeIndex = 0;
  for (int index = 0; index < kOfficeCount; ++index) {
    if (IsListedOffice(index)) {
      Shared.OfficeIndex = index;
      return;
    }
  }
}

platform::OptionDeclaration OfficeOption(const QString& help) {
  return {.Name = QStringLiteral("office"),
          .Kind = platform::OptionKind::Office,
          .Value = QStringLiteral("K"),
          .Help = help.isEmpty() ? QStringLiteral("office index from 0 (default: the office the program starts with)")
                                 : help,
          .Lowest = 0,
          .Highest = kOfficeCount - 1};
}

std::optional<int> ReadOfficeOption(const platform::OptionTexts& options, int fallback, platform::Refusal& refusal) {
  const QString name = QStringLiteral("office");
  int office = fallback;
  if (const std::optional<QString> text = options.Value(name)) {
    bool ok = false;
    office = text->trimmed().toInt(&ok);
    // The flag tells a real 0 from failed text, for which toInt also returns 0.
    if (!ok || office < 0 || office >= kOfficeCount) {
      refusal = platform::Refusal::Value(
          name,
          QStringLiteral("\"%1\" is not an office index 0..%2").arg(platform::EchoedText(*text)).arg(kOfficeCount - 1));
      return std::nullopt;
    }
  }
  // The range is tested again because the fallback has not been checked yet. An entry counts as
  // filled by its first address line, not its label, so an office that IsListedOffice accepts can
  // still be refused here.
  if (office < 0 || office >= kOfficeCount || Shared.Offices[static_cast<size_t>(office)][1].trimmed().isEmpty()) {
    refusal = platform::Refusal::Said(QStringLiteral("office %1 has no entry in the office table").arg(office), name);
    return std::nullopt;
  }
  return office;
}
