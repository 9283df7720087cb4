#pragma once
// Number conversions that never invoke undefined behaviour and never depend on the locale.
#include <QChar>
#include <optional>
#include <string_view>

namespace platform {

// Truncates toward zero, saturating at the int range; NaN gives 0.
int TruncToInt(double value);
// Rounds to nearest, halves away from zero, saturating like TruncToInt.
int RoundToInt(double value);
// Integer division truncating toward zero that never divides by zero (gives 0).
inline int Div(int a, int b) { return b == 0 ? 0 : a / b; }

// A decimal number as typed: optional sign, digits with an optional point,
// optional exponent; the whole text must be consumed. Always a point,
// whatever the locale. Blanks are not skipped.
std::optional<double> ParseDecimal(std::string_view text);

// The decimal separator numbers are shown with: the system's, unless a test pinned one.
QChar DecimalSeparator();
void SetDecimalSeparator(std::optional<QChar> separator);

}  // namespace platform
