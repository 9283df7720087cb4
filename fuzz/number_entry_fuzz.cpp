// Typed numbers: the strict decimal reading, the entry check every screen uses,
// and the fixed-point text entries are written back with, which must read back.
#include <QString>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "catalogue/numeric_entry.h"
#include "catalogue/shared_state.h"
#include "fuzz/fuzz_support.h"
#include "platform/numbers.h"
#include "selection/selection_search.h"

namespace {

void CheckParseDecimal(const std::string& bytes) {
  const std::optional<double> parsed = platform::ParseDecimal(bytes);
  if (parsed) FUZZ_CHECK(std::isfinite(*parsed));
  const bool plain = !bytes.empty() && bytes.find_first_not_of("+-0123456789.eE") == std::string::npos;
  if (parsed) FUZZ_CHECK(plain);
  if (!plain) return;
  // On these characters the C library takes the same texts (this program never changes
  // the C locale) and reads the same numbers, refusing what overflows; below the normal
  // range the two may round an underflow differently.
  char* end = nullptr;
  const double reference = std::strtod(bytes.c_str(), &end);
  FUZZ_CHECK(parsed.has_value() == (end == bytes.c_str() + bytes.size() && std::isfinite(reference)));
  if (parsed && std::fabs(reference) >= DBL_MIN) FUZZ_CHECK(*parsed == reference);
}

void CheckValidateNumber(QString text, bool report, int emptyEntriesBefore) {
  SilentDialogs& dialogs = Silent();
  dialogs.Clear();
  Shared.EmptyEntryCount = emptyEntriesBefore;
  bool valid = false;
  double value = -1;
  ValidateNumber(text, valid, report, value);
  FUZZ_CHECK(!text.startsWith(QLatin1Char(' ')));
  if (valid) {
    FUZZ_CHECK(std::isfinite(value) && value >= 0);
    FUZZ_CHECK(!text.endsWith(QLatin1Char(' ')));
    FUZZ_CHECK(platform::ParseDecimal(text.toStdString()) == value);
    FUZZ_CHECK(dialogs.Beeps == 0 && dialogs.Messages == 0);
    FUZZ_CHECK(Shared.EmptyEntryCount == 0);
  } else {
    FUZZ_CHECK(value == 0);
    FUZZ_CHECK(dialogs.Beeps == 1);
    FUZZ_CHECK(dialogs.Messages <= (report ? 1 : 0));
  }
}

// Shown numbers read back as numbers, in fixed notation or with an exponent; but a
// number next to the largest double may round up past it.
void CheckFormatFixed(double value, int precision, int decimals) {
  const QString shown = FormatFixed(value, precision, decimals);
  if (!std::isfinite(value) || std::fabs(value) > 1e307) return;
  FUZZ_CHECK(platform::ParseDecimal(shown.toStdString()).has_value());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  platform::SetDecimalSeparator(QLatin1Char('.'));
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  CheckParseDecimal(bytes);

  const uint8_t first = size > 0 ? data[0] : 0;
  const uint8_t last = size > 0 ? data[size - 1] : 0;
  const int emptyEntriesBefore = last % 8 - 1;  // -1..6: out of its range too
  CheckValidateNumber(QString::fromUtf8(bytes), (first & 1) != 0, emptyEntriesBefore);
  CheckValidateNumber(QString::fromLatin1(bytes), (first & 2) != 0, emptyEntriesBefore);

  if (const std::optional<double> parsed = platform::ParseDecimal(bytes)) {
    CheckFormatFixed(*parsed, first % 20, last % 20);
    for (int decimals = 0; decimals <= 3 && std::fabs(*parsed) <= 1e307; ++decimals)
      FUZZ_CHECK(platform::ParseDecimal(EntryText(*parsed, decimals).toStdString()).has_value());
  }
  // Any bit pattern, NaN, infinities and subnormals included.
  if (size >= sizeof(double)) {
    double raw = 0;
    std::memcpy(&raw, data, sizeof raw);
    CheckFormatFixed(raw, first % 20, last % 20);
  }
  return 0;
}
