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
  static const std::array<double, kCycleColumnSize>& TableColumn(PistonFamily family, double air) {
    const CycleCurveTable& t = CycleCurves(family);
    for (int j = 0; j < t.Columns; ++j)
      if (t.Column[static_cast<size_t>(j)][0] == air) return t.Column[static_cast<size_t>(j)];
    ADD_FAILURE() << "no column at " << air;
    return t.Column[0];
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
  const auto& column = TableColumn(PistonFamily::KV, 100);
  for (size_t k = 0; k < kCycleColumnSize; ++k) EXPECT_DOUBLE_EQ(CycleColumn[k], column[k]) << k;
}

TEST_F(PerformanceModel, CycleRateBetweenColumnsTakesTheMidpointOfEveryRow) {
  Load(kKv15);
  Shared.StallAirPressure = 50;
  CycleRate(92.5);
  const auto& lo = TableColumn(PistonFamily::KV, 85);
  const auto& hi = TableColumn(PistonFamily::KV, 100);
  for (size_t k = 0; k < kCycleColumnSize; ++k) EXPECT_NEAR(CycleColumn[k], (lo[k] + hi[k]) / 2, 1e-12) << k;
  // 50 lies between the 0.7 row (54.85) and the 0.8 row (40.1).
  EXPECT_NEAR(Shared.CycleFraction, (8 - (50 - 40.1) / (54.85 - 40.1)) / 10, 1e-12);
}

TEST_F(PerformanceModel, CycleRateBelowTheFirstColumnExtrapolatesTheFirstTwo) {
  for (const auto& [model, family] : {std::pair{kKv15, PistonFamily::KV}, std::pair{kEightKvd5, PistonFamily::EightKV},
                                      std::pair{kFourteenKvd125, PistonFamily::FourteenKV}}) {
    SCOPED_TRACE(model);
    Load(model);
    const CycleCurveTable& t = CycleCurves(family);
    const auto& c0 = t.Column[0];
    const auto& c1 = t.Column[1];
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
    PistonFamily Family;
    double Inlet;
  };
  for (const Case c : {Case{kKv15, PistonFamily::KV, 1500}, Case{kEightKvd5, PistonFamily::EightKV, 500},
                       Case{kFourteenKvd125, PistonFamily::FourteenKV, 5000}}) {
    SCOPED_TRACE(c.Model);
    Load(c.Model);
    const CycleCurveTable& t = CycleCurves(c.Family);
    const auto& a = t.Column[static_cast<size_t>(t.Columns - 2)];
    const auto& b = t.Column[static_cast<size_t>(t.Columns - 1)];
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
  ASSERT_LT(Shared.StallAirPressure, CycleColumn[11]);
  EXPECT_DOUBLE_EQ(Shared.CycleFraction, 1.1);
  EXPECT_GT(Shared.GasFlow, 0.001);
  EXPECT_DOUBLE_EQ(Shared.AirUsed, AirConsumption(90, 1.1));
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
  ASSERT_GE(CycleColumn[1], CycleColumn[0]);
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
  EXPECT_EQ(AirConsumptionTable[0], 0);
  for (size_t k = 1; k < AirConsumptionTable.size(); ++k) {
    EXPECT_EQ(AirConsumptionTable[k], AirConsumption(110, static_cast<double>(k) / 10)) << k;
    EXPECT_GT(AirConsumptionTable[k], AirConsumptionTable[k - 1]) << k;
  }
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
  for (size_t k = 1; k <= 10; ++k) {
    SCOPED_TRACE(k);
    const double stall = std::trunc(CycleColumn[k]);
    EXPECT_DOUBLE_EQ(OutletForAirConsumption(AirConsumptionTable[k], 1000), stall * 15 + 1000 * 1);
  }
  // Nothing used: the booster stands at its stall pressure.
  EXPECT_DOUBLE_EQ(OutletForAirConsumption(0, 1000), std::trunc(CycleColumn[0]) * 15 + 1000);
}

TEST_F(OutletForAir, BetweenRowsInterpolatesAndTruncatesToWholePsig) {
  Prepare(kKv15, 100);
  const double q = (AirConsumptionTable[4] + AirConsumptionTable[5]) / 2;  // fraction 0.45
  const double stall = std::trunc(CycleColumn[4] - (CycleColumn[4] - CycleColumn[5]) * 0.5);
  EXPECT_NEAR(OutletForAirConsumption(q, 500), stall * 15, 1e-9);
  // Consistency with the forward model: at that outlet the air use is within one psig's worth of q.
  Flow(kKv15, stall * 15, 500, 100);
  EXPECT_NEAR(Shared.AirUsed, q, 2.0);
}

TEST_F(OutletForAir, BetweenTheLastTwoRowsThenNoOutlet) {
  Prepare(kKv15, 100);
  const double a10 = AirConsumptionTable[10], a11 = AirConsumptionTable[11];
  // From A10 up to A11 the row index stays 10, so S10 and S11 are read.
  for (double x : {0.0, 0.3, 0.9}) {
    SCOPED_TRACE(x);
    const double stall = std::trunc(CycleColumn[10] - (CycleColumn[10] - CycleColumn[11]) * x);
    EXPECT_DOUBLE_EQ(OutletForAirConsumption(a10 + x * (a11 - a10), 0), stall * 15);
  }
  // A fraction of 1.1 and more: no outlet.
  for (double q : {a11, a11 + (a11 - a10), 1e300}) EXPECT_EQ(OutletForAirConsumption(q, 0), 0) << q;
}

TEST_F(OutletForAir, TwoStageOutletFromTheSecondStage) {
  // KVT-7/15 at 100 psig: inlet 600 / 6 = 100 lies above any stall air pressure of the column.
  Prepare(kKvt715, 100);
  const double q = AirConsumptionTable[5];
  const double stall = std::trunc(CycleColumn[5]);
  EXPECT_DOUBLE_EQ(OutletForAirConsumption(q, 600), stall * 13.1);
  EXPECT_DOUBLE_EQ(OutletForAirConsumption(q, 60), stall * 15 + 60 * 2.1);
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
  EXPECT_DOUBLE_EQ(OutletForAirConsumption(-1, 1000), std::trunc(CycleColumn[0]) * 300);
  AirConsumptionTable = {};
  CycleColumn = {};
  EXPECT_TRUE(std::isfinite(OutletForAirConsumption(5, 1000)));
  // A table that falls at its end cannot push the row index below 0.
  Prepare(kKv15, 100);
  AirConsumptionTable[10] = 10;
  AirConsumptionTable[11] = 9.9;
  const double outlet = OutletForAirConsumption(12, 0);  // row index 10 + 2 / -0.1 = -10
  EXPECT_TRUE(std::isfinite(outlet));
  EXPECT_GT(outlet, CycleColumn[0] * 15);
}

// ---- CompressibilityFactor --------------------------------------------------------

TEST_F(PerformanceModel, CompressibilityLookup) {
  SelectGasType(2);  // CO2: Z1 2.014, Z2 2.8
  const auto& z = Shared.CompressibilityTable;
  EXPECT_DOUBLE_EQ(CompressibilityFactor(1500), (z[1] + z[2]) / 2);
  EXPECT_DOUBLE_EQ(CompressibilityFactor(2000), z[2]);
  EXPECT_NEAR(CompressibilityFactor(29999.9), z[29] - (z[29] - z[30]) * 0.9999, 1e-12);
  EXPECT_NE(CompressibilityFactor(29999.9), z[30]);
  for (double p : {30000.0, 30000.5, 45000.0, 1e12, 1e300, std::numeric_limits<double>::infinity()})
    EXPECT_EQ(CompressibilityFactor(p), z[30]) << p;
  // Below 0 psi along the first interval.
  EXPECT_DOUBLE_EQ(CompressibilityFactor(-14.5), z[0] - (z[0] - z[1]) * -0.0145);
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
