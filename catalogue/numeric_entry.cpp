/*
 * Reads typed numbers and formats numbers for display. ValidateNumber cleans the caller's text in
 * place, parses it and counts empty entries in Shared, so its messages depend on earlier calls.
 * FormatFixed rounds on a string of decimal digits rather than by arithmetic, and passes numbers
 * too long for the precision to FormatScientific.
 */
#include "catalogue/numeric_entry.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "catalogue/shared_state.h"
#include "platform/dialogs.h"
#include "platform/numbers.h"

void TrimTrailingSpaces(QString& text) {
  qsizetype end = text.size();
  while (end > 0 && text.at(end - 1) == QLatin1Char(' ')) --end;
  text.truncate(end);
}

void ValidateNumber(QString& text, bool& valid, bool report, double& value) {
  platform::Dialogs& dialogs = platform::AppDialogs();
  valid = true;
  // The count may reach 6 before this resets it. With `report` set, the fourth, fifth and sixth
  // empty entries in a row show the message, and the seventh starts again at 1 with a beep only.
  if (Shared.EmptyEntryCount < 0 || Shared.EmptyEntryCount > 5) Shared.EmptyEntryCount = 0;
  qsizetype start = 0;
  while (start < text.size() && text.at(start) == QLatin1Char(' ')) ++start;
  text.remove(0, start);
  // Text of blanks alone is empty by now and counts as such.
  if (text.isEmpty()) {
    valid = false;
    value = 0;
    dialogs.Beep();
    ++Shared.EmptyEntryCount;
    if (Shared.EmptyEntryCount > 3 && report)
      dialogs.Message(platform::MessageKind::Warning, QStringLiteral("Null is not valid value"),
                      platform::MessageButtons::Ok);
    return;
  }
  TrimTrailingSpaces(text);
  const std::optional<double> parsed = platform::ParseDecimal(text.toStdString());
  if (!parsed) valid = false;
  // Tests the text and not the value, so "-0" is refused too.
  if (text.startsWith(QLatin1Char('-'))) valid = false;
  if (!valid) {
    dialogs.Beep();
    if (report)
      dialogs.Message(platform::MessageKind::Warning, text + QStringLiteral(" is not valid value"),
                      platform::MessageButtons::Ok);
  }
  // Any entry with text in it ends the run of empty ones, even if it was refused.
  Shared.EmptyEntryCount = 0;
  value = valid ? *parsed : 0;
}

namespace {

// Scientific form: `precision` significant digits, trailing zeros dropped, "E" and the exponent.
QString FormatScientific(double value, int precision) {
  char buffer[64];
  // %e puts one digit before the point, hence precision - 1. At precision 3, 2000000 prints as
  // "2.00e+06", which is cut to "2" and becomes "2E6".
  std::snprintf(buffer, sizeof buffer, "%.*e", std::clamp(precision, 1, 18) - 1, value);
  std::string text(buffer);
  const size_t e = text.find('e');
  std::string mantissa = text.substr(0, e);
  const int exponent = std::stoi(text.substr(e + 1));
  if (mantissa.find('.') != std::string::npos) {
    while (!mantissa.empty() && mantissa.back() == '0') mantissa.pop_back();
    if (!mantissa.empty() && mantissa.back() == '.') mantissa.pop_back();
  }
  QString result = QString::fromStdString(mantissa) + QStringLiteral("E") + QString::number(exponent);
  return result.replace(QLatin1Char('.'), platform::DecimalSeparator());
}

}  // namespace

QString FormatFixed(double value, int precision, int decimals) {
  if (std::isnan(value)) return QStringLiteral("NAN");
  if (std::isinf(value)) return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
  precision = std::clamp(precision, 1, 18);
  decimals = std::clamp(decimals, 0, 18);

  // Enough exact decimal digits of |value| to decide every rounding at 18 digits.
  char buffer[96];
  // Rounding follows the stored binary value: 2.675 is held as 2.67499..., so at two decimals it
  // gives 2.67.
  std::snprintf(buffer, sizeof buffer, "%.40e", std::fabs(value));
  const std::string text(buffer);
  const size_t e = text.find('e');
  std::string digits = text.substr(0, 1) + text.substr(2, e - 2);
  int exponent = std::stoi(text.substr(e + 1));  // value = d.ddd x 10^exponent
  if (std::fabs(value) == 0) exponent = 0;

  if (exponent + 1 > precision) return FormatScientific(value, precision);

  // Coarser of the two limits: significant digits or decimals.
  const int kept = std::min(decimals, precision - (exponent + 1));
  // For 1234.5678 with precision 5 and 3 decimals, the precision leaves one decimal, so five
  // digits are kept: 12345 rounds to 12346 and prints as 1234.600. Small values can make this
  // negative: 0.0004 at two decimals gives -1, so no digit is kept and the result is 0.00.
  const int keepCount = exponent + 1 + kept;  // digits kept from the first significant one
  std::string keptDigits;
  if (keepCount >= 0) {
    keptDigits = digits.substr(0, static_cast<size_t>(keepCount));
    if (static_cast<size_t>(keepCount) < digits.size() && digits[static_cast<size_t>(keepCount)] >= '5') {
      // Round half away from zero, carrying leftwards.
      int i = keepCount - 1;
      while (i >= 0 && keptDigits[static_cast<size_t>(i)] == '9') keptDigits[static_cast<size_t>(i--)] = '0';
      if (i >= 0) {
        ++keptDigits[static_cast<size_t>(i)];
      } else {
        // Every kept digit was 9, or none was kept. 9.996 at two decimals goes from 999 to 1000
        // with the exponent raised to 1, giving 10.00; 0.006 goes from nothing to 1, giving 0.01.
        keptDigits.insert(keptDigits.begin(), '1');
        ++exponent;
      }
    }
  }
  // Place the kept digits: `exponent + 1` of them before the point.
  std::string integerPart, fraction;
  // Taken after rounding, because a carry may have raised the exponent.
  const int intCount = exponent + 1;
  for (int i = 0; i < intCount; ++i)
    integerPart += i < static_cast<int>(keptDigits.size()) ? keptDigits[static_cast<size_t>(i)] : '0';
  if (integerPart.empty()) integerPart.push_back('0');
  for (int i = 0; i < decimals; ++i) {
    const int index = intCount + i;  // position in keptDigits
    // A negative index is a zero between the point and the first digit, and one past the end is
    // padding, so the fraction always has `decimals` digits.
    fraction += (index >= 0 && index < static_cast<int>(keptDigits.size())) ? keptDigits[static_cast<size_t>(index)] : '0';
  }
  // Keeps the minus off a value that rounds to zero: -0.001 at two decimals is 0.00.
  const bool nonZero = keptDigits.find_first_not_of('0') != std::string::npos;
  QString result;
  if (value < 0 && nonZero) result += QLatin1Char('-');
  result += QString::fromStdString(integerPart);
  if (decimals > 0) result += platform::DecimalSeparator() + QString::fromStdString(fraction);
  return result;
}
