/*
 * Pins down how doubles become ints and how text becomes a double. TruncToInt drops the fraction
 * and saturates at the int limits, with NaN giving 0. ParseDecimal returns an optional, so refused
 * text is an empty value and can't be mistaken for a number that reads as zero.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <string>

#include "platform/numbers.h"

using platform::ParseDecimal;
using platform::TruncToInt;

TEST(TruncToInt, TruncatesTowardZeroAndSaturates) {
  EXPECT_EQ(TruncToInt(2.9), 2);
  EXPECT_EQ(TruncToInt(-2.9), -2);
  EXPECT_EQ(TruncToInt(1e300), INT_MAX);
  EXPECT_EQ(TruncToInt(-1e300), INT_MIN);
  EXPECT_EQ(TruncToInt(std::numeric_limits<double>::infinity()), INT_MAX);
  EXPECT_EQ(TruncToInt(std::nan("")), 0);
  // Halves go away from zero here; rounding to even would give 2 and -2 instead.
  EXPECT_EQ(platform::RoundToInt(2.5), 3);
  EXPECT_EQ(platform::RoundToInt(-2.5), -3);
}

TEST(ParseDecimal, AcceptsTheTypedNumberGrammarOnly) {
  struct Case {
    const char* text;
    std::optional<double> value;
  };
  const Case cases[] = {
      {"12.5", 12.5}, {"+3", 3.0}, {"-3", -3.0}, {"1e3", 1000.0}, {"1E-2", 0.01}, {".5", 0.5},
      {"5.", 5.0},    {"12,5", {}}, {"", {}},    {".", {}},       {"1e", {}},     {"10 psi", {}},
      {" 1", {}},     {"inf", {}},  {"nan", {}}, {"0x10", {}},    {"1e999", {}},  {"1e-999", 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ParseDecimal(c.text), c.value);
  }
}

// Out of range either way, whichever the exponent's sign says: what counts is where
// the first significant digit ends up.
TEST(ParseDecimal, RefusesTooLargeAndReadsTooSmallAsZeroWhateverTheExponentsSign) {
  const std::string zeros(400, '0');
  struct Case {
    std::string text;
    std::optional<double> value;
  };
  // With 400 zeros, the row ending in e-300 is 10^(400 - 300) = 1e100, and the one ending in 5e400
  // is 5 x 10^(-401 + 400) = 0.5, although their digits alone overflow or vanish in a double.
  const Case cases[] = {
      {"1" + zeros + "e-3", {}},      {"-99" + zeros + ".5e-80", {}}, {"0.0001" + zeros + "e700", {}},
      {"0." + zeros + "1e5", 0.0},    {"-0." + zeros + "7e+60", 0.0}, {"1" + zeros + "e-800", 0.0},
      {"1" + zeros + "e-300", 1e100}, {"0." + zeros + "5e400", 0.5},  {"1e-2147483649", 0.0},
      {"1e99999999999999999999", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ParseDecimal(c.text), c.value);
  }
}
