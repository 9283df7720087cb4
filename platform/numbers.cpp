#include "platform/numbers.h"

#include <QLocale>
#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <string>

namespace platform {

int TruncToInt(double value) {
  if (std::isnan(value)) return 0;
  if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(value);
}

int RoundToInt(double value) {
  if (std::isnan(value)) return 0;
  return TruncToInt(std::round(value));
}

namespace {

// The decimal place of the first significant digit of a number the grammar of
// ParseDecimal accepted, exponent included: 0 for units, 2 for hundreds, -1 for
// tenths. The exponent saturates far beyond the range of a double.
long long DecimalOrder(std::string_view text) {
  const size_t e = text.find_first_of("eE");
  const std::string_view mantissa = text.substr(0, e);
  long long exponent = 0;
  if (e != std::string_view::npos) {
    size_t i = e + 1;
    const bool negative = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    for (; i < text.size(); ++i)
      if (exponent < 1'000'000'000) exponent = exponent * 10 + (text[i] - '0');
    if (negative) exponent = -exponent;
  }
  const size_t first = mantissa.find_first_of("123456789");
  if (first == std::string_view::npos) return LLONG_MIN;  // zero
  const size_t point = std::min(mantissa.find('.'), mantissa.size());
  const long long place =
      first < point ? static_cast<long long>(point - first) - 1 : -static_cast<long long>(first - point);
  return place + exponent;
}

}  // namespace

std::optional<double> ParseDecimal(std::string_view text) {
  size_t i = 0;
  const size_t n = text.size();
  auto isDigit = [&](size_t k) { return k < n && text[k] >= '0' && text[k] <= '9'; };
  if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
  size_t digits = 0;
  while (isDigit(i)) { ++i; ++digits; }
  if (i < n && text[i] == '.') {
    ++i;
    while (isDigit(i)) { ++i; ++digits; }
  }
  if (digits == 0) return std::nullopt;
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
    if (!isDigit(i)) return std::nullopt;
    while (isDigit(i)) ++i;
  }
  if (i != n) return std::nullopt;
  // from_chars takes no leading plus; the grammar was checked above.
  std::string_view body = text.substr(text[0] == '+' ? 1 : 0);
  double value = 0;
  const auto [end, ec] = std::from_chars(body.data(), body.data() + body.size(), value);
  // Overflow is refused; underflow reads as zero. The exponent's sign alone does not
  // tell them apart: "1000...0e-3" with 400 zeros overflows all the same.
  if (ec == std::errc::result_out_of_range) return DecimalOrder(body) > 0 ? std::nullopt : std::optional(0.0);
  if (ec != std::errc() || end != body.data() + body.size()) return std::nullopt;
  return value;
}

namespace {
std::optional<QChar>& PinnedSeparator() {
  static std::optional<QChar> separator;
  return separator;
}
}  // namespace

QChar DecimalSeparator() {
  if (PinnedSeparator()) return *PinnedSeparator();
  const QString point = QLocale::system().decimalPoint();
  return point.isEmpty() ? QLatin1Char('.') : point.at(0);
}

void SetDecimalSeparator(std::optional<QChar> separator) { PinnedSeparator() = separator; }

}  // namespace platform
