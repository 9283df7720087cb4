#include <gtest/gtest.h>

#include "catalogue/gas_compressibility.h"
#include "catalogue/shared_state.h"
#include "performance/operating_point.h"
#include "performance/performance_model.h"
#include "tests/support/recording_dialogs.h"

namespace {

const QString kAirTooHigh = QStringLiteral("Air drive pressure is too high!\rReset to maximum air drive pressure");

class GraphOperatingPointTest : public ::testing::Test {
 protected:
  void SetUp() override { InitialiseSharedState(); }
  static void Show(int model, double air, double inletScale) {
    Shared.ModelIndex = model;
    LoadModel(model);
    Shared.GraphAirSetting = air;
    Shared.GraphInletScale = inletScale;
  }
  ScopedRecordingDialogs dialogs;
};

TEST_F(GraphOperatingPointTest, GraphInletOfTheModelAndItsExtents) {
  Show(1, 90, 1.0);  // KV-15: graph inlet 700, area ratio 15, no supply term
  SelectGasType(2);
  const GraphExtents x = GraphOperatingPoint();
  EXPECT_EQ(Shared.AirDrivePressure, 90);
  EXPECT_EQ(Shared.InletPressure, 700);
  EXPECT_EQ(Shared.GraphMaxInlet, 2250);
  EXPECT_DOUBLE_EQ(x.OutletExtent, 1350);
  EXPECT_DOUBLE_EQ(x.ScaleOutlet, 0.6666666 * 1350);  // below 1.3333 x 700
  EXPECT_NEAR(Shared.GasFactor, 1.7098, 1e-12);  // CO2: 1 + (2.014 - 1) x 0.7
  // The flow extent is taken at the model's maximum air drive, 150 psig (90 psig would give
  // 22.34): a stall air pressure of 900 / 15 = 60 lies between the 0.9 and 1.0 rows of the
  // 150 psig column (71.733 and 43.067, extrapolated from 130 and 145 psig), so the fraction is
  // (10 - (60 - 43.067) / (71.733 - 43.067)) / 10 = 0.94093; R = 914.5 / 714.5 = 1.27992 and
  // E = 1 - R / 22.05 = 0.94195; 714.5 x 0.94093 x 0.94195 x 769 / 14.5 / 1728 x 1.7098 = 33.231.
  EXPECT_NEAR(x.FlowExtent, 33.2314, 0.0001);
  EXPECT_EQ(dialogs->Beeps, 0);
  EXPECT_TRUE(dialogs->Messages.empty());
}

TEST_F(GraphOperatingPointTest, ScaledInletRoundsToWholePsig) {
  Show(1, 90, 700.49 / 700);
  GraphOperatingPoint();
  EXPECT_EQ(Shared.InletPressure, 700);
  Show(1, 90, 700.6 / 700);
  GraphOperatingPoint();
  EXPECT_EQ(Shared.InletPressure, 701);
}

TEST_F(GraphOperatingPointTest, ScaleOutletByInletWhenThatIsSmaller) {
  Show(3, 90, 0.1);  // KV-62: inlet 250, stall outlet 5400
  const GraphExtents x = GraphOperatingPoint();
  EXPECT_EQ(Shared.InletPressure, 250);
  EXPECT_DOUBLE_EQ(x.ScaleOutlet, 1.3333 * 250);
}

TEST_F(GraphOperatingPointTest, InletLimits) {
  struct Case {
    int Model;
    double Air, Scale;
    double MaxInlet, Inlet;
  };
  const Case cases[] = {
      {18, 90, 2.5, 432, 432},  // KVT-7/15, MaxInlet -6: 6 x 90 x 0.8 = 432 caps a scaled 500
      {18, 90, 1.0, 432, 200},
      {19, 10, 1.0, 16, 25},    // KVT-7/30: 2 x 10 x 0.8 = 16, but the minimum 25 wins
      {8, 90, 0.03, 300, 5},    // KVD-1.5: 3.5 truncates to 3, raised to 5 (its minimum is 0)
      {17, 90, 0.0, 1250, 5},   // KVT-4: minimum -10.8, still 5
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Model);
    Show(c.Model, c.Air, c.Scale);
    const GraphExtents x = GraphOperatingPoint();
    EXPECT_DOUBLE_EQ(Shared.GraphMaxInlet, c.MaxInlet);
    EXPECT_DOUBLE_EQ(Shared.InletPressure, c.Inlet);
    EXPECT_DOUBLE_EQ(x.OutletExtent,
                     c.Air * Shared.CurrentModel.AreaRatio + c.Inlet * Shared.CurrentModel.SupplyFactor);
  }
}

TEST_F(GraphOperatingPointTest, AirAboveTheModelsMaximumWarnsOnEveryRedraw) {
  Show(6, 150, 1.0);  // KV-233: 130 psig at most
  const GraphExtents x = GraphOperatingPoint();
  EXPECT_EQ(Shared.AirDrivePressure, 130);
  EXPECT_EQ(Shared.GraphAirSetting, 150);
  EXPECT_DOUBLE_EQ(x.OutletExtent, 130 * 225.0);
  EXPECT_TRUE(x.AirClamped);
  EXPECT_EQ(kAirClampedMessage, kAirTooHigh);
  EXPECT_TRUE(GraphOperatingPoint().AirClamped);  // again on the next redraw
  // The air drive also sets the two-stage inlet ceiling after the clamp.
  Show(18, 200, 10.0);
  EXPECT_TRUE(GraphOperatingPoint().AirClamped);
  EXPECT_DOUBLE_EQ(Shared.GraphMaxInlet, 6 * 150 * 0.8);
  Show(6, 130, 1.0);
  EXPECT_FALSE(GraphOperatingPoint().AirClamped);
  // The screens show the warning; the operating point itself shows nothing.
  EXPECT_TRUE(dialogs->Messages.empty());
  EXPECT_EQ(dialogs->Beeps, 0);
}

// A flow extent of 11 scfm or less gets 2 scfm of headroom.
TEST_F(GraphOperatingPointTest, SmallFlowExtentsGetHeadroom) {
  int raised = 0, kept = 0;
  for (int model = 1; model <= kModelCount; ++model) {
    SCOPED_TRACE(model);
    Show(model, 90, 1.0);
    const GraphExtents x = GraphOperatingPoint();
    const double flow = GasFlowRate(x.ScaleOutlet, Shared.InletPressure, Shared.CurrentModel.MaxAirPressure);
    if (flow <= 11) {
      EXPECT_DOUBLE_EQ(x.FlowExtent, flow + 2);
      ++raised;
    } else {
      EXPECT_DOUBLE_EQ(x.FlowExtent, flow);
      ++kept;
    }
  }
  EXPECT_GT(raised, 0);
  EXPECT_GT(kept, 0);
}

TEST_F(GraphOperatingPointTest, SelectedModelScaleUsesTheSelectionConditionsUnclamped) {
  Shared.ModelIndex = 6;
  LoadModel(6);  // KV-233, maximum air 130, minimum inlet 250
  Shared.AirDrivePressure = 150;
  Shared.InletPressure = 100;
  Shared.SupplyStartPressure = 3000;
  Shared.ApplicationType = kAppFlow;
  GraphExtents x = SelectedModelScale();
  EXPECT_EQ(Shared.AirDrivePressure, 150);
  EXPECT_EQ(Shared.InletPressure, 100);
  EXPECT_DOUBLE_EQ(x.OutletExtent, 150 * 225.0);
  EXPECT_DOUBLE_EQ(x.ScaleOutlet, 1.3333 * 100);
  EXPECT_TRUE(dialogs->Messages.empty());
  EXPECT_EQ(dialogs->Beeps, 0);
  for (auto type : {kAppTransfer, kAppEmptyCyl}) {
    Shared.ApplicationType = type;
    Shared.InletPressure = 100;
    x = SelectedModelScale();
    EXPECT_EQ(Shared.InletPressure, 3000);
    EXPECT_DOUBLE_EQ(x.ScaleOutlet, 1.3333 * 3000);
  }
  Shared.ApplicationType = kAppFillCyl;
  Shared.InletPressure = 100;
  SelectedModelScale();
  EXPECT_EQ(Shared.InletPressure, 100);
}

}  // namespace
