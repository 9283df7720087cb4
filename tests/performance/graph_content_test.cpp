// The graph's content as data, from explicit settings: no picture, no shared state.
#include "performance/graph_content.h"

#include <gtest/gtest.h>

#include "catalogue/gas_compressibility.h"

namespace {

// KV-233 at 90 psig air and 12000 psig inlet: outlet extent 90 x 225 = 20250
// psig, flow extent 27.48 scfm (at its 130 psig maximum air and 13500 psig out).
GraphSettings Kv233() {
  GraphSettings s;
  s.Model = *CatalogueRow(6);
  s.ModelIndex = 6;
  s.AirDrive = 90;
  s.Inlet = 12000;
  s.OutletExtent = 20250;
  s.FlowExtent = 27.48;
  return s;
}

// The shared state is initialised and copied first, so the two comparisons after the call show
// that computing the content loads no model and leaves the gas factor alone.
TEST(GraphContent, KvTwoThreeThreeWorkedExampleAsData) {
  InitialiseSharedState();
  const TSharedState before = Shared;
  const GraphContent g = ComputeGraphContent(Kv233());
  EXPECT_EQ(Shared.CurrentModel.ModelNumber, before.CurrentModel.ModelNumber);  // nothing loaded
  EXPECT_EQ(Shared.GasFactor, before.GasFactor);                                // nothing written

  EXPECT_EQ(g.Outcome, GraphOutcome::Drawn);
  EXPECT_EQ(g.OutletTitle, "Outlet pressure   psi");
  EXPECT_EQ(g.Designation, "KV-233");
  // Nine steps of 2500 reach 22500 and cover the extent of 20250; eight would stop at 20000.
  // Likewise seven flow steps of 4 reach 28 for 27.48.
  EXPECT_EQ(g.OutletStep, 2500);
  EXPECT_EQ(g.OutletCount, 9);
  EXPECT_EQ(g.FlowStep, 4);
  EXPECT_EQ(g.FlowCount, 7);
  ASSERT_EQ(g.OutletTicks.size(), 9u);
  // Ticks start one step out from the origin, so index 0 is 2500 and index 8 is 22500. Integer
  // division truncates 57.8 pixels to 57.
  EXPECT_EQ(g.OutletTicks[0].Pixel, kGraphOriginX + 2500 * 520 / 22500);
  EXPECT_EQ(g.OutletTicks[8].Label, "22500");
  ASSERT_EQ(g.FlowTicks.size(), 7u);
  EXPECT_EQ(g.FlowTicks[6].Pixel, kGraphOriginY - 312);
  EXPECT_EQ(g.ShadeStart, -1);
  // An empty optional ends the test here, before it is dereferenced.
  ASSERT_TRUE(g.Captions);
  EXPECT_EQ(g.Captions->DrivePressure, "Air drive pressure  90 Psig");
  EXPECT_EQ(g.Captions->GasInletPressure, "Gas inlet pressure  12000 Psig");
  QStringList labels;
  for (const GraphContent::Curve& c : g.InletCurves) labels << c.Label;
  // The set inlet comes first, then the multiples of 2500 below it.
  EXPECT_EQ(labels, QStringList({"12000", "10000", "7500", "5000", "2500"}));
  EXPECT_TRUE(g.SingleActing);
  ASSERT_FALSE(g.AirLines.empty());
  EXPECT_EQ(g.AirLines.front().Label, "20");
  EXPECT_TRUE(g.GasLabel.isEmpty());
  EXPECT_TRUE(g.DutyPoints.empty());
}

TEST(GraphContent, TheDutyComesFromTheSettings) {
  GraphSettings s;
  s.Model = *CatalogueRow(1);
  s.ModelIndex = 1;
  s.AirDrive = 90;
  s.Inlet = 700;
  s.OutletExtent = 1350;  // an axis to 1400 psig
  s.FlowExtent = 20;
  GraphDuty fill;
  fill.ApplicationType = kAppFillCyl;
  fill.ReceiverStart = 100;
  fill.ReceiverFinal = 1100;
  // Flows fall from 12 to 2 with no value repeated, so a point taken from the wrong step lands at
  // another height.
  for (int j = 0; j <= 10; ++j) fill.StepFlows[static_cast<size_t>(j)] = 12 - j;
  s.Duty = fill;
  const GraphContent g = ComputeGraphContent(s);
  ASSERT_EQ(g.DutyPoints.size(), 11u);
  EXPECT_FALSE(g.FlowDuty);
  const double perPixel = 1400.0 / 520;
  // Step 3 of 10 from 100 to 1100 psig is 400 psig, 148 pixels after truncation, with flow 12 - 3
  // = 9. The flow scale comes from the result itself, so only the placing is checked.
  EXPECT_EQ(g.DutyPoints[3], QPoint(kGraphOriginX + static_cast<int>(400 / perPixel),
                                    kGraphOriginY - static_cast<int>(9 / g.FlowPerPixel)));

  GraphDuty flow;
  flow.ApplicationType = kAppFlow;
  flow.Outlet = 1000;
  flow.Flow = 11.55;
  s.Duty = flow;
  const GraphContent f = ComputeGraphContent(s);
  EXPECT_TRUE(f.FlowDuty);
  ASSERT_EQ(f.DutyPoints.size(), 1u);
  ASSERT_EQ(f.DutyLines.size(), 2u);
  EXPECT_EQ(f.DutyLines[0].second.x(), kGraphOriginX);  // to the flow axis
  EXPECT_EQ(f.DutyLines[1].second.y(), kGraphOriginY);  // down to the outlet axis

  s.Duty.reset();
  EXPECT_TRUE(ComputeGraphContent(s).DutyPoints.empty());
}

TEST(GraphContent, RefusalNoScaleAndTheGasNote) {
  GraphSettings s = Kv233();
  s.Model = *CatalogueRow(40);
  s.ModelIndex = 40;
  // At 59 psig this model is refused: the legend is still filled in, but captions and curves are
  // not.
  s.AirDrive = 59;
  GraphContent g = ComputeGraphContent(s);
  EXPECT_EQ(g.Outcome, GraphOutcome::AirTooLow);
  EXPECT_FALSE(g.Captions);
  EXPECT_TRUE(g.InletCurves.empty());
  EXPECT_EQ(g.AirLegend, "= Air consumption  Scfm");

  // Fresh settings keep the refused model and its low air out of the next case.
  s = Kv233();
  s.OutletExtent = 0;
  EXPECT_EQ(ComputeGraphContent(s).Outcome, GraphOutcome::NoScale);

  s = Kv233();
  s.GasType = 2;
  s.Gas = CompressibilityTableOf(2);
  // The settings stay in psig under Metric; only the shown values are converted.
  s.Metric = true;
  g = ComputeGraphContent(s);
  EXPECT_EQ(g.GasLabel, "CO 2");
  EXPECT_EQ(g.FlowUnit, "nl / min");
  EXPECT_EQ(g.Captions->DrivePressure, "Air drive pressure  6.2 barg");  // 90 / 14.5
}

}  // namespace
