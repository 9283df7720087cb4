#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "catalogue/gas_compressibility.h"
#include "catalogue/shared_state.h"
#include "performance/cycle_tables.h"
#include "performance/performance_model.h"

namespace {

constexpr int kKv15 = 1, kKv233 = 6, kKv303 = 7, kKvd15 = 11, kKvt715 = 18, kKvt730 = 19;
constexpr int kEightKvd5 = 30, kEightKvd60 = 33, kFourteenKvd125 = 42;

// Columns of the published cycle curve tables: the air drive pressure, then the
// stall-equivalent air pressures at cycle fractions 0.1 .. 1.1.
using Column = std::array<double, kCycleColumnSize>;
// clang-format off
constexpr Column kKv40   = { 40,  39.0,  37.3,  34.2,  29.8,  23.9,  17.2,   8.5,  -2.0, -12.5, -24.5, -36.5};
constexpr Column kKv55   = { 55,  53.5,  51.5,  48.7,  43.5,  37.0,  28.9,  19.7,   8.8,  -2.8, -12.8, -22.8};
constexpr Column kKv85   = { 85,  83.2,  80.8,  77.8,  72.5,  67.0,  59.0,  47.5,  33.2,  15.5,  -5.5, -27.0};
constexpr Column kKv100  = {100,  98.2,  95.5,  91.8,  87.0,  81.3,  73.0,  62.2,  47.0,  27.5,   0.5, -22.5};
constexpr Column kKv130  = {130, 126.8, 123.0, 118.7, 113.0, 105.5,  97.8,  86.7,  72.5,  54.0,  28.8,  -7.8};
constexpr Column kKv145  = {145, 141.3, 137.0, 132.3, 126.8, 120.2, 112.0, 101.0,  87.0,  67.3,  39.5,  -5.0};
constexpr Column k8Kv40  = { 40,  38.0,  35.5,  31.0,  24.5,  17.0,   9.5,   1.0,  -8.5, -18.0, -27.5, -37.0};
constexpr Column k8Kv55  = { 55,  53.5,  51.2,  48.0,  42.5,  35.0,  25.0,  13.2,  -1.0, -15.2, -29.4, -43.6};
constexpr Column k8Kv115 = {115, 114.0, 112.3, 109.2, 105.0,  98.7,  90.1,  78.4,  63.8,  42.0,  10.8, -25.0};
constexpr Column k8Kv130 = {130, 128.5, 126.0, 123.0, 119.3, 112.7, 102.8,  90.2,  74.4,  54.2,  22.0, -20.0};
constexpr Column k14Kv40  = { 40,  37.6,  35.4,  32.0,  28.0,  22.4,  13.6,   2.4,  -8.0, -18.4, -28.8, -40.0};
constexpr Column k14Kv60  = { 60,  59.6,  57.8,  55.6,  51.2,  45.0,  35.6,  24.0,   7.6, -14.4, -32.0, -49.6};
constexpr Column k14Kv125 = {125, 109.6, 106.4, 102.2,  97.2,  92.0,  84.4,  74.4,  61.6,  43.2,  20.8,  -8.0};
constexpr Column k14Kv130 = {130, 111.0, 107.6, 103.6,  98.6,  93.2,  86.0,  76.0,  64.0,  45.6,  23.4,  -4.0};
// clang-format on

class PerformanceModel : public ::testing::Test {
 protected:
  void SetUp() override { InitialiseSharedState(); }
  static void Load(int number) {
    Shared.ModelIndex = number;
    LoadModel(number);
  }
  // One flow computation in the order every caller uses.
  static double Flow(int number, double outlet, double inlet, double air) {
    Load(number);
    Shared.GasFactor = CompressibilityFactor(inlet);
    Shared.GasFlow = GasFlowRate(outlet, inlet, air);
    Shared.AirUsed = AirConsumption(air, Shared.CycleFraction);
    return Shared.GasFlow;
  }
};

// ---- Worked examples -------------------------------------------------------

TEST_F(PerformanceModel, WorkedExampleKv15) {
  EXPECT_NEAR(Flow(kKv15, 1000, 700, 90), 11.55, 0.005);
  EXPECT_NEAR(Shared.StallAirPressure, 66.667, 0.0005);
  EXPECT_DOUBLE_EQ(CycleColumn[6], 59.0 + (73.0 - 59.0) / 3);  // the 0.6 row, a third from 85 to 100 psig
  EXPECT_NEAR(Shared.CycleFraction, 0.5630, 0.00005);
  EXPECT_NEAR(Shared.CompressionRatio, 1.4199, 0.00005);
  EXPECT_NEAR(Shared.VolumetricEfficiency, 0.9356, 0.00005);
  EXPECT_NEAR(Shared.CycleFraction * Shared.CurrentModel.MaxCycleRate, 69.8, 0.05);
  EXPECT_NEAR(Shared.AirUsed, 46.4, 0.05);
}

TEST_F(PerformanceModel, WorkedExampleFourteenKvd125UsesItsOwnEfficiencyRule) {
  EXPECT_NEAR(Flow(kFourteenKvd125, 9000, 9000, 100), 158.1, 0.05);
  EXPECT_DOUBLE_EQ(Shared.StallAirPressure, 0);
  EXPECT_NEAR(Shared.CycleFraction, 0.9833, 0.00005);
  EXPECT_DOUBLE_EQ(Shared.CompressionRatio, 1.0);
  // (1 + 0.8 / 8) x 0.915; the "DA" rule would give (1 + 0.75 / 8) x 0.915.
  EXPECT_NEAR(Shared.VolumetricEfficiency, 1.0065, 1e-12);
}

TEST_F(PerformanceModel, WorkedExampleKvd15BeyondStall) {
  EXPECT_EQ(Flow(kKvd15, 5000, 2700, 90), 0.001);
  EXPECT_NEAR(Shared.StallAirPressure, 153.33, 0.005);
  EXPECT_LT(Shared.CycleFraction, 0);
  EXPECT_EQ(Shared.AirUsed, 0);
}

// ---- CycleRate ---------------------------------------------------------------

TEST_F(PerformanceModel, CycleRateAtAColumnAndARow) {
  Load(kKv15);
  struct Case {
    double Stall, Fraction;
  };
  for (const Case c : {Case{87.0, 0.4}, Case{100.0, 0.0}, Case{0.5, 1.0}, Case{-22.5, 1.1}, Case{98.2, 0.1}}) {
    SCOPED_TRACE(c.Stall);
    Shared.StallAirPressure = c.Stall;
    EXPECT_DOUBLE_EQ(CycleRate(100), c.Fraction);
    EXPECT_DOUBLE_EQ(Shared.CycleFraction, c.Fraction);
  }
  Shared.StallAirPressure = 105;
  EXPECT_LT(CycleRate(100), 0);
  for (size_t k = 0; k < kCycleColumnSize; ++k) EXPECT_DOUBLE_EQ(CycleColumn[k], kKv100[k]) << k;
}

TEST_F(PerformanceModel, CycleRateBetweenColumnsTakesTheMidpointOfEveryRow) {
  Load(kKv15);
  Shared.StallAirPressure = 50;
  CycleRate(92.5);
  for (size_t k = 0; k < kCycleColumnSize; ++k) EXPECT_NEAR(CycleColumn[k], (kKv85[k] + kKv100[k]) / 2, 1e-12) << k;
  // 50 lies between the 0.7 row (54.85) and the 0.8 row (40.1).
  EXPECT_NEAR(Shared.CycleFraction, (8 - (50 - 40.1) / (54.85 - 40.1)) / 10, 1e-12);
}

TEST_F(PerformanceModel, CycleRateBelowTheFirstColumnExtrapolatesTheFirstTwo) {
  struct Case {
    int Model;
    const Column &C0, &C1;  // the family's first two columns
  };
  for (const Case& c :
       {Case{kKv15, kKv40, kKv55}, Case{kEightKvd5, k8Kv40, k8Kv55}, Case{kFourteenKvd125, k14Kv40, k14Kv60}}) {
    SCOPED_TRACE(c.Model);
    Load(c.Model);
    const Column& c0 = c.C0;
    const Column& c1 = c.C1;
    Shared.StallAirPressure = 0;
    CycleRate(30);
    const double s = (30 - c0[0]) / (c1[0] - c0[0]);
    EXPECT_LT(s, 0);
    for (size_t k = 0; k < kCycleColumnSize; ++k) EXPECT_NEAR(CycleColumn[k], c0[k] + s * (c1[k] - c0[k]), 1e-12);
    EXPECT_DOUBLE_EQ(CycleColumn[0], 30);
  }
}

// Above a family's last column the last two columns are extrapolated, so the
// flow still vanishes at the stall outlet the graph draws, AreaRatio x air.
TEST_F(PerformanceModel, CycleRateAboveTheLastColumnExtrapolatesTheFamilysLastTwo) {
  struct Case {
    int Model;
    const Column &A, &B;  // the family's last two columns
    double Inlet;
  };
  for (const Case& c : {Case{kKv15, kKv130, kKv145, 1500}, Case{kEightKvd5, k8Kv115, k8Kv130, 500},
                        Case{kFourteenKvd125, k14Kv125, k14Kv130, 5000}}) {
    SCOPED_TRACE(c.Model);
    Load(c.Model);
    const Column& a = c.A;
    const Column& b = c.B;
    const double sf = Shared.CurrentModel.SupplyFactor, ar = Shared.CurrentModel.AreaRatio;
    EXPECT_EQ(Flow(c.Model, 150 * ar + sf * c.Inlet, c.Inlet, 150), 0);
    EXPECT_EQ(Shared.CycleFraction, 0);
    const double s = (150 - a[0]) / (b[0] - a[0]);
    EXPECT_GT(s, 1);
    for (size_t k = 0; k < kCycleColumnSize; ++k) EXPECT_NEAR(CycleColumn[k], a[k] + s * (b[k] - a[k]), 1e-12);
    // More air drive, more speed at the same outlet.
    const double outlet = 65 * ar + sf * c.Inlet;
    const double at130 = Flow(c.Model, outlet, c.Inlet, 130);
    EXPECT_GT(Flow(c.Model, outlet, c.Inlet, 150), at130);
  }
}

// A stall air pressure below the last row (outlet well below the inlet of a
// double-acting model) runs at the table's last fraction, 1.1.
TEST_F(PerformanceModel, CycleRateBelowTheLastRowHoldsAtTheLastFraction) {
  Flow(kKvd15, 100, 2700, 90);
  EXPECT_DOUBLE_EQ(Shared.StallAirPressure, (100 - 2700) / 15.0);    // -173.3
  EXPECT_NEAR(CycleColumn[11], -27.0 + (-22.5 - -27.0) / 3, 1e-12);  // -25.5, a third from 85 to 100 psig
  EXPECT_DOUBLE_EQ(Shared.CycleFraction, 1.1);
  EXPECT_GT(Shared.GasFlow, 0.001);
  // KV family at f 1.1: (1.1 - 0.85) x 46 + (90 x 10 / 35 + 1) + 41.25 = 11.5 + 26.714286 + 41.25
  EXPECT_NEAR(Shared.AirUsed, 79.464286, 1e-6);
  // Exactly at the last row the interpolation gives the same 1.1.
  Load(kKvd15);
  Shared.StallAirPressure = -27.8;
  EXPECT_DOUBLE_EQ(CycleRate(70), 1.1);
}

// Far below the KV table (under about 10 psig of air) the extrapolated column
// rises from S0 to S1; the booster then stands still at its stall pressure.
TEST_F(PerformanceModel, CycleRateAtATinyAirDriveStandsStillAtStall) {
  Load(kKv15);
  Shared.StallAirPressure = 0;
  CycleRate(5);
  EXPECT_DOUBLE_EQ(CycleColumn[0], 5);
  EXPECT_NEAR(CycleColumn[1], 39.0 + (5 - 40) / 15.0 * (53.5 - 39.0), 1e-12);  // 5.17, above S0
  Shared.StallAirPressure = CycleColumn[0];
  EXPECT_EQ(CycleRate(5), 0);
  Shared.StallAirPressure = CycleColumn[1];
  EXPECT_LT(CycleRate(5), 0);
  EXPECT_TRUE(std::isfinite(Shared.CycleFraction));
  EXPECT_EQ(Flow(kKv15, 8 * 15, 0, 5), 0.001);
}

// ---- GasFlowRate -------------------------------------------------------------

TEST_F(PerformanceModel, SingleActingStallAndCompressionRatioFloor) {
  EXPECT_EQ(Flow(kKv15, 90 * 15 + 1, 100, 90), 0.001);
  EXPECT_EQ(Flow(kKv15, 90 * 15, 100, 90), 0);
  EXPECT_EQ(Shared.CycleFraction, 0);
  Flow(kKvd15, 500, 700, 90);
  EXPECT_EQ(Shared.CompressionRatio, 1.0);
  EXPECT_GT(Shared.GasFlow, 0);
}

TEST_F(PerformanceModel, TwoStageStallFloorIsTheSmallerLimitWhenAbove) {
  TPumpRecord twoStage = *CatalogueRow(kKvt715);
  twoStage.SupplyFactor = 1;
  twoStage.AreaRatio = 10;
  twoStage.InterstageRatio = 2;    // inlet 100 -> 50
  twoStage.SecondStageRatio = 10;  // outlet 400 -> 40
  Shared.CurrentModel = twoStage;
  Shared.GasFactor = 1;
  GasFlowRate(400, 100, 90);  // (400 - 100) / 10 = 30
  EXPECT_DOUBLE_EQ(Shared.StallAirPressure, 40);
  Shared.CurrentModel.SupplyFactor = -0.5;  // (400 + 50) / 10 = 45
  GasFlowRate(400, 100, 90);
  EXPECT_DOUBLE_EQ(Shared.StallAirPressure, 45);
  // A single-stage record with the same ratios ignores them.
  Shared.CurrentModel = twoStage;
  Shared.CurrentModel.Stages = 1;
  GasFlowRate(400, 100, 90);
  EXPECT_DOUBLE_EQ(Shared.StallAirPressure, 30);
}

TEST_F(PerformanceModel, TwoStageModelFromTheCatalogue) {
  // KVT-7/15: inlet 300 / 6 = 50 and outlet 1200 / 13.1 = 91.6; the plain stall pressure is 38.
  Flow(kKvt715, 1200, 300, 100);
  EXPECT_DOUBLE_EQ(Shared.StallAirPressure, 50);
}

TEST_F(PerformanceModel, EfficiencyRulesInOrderThenTheModelsCorrection) {
  struct Case {
    int Model;
    double Outlet, Inlet;
    double Expected;  // from the rule that applies, before the correction
    double Correction;
  };
  const double r = (2000 + 14.5) / (1000 + 14.5);
  const Case cases[] = {
      {kKv15, 2000, 1000, 1 - r / 22.05, 1},                 // SA: the plain rule
      {kKv233, 2000, 1000, 1 - r / 30.05, 0.817},            // SA with a correction
      {kKvd15, 2000, 1000, 1 - (r - 0.25) / 22.05, 1},       // DA
      {13, 2000, 1000, 1 - (r - 0.25) / 22.05, 0.975},       // KVD-32: DA with a correction
      {kKvt730, 2000, 1000, 1 - r / 101.0, 1.025},           // TS: the plain rule
      {kFourteenKvd125, 2000, 1000, 1 - (r - 1.8) / 8, 0.915},  // DA but a negative ratio: its own rule
      {43, 2000, 1000, 1 - (r - 1.8) / 8, 0.842},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Model);
    Flow(c.Model, c.Outlet, c.Inlet, 100);
    EXPECT_DOUBLE_EQ(Shared.VolumetricEfficiency, c.Expected * c.Correction);
  }
  EXPECT_DOUBLE_EQ(EfficiencyCorrection(0), 1);
  EXPECT_DOUBLE_EQ(EfficiencyCorrection(45), 1);
  EXPECT_DOUBLE_EQ(EfficiencyCorrection(-7), 1);
}

TEST_F(PerformanceModel, CorrectionFollowsModelIndex) {
  LoadModel(kKv15);
  Shared.GasFactor = 1;
  Shared.ModelIndex = kKv233;
  GasFlowRate(1000, 700, 90);
  const double corrected = Shared.VolumetricEfficiency;
  Shared.ModelIndex = 0;  // outside the catalogue: no correction, no fault
  GasFlowRate(1000, 700, 90);
  EXPECT_DOUBLE_EQ(corrected, Shared.VolumetricEfficiency * 0.817);
}

TEST_F(PerformanceModel, NegativeEfficiencyGivesTheStalledFlow) {
  // KV-15 at a compression ratio above 22.05 has a negative efficiency.
  EXPECT_EQ(Flow(kKv15, 1000, 20, 100), 0.001);
  EXPECT_LT(Shared.VolumetricEfficiency, 0);
  EXPECT_GT(Shared.CycleFraction, 0);
}

TEST_F(PerformanceModel, FlowScalesWithTheGasFactor) {
  Load(kKvd15);
  Shared.GasFactor = 1;
  const double perfect = GasFlowRate(3000, 2700, 100);
  Shared.GasFactor = 0.5;
  EXPECT_DOUBLE_EQ(GasFlowRate(3000, 2700, 100), perfect * 0.5);
}

// An inlet below absolute vacuum would give a negative flow.
TEST_F(PerformanceModel, InletBelowAbsoluteVacuumDeliversNothing) {
  EXPECT_EQ(Flow(kKvd15, 100, -20, 90), 0.001);
  EXPECT_EQ(Flow(kKvd15, 100, -14.5, 90), 0.001);
  EXPECT_GT(Flow(kKvd15, 0, -10, 90), 0.001);  // a vacuum inlet still delivers
}

// ---- AirConsumption ------------------------------------------------------------

TEST_F(PerformanceModel, AirConsumptionStartsAtThreePercent) {
  for (int model : {kKv15, kEightKvd5, kFourteenKvd125}) {
    SCOPED_TRACE(model);
    Load(model);
    EXPECT_EQ(AirConsumption(90, 0.0299), 0);
    EXPECT_EQ(AirConsumption(90, -0.5), 0);
    EXPECT_GT(AirConsumption(90, 0.03), 0);
    // An air drive below 0 psig never gives a negative amount.
    for (double f : {0.03, 0.5, 1.1}) EXPECT_GE(AirConsumption(-400, f), 0) << f;
  }
  Load(kKv15);
  EXPECT_EQ(AirConsumption(-400, 0.5), 0);  // the formula gives -106
}

TEST_F(PerformanceModel, AirConsumptionIsContinuousAtEveryBreakpoint) {
  for (double air : {40.0, 90.0, 130.0, 150.0}) {
    struct Case {
      int Model;
      double Breakpoints[2];
    };
    const Case cases[] = {{kKv15, {0.3, 0.85}},
                          {kEightKvd5, {0.4, 0.315 * air / 110 + 0.535}},
                          {kFourteenKvd125, {0.4, 0.179 * air / 110 + 0.561}}};
    for (const Case& c : cases) {
      Load(c.Model);
      for (double b : c.Breakpoints) {
        SCOPED_TRACE(testing::Message() << "model " << c.Model << " air " << air << " at " << b);
        const double below = AirConsumption(air, std::nextafter(b, 0.0));
        const double at = AirConsumption(air, b);
        EXPECT_NEAR(below, at, 1e-9);
        // And the pieces do meet: a step further on either side moves by a slope, not a jump.
        EXPECT_NEAR(AirConsumption(air, b - 1e-6), at, 1e-3);
        EXPECT_NEAR(AirConsumption(air, b + 1e-6), at, 1e-3);
      }
    }
  }
}

TEST_F(PerformanceModel, AirConsumptionValuesPerFamily) {
  Load(kKv15);
  const double b = 90.0 * 10 / 35 + 1;
  EXPECT_DOUBLE_EQ(AirConsumption(90, 0.15), (b - 5) * 0.15 / 0.3 + 5);
  EXPECT_DOUBLE_EQ(AirConsumption(90, 0.5), 0.2 * 75 + b);
  EXPECT_DOUBLE_EQ(AirConsumption(90, 1.0), (1.0 - 0.85) * 46 + (b + 41.25));
  // 8KV at 40 psig: the base term -8.18 is raised to 10.
  Load(kEightKvd5);
  EXPECT_DOUBLE_EQ(AirConsumption(40, 0.4), 10);
  EXPECT_DOUBLE_EQ(AirConsumption(40, 0.2), (10 - 5) * 0.2 / 0.4 + 5);
  const double g = 100.0 * 170 / 110 - 70;
  EXPECT_DOUBLE_EQ(AirConsumption(100, 0.4), g);
  // 14KV: knee at 0.179 x 100 / 110 + 0.561.
  Load(kFourteenKvd125);
  const double g14 = 100.0 * 85 / 110 + 27;
  const double knee = 0.179 * 100 / 110 + 0.561;
  EXPECT_DOUBLE_EQ(AirConsumption(100, 1.0), (1.0 - knee) * 48 + ((knee - 0.4) * 265 + g14));
}

TEST_F(PerformanceModel, TabulatedAirConsumption) {
  Load(kEightKvd60);
  Shared.AirDrivePressure = 110;
  TabulateAirConsumption();
  // 8KV family at 110 psig: G = 110 x 170 / 110 - 70 = 100; knee K = 0.315 + 0.535 = 0.85;
  // H = (0.85 - 0.4) x 191 + 100 = 185.95. Below 0.4: (100 - 5) x f / 0.4 + 5; to the knee:
  // (f - 0.4) x 191 + 100; beyond: (f - 0.85) x 20 + 185.95.
  const double expected[12] = {0, 28.75, 52.5, 76.25, 100, 119.1, 138.2, 157.3, 176.4, 186.95, 188.95, 190.95};
  for (size_t k = 0; k < AirConsumptionTable.size(); ++k) EXPECT_NEAR(AirConsumptionTable[k], expected[k], 1e-9) << k;
}

// ---- OutletForAirConsumption ----------------------------------------------------

class OutletForAir : public PerformanceModel {
 protected:
  void Prepare(int model, double air) {
    Load(model);
    Shared.AirDrivePressure = air;
    Shared.StallAirPressure = 0;
    CycleRate(air);
    TabulateAirConsumption();
  }
};

TEST_F(OutletForAir, AtATabulatedAirUseTheOutletIsAtThatRowsStallPressure) {
  Prepare(kKvd15, 90);
  // KV family at 90 psig, B = 90 x 10 / 35 + 1 = 26.714286: below 0.3 (B - 5) x f / 0.3 + 5,
  // to 0.85 (f - 0.3) x 75 + B, beyond (f - 0.85) x 46 + B + 41.25.
  const double air[11] = {0,         12.238095, 19.476190, 26.714286, 34.214286, 41.714286,
                          49.214286, 56.714286, 64.214286, 70.264286, 74.864286};
  // The 90 psig column, a third of the way from 85 to 100 psig, truncated: 90, 83.2 + 15 / 3 = 88.2,
  // 80.8 + 14.7 / 3 = 85.7, 82.47, 77.33, 71.77, 63.67, 52.4, 37.8, 19.5, -5.5 + 6 / 3 = -3.5;
  // outlet = stall x 15 + 1000 x 1.
  const double outlet[11] = {2350, 2320, 2275, 2230, 2155, 2065, 1945, 1780, 1555, 1285, 955};
  for (size_t k = 0; k <= 10; ++k) {
    SCOPED_TRACE(k);
    EXPECT_NEAR(AirConsumptionTable[k], air[k], 1e-6);
    // Nothing used (k = 0): the booster stands at its stall pressure.
    EXPECT_DOUBLE_EQ(OutletForAirConsumption(AirConsumptionTable[k], 1000), outlet[k]);
  }
}

TEST_F(OutletForAir, BetweenRowsInterpolatesAndTruncatesToWholePsig) {
  Prepare(kKv15, 100);
  // KV family at 100 psig, B = 29.571429: A4 = 0.1 x 75 + B = 37.071429, A5 = 44.571429.
  const double q = (37.071429 + 44.571429) / 2;  // fraction 0.45
  // Midway between 87.0 and 81.3 is 84.15, truncated to 84 psig of air; x 15, no supply term.
  EXPECT_NEAR(OutletForAirConsumption(q, 500), 84 * 15, 1e-9);
  // Consistency with the forward model: at that outlet the air use is within one psig's worth of q.
  Flow(kKv15, 84 * 15, 500, 100);
  EXPECT_NEAR(Shared.AirUsed, q, 2.0);
}

TEST_F(OutletForAir, BetweenTheLastTwoRowsThenNoOutlet) {
  Prepare(kKv15, 100);
  const double a10 = AirConsumptionTable[10], a11 = AirConsumptionTable[11];
  // (1.0 - 0.85) x 46 + 29.571429 + 41.25 and (1.1 - 0.85) x 46 + 29.571429 + 41.25.
  EXPECT_NEAR(a10, 77.721429, 1e-6);
  EXPECT_NEAR(a11, 82.321429, 1e-6);
  // From A10 up to A11 the row index stays 10, so S10 = 0.5 and S11 = -22.5 are read:
  // 0.5 - 23 x part, truncated toward zero, x 15.
  struct Case {
    double Part, Outlet;
  };
  for (const Case c : {Case{0.0, 0}, Case{0.3, -6 * 15}, Case{0.9, -20 * 15}}) {
    SCOPED_TRACE(c.Part);
    EXPECT_DOUBLE_EQ(OutletForAirConsumption(a10 + c.Part * (a11 - a10), 0), c.Outlet);
  }
  // A fraction of 1.1 and more: no outlet.
  for (double q : {a11, a11 + (a11 - a10), 1e300}) EXPECT_EQ(OutletForAirConsumption(q, 0), 0) << q;
}

TEST_F(OutletForAir, TwoStageOutletFromTheSecondStage) {
  // KVT-7/15 at 100 psig: inlet 600 / 6 = 100 lies above any stall air pressure of the column.
  Prepare(kKvt715, 100);
  const double q = AirConsumptionTable[5];
  EXPECT_NEAR(q, 44.571429, 1e-6);  // (0.5 - 0.3) x 75 + 29.571429
  // The 0.5 row at 100 psig is 81.3, truncated to 81.
  EXPECT_DOUBLE_EQ(OutletForAirConsumption(q, 600), 81 * 13.1);
  EXPECT_DOUBLE_EQ(OutletForAirConsumption(q, 60), 81 * 15 + 60 * 2.1);
}

// Air uses outside the table (negative, not a number, absurdly large) and a
// table never filled stay inside the arrays and give a finite outlet.
TEST_F(OutletForAir, OutOfTableArgumentsStayInsideTheTables) {
  Prepare(kKv303, 100);
  for (double q : {-1.0, -1e300, std::numeric_limits<double>::quiet_NaN(), 1e300,
                   std::numeric_limits<double>::infinity()}) {
    SCOPED_TRACE(q);
    EXPECT_TRUE(std::isfinite(OutletForAirConsumption(q, 1000)));
  }
  EXPECT_DOUBLE_EQ(OutletForAirConsumption(-1, 1000), 100 * 300);  // at the stall pressure, S0 = 100
  AirConsumptionTable = {};
  CycleColumn = {};
  EXPECT_TRUE(std::isfinite(OutletForAirConsumption(5, 1000)));
  // A table that falls at its end cannot push the row index below 0.
  Prepare(kKv15, 100);
  AirConsumptionTable[10] = 10;
  AirConsumptionTable[11] = 9.9;
  const double outlet = OutletForAirConsumption(12, 0);  // row index 10 + 2 / -0.1 = -10
  EXPECT_TRUE(std::isfinite(outlet));
  EXPECT_GT(outlet, 100 * 15);
}

// ---- CompressibilityFactor --------------------------------------------------------

TEST_F(PerformanceModel, CompressibilityLookup) {
  SelectGasType(2);  // CO2: Z0 1, Z1 2.014, Z2 2.8 ... Z29 0.33, Z30 0.32
  EXPECT_NEAR(CompressibilityFactor(1500), (2.014 + 2.8) / 2, 1e-12);
  EXPECT_NEAR(CompressibilityFactor(2000), 2.8, 1e-12);
  EXPECT_NEAR(CompressibilityFactor(29999.9), 0.33 - 0.01 * 0.9999, 1e-12);  // 0.320001
  EXPECT_GT(CompressibilityFactor(29999.9), 0.32);
  for (double p : {30000.0, 30000.5, 45000.0, 1e12, 1e300, std::numeric_limits<double>::infinity()})
    EXPECT_NEAR(CompressibilityFactor(p), 0.32, 1e-12) << p;
  // Below 0 psi along the first interval: 1 - (1 - 2.014) x -0.0145 = 0.985297.
  EXPECT_NEAR(CompressibilityFactor(-14.5), 0.985297, 1e-12);
  EXPECT_TRUE(std::isfinite(CompressibilityFactor(-1e300)));
  SelectGasType(0);
  for (double p : {0.0, 777.0, 15000.0, 29999.9, 40000.0}) EXPECT_EQ(CompressibilityFactor(p), 1.0) << p;
}

// ---- Every model, every condition -------------------------------------------------

TEST_F(PerformanceModel, EveryModelOverACoarseGridGivesFiniteNonNegativeResults) {
  const double airs[] = {0, 10, 25, 40, 60, 90, 110, 130, 145, 150, 175, 200};
  const double pressures[] = {0, 1, 5, 50, 150, 500, 1000, 3000, 7500, 15000, 29999.9, 40000};
  for (int gas = 0; gas < kGasCount; ++gas) {
    SelectGasType(gas);
    for (int model = 1; model <= kModelCount; ++model) {
      for (double air : airs) {
        for (double inlet : pressures) {
          for (double outlet : pressures) {
            const double flow = Flow(model, outlet, inlet, air);
            const bool ok = std::isfinite(flow) && flow >= 0 && std::isfinite(Shared.AirUsed) && Shared.AirUsed >= 0 &&
                            std::isfinite(Shared.CycleFraction) && Shared.CycleFraction <= 1.1 &&
                            std::isfinite(Shared.StallAirPressure) && std::isfinite(Shared.CompressionRatio) &&
                            Shared.CompressionRatio >= 1 && std::isfinite(Shared.VolumetricEfficiency) &&
                            std::isfinite(Shared.GasFactor) && Shared.GasFactor > 0;
            if (!ok) {
              ADD_FAILURE() << "gas " << gas << " model " << model << " air " << air << " inlet " << inlet << " outlet "
                            << outlet << ": flow " << flow << " air used " << Shared.AirUsed << " fraction "
                            << Shared.CycleFraction << " efficiency " << Shared.VolumetricEfficiency;
              return;
            }
          }
          Shared.AirDrivePressure = air;
          TabulateAirConsumption();
          for (double q : {0.0, 5.0, 50.0, 500.0}) {
            const double outlet = OutletForAirConsumption(q, inlet);
            if (!std::isfinite(outlet)) {
              ADD_FAILURE() << "outlet for air " << q << " model " << model << " air " << air;
              return;
            }
          }
        }
      }
    }
  }
}

}  // namespace
