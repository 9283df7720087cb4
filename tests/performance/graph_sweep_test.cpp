// Every model, air settings across the dialog's range, inlet scales from a
// tenth to ten times, every gas, both unit systems: the fixed texts stay on the
// picture and every curve and line is cut at the plot's edges.
#include <gtest/gtest.h>

#include <QRect>

#include "catalogue/gas_compressibility.h"
#include "catalogue/shared_state.h"
#include "performance/graph_settings.h"
#include "tests/support/recording_dialogs.h"

namespace {

TEST(GraphSweepTest, EveryTextAndPointLiesOnThePicture) {
  ScopedRecordingDialogs dialogs;
  InitialiseSharedState();
  const QRect picture(0, 0, kGraphImageWidth, kGraphImageHeight);
  const QRect plot(QPoint(kGraphOriginX, kGraphOriginY - kPlotHeight), QPoint(kGraphOriginX + kPlotWidth, kGraphOriginY));
  const double airs[] = {40, 95, 150};
  const double scales[] = {0.1, 1, 10};
  int run = 0;
  int drawn = 0;
  size_t curvePoints = 0, airLinePoints = 0;  // so that the checks below cannot pass on nothing
  for (int model = 1; model <= kModelCount; ++model) {
    for (double air : airs) {
      for (double scale : scales) {
        for (int state : {kDisplayGraphImperial, kDisplayGraphMetric}) {
          const int gas = run++ % kGasCount;
          SelectGasType(gas);
          Shared.ModelIndex = model;
          LoadModel(model);
          Shared.GraphAirSetting = air;
          Shared.GraphInletScale = scale;
          Shared.DisplayState = static_cast<std::uint8_t>(state);
          std::vector<platform::TextRecord> texts;
          platform::Picture image(kGraphImageWidth, kGraphImageHeight);
          image.TextLog = &texts;
          GraphContent g;
          const GraphOutcome outcome = DrawGraphAtSettings(image, nullptr, &g).Outcome;
          const std::string where = "model " + std::to_string(model) + " air " + std::to_string(air) + " scale " +
                                    std::to_string(scale) + " gas " + std::to_string(gas) + " state " +
                                    std::to_string(state);
          if (outcome == GraphOutcome::Drawn) ++drawn;
          for (const platform::TextRecord& t : texts) {
            // Curve and air-consumption labels sit at their points, which may lie
            // beyond the axes; the legend and every other text stay on the picture.
            const bool legend = t.Text == " Ps" || t.Text == "QA" || t.Text.startsWith("= ") ||
                                t.Text.startsWith("Air drive pressure");
            if (t.TextFont.Color == QColor(Qt::black) && !legend) continue;
            const QRect cell(t.X, t.Y, t.Width, t.Height);
            EXPECT_TRUE(picture.contains(cell)) << where << " text \"" << t.Text.toStdString() << "\" at " << t.X
                                                << "," << t.Y;
          }
          for (const GraphContent::Curve& c : g.InletCurves) {
            curvePoints += c.Points().size();
            for (const QPoint& pt : c.Points())
              EXPECT_TRUE(plot.contains(pt)) << where << " curve " << c.Inlet << " point " << pt.x() << "," << pt.y();
          }
          for (const GraphContent::AirLine& l : g.AirLines) {
            airLinePoints += l.Points().size();
            for (const QPoint& pt : l.Points())
              EXPECT_TRUE(plot.contains(pt)) << where << " air line " << l.Scfm << " point " << pt.x() << "," << pt.y();
          }
        }
      }
    }
  }
  EXPECT_GT(drawn, 44 * 3 * 3 * 2 * 9 / 10);
  EXPECT_GT(curvePoints, static_cast<size_t>(drawn) * 25) << "fewer than one curve per graph";
  EXPECT_GT(airLinePoints, static_cast<size_t>(drawn)) << "fewer than one air line point per graph";
}

}  // namespace
