#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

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
