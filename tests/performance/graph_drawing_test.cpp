#include <gtest/gtest.h>

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <vector>

#include "catalogue/gas_compressibility.h"
#include "catalogue/shared_state.h"
#include "performance/graph_settings.h"
#include "performance/performance_model.h"
#include "catalogue/numeric_entry.h"
#include "platform/numbers.h"
#include "tests/support/recording_dialogs.h"

namespace {

using platform::TextRecord;

constexpr int kX0 = kGraphOriginX;
constexpr int kY0 = kGraphOriginY;

class GraphTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InitialiseSharedState();
    Shared.DisplayState = kDisplayGraphImperial;
    image.TextLog = &texts;
  }

  // The Dimensions & Graphs screen showing `model` at the given settings.
  GraphResult Show(int model, double air = 90, double inletScale = 1.0) {
    Shared.ModelIndex = model;
    LoadModel(model);
    Shared.GraphAirSetting = air;
    Shared.GraphInletScale = inletScale;
    texts.clear();
    return DrawGraphAtSettings(image, &captions, &geometry);
  }

  const TextRecord* Find(const QString& text) const {
    const auto it = std::find_if(texts.begin(), texts.end(), [&](const TextRecord& t) { return t.Text == text; });
    return it == texts.end() ? nullptr : &*it;
  }
  // Labels in the plot are black; scale numbers are blue.
  const TextRecord* FindLabel(const QString& text) const {
    const auto it = std::find_if(texts.begin(), texts.end(), [&](const TextRecord& t) {
      return t.Text == text && t.TextFont.Color == QColor(Qt::black);
    });
    return it == texts.end() ? nullptr : &*it;
  }
  bool HasTextContaining(const QString& part) const {
    return std::any_of(texts.begin(), texts.end(), [&](const TextRecord& t) { return t.Text.contains(part); });
  }
  QStringList CurveLabels() const {
    QStringList labels;
    for (const GraphContent::Curve& c : geometry.InletCurves) labels << LabelOf(c);
    return labels;
  }
  // The circle label drawn for a curve: the text centred on the label point.
  QString LabelOf(const GraphContent::Curve& c) const {
    for (const TextRecord& t : texts)
      if (t.Y == c.LabelAt.y() - 16 && t.X == c.LabelAt.x() - t.Width / 2 && t.TextFont.Color == QColor(Qt::black))
        return t.Text;
    return QStringLiteral("<none>");
  }
  int CountColour(const QRect& area, const QColor& colour) const {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right(); ++x) n += image.Image.pixelColor(x, y) == colour;
    return n;
  }

  ScopedRecordingDialogs dialogs;
  std::vector<TextRecord> texts;
  platform::Picture image{kGraphImageWidth, kGraphImageHeight};
  GraphPanelCaptions captions;
  GraphContent geometry;
};

TEST_F(GraphTest, KvTwoThreeThreeWorkedExample) {
  ASSERT_EQ(Show(6), GraphOutcome::Drawn);
  EXPECT_EQ(geometry.OutletStep, 2500);
  EXPECT_EQ(geometry.OutletCount, 9);
  EXPECT_NEAR(geometry.OutletPerPixel, 43.27, 0.005);
  EXPECT_EQ(geometry.FlowStep, 4);
  EXPECT_EQ(geometry.FlowCount, 7);
  const double inlets[] = {12000, 10000, 7500, 5000, 2500};
  ASSERT_EQ(geometry.InletCurves.size(), 5u);
  for (size_t k = 0; k < 5; ++k) {
    EXPECT_EQ(geometry.InletCurves[k].Inlet, inlets[k]);
    ASSERT_EQ(geometry.InletCurves[k].Points().size(), 25u);
  }
  EXPECT_EQ(CurveLabels(), QStringList({"12000", "10000", "7500", "5000", "2500"}));
  // Each curve starts at its inlet on the outlet axis and ends at its stall pressure on it.
  EXPECT_EQ(geometry.InletCurves[0].Points().front().x(), kX0 + 277);  // 12000 / 43.27
  EXPECT_EQ(geometry.InletCurves[0].Points().back(), QPoint(kX0 + 468, kY0));  // 90 x 225 = 20250 psig
  // Outlet scale labels every 2500 to 22500, centred under their ticks; flow labels every 4 to 28.
  for (int i = 1; i <= 9; ++i) {
    const TextRecord* t = Find(QString::number(2500 * i));
    ASSERT_NE(t, nullptr) << i;
    EXPECT_EQ(t->Y, kY0 + 4);
    EXPECT_EQ(t->X, kX0 + (2500 * i * 520) / 22500 - t->Width / 2);
  }
  for (int i = 1; i <= 7; ++i) {
    const TextRecord* t = Find(QString::number(4 * i));
    ASSERT_NE(t, nullptr) << i;
    EXPECT_EQ(t->X, kX0 - t->Width - 10);
    EXPECT_EQ(t->Y, kY0 - (4 * i * 312) / 28 - 5);
  }
  // The maximum outlet pressure lies exactly at the axis end: nothing is shaded.
  EXPECT_EQ(geometry.ShadeStart, -1);
  EXPECT_EQ(Find("Do not use in"), nullptr);
}

struct PlacedText {
  const char* Text;
  int X, Y, Size;
  bool Bold, Underline;
  QColor Colour;
  bool Opaque;
};

TEST_F(GraphTest, TitlesLegendAndAirDriveTextInDrawingOrder) {
  ASSERT_EQ(Show(1), GraphOutcome::Drawn);
  const QColor blue(0, 0, 255), black(Qt::black);
  const std::vector<PlacedText> expected = {
      {"Outlet pressure   psi", 60, 398, 12, true, true, blue, true},
      {"Gas Flow", 10, 14, 12, true, true, blue, true},
      {"scfm", 10, 34, 12, true, true, blue, true},
      {"KV-15 ", 450, 430, 12, true, true, blue, true},
      {"Performance prediction and curves are for guidance only.", 60, 419, 10, false, false, blue, false},
      {"Should certified performance be required please contact factory.", 60, 434, 10, false, false, blue, false},
      {" Ps", -1, 20, 10, false, false, black, false},
      {"= Inlet gas supply  Psig", 175, 18, 10, false, false, black, true},
      {"QA", 363, 18, 10, false, false, black, true},
      {"= Air consumption  Scfm", 392, 18, 10, false, false, black, true},
      {"Air drive pressure  90 Psig", 367, 41, 10, false, false, black, true},
  };
  ASSERT_GE(texts.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    const PlacedText& e = expected[i];
    const TextRecord& t = texts[i];
    EXPECT_EQ(t.Text, QString::fromLatin1(e.Text)) << i;
    EXPECT_EQ(t.X, e.X == -1 ? 150 - t.Width / 2 : e.X) << e.Text;
    EXPECT_EQ(t.Y, e.Y) << e.Text;
    EXPECT_EQ(t.TextFont.Name, "Arial") << e.Text;
    EXPECT_EQ(t.TextFont.Size, e.Size) << e.Text;
    EXPECT_EQ(t.TextFont.Bold, e.Bold) << e.Text;
    EXPECT_EQ(t.TextFont.Underline, e.Underline) << e.Text;
    EXPECT_EQ(t.TextFont.Color, e.Colour) << e.Text;
    EXPECT_EQ(t.Background.has_value(), e.Opaque) << e.Text;
  }
  EXPECT_EQ(captions.DrivePressure, "Air drive pressure  90 Psig");
  EXPECT_EQ(captions.GasInletPressure, "Gas inlet pressure  700 Psig");
}

TEST_F(GraphTest, MetricTitlesAndCurveLabels) {
  Shared.DisplayState = kDisplayGraphMetric;
  ASSERT_EQ(Show(1), GraphOutcome::Drawn);
  for (const char* text : {"Outlet pressure   bar", "nl / min", "= Inlet gas supply  Barg",
                           "= Air consumption  Nm3 / min", "Air drive pressure  6.2 barg"})
    EXPECT_NE(Find(text), nullptr) << text;
  EXPECT_EQ(Find("scfm"), nullptr);
  EXPECT_EQ(captions.GasInletPressure, "Gas inlet pressure  48.3 barg");
  EXPECT_EQ(CurveLabels(), QStringList({"48.3", "40.0", "30.0", "20.0", "10.0"}));
  // Air consumption labels in Nm3/min, each line a quarter more.
  ASSERT_GE(geometry.AirLines.size(), 3u);
  for (const GraphContent::AirLine& line : geometry.AirLines) {
    const QString label = QString::number(line.Scfm / 40.0, 'f', 2);
    EXPECT_NE(FindLabel(label), nullptr) << label.toStdString();
  }

  // One decimal below 1450 psig only: 100 bar is 1450.4 psig.
  ASSERT_EQ(Show(2, 90, 1.16), GraphOutcome::Drawn);  // inlet 1740 psig, steps of 25 bar
  EXPECT_EQ(CurveLabels(), QStringList({"120", "100", "75.0", "50.0", "25.0"}));
  ASSERT_EQ(Show(6), GraphOutcome::Drawn);
  EXPECT_EQ(CurveLabels(), QStringList({"827", "700", "525", "350", "175"}));
}

// The panels divide by 14.5, the curve labels by 14.50377: 620 psig is 42.759
// barg to one and 42.747 bar to the other, and 124 psig of air 8.552 barg (8.549).
TEST_F(GraphTest, PanelsConvertWithFourteenPointFiveTheCurveLabelsWithTheExactFactor) {
  Shared.DisplayState = kDisplayGraphMetric;
  ASSERT_EQ(Show(1, 124, 620.0 / 700), GraphOutcome::Drawn);  // KV-15, reference inlet 700
  ASSERT_EQ(Shared.InletPressure, 620);
  EXPECT_EQ(captions.GasInletPressure, "Gas inlet pressure  42.8 barg");
  EXPECT_EQ(captions.DrivePressure, "Air drive pressure  8.6 barg");
  EXPECT_NE(Find("Air drive pressure  8.6 barg"), nullptr);
  // 42.75 bar: steps of 7.5 bar, and 620 / 108.8 = 5.7 puts the lowest curve at 15 bar.
  EXPECT_EQ(CurveLabels(), QStringList({"42.7", "37.5", "30.0", "22.5", "15.0"}));
}

// Curve heights with a real gas: at the start of each curve (outlet = inlet) the
// flow is the perfect gas's times the CO2 factor at that inlet.
TEST_F(GraphTest, CurveStartsCarryTheGasFactorOfTheirInlet) {
  SelectGasType(2);
  ASSERT_EQ(Show(2), GraphOutcome::Drawn);  // KV-30 at 90 psig: inlet 1500, curves every 300 psig
  // Outlet axis 90 x 30 = 2700 psig: 6 steps of 500. Flow axis: 50.47 scfm at 150 psig of air and
  // an outlet of 1800 psig (x 2.407): 7 steps of 8, so 56 / 312 scfm per pixel.
  EXPECT_EQ(geometry.OutletStep, 500);
  EXPECT_EQ(geometry.OutletCount, 6);
  EXPECT_EQ(geometry.FlowStep, 8);
  EXPECT_EQ(geometry.FlowCount, 7);
  // At outlet = inlet the compression ratio is 1, so E = 1 - 1 / 30.05 = 0.966722; the stall air
  // pressure inlet / 30 falls in the 90 psig column (a third of the way from 85 to 100 psig).
  // flow = (inlet + 14.5) x f x E x 384 / 14.5 / 1728 x Z; x = 50 + inlet / (3000 / 520)
  // truncated, y = 376 - flow / (56 / 312) rounded.
  struct Case {
    double Inlet;
    int X, Y;
    QColor Colour;
  };
  const Case cases[] = {
      // stall 50 between 52.4 (0.7) and 37.8 (0.8): f 0.71644; 16.076 scfm x Z 2.407 = 38.694
      {1500, 310, 376 - 216, QColor(255, 0, 0)},
      // stall 40: f 0.78493; 14.124 x (2.014 + 0.786 x 0.2 = 2.1712) = 30.666
      {1200, 258, 376 - 171, QColor(128, 0, 128)},
      // stall 30: f 0.84262; 11.417 x (1 + 1.014 x 0.9 = 1.9126) = 21.835
      {900, 206, 376 - 122, QColor(0, 128, 0)},
      // stall 20: between 37.8 (0.8) and 19.5 (0.9): f 0.89727; 8.169 x 1.6084 = 13.139
      {600, 154, 376 - 73, QColor(128, 0, 0)},
      // stall 10: between 19.5 (0.9) and -3.5 (1.0): f 0.94130; 4.386 x 1.3042 = 5.720
      {300, 102, 376 - 32, QColor(128, 128, 0)},
  };
  ASSERT_EQ(geometry.InletCurves.size(), std::size(cases));
  for (size_t k = 0; k < std::size(cases); ++k) {
    const Case& c = cases[k];
    const GraphContent::Curve& curve = geometry.InletCurves[k];
    SCOPED_TRACE(c.Inlet);
    EXPECT_EQ(curve.Inlet, c.Inlet);
    EXPECT_EQ(curve.Start, QPoint(c.X, c.Y));
    ASSERT_FALSE(curve.Points().empty());
    EXPECT_EQ(curve.Points().front(), curve.Start);
    EXPECT_EQ(image.Image.pixelColor(curve.Start), c.Colour);
  }
  SelectGasType(0);
}

TEST_F(GraphTest, ShadedAreaAndNoteOnlyWhenTheMaximumOutletIsOnTheAxis) {
  const QColor olive(128, 128, 0);
  struct Case {
    int Model;
    double Air;
    bool Shaded;
  };
  for (const Case& c : {Case{1, 90, false}, Case{1, 150, true}, Case{42, 90, true}, Case{6, 90, false}}) {
    ASSERT_EQ(Show(c.Model, c.Air), GraphOutcome::Drawn);
    const std::string where = "model " + std::to_string(c.Model) + " air " + std::to_string(c.Air);
    const TextRecord* note1 = Find("Do not use in");
    const TextRecord* note2 = Find("shaded area. ");
    // The top right corner of the plot is olive exactly when the area is shaded.
    const QRect corner(QPoint(kX0 + 500, kY0 - 311), QPoint(kX0 + 519, kY0 - 240));
    const int olivePixels = CountColour(corner, olive);
    if (c.Shaded) {
      ASSERT_NE(note1, nullptr) << where;
      ASSERT_NE(note2, nullptr) << where;
      EXPECT_EQ(QPoint(note1->X, note1->Y), QPoint(kX0 + 445, kY0 - 304));
      EXPECT_EQ(QPoint(note2->X, note2->Y), QPoint(kX0 + 445, kY0 - 290));
      EXPECT_GT(geometry.ShadeStart, 0) << where;
      EXPECT_LT(geometry.ShadeStart, kPlotWidth) << where;
      EXPECT_GT(olivePixels, corner.width() * corner.height() / 2) << where;
      EXPECT_EQ(image.Image.pixelColor(kX0 + geometry.ShadeStart + 1, kY0 - 150), olive) << where;
      EXPECT_NE(image.Image.pixelColor(kX0 + geometry.ShadeStart - 1, kY0 - 150), olive) << where;
    } else {
      EXPECT_EQ(note1, nullptr) << where;
      EXPECT_EQ(note2, nullptr) << where;
      EXPECT_EQ(geometry.ShadeStart, -1) << where;
      EXPECT_EQ(olivePixels, 0) << where;
    }
  }
}

TEST_F(GraphTest, GasLabelNamesTheGasExceptThePerfectGas) {
  ASSERT_EQ(Show(1), GraphOutcome::Drawn);
  EXPECT_FALSE(HasTextContaining("Compressibility"));

  const QStringList names = {"", "Argon", "CO 2", "Helium", "Hydrogen", "Natural gas", "Nitrogen"};
  for (int gas = 1; gas < kGasCount; ++gas) {
    SelectGasType(gas);
    ASSERT_EQ(Show(1), GraphOutcome::Drawn);
    const TextRecord* t = Find(names[gas] + " - Compressibility correction included");
    ASSERT_NE(t, nullptr) << gas;
    EXPECT_EQ(QPoint(t->X, t->Y), QPoint(kX0 + 10, kY0 - 22));
    EXPECT_EQ(t->TextFont.Color, QColor(255, 0, 0));
    EXPECT_EQ(t->TextFont.Size, 10);
    EXPECT_FALSE(t->TextFont.Bold);
    EXPECT_EQ(t->Background, QColor(Qt::white));
    EXPECT_EQ(&texts.back(), t) << "the gas label is drawn last";
    EXPECT_EQ(image.Image.pixelColor(kX0 + 5, kY0 - 24), QColor(255, 0, 0));      // its red box
    EXPECT_EQ(image.Image.pixelColor(kX0 + 304, kY0 - 5), QColor(255, 0, 0));
  }
}

TEST_F(GraphTest, AirConsumptionLabelsAboveOnSingleActingModelsRightOfTheOthers) {
  struct Case {
    int Model;
    bool SingleActing;
  };
  for (const Case& c : {Case{1, true}, Case{6, true}, Case{11, false}, Case{18, false}, Case{27, false}}) {
    ASSERT_EQ(Show(c.Model), GraphOutcome::Drawn);
    ASSERT_GE(geometry.AirLines.size(), 3u) << c.Model;
    for (const GraphContent::AirLine& line : geometry.AirLines) {
      const TextRecord* t = FindLabel(QString::number(line.Scfm));
      ASSERT_NE(t, nullptr) << c.Model << " " << line.Scfm;
      const QPoint at = line.At;
      if (c.SingleActing) {
        EXPECT_EQ(t->X, at.x() - t->Width / 2) << c.Model << " " << line.Scfm;
        EXPECT_EQ(t->Y, at.y() - 10 - 16) << c.Model << " " << line.Scfm;
      } else {
        EXPECT_EQ(t->X, at.x() + 3) << c.Model << " " << line.Scfm;
        EXPECT_EQ(t->Y, at.y() - 16) << c.Model << " " << line.Scfm;
      }
    }
  }
}

// Every air-consumption line and every curve the rules call for is drawn,
// each label at the place its point gives it, even where labels then touch.
TEST_F(GraphTest, EveryStatedLineAndLabelIsDrawnAtItsPoint) {
  struct Case {
    const char* What;
    int Model;
    double Air;
    double InletScale;
    bool Metric;
    int Gas;
    QStringList AirLabels;    // in drawing order
    QStringList CurveLabels;  // highest inlet first
  };
  const Case cases[] = {
      // 90 psig of air uses at most 79.5 scfm on the 5.75-inch piston: the line of 80 is the first left out.
      {"KV-15", 1, 90, 1.0, false, 0, {"20", "30", "40", "50", "60", "70"}, {"700", "600", "450", "300", "150"}},
      // Below 2.25 bar the bar steps run out: the lower curves lie above the graph's 20 psig inlet.
      {"KVD-1.5 metric, inlet scale 0.2", 8, 90, 0.2, true, 0,
       {"0.50", "0.75", "1.00", "1.25", "1.50", "1.75", "2.00"}, {"1.4", "2.0", "1.5", "1.0", "0.5"}},
      // 8-inch: odd lines below 140 scfm are skipped.
      {"8KVD-5", 30, 90, 1.0, false, 0, {"20", "40", "60", "80", "100", "120", "140", "150"},
       {"600", "500", "375", "250", "125"}},
      {"8KVD-150 metric, inlet scale 0.5", 34, 90, 0.5, true, 0,
       {"0.50", "1.00", "1.50", "2.00", "2.50", "3.00", "3.50", "3.75", "4.00", "4.25"},
       {"379", "300", "225", "150", "75.0"}},
      // 14-inch: nothing below (60 + 80) / 10 = 14 lines, that is 140 scfm.
      {"14KVD-125 psig with nitrogen", 42, 60, 1.0, false, 6, {"140", "150", "160"},
       {"9000", "8000", "6000", "4000", "2000"}},
      {"KV-233 with CO2", 6, 90, 1.0, false, 2, {"20", "30", "40", "50", "60", "70"},
       {"12000", "10000", "7500", "5000", "2500"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    Shared.DisplayState = c.Metric ? kDisplayGraphMetric : kDisplayGraphImperial;
    SelectGasType(c.Gas);
    ASSERT_EQ(Show(c.Model, c.Air, c.InletScale), GraphOutcome::Drawn);

    QStringList airLabels;
    for (const GraphContent::AirLine& line : geometry.AirLines) {
      const QString label = c.Metric ? FormatFixed(line.Scfm * 28.317 * 0.88286 / 1000, 4, 2)
                                     : QString::number(line.Scfm);
      airLabels << label;
      EXPECT_NE(FindLabel(label), nullptr) << label.toStdString();
    }
    EXPECT_EQ(airLabels, c.AirLabels);
    EXPECT_EQ(CurveLabels(), c.CurveLabels);

    // Each circle label sits on its curve's start point: the inlet pressure and
    // the flow there, whether the curve itself is cut at the plot's edges or not.
    const double X = static_cast<double>(geometry.OutletStep) * geometry.OutletCount / kPlotWidth;
    const double Y = static_cast<double>(geometry.FlowStep) * geometry.FlowCount / kPlotHeight;
    for (const GraphContent::Curve& curve : geometry.InletCurves) {
      Shared.GasFactor = CompressibilityFactor(curve.Inlet);
      const double flow = GasFlowRate(curve.Inlet, curve.Inlet, Shared.AirDrivePressure);
      const double outletUnits = c.Metric ? curve.Inlet / kPsiPerBar : curve.Inlet;
      const double flowUnits = c.Metric ? flow * 28.317 : flow;
      const QPoint start(kX0 + static_cast<int>(outletUnits / X), kY0 - static_cast<int>(std::lround(flowUnits / Y)));
      EXPECT_EQ(curve.Start, start) << curve.Inlet;
      EXPECT_EQ(curve.LabelAt, QPoint(std::max(start.x(), kX0 + 22) - 5, start.y())) << curve.Inlet;
    }
  }
  SelectGasType(0);
}

TEST_F(GraphTest, LowAirRefusalBelongsToTheEightInchThirtyOneFifty) {
  captions = {"before", "before"};
  const GraphResult refused = Show(40, 59);
  ASSERT_EQ(refused, GraphOutcome::AirTooLow);
  EXPECT_EQ(refused.Warnings(), QStringList{"Air drive pressure to low\rfor 8KVT-30/150 model"});
  EXPECT_TRUE(dialogs->Messages.empty());  // the screens show it
  // The legend is drawn and nothing after it.
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts.back().Text, "= Air consumption  Scfm");
  EXPECT_FALSE(HasTextContaining("Air drive pressure"));
  EXPECT_EQ(captions.DrivePressure, "before");
  EXPECT_EQ(captions.GasInletPressure, "before");
  EXPECT_TRUE(geometry.InletCurves.empty());

  EXPECT_TRUE(Show(40, 60).Warnings().isEmpty());
  EXPECT_EQ(Show(39, 40), GraphOutcome::Drawn);
  EXPECT_EQ(captions.DrivePressure, "Air drive pressure  40 Psig");
}

TEST_F(GraphTest, AirAboveTheModelsMaximumIsDrawnAtTheMaximumWithTheWarning) {
  const GraphResult clamped = Show(6, 150);
  ASSERT_EQ(clamped, GraphOutcome::Drawn);
  EXPECT_EQ(clamped.Warnings(), QStringList{"Air drive pressure is too high!\rReset to maximum air drive pressure"});
  EXPECT_NE(Find("Air drive pressure  130 Psig"), nullptr);
  EXPECT_EQ(Shared.GraphAirSetting, 150);
}

TEST_F(GraphTest, NoOutletScaleLeavesOnlyTheFramedBackground) {
  LoadModel(1);
  captions = {"before", "before"};
  image.Image.fill(Qt::red);
  EXPECT_EQ(DrawPerformanceGraph(image, kX0, kY0, 0, 10, &captions), GraphOutcome::NoScale);
  EXPECT_TRUE(texts.empty());
  EXPECT_EQ(captions.DrivePressure, "before");
  EXPECT_EQ(image.Image.pixelColor(0, 0), QColor(Qt::black));
  EXPECT_EQ(image.Image.pixelColor(300, 200), QColor(Qt::white));
  EXPECT_EQ(DrawPerformanceGraph(image, kX0, kY0, -5000, 10, &captions), GraphOutcome::NoScale);
  EXPECT_EQ(DrawPerformanceGraph(image, kX0, kY0, std::nan(""), 10, &captions), GraphOutcome::NoScale);
}

// The Selected Model display: the selection's duty over the graph of KV-15 at
// 90 psig air and 700 psig inlet, on an outlet axis to 1400 psig.
class DutyOverlayTest : public GraphTest {
 protected:
  void SetUp() override {
    GraphTest::SetUp();
    Shared.ModelIndex = 1;
    LoadModel(1);
    Shared.AirDrivePressure = 90;
    Shared.InletPressure = 700;
    for (auto& row : Shared.FlowTable) row.fill(999);  // off the scale: only the model's own row may show
    for (int j = 0; j < kFlowTablePoints; ++j) Shared.FlowTable[0][static_cast<size_t>(j)] = 12 - j;
  }
  GraphResult ShowSelected() {
    texts.clear();
    return DrawSelectedModelGraph(image, nullptr, &geometry);
  }
  QPoint Expected(double outlet, double flow) const {
    return QPoint(kX0 + platform::TruncToInt(outlet / (1400.0 / 520)),
                  kY0 - platform::TruncToInt(flow / geometry.FlowPerPixel));
  }
};

TEST_F(DutyOverlayTest, FlowDutyIsAPointWithLinesToBothAxes) {
  Shared.ApplicationType = kAppFlow;
  Shared.OutletPressure = 1000;
  Shared.GasFlow = 11.55;
  ASSERT_EQ(ShowSelected(), GraphOutcome::Drawn);
  EXPECT_TRUE(Shared.ShowDuty);
  ASSERT_EQ(geometry.DutyPoints.size(), 1u);
  const QPoint duty = geometry.DutyPoints[0];
  EXPECT_EQ(duty, Expected(1000, 11.55));
  EXPECT_EQ(duty.x(), kX0 + 371);
  const QColor blue(0, 0, 255);
  EXPECT_EQ(image.Image.pixelColor((kX0 + duty.x()) / 2, duty.y()), blue);
  EXPECT_EQ(image.Image.pixelColor(duty.x(), (kY0 + duty.y()) / 2), blue);
}

TEST_F(DutyOverlayTest, FillAndTransferDotsRunFromTheReceiverStartToItsFinalPressure) {
  Shared.ReceiverStartPressure = 100;
  Shared.ReceiverFinalPressure = 1100;
  Shared.SupplyStartPressure = 500;
  for (int type : {kAppFillCyl, kAppTransfer}) {
    Shared.ApplicationType = static_cast<std::uint8_t>(type);
    Shared.InletPressure = 700;
    ASSERT_EQ(ShowSelected(), GraphOutcome::Drawn);
    if (type == kAppTransfer) {
      EXPECT_EQ(Shared.InletPressure, 500);  // the supply cylinder's start pressure
    }
    ASSERT_EQ(geometry.DutyPoints.size(), 11u) << type;
    for (int j = 0; j <= 10; ++j) {
      const QPoint dot = geometry.DutyPoints[static_cast<size_t>(j)];
      EXPECT_EQ(dot, Expected(100 + 100 * j, 12 - j)) << type << " " << j;
      EXPECT_EQ(image.Image.pixelColor(dot), QColor(255, 0, 0)) << j;
    }
  }
}

TEST_F(DutyOverlayTest, EmptyCylinderDotsStandAtTheOutletPressure) {
  Shared.ApplicationType = kAppEmptyCyl;
  Shared.SupplyStartPressure = 700;
  Shared.OutletPressure = 800;
  ASSERT_EQ(ShowSelected(), GraphOutcome::Drawn);
  ASSERT_EQ(geometry.DutyPoints.size(), 11u);
  for (int j = 0; j <= 10; ++j) EXPECT_EQ(geometry.DutyPoints[static_cast<size_t>(j)], Expected(800, 12 - j)) << j;
}

TEST_F(DutyOverlayTest, NoOverlayOnTheGraphScreen) {
  Shared.ApplicationType = kAppFlow;
  Shared.OutletPressure = 1000;
  Shared.GasFlow = 11.55;
  Shared.ShowDuty = false;
  texts.clear();
  ASSERT_EQ(DrawGraphAtSettings(image, nullptr, &geometry), GraphOutcome::Drawn);
  EXPECT_TRUE(geometry.DutyPoints.empty());
}

}  // namespace
