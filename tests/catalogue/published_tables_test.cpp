// The stored catalogue against the published tables, typed here field by
// field, so that a mistyped value fails whatever the code computes from it.
#include <gtest/gtest.h>

#include <iterator>

#include "catalogue/gas_compressibility.h"
#include "catalogue/pump_record.h"
#include "catalogue/shared_state.h"

namespace {

// One catalogue model's identity with its pressure and ratio figures. The rows stand in order of
// Number from 1 without gaps, which the test asserts. Rows with one stage hold 0 in the last two
// ratios, and the SA rows also hold 0 in SupplyFactor; these zeros are compared like other values,
// so they must be typed and not left out.
struct StallRow {
  int Number;
  const char* Series;
  const char* Suffix;  // trailing blanks as published
  const char* Construction;
  int AirHeads, Stages;
  // AreaRatio cannot be worked out from the number in the suffix: KV-62 has 60, KV-233 has 225 and
  // KVD-32 has 30. That is why it is a column of its own.
  double MaxAirPressure, SupplyFactor, AreaRatio, InterstageRatio, SecondStageRatio;
};

// clang-format off
const StallRow kIdentityAndStall[] = {
    // no. Series Suffix Construction AirHeads Stages MaxAirPressure SupplyFactor AreaRatio InterstageRatio SecondStageRatio
      {1, "KV", "-15 ", "SA", 1, 1, 150, 0, 15, 0, 0},
      {2, "KV", "-30 ", "SA", 1, 1, 150, 0, 30, 0, 0},
      {3, "KV", "-62 ", "SA", 2, 1, 150, 0, 60, 0, 0},
      {4, "KV", "-75 ", "SA", 1, 1, 150, 0, 75, 0, 0},
      {5, "KV", "-152", "SA", 2, 1, 150, 0, 150, 0, 0},
      {6, "KV", "-233", "SA", 3, 1, 130, 0, 225, 0, 0},
      {7, "KV", "-303", "SA", 3, 1, 130, 0, 300, 0, 0},
      {8, "KVD", "-1.5", "DA", 1, 1, 130, 1, 1.5, 0, 0},
      {9, "KVD", "-4  ", "DA", 1, 1, 150, 1, 4, 0, 0},
      {10, "KVD", "-7  ", "DA", 1, 1, 150, 1, 7, 0, 0},
      {11, "KVD", "-15 ", "DA", 1, 1, 150, 1, 15, 0, 0},
      {12, "KVD", "-30 ", "DA", 1, 1, 150, 1, 30, 0, 0},
      {13, "KVD", "-32 ", "DA", 2, 1, 150, 1, 30, 0, 0},
      {14, "KVD", "-62 ", "DA", 2, 1, 150, 1, 60, 0, 0},
      {15, "KVD", "-75 ", "DA", 1, 1, 150, 1, 75, 0, 0},
      {16, "KVD", "-152H", "DA", 2, 1, 150, 1, 150, 0, 0},
      {17, "KVT", "-4  ", "TS", 1, 1, 150, 1, 4, 0, 0},
      {18, "KVT", "-7/15 ", "TS", 1, 2, 150, 2.1, 15, 6, 13.1},
      {19, "KVT", "-7/30 ", "TS", 1, 2, 150, 4.2, 30, 2, 9},
      {20, "KVT", "-14/62 ", "TS", 2, 2, 150, 4.2, 60, 4, 18},
      {21, "KVT", "-15/30", "TS", 1, 2, 150, 2, 30, 15, 30},
      {22, "KVT", "-15/75", "TS", 1, 2, 150, 5, 75, 3.5, 19},
      {23, "KVT", "-32/62", "TS", 2, 2, 150, 2, 60, 30, 60},
      {24, "KVT", "-30/75", "TS", 1, 2, 150, 2.5, 75, 20, 50},
      {25, "KVT", "-32/152H", "TS", 2, 2, 150, 5, 150, 7.6, 38},
      {26, "KVT", "-62/152H", "TS", 2, 2, 150, 2.5, 150, 40, 60},
      {27, "8KVD", "-1    ", "DA", 1, 1, 130, 1, 1, 0, 0},
      {28, "8KVD", "-2    ", "DA", 1, 1, 130, 1, 2, 0, 0},
      {29, "8KVD", "-2.8  ", "DA", 1, 1, 130, 1, 2.8, 0, 0},
      {30, "8KVD", "-5    ", "DA", 1, 1, 130, 1, 5, 0, 0},
      {31, "8KVD", "-14   ", "DA", 1, 1, 130, 1, 14, 0, 0},
      {32, "8KVD", "-30   ", "DA", 1, 1, 130, 1, 30, 0, 0},
      {33, "8KVD", "-60   ", "DA", 1, 1, 130, 1, 60, 0, 0},
      {34, "8KVD", "-150  ", "DA", 1, 1, 130, 1, 150, 0, 0},
      {35, "8KVT", "-5/14 ", "TS", 1, 2, 130, 2.8, 14, 2.8, 7.8},
      {36, "8KVT", "-5/30 ", "TS", 1, 2, 130, 6, 30, 1, 6},
      {37, "8KVT", "-14/30", "TS", 1, 2, 130, 2.1, 30, 12, 26},
      {38, "8KVT", "-14/60", "TS", 1, 2, 130, 4.3, 60, 4.3, 18},
      {39, "8KVT", "-30/60", "TS", 1, 2, 130, 2, 60, 30, 60},
      {40, "8KVT", "-30/150", "TS", 1, 2, 130, 5, 150, 7.6, 38},
      {41, "8KVT", "-60/150", "TS", 1, 2, 130, 2.5, 150, 37, 60},
      {42, "14KVD", "-125 ", "DA", 1, 1, 130, 1, 125, 0, 0},
      {43, "14KVD", "-315 ", "DA", 1, 1, 130, 1, 315, 0, 0},
      {44, "14KVT", "-125/315", "TS", 1, 2, 130, 2.5, 315, 125, 315},
};
// clang-format on

struct LimitsRow {
  // The second half of a model's figures, tied to the first table only by Number. Signs are part
  // of the data: the two-stage rows have a negative MaxInlet, KVT-4 has a negative MinInlet, and
  // 14KVD-125 and 14KVD-315 have a negative EfficiencyRatio. Dropping a minus sign here or in the
  // catalogue fails the test.
  int Number;
  // Compared with what TrimmedDesignation returns, so it is series and suffix joined without the
  // padding: "KVT" and "-7/15 " in the first table are "KVT-7/15" here.
  const char* Model;  // the designation without trailing blanks
  // DisplacementRate is near Displacement times MaxCycleRate but is not always that product. KV-15
  // gives 6.2016 * 124 = 769.0 and matches 769, while KVT-7/15 gives 13.1452 * 100 = 1314.5
  // against 1320. It must therefore be copied as it stands and never recalculated.
  double Displacement, MaxCycleRate, DisplacementRate, EfficiencyRatio, MaxCompressionRatio;
  // In the single-stage rows MaxInlet and MaxOutlet are equal; in the two-stage rows only
  // MaxOutlet is a positive figure.
  double MinInlet, MaxInlet, MaxOutlet, GraphInletPressure;
};

// clang-format off
const LimitsRow kDisplacementAndLimits[] = {
    // no. model Displacement MaxCycleRate DisplacementRate EfficiencyRatio MaxCompressionRatio MinInlet MaxInlet MaxOutlet GraphInletPressure
      {1, "KV-15", 6.2016, 124, 769, 22.05, 20, 50, 2250, 2250, 700},
      {2, "KV-30", 3.0968, 124, 384, 30.05, 25, 100, 4500, 4500, 1500},
      {3, "KV-62", 3.0968, 80, 248, 30.05, 25, 200, 9000, 9000, 2500},
      {4, "KV-75", 1.2016, 124, 149, 30.05, 25, 250, 11250, 11250, 2500},
      {5, "KV-152", 1.2016, 80, 96, 30.05, 25, 250, 20000, 20000, 8000},
      {6, "KV-233", 1.2016, 69, 84, 30.05, 25, 250, 22500, 22500, 12000},
      {7, "KV-303", 0.89, 77, 69, 22.05, 20, 500, 39000, 39000, 15000},
      {8, "KVD-1.5", 90.4, 128, 11571, 8.95, 10, 0, 300, 300, 100},
      {9, "KVD-4", 19.3061, 245, 4730, 11.66, 10, 0, 1250, 1250, 650},
      {10, "KVD-7", 26.4, 100, 2640, 22.05, 20, 25, 2500, 2500, 900},
      {11, "KVD-15", 12.4, 100, 1240, 22.05, 20, 50, 5000, 5000, 2700},
      {12, "KVD-30", 6.2, 100, 620, 30.05, 25, 100, 9000, 9000, 2950},
      {13, "KVD-32", 12.4, 69, 856, 22.05, 20, 50, 5000, 5000, 2950},
      {14, "KVD-62", 6.2, 69, 427.8, 30.05, 25, 200, 9000, 9000, 4000},
      {15, "KVD-75", 2.4, 100, 240, 30.05, 25, 250, 20000, 20000, 5000},
      {16, "KVD-152H", 2.4, 69, 165.6, 30.05, 25, 250, 25000, 25000, 12000},
      {17, "KVT-4", 10, 250, 2500, 101, 100, -10.8, 1250, 1250, 100},
      {18, "KVT-7/15", 13.1452, 100, 1320, 101, 50, 25, -6, 4000, 200},
      {19, "KVT-7/30", 13.1452, 100, 1320, 101, 100, 25, -2, 5500, 135},
      {20, "KVT-14/62", 13.1452, 70, 920, 101, 100, 50, -4, 9000, 250},
      {21, "KVT-15/30", 6.2, 100, 620, 101, 50, 50, -15, 8500, 900},
      {22, "KVT-15/75", 6.2, 100, 620, 101, 100, 50, -3.5, 13000, 230},
      {23, "KVT-32/62", 6.2, 69, 427.8, 101, 50, 100, -30, 9000, 1700},
      {24, "KVT-30/75", 3.1, 100, 310, 124.5, 60, 100, -20, 16000, 1300},
      {25, "KVT-32/152H", 6.2, 69, 427.8, 101, 100, 100, -7, 25000, 450},
      {26, "KVT-62/152H", 3.1, 69, 213.9, 125.4, 60, 100, -40, 25000, 2500},
      {27, "8KVD-1", 400, 105, 42000, 10, 25, 50, 300, 300, 100},
      {28, "8KVD-2", 200, 210, 42000, 4.5, 25, 50, 300, 300, 75},
      {29, "8KVD-2.8", 125.017, 115, 14376, 14, 25, 50, 800, 800, 300},
      {30, "8KVD-5", 70.8, 115, 8142, 20, 20, 50, 2500, 2500, 600},
      {31, "8KVD-14", 26.8, 115, 3082, 20, 20, 100, 5000, 5000, 2700},
      {32, "8KVD-30", 12.4, 115, 1426, 23, 23, 250, 5000, 5000, 2500},
      {33, "8KVD-60", 6.2, 115, 713, 28, 28, 300, 9000, 9000, 4200},
      {34, "8KVD-150", 2.4, 115, 276, 25, 25, 250, 20000, 20000, 11000},
      {35, "8KVT-5/14", 35.4, 115, 4071, 50, 50, 25, -2.8, 2500, 150},
      {36, "8KVT-5/30", 35.4, 115, 4071, 50, 50, 25, -1, 5000, 60},
      {37, "8KVT-14/30", 13.4, 115, 1541, 50, 50, 100, -12.2, 5000, 700},
      {38, "8KVT-14/60", 13.4, 115, 1541, 50, 50, 100, -4.3, 9000, 250},
      {39, "8KVT-30/60", 6.2, 115, 713, 100, 100, 250, -30, 9000, 1700},
      {40, "8KVT-30/150", 6.2, 115, 713, 120, 50, 250, -7, 20000, 450},
      {41, "8KVT-60/150", 3.1, 130, 403, 50, 100, 500, -40, 20000, 2500},
      {42, "14KVD-125", 8.87, 50, 444, -8, 10, 1000, 15000, 15000, 9000},
      {43, "14KVD-315", 3.53, 50, 176.5, -8, 10, 1000, 35000, 35000, 16000},
      {44, "14KVT-125/315", 4.44, 50, 222, 125, 40, 100, -82, 35000, 4100},
};
// clang-format on

TEST(PublishedCatalogue, IdentityAndStallDataOfEveryModel) {
  // A model added to the catalogue without a row here stops the test at once, where a plain loop
  // over the rows would leave it unchecked. The cast keeps both sides unsigned for the comparison.
  ASSERT_EQ(std::size(kIdentityAndStall), static_cast<size_t>(kModelCount));
  for (size_t i = 0; i < std::size(kIdentityAndStall); ++i) {
    const StallRow& e = kIdentityAndStall[i];
    SCOPED_TRACE(testing::Message() << "model " << e.Number);
    // Position and number must agree, so a row left out, doubled or swapped in the typed table is
    // reported as such before its values are held against the wrong model.
    ASSERT_EQ(e.Number, static_cast<int>(i) + 1);
    const TPumpRecord* row = CatalogueRow(e.Number);
    // This has to be an assertion that ends the test, because the lines below read through the
    // pointer.
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->ModelNumber, e.Number);
    EXPECT_EQ(row->Series, QString::fromLatin1(e.Series));
    // The blanks count in this comparison: "-15 " and "-15" are different suffixes, so the padding
    // has to be typed exactly.
    EXPECT_EQ(row->Suffix, QString::fromLatin1(e.Suffix));
    EXPECT_EQ(row->Construction, QString::fromLatin1(e.Construction));
    EXPECT_EQ(row->AirHeads, e.AirHeads);
    EXPECT_EQ(row->Stages, e.Stages);
    // Exact comparison of doubles works here because the same decimal literal, such as 13.1, gives
    // the same double on both sides. A catalogue value reached by arithmetic instead could differ
    // in its last bit and fail.
    EXPECT_EQ(row->MaxAirPressure, e.MaxAirPressure) << "MaxAirPressure";
    EXPECT_EQ(row->SupplyFactor, e.SupplyFactor) << "SupplyFactor";
    EXPECT_EQ(row->AreaRatio, e.AreaRatio) << "AreaRatio";
    EXPECT_EQ(row->InterstageRatio, e.InterstageRatio) << "InterstageRatio";
    EXPECT_EQ(row->SecondStageRatio, e.SecondStageRatio) << "SecondStageRatio";
  }
}

TEST(PublishedCatalogue, DisplacementEfficiencyAndPressureLimitsOfEveryModel) {
  // The second table is held to the same full length, so neither half of a model's data can be
  // missing unnoticed.
  ASSERT_EQ(std::size(kDisplacementAndLimits), static_cast<size_t>(kModelCount));
  for (size_t i = 0; i < std::size(kDisplacementAndLimits); ++i) {
    const LimitsRow& e = kDisplacementAndLimits[i];
    SCOPED_TRACE(testing::Message() << "model " << e.Number << " " << e.Model);
    ASSERT_EQ(e.Number, static_cast<int>(i) + 1);
    const TPumpRecord* row = CatalogueRow(e.Number);
    ASSERT_NE(row, nullptr);
    // Checks the joining and trimming as well as the stored text, which the first test compares in
    // its untrimmed parts.
    EXPECT_EQ(TrimmedDesignation(*row), QString::fromLatin1(e.Model));
    EXPECT_EQ(row->Displacement, e.Displacement) << "Displacement";
    EXPECT_EQ(row->MaxCycleRate, e.MaxCycleRate) << "MaxCycleRate";
    EXPECT_EQ(row->DisplacementRate, e.DisplacementRate) << "DisplacementRate";
    EXPECT_EQ(row->EfficiencyRatio, e.EfficiencyRatio) << "EfficiencyRatio";
    EXPECT_EQ(row->MaxCompressionRatio, e.MaxCompressionRatio) << "MaxCompressionRatio";
    EXPECT_EQ(row->MinInlet, e.MinInlet) << "MinInlet";
    EXPECT_EQ(row->MaxInlet, e.MaxInlet) << "MaxInlet";
    EXPECT_EQ(row->MaxOutlet, e.MaxOutlet) << "MaxOutlet";
    EXPECT_EQ(row->GraphInletPressure, e.GraphInletPressure) << "GraphInletPressure";
  }
}

// One gas, whose place in the array below is its gas index: 0 is the perfect gas and 6 is
// nitrogen. Reordering the rows would compare a gas with the figures of another.
struct GasRow {
  const char* Name;
  // The spacing changes after the eleventh value, from steps of one thousand psi to steps of five
  // thousand, so an index in this array is a pressure in thousands only up to 10.
  double Factor[15];  // at 0, 1 .. 10, 15, 20, 25 and 30 thousand psi
};

// clang-format off
const GasRow kGasAnchors[] = {
    //                0  1      2    3     4     5     6     7     8     9     10    15    20    25    30
    {"Perfect gas", {1, 1,     1,   1,    1,    1,    1,    1,    1,    1,    1,    1,    1,    1,    1}},
    {"Argon",       {1, 1,     1,   1,    1,    0.91, 0.9,  0.83, 0.79, 0.73, 0.71, 0.56, 0.47, 0.41, 0.35}},
    {"CO2",         {1, 2.014, 2.8, 2.17, 1.75, 1.46, 1.26, 1.12, 1.01, 0.92, 0.84, 0.58, 0.45, 0.37, 0.32}},
    {"Helium",      {1, 1,     1,   1,    1,    0.91, 0.85, 0.83, 0.79, 0.77, 0.75, 0.69, 0.62, 0.57, 0.52}},
    {"Hydrogen",    {1, 1,     1,   1,    1,    0.91, 0.85, 0.83, 0.76, 0.72, 0.7,  0.6,  0.52, 0.47, 0.43}},
    {"Natural gas", {1, 1.25,  1.45, 1.3, 1.16, 1.01, 0.92, 0.83, 0.77, 0.71, 0.67, 0.49, 0.41, 0.35, 0.31}},
    {"Nitrogen",    {1, 1,     1,   1,    1,    0.9,  0.84, 0.76, 0.72, 0.67, 0.63, 0.48, 0.41, 0.35, 0.31}},
};
// clang-format on

// The anchors as stored, and where the built table holds them: entries 0..10
// copied, entries 15, 20, 25 and 30 reached by the interpolation's last step.
TEST(PublishedCompressibility, AnchorsOfTheSevenGases) {
  ASSERT_EQ(std::size(kGasAnchors), static_cast<size_t>(kGasCount));
  // Turns the place of an anchor into its entry in the built table, which has one entry per
  // thousand psi. Anchor 10 is entry 10, but anchor 11 is entry 15 and anchor 14 is entry 30.
  const size_t entryOf[15] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 15, 20, 25, 30};
  for (int gas = 0; gas < kGasCount; ++gas) {
    const GasRow& e = kGasAnchors[gas];
    SCOPED_TRACE(e.Name);
    EXPECT_EQ(GasNames()[gas], QString::fromLatin1(e.Name));
    const GasAnchors& stored = AnchorsOf(gas);
    // There is one shared table and each build replaces the previous gas, so the build has to come
    // before the reads below and be repeated for every gas.
    BuildCompressibilityTable(gas);
    for (size_t i = 0; i < 15; ++i) {
      const size_t entry = entryOf[i];
      // The stored anchors are checked apart from the built table, so a failure tells a mistyped
      // value from a fault in the building.
      EXPECT_EQ(stored[i], e.Factor[i]) << "anchor at " << entry << " thousand psi";
      if (entry <= 10) {
        // Copied values undergo no arithmetic and so must match to the last bit.
        EXPECT_EQ(Shared.CompressibilityTable[entry], e.Factor[i]) << "entry " << entry;
      } else {
        // Interpolated entries carry rounding. Argon falls from 0.71 at 10 to 0.56 at 15, five
        // steps of -0.03, and the result need not be the very double written as 0.56.
        EXPECT_NEAR(Shared.CompressibilityTable[entry], e.Factor[i], 1e-12) << "entry " << entry;
      }
    }
  }
  // Any other index is the perfect gas.
  for (int gas : {-1, 7, 255})
    for (double f : AnchorsOf(gas)) EXPECT_EQ(f, 1.0) << gas;
  // The loop leaves the table of nitrogen, the last gas, in the shared state. Building gas 0 again
  // keeps that from reaching code that runs after this test in the same process.
  BuildCompressibilityTable(0);
}

}  // namespace
