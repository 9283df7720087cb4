// Duty files and batch rows come from other people: any bytes as a duty object
// and as a CSV row. A duty read is written and read back the same, and checking
// its entries never fails on what it holds.
#include <QString>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_support.h"
#include "platform/csv.h"
#include "selection/duty_format.h"
#include "selection/duty_run.h"

namespace {

void CheckReadDuty(const TypedDuty& duty) {
  const std::string written = DutyJson(duty);
  const DutyReading again = ReadDutyJson(QByteArray::fromStdString(written));
  FUZZ_CHECK(again.Duty.has_value());
  FUZZ_CHECK(DutyJson(*again.Duty) == written);
  const DutyCheck check = CheckDuty(duty);
  FUZZ_CHECK(check.Duty.has_value() != !check.Message.isEmpty());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const DutyReading json = ReadDutyJson(bytes);
  FUZZ_CHECK(json.Duty.has_value() != !json.Message.isEmpty());
  if (json.Duty) CheckReadDuty(*json.Duty);

  // The same bytes as a table: the first line its header, the rest one row.
  const QString text = QString::fromUtf8(bytes);
  const qsizetype lineEnd = text.indexOf(QLatin1Char('\n'));
  QStringList header, cells;
  if (lineEnd < 0 || !platform::SplitCsvLine(QStringView(text).left(lineEnd), header)) return 0;
  QString message;
  const DutyTableColumns columns = DutyTableColumns::FromHeader(header, message);
  if (!message.isEmpty() || !platform::SplitCsvLine(QStringView(text).mid(lineEnd + 1), cells)) return 0;
  const DutyReading row = columns.ReadRow(cells);
  FUZZ_CHECK(row.Duty.has_value() != !row.Message.isEmpty());
  if (row.Duty) CheckReadDuty(*row.Duty);
  return 0;
}
