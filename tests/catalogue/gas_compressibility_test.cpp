/*
 * Builds the compressibility table of a gas and compares it with worked values. Entries 0 to 10
 * are copied and the rest are interpolated in segments of five. The table lives in Shared and
 * there is no fixture, so each test builds the one it reads.
 */
#include <gtest/gtest.h>

#include "catalogue/gas_compressibility.h"
#include "catalogue/shared_state.h"

TEST(Compressibility, ArgonInterpolatesEachSegmentFromItsAnchor) {
  BuildCompressibilityTable(1);
  // Entries 11 to 15 fall by 0.03 each, down to the next anchor, 0.56. They get a tolerance for
  // rounding, while the copied entry 5 must match exactly.
  const double expected[] = {0.68, 0.65, 0.62, 0.59, 0.56};
  for (int i = 0; i < 5; ++i) EXPECT_NEAR(Shared.CompressibilityTable[static_cast<size_t>(11 + i)], expected[i], 1e-12);
  EXPECT_EQ(Shared.CompressibilityTable[5], 0.91);
}

// Every entry of one gas, each segment stepping a fifth of its span from its own
// anchor: 10..15 by (0.58 - 0.84) / 5 = -0.052, 15..20 by -0.026, 20..25 by
// -0.016 and 25..30 by -0.01.
TEST(Compressibility, CarbonDioxideTableInFull) {
  BuildCompressibilityTable(2);
  // clang-format off
  const double expected[kCompressibilityEntries] = {
      1,     2.014, 2.8,   2.17,  1.75,  1.46,  1.26,  1.12, 1.01, 0.92, 0.84,  // copied anchors
      0.788, 0.736, 0.684, 0.632, 0.58,                                        // 11..15
      0.554, 0.528, 0.502, 0.476, 0.45,                                        // 16..20
      0.434, 0.418, 0.402, 0.386, 0.37,                                        // 21..25
      0.36,  0.35,  0.34,  0.33,  0.32};                                       // 26..30
  // clang-format on
  for (size_t k = 0; k < kCompressibilityEntries; ++k)
    EXPECT_NEAR(Shared.CompressibilityTable[k], expected[k], 1e-12) << "entry " << k;
}

TEST(Compressibility, CarbonDioxidePeaksAtTwoThousandPsi) {
  BuildCompressibilityTable(2);
  const auto peak = std::max_element(Shared.CompressibilityTable.begin(), Shared.CompressibilityTable.end());
  // The distance from the beginning is the index of the largest entry.
  EXPECT_EQ(peak - Shared.CompressibilityTable.begin(), 2);
  EXPECT_EQ(*peak, 2.8);
  for (size_t k = 1; k <= 8; ++k) EXPECT_GT(Shared.CompressibilityTable[k], 1.0);
  EXPECT_LT(Shared.CompressibilityTable[9], 1.0);
}

TEST(Compressibility, UnknownGasIndexesMeanThePerfectGas) {
  // Gas 4 comes first so that the table is not already all ones when the reset is tested.
  SelectGasType(4);
  EXPECT_EQ(Shared.GasType, 4);
  EXPECT_EQ(Shared.CompressibilityTable[30], 0.43);
  SelectGasType(-1);  // a list with nothing selected
  EXPECT_EQ(Shared.GasType, 0);
  for (double f : Shared.CompressibilityTable) EXPECT_EQ(f, 1.0);
  // Indexes past the last gas behave like -1, both when selecting and when building directly.
  SelectGasType(6);
  BuildCompressibilityTable(7);
  for (double f : Shared.CompressibilityTable) EXPECT_EQ(f, 1.0);
  // Leaves the shared table on the perfect gas for whatever test runs next.
  SelectGasType(0);
}

TEST(Compressibility, GasListAndLookupByName) {
  EXPECT_EQ(GasNames().size(), kGasCount);
  EXPECT_EQ(GasNames()[5], "Natural gas");
  // Names match regardless of case and blanks, and a number is taken as an index if it is in
  // range. Anything else gives -1, which SelectGasType treats as the perfect gas.
  EXPECT_EQ(FindGas("natural GAS"), 5);
  EXPECT_EQ(FindGas("naturalgas"), 5);
  EXPECT_EQ(FindGas("2"), 2);
  EXPECT_EQ(FindGas("7"), -1);
  EXPECT_EQ(FindGas("Oxygen"), -1);
}
