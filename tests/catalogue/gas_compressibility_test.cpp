#include <gtest/gtest.h>

#include "catalogue/gas_compressibility.h"
#include "catalogue/shared_state.h"

TEST(Compressibility, ArgonInterpolatesEachSegmentFromItsAnchor) {
  BuildCompressibilityTable(1);
  const double expected[] = {0.68, 0.65, 0.62, 0.59, 0.56};
  for (int i = 0; i < 5; ++i) EXPECT_NEAR(Shared.CompressibilityTable[static_cast<size_t>(11 + i)], expected[i], 1e-12);
  EXPECT_EQ(Shared.CompressibilityTable[5], 0.91);
}

TEST(Compressibility, AnchorEntriesEqualTheirAnchors) {
  for (int gas = 0; gas < kGasCount; ++gas) {
    SCOPED_TRACE(gas);
    BuildCompressibilityTable(gas);
    const GasAnchors& a = AnchorsOf(gas);
    for (size_t i = 0; i <= 10; ++i) EXPECT_EQ(Shared.CompressibilityTable[i], a[i]);
    EXPECT_NEAR(Shared.CompressibilityTable[15], a[11], 1e-15);
    EXPECT_NEAR(Shared.CompressibilityTable[20], a[12], 1e-15);
    EXPECT_NEAR(Shared.CompressibilityTable[25], a[13], 1e-15);
    EXPECT_NEAR(Shared.CompressibilityTable[30], a[14], 1e-15);
  }
}

TEST(Compressibility, CarbonDioxidePeaksAtTwoThousandPsi) {
  BuildCompressibilityTable(2);
  const auto peak = std::max_element(Shared.CompressibilityTable.begin(), Shared.CompressibilityTable.end());
  EXPECT_EQ(peak - Shared.CompressibilityTable.begin(), 2);
  EXPECT_EQ(*peak, 2.8);
  for (size_t k = 1; k <= 8; ++k) EXPECT_GT(Shared.CompressibilityTable[k], 1.0);
  EXPECT_LT(Shared.CompressibilityTable[9], 1.0);
}

TEST(Compressibility, UnknownGasIndexesMeanThePerfectGas) {
  SelectGasType(4);
  EXPECT_EQ(Shared.GasType, 4);
  EXPECT_EQ(Shared.CompressibilityTable[30], 0.43);
  SelectGasType(-1);  // a list with nothing selected
  EXPECT_EQ(Shared.GasType, 0);
  for (double f : Shared.CompressibilityTable) EXPECT_EQ(f, 1.0);
  SelectGasType(6);
  BuildCompressibilityTable(7);
  for (double f : Shared.CompressibilityTable) EXPECT_EQ(f, 1.0);
  SelectGasType(0);
}

TEST(Compressibility, GasListAndLookupByName) {
  EXPECT_EQ(GasNames().size(), kGasCount);
  EXPECT_EQ(GasNames()[5], "Natural gas");
  EXPECT_EQ(FindGas("natural GAS"), 5);
  EXPECT_EQ(FindGas("naturalgas"), 5);
  EXPECT_EQ(FindGas("2"), 2);
  EXPECT_EQ(FindGas("7"), -1);
  EXPECT_EQ(FindGas("Oxygen"), -1);
}
