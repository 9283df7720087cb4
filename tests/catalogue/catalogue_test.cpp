/*
 * Checks the catalogue of pump models and the shared state a chosen model is copied into.
 * LoadModel copies a row into Shared.CurrentModel, while CatalogueRow and MaxInletAt work on rows
 * without selecting them. Model numbers start at 1, so 0 can mean that nothing was found.
 */
#include <gtest/gtest.h>

#include "catalogue/gas_compressibility.h"
#include "catalogue/shared_state.h"

namespace {
// Shared outlives each test, so it is put back to its start-up values before every one of them.
class Catalogue : public ::testing::Test {
 protected:
  void SetUp() override { InitialiseSharedState(); }
};
}  // namespace

TEST_F(Catalogue, FullRowsMatchTheCatalogueFieldByField) {
  // Whole records are compared, so the trailing blanks in the suffixes count and the numbers must
  // be stored exactly as written here.
  const TPumpRecord expected[] = {
      {17, "KVT", "-4  ", "TS", 1, 1, 150, 1, 4, 0, 0, 10, 250, 2500, 101, 100, -10.8, 1250, 1250, 100},
      {18, "KVT", "-7/15 ", "TS", 1, 2, 150, 2.1, 15, 6, 13.1, 13.1452, 100, 1320, 101, 50, 25, -6, 4000, 200},
      {27, "8KVD", "-1    ", "DA", 1, 1, 130, 1, 1, 0, 0, 400, 105, 42000, 10, 25, 50, 300, 300, 100},
      {42, "14KVD", "-125 ", "DA", 1, 1, 130, 1, 125, 0, 0, 8.87, 50, 444, -8, 10, 1000, 15000, 15000, 9000},
      {1, "KV", "-15 ", "SA", 1, 1, 150, 0, 15, 0, 0, 6.2016, 124, 769, 22.05, 20, 50, 2250, 2250, 700},
      {44, "14KVT", "-125/315", "TS", 1, 2, 130, 2.5, 315, 125, 315, 4.44, 50, 222, 125, 40, 100, -82, 35000, 4100},
  };
  for (const TPumpRecord& row : expected) {
    SCOPED_TRACE(row.ModelNumber);
    LoadModel(row.ModelNumber);
    EXPECT_EQ(Shared.CurrentModel, row);
  }
}

TEST_F(Catalogue, InvariantsHoldForEveryModel) {
  // Row n must hold model n, because callers use the number itself to look a row up.
  for (int n = 1; n <= kModelCount; ++n) {
    SCOPED_TRACE(n);
    LoadModel(n);
    EXPECT_EQ(Shared.CurrentModel.ModelNumber, n);
    // Two-stage limits depend on the air drive: stored as a negative multiplier.
    EXPECT_EQ(Shared.CurrentModel.Stages == 2, Shared.CurrentModel.MaxInlet < 0);
    // Comparing two truth values makes each rule hold both ways: two stages without an interstage
    // ratio fail, and so does a ratio on a single-stage model.
    EXPECT_EQ(Shared.CurrentModel.Stages == 2, Shared.CurrentModel.InterstageRatio > 0);
    EXPECT_EQ(Shared.CurrentModel.Construction == "SA", Shared.CurrentModel.SupplyFactor == 0);
    EXPECT_TRUE(Shared.CurrentModel.Series.startsWith("KV") || Shared.CurrentModel.Series.startsWith("8KV") ||
                Shared.CurrentModel.Series.startsWith("14KV"));
    EXPECT_EQ(Shared.CurrentModel.EfficiencyRatio < 0, Shared.CurrentModel.Series == "14KVD");
    EXPECT_GT(Shared.CurrentModel.MaxOutlet, 0);
  }
  // The product would be 768.9984, so computing the rate would not give this value.
  EXPECT_EQ(CatalogueRow(1)->DisplacementRate, 769);  // stored, not 6.2016 x 124
  for (int n = 27; n <= 34; ++n) EXPECT_TRUE(CatalogueRow(n)->Suffix.endsWith(' '));
  // The stored suffix keeps its padding in the plain designation; only the trimmed form drops it.
  EXPECT_EQ(Designation(*CatalogueRow(27)), "8KVD-1    ");
  EXPECT_EQ(TrimmedDesignation(*CatalogueRow(27)), "8KVD-1");
}

TEST_F(Catalogue, LoadModelOutsideTheCatalogueChangesNothing) {
  // A known model is loaded first, so that a bad number which cleared or replaced it would show.
  LoadModel(18);
  // 0 and 45 lie just outside the valid range of 1 to 44.
  for (int bad : {0, 45, -1, 1000}) {
    LoadModel(bad);
    EXPECT_EQ(Shared.CurrentModel.ModelNumber, 18);
    EXPECT_EQ(Shared.CurrentModel.Suffix, "-7/15 ");
  }
  EXPECT_EQ(CatalogueRow(0), nullptr);
  EXPECT_EQ(CatalogueRow(45), nullptr);
}

TEST_F(Catalogue, StartUpStateIsModelOneWithGraphDefaultsAndThePerfectGas) {
  // Each field is moved off its default before the reset, including the model index and the loaded
  // model, which are set separately.
  Shared.ModelIndex = 9;
  LoadModel(9);
  Shared.GraphAirSetting = 40;
  Shared.GraphInletScale = 2;
  Shared.OfficeIndex = 5;
  Shared.ApplicationType = 2;
  Shared.MetricUnits = true;
  SelectGasType(3);
  InitialiseSharedState();
  EXPECT_EQ(Shared.ModelIndex, 1);
  EXPECT_EQ(Shared.CurrentModel.ModelNumber, 1);
  EXPECT_EQ(Shared.GraphAirSetting, 90.0);
  EXPECT_EQ(Shared.GraphInletScale, 1.0);
  EXPECT_EQ(Shared.OfficeIndex, 1);
  EXPECT_EQ(Shared.ApplicationType, 0);
  EXPECT_FALSE(Shared.MetricUnits);
  EXPECT_EQ(Shared.GasType, 0);
  for (double f : Shared.CompressibilityTable) EXPECT_EQ(f, 1.0);
}

TEST_F(Catalogue, FindsModelsByDesignation) {
  EXPECT_EQ(FindModelByDesignation("KV-15"), 1);
  EXPECT_EQ(FindModelByDesignation("8KVT-30/150"), 40);
  // Three trailing blanks are given where the row stores four, so the match cannot depend on the
  // padding.
  EXPECT_EQ(FindModelByDesignation("8KVD-1   "), 27);
  EXPECT_EQ(FindModelByDesignation("KV-16"), 0);
}

TEST_F(Catalogue, SelectedOfficeNeverLeavesTheTable) {
  Shared.Offices[3][1] = "Company three";
  Shared.OfficeIndex = 3;
  EXPECT_EQ(SelectedOffice()[1], "Company three");
  // An index outside the table must yield an office with empty text instead of reading past the
  // array.
  for (int bad : {-1, 12, 1 << 30}) {
    Shared.OfficeIndex = bad;
    EXPECT_TRUE(SelectedOffice()[1].isEmpty());
  }
}

TEST_F(Catalogue, MaxInletIsFixedOrFollowsTheAirDriveWithTheCallersFactor) {
  // A copy is changed, so the catalogue row itself stays as it was.
  TPumpRecord zeroLimit = *CatalogueRow(1);
  zeroLimit.MaxInlet = 0;  // zero is a fixed limit, not an air-dependent one
  // Model is a reference, so the record it names must outlive the table of cases.
  struct Case {
    const TPumpRecord& Model;
    double Air, Factor, Expected;
  };
  // A negative limit is turned positive and multiplied by air and factor: 6 x 90 x 0.75 = 405, and
  // 82 x 100 x 0.95 = 7790. A limit of zero or more is returned unchanged.
  const Case cases[] = {
      {*CatalogueRow(1), 90, 0.75, 2250},   // KV-15: fixed, whatever the air and factor
      {*CatalogueRow(17), 40, 0.95, 1250},  // KVT-4: two-stage construction, yet a fixed limit
      {zeroLimit, 90, 0.8, 0},
      {*CatalogueRow(18), 90, 0.75, 405},  // KVT-7/15, -6: the Adjust dialog's margin
      {*CatalogueRow(18), 90, 0.8, 432},   // the graph's
      {*CatalogueRow(18), 90, 0.95, 513},  // the searches'
      {*CatalogueRow(18), 40, 0.75, 180},
      {*CatalogueRow(44), 100, 0.95, 7790},  // 14KVT-125/315, -82
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Model.ModelNumber);
    SCOPED_TRACE(c.Factor);
    EXPECT_DOUBLE_EQ(MaxInletAt(c.Model, c.Air, c.Factor), c.Expected);
  }
}
