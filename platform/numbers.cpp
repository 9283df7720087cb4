#include "platform/numbers.h"

#include <QLocale>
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
  if (ec == std::errc::result_out_of_range) {
    // Overflow is refused; underflow reads as zero.
    const size_t e = body.find_first_of("eE");
    const bool negativeExponent = e != std::string_view::npos && e + 1 < body.size() && body[e + 1] == '-';
    if (negativeExponent) return 0.0;
    return std::nullopt;
  }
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
