// The flow model as functions of explicit inputs: the same answers as the
// screens' calling order over the shared state, without touching that state.
#include "performance/flow_model.h"

#include <gtest/gtest.h>

#include "catalogue/gas_compressibility.h"
#include "catalogue/shared_state.h"
#include "performance/performance_model.h"

namespace {

struct Duty {
  double Outlet, Inlet, Air;
};

// Stalled, running, beyond the compression ratio, outlet below inlet, vacuum
// inlet, above the family tables' last air column.
const Duty kDuties[] = {{200, 100, 90},  {1000, 700, 90},   {5000, 2700, 90}, {9000, 9000, 100},
                        {50, 300, 60},   {100, -10, 90},    {4000, 300, 150}, {25000, 400, 130},
                        {1200, 300, 40}, {12000, 450, 120}, {300, 30, 75}};

TEST(FlowModel, AnswersAsTheScreensCallingOrderForEveryModelAndGas) {
  int running = 0;
  for (int gas = 0; gas < kGasCount; ++gas) {
    InitialiseSharedState();
    SelectGasType(gas);
    const CompressibilityTable table = Shared.CompressibilityTable;
    for (int n = 1; n <= kModelCount; ++n) {
      for (const Duty& d : kDuties) {
        Shared.ModelIndex = n;
        LoadModel(n);
        Shared.GasFactor = CompressibilityFactor(d.Inlet);
        const double flow = GasFlowRate(d.Outlet, d.Inlet, d.Air);
        const double air = AirConsumption(d.Air, Shared.CycleFraction);

        // Shared state that must play no part.
        const TSharedState before = Shared;
        Shared.GasFactor = -7;
        Shared.ModelIndex = 3;
        Shared.StallAirPressure = 1e9;
        const FlowPoint p = ComputeFlow(*CatalogueRow(n), table, d.Outlet, d.Inlet, d.Air);
        SCOPED_TRACE(testing::Message() << "model " << n << " gas " << gas << " outlet " << d.Outlet << " inlet "
                                        << d.Inlet << " air " << d.Air);
        EXPECT_EQ(p.GasFlow, flow);
        EXPECT_EQ(p.AirUsed, air);
        EXPECT_EQ(p.StallAirPressure, before.StallAirPressure);
        EXPECT_EQ(p.CycleFraction, before.CycleFraction);
        EXPECT_EQ(p.CompressionRatio, before.CompressionRatio);
        EXPECT_EQ(p.VolumetricEfficiency, before.VolumetricEfficiency);
        EXPECT_EQ(Shared.StallAirPressure, 1e9);  // nothing written back
        running += p.GasFlow > 0.001;
      }
    }
  }
  EXPECT_GT(running, kGasCount * kModelCount * 3);  // the grid runs boosters, not only stalls
}

TEST(FlowModel, AirTableAndOutletForAirMatchTheScreensCalls) {
  InitialiseSharedState();
  for (int n : {1, 8, 18, 27, 36, 42, 44}) {
    for (double airDrive : {45.0, 90.0, 140.0}) {
      Shared.ModelIndex = n;
      LoadModel(n);
      Shared.AirDrivePressure = airDrive;
      CycleRate(airDrive);
      TabulateAirConsumption();
      const TPumpRecord& model = *CatalogueRow(n);
      const CycleColumnValues column = CycleColumnAt(model, airDrive);
      const AirTableValues airTable = AirConsumptionTableAt(FamilyOf(model), airDrive);
      EXPECT_EQ(column, CycleColumn) << n;
      EXPECT_EQ(airTable, AirConsumptionTable) << n;
      for (double q : {15.0, 40.0, 90.0, 200.0})
        for (double inlet : {50.0, 500.0})
          EXPECT_EQ(OutletForAir(model, column, airTable, q, inlet), OutletForAirConsumption(q, inlet))
              << n << " " << airDrive << " " << q << " " << inlet;
    }
  }
}

}  // namespace
