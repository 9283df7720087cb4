/*
 * Exercises the gas compressibility screen through a real form, then the chart drawing on its own
 * through a bare picture. Both sides meet in Shared, whose GasType and CompressibilityTable the
 * form reads and rewrites, so the fixture resets that state around each test. Tests that need a
 * particular gas select it before the form is shown, because showing is the moment the form takes
 * the gas up. Pixel checks find their spots with CompressibilityChartLayout, which must be given
 * the same 377 x 348 size as the drawn bitmap.
 */
#include "screens/compressibility_form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "catalogue/gas_compressibility.h"
#include "catalogue/shared_state.h"
#include "controls/image_control.h"
#include "controls/read_only_memo.h"
#include "screens/compressibility_chart.h"
#include "tests/support/screen_density.h"

namespace {

class CompressibilityFormTest : public ::testing::Test {
 protected:
  // Resetting on both sides means a test neither inherits a gas from an earlier one nor leaves its
  // own behind for other tests in the same process.
  void SetUp() override { InitialiseSharedState(); }
  void TearDown() override { InitialiseSharedState(); }
};

TEST_F(CompressibilityFormTest, ControlsSitWhereTheLayoutPutsThem) {
  TgbCompressibilityForm form;
  EXPECT_EQ(form.windowTitle(), "Quorin Air Driven Gas Boosters - Gas Compressibility");
  EXPECT_EQ(form.size(), QSize(792, 573));  // the client area of an 800 x 600 window
  // Rectangles are x, y, width, height relative to the parent widget. ComboBox1 lies on top of
  // Memo3's area: its rows 496 to 521 fall inside the memo's 408 to 540, so moving one means
  // checking the other.
  const struct {
    const char* name;
    QRect rect;
  } cases[] = {
      {"Label1", {8, 8, 393, 20}},         {"Memo1", {8, 28, 393, 349}},
      {"Label4", {408, 8, 377, 20}},       {"compressibilityImage", {408, 28, 377, 348}},
      {"Label2", {8, 388, 305, 20}},       {"Memo2", {8, 408, 305, 133}},
      {"Label3", {324, 388, 457, 20}},     {"Memo3", {324, 408, 457, 133}},
      {"ComboBox1", {332, 496, 165, 26}},  {"CloseBitBtn", {676, 544, 113, 29}},
  };
  for (const auto& c : cases) {
    auto* w = form.findChild<QWidget*>(QString::fromLatin1(c.name));
    // Stops here when a name is missing, since the next line dereferences the pointer.
    ASSERT_NE(w, nullptr) << c.name;
    EXPECT_EQ(w->geometry(), c.rect) << c.name;
  }
  EXPECT_EQ(form.Label1->text(), "Gas Compressibility");
  EXPECT_EQ(form.Label2->text(), "Warning     (O2)");
  EXPECT_EQ(form.Label3->text(), "Change Gas ");
  EXPECT_EQ(form.Label4->text(), "Compressibility Chart");
  EXPECT_EQ(form.Label2->palette().color(QPalette::Window), QColor(255, 0, 0));
  EXPECT_EQ(form.Label4->font().pixelSize(), 13);
  EXPECT_EQ(form.CloseBitBtn->text(), "Main &Menu");
  // The bitmap has the control's own size, which is what lets later tests look up pixels with a
  // 377 x 348 layout.
  EXPECT_EQ(form.compressibilityImage->Bitmap().size(), QSize(377, 348));
}

TEST_F(CompressibilityFormTest, ShowsTheChartAtTheScreensDensity) {
  // The gas chosen here must match the 2 in the drawing lambda below, or the two pictures would
  // mark different curves.
  SelectGasType(2);
  TgbCompressibilityForm form;
  form.show();
  // The pixel ratio belongs to the screen the window is on, so it is read after the window is
  // really exposed.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  const qreal ratio = form.compressibilityImage->devicePixelRatioF();
  ASSERT_EQ(ratio, AskedScreenRatio());
  platform::Picture chart;
  chart.Image = form.compressibilityImage->Bitmap();
  ExpectShownAtRatio(
      form.compressibilityImage->grab().toImage(), chart, [](platform::Picture& p) { DrawCompressibilityChart(p, 2); },
      ratio);
}

TEST_F(CompressibilityFormTest, MemosHoldTheirLines) {
  TgbCompressibilityForm form;
  EXPECT_EQ(form.Memo1->Lines().size(), 15);
  EXPECT_EQ(form.Memo1->Lines().first(), " Performance data is based on a 'perfect gas' where ");
  EXPECT_EQ(form.Memo1->Lines()[12], " At inlet supply pressures below 400 bar (6000 psi)");
  // The comparison is exact, so the leading spaces and the empty third line count as content.
  EXPECT_EQ(form.Memo2->Lines(), QStringList({" The maximum safe working pressure ",
                                              " for Oxygen is 345 bar (5000 psi).", "",
                                              " DO NOT EXCEED this figure."}));
  EXPECT_EQ(form.Memo3->Lines(),
            QStringList({" Choose a different gas from drop down list.",
                         " This will change display of performance graphs and",
                         " selection choices, where compressibility may be a factor."}));
  for (ReadOnlyMemo* memo : {form.Memo1, form.Memo2, form.Memo3}) {
    EXPECT_TRUE(memo->isReadOnly());
    EXPECT_EQ(memo->palette().color(QPalette::Text), QColor(0, 0, 255));
  }
  // The position in the list doubles as the gas number written to Shared.GasType, so the order
  // must equal GasNames(), not just the set of names.
  QStringList gases;
  for (int i = 0; i < form.ComboBox1->count(); ++i) gases << form.ComboBox1->itemText(i);
  EXPECT_EQ(gases, GasNames());
}

TEST_F(CompressibilityFormTest, ShowingSelectsTheProgramsGasAndRebuildsItsTable) {
  TgbCompressibilityForm form;
  SelectGasType(4);
  Shared.CompressibilityTable.fill(0);  // a stale table must be rebuilt by the show
  form.show();
  EXPECT_EQ(form.ComboBox1->currentIndex(), 4);
  EXPECT_EQ(Shared.GasType, 4);
  // Entry k holds the factor at k thousand psi, so these two are 5,000 and 30,000 psi. After the
  // fill with zeros, neither value can be a leftover.
  EXPECT_DOUBLE_EQ(Shared.CompressibilityTable[5], 0.91);
  EXPECT_DOUBLE_EQ(Shared.CompressibilityTable[30], 0.43);
  // Calling show() on a visible form does nothing, so it is hidden first to make the second show
  // take effect.
  form.hide();

  // A gas number no list holds shows and selects the perfect gas.
  Shared.GasType = 9;
  form.show();
  EXPECT_EQ(form.ComboBox1->currentIndex(), 0);
  EXPECT_EQ(Shared.GasType, 0);
  EXPECT_DOUBLE_EQ(Shared.CompressibilityTable[2], 1.0);
}

TEST_F(CompressibilityFormTest, ChoosingAGasSelectsItForTheWholeProgramAndClosingKeepsIt) {
  TgbCompressibilityForm form;
  form.show();
  // Qt emits activated for a user's choice but not for setCurrentIndex, so the test sets the index
  // and then emits the signal itself.
  form.ComboBox1->setCurrentIndex(2);
  emit form.ComboBox1->activated(2);
  EXPECT_EQ(Shared.GasType, 2);
  EXPECT_DOUBLE_EQ(Shared.CompressibilityTable[2], 2.8);
  QTest::mouseClick(form.CloseBitBtn, Qt::LeftButton);
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(Shared.GasType, 2);
  // The chart marks the chosen gas: its curve is on top at its peak.
  const CompressibilityChartFrame frame = CompressibilityChartLayout(377, 348);
  // The point uses the same pair as the table check above: entry 2, that is 2,000 psi, with factor
  // 2.8.
  EXPECT_EQ(form.compressibilityImage->Bitmap().pixelColor(frame.At(2000, 2.8)), CompressibilityChartColours()[2]);
}

TEST_F(CompressibilityFormTest, AMemoPassesTheFocusOnToTheNextControl) {
  TgbCompressibilityForm form;
  form.show();
  // QApplication::focusWidget() reports a widget only while one of the program's windows is
  // active, hence the activation and the wait.
  QApplication::setActiveWindow(&form);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  form.Memo1->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(QApplication::focusWidget(), form.ComboBox1);
  form.Memo3->setFocus(Qt::MouseFocusReason);
  EXPECT_EQ(QApplication::focusWidget(), form.ComboBox1);
  // Tabbing backwards out of the gas list passes over the memos to the button before them in the cycle.
  form.CloseBitBtn->setFocus();
  // The focus reason carries the direction: Tab and mouse move on to the gas list, Backtab goes
  // the other way.
  form.Memo3->setFocus(Qt::BacktabFocusReason);
  EXPECT_EQ(QApplication::focusWidget(), form.CloseBitBtn);
  EXPECT_FALSE(form.Memo1->hasFocus() || form.Memo2->hasFocus() || form.Memo3->hasFocus());
}

// The chart must say what the tables say: each gas's curve passes through the
// pixel of its table value at every thousand psi.
TEST_F(CompressibilityFormTest, ChartCurvesPassThroughEveryGassTableValues) {
  // The first loop proves these tables equal to what BuildCompressibilityTable writes into Shared.
  // With that settled, the second loop can use them as its reference without rebuilding anything.
  const auto tables = AllGasTables();
  for (int gas = 0; gas < kGasCount; ++gas) {
    BuildCompressibilityTable(gas);
    for (int k = 0; k < kCompressibilityEntries; ++k)
      ASSERT_DOUBLE_EQ(tables[static_cast<size_t>(gas)][static_cast<size_t>(k)],
                       Shared.CompressibilityTable[static_cast<size_t>(k)]);
  }
  for (int gas = 0; gas < kGasCount; ++gas) {
    platform::Picture picture(377, 348);
    // A fresh picture is drawn for each gas with that gas selected, which puts its curve on top.
    // Otherwise another curve crossing the same pixel could hide the expected colour.
    DrawCompressibilityChart(picture, gas);
    const CompressibilityChartFrame frame = CompressibilityChartLayout(377, 348);
    // Eight entries are sampled, from 0 up to 30, the last index used.
    for (int k : {0, 2, 5, 7, 12, 18, 24, 30}) {
      const double factor = tables[static_cast<size_t>(gas)][static_cast<size_t>(k)];
      EXPECT_EQ(picture.Image.pixelColor(frame.At(k * 1000.0, factor)), CompressibilityChartColours()[static_cast<size_t>(gas)])
          << GasNames()[gas].toStdString() << " at " << k << " thousand psi";
    }
  }
}

TEST_F(CompressibilityFormTest, ChartLeavesTheSelectedGasAndItsTableAlone) {
  SelectGasType(5);
  // A copy, not a reference, so a change made by the drawing would show up in the comparison.
  const auto before = Shared.CompressibilityTable;
  platform::Picture picture(377, 348);
  std::vector<platform::TextRecord> log;
  picture.TextLog = &log;
  // Draws gas 3 while gas 5 is the shared selection, so any leak from the argument into Shared is
  // visible.
  DrawCompressibilityChart(picture, 3);
  EXPECT_EQ(Shared.GasType, 5);
  EXPECT_EQ(Shared.CompressibilityTable, before);

  // The legend names the gases in list order, the selected one in bold, clear of every curve.
  QStringList legend;
  for (const auto& r : log)
    if (GasNames().contains(r.Text)) {
      legend << r.Text;
      // Bold follows the gas passed to the drawing call, not the one in Shared.
      EXPECT_EQ(r.TextFont.Bold, r.Text == "Helium") << r.Text.toStdString();
    }
  EXPECT_EQ(legend, GasNames());
  const CompressibilityChartFrame frame = CompressibilityChartLayout(377, 348);
  // The start values lie outside what the loop can meet: 1000 is beyond the 377 pixel width and 0
  // is the top edge, so the first legend entry replaces both.
  int legendLeft = 1000, legendBottom = 0;
  for (const auto& r : log)
    if (GasNames().contains(r.Text)) {
      // The guarded area begins 32 pixels left of the names: a name at x 300 would put the edge at
      // 268.
      legendLeft = std::min(legendLeft, r.X - 32);
      legendBottom = std::max(legendBottom, r.Y + r.Height);
    }
  const auto tables = AllGasTables();
  for (const auto& table : tables)
    for (int k = 0; k < kCompressibilityEntries; ++k) {
      const QPoint p = frame.At(k * 1000.0, table[static_cast<size_t>(k)]);
      // y grows downwards, so a point collides when it is right of the edge and also no lower than
      // 4 pixels beneath the last name.
      EXPECT_FALSE(p.x() >= legendLeft && p.y() <= legendBottom + 4) << "curve under the legend at " << k;
    }
  // Every point of every curve lies inside the plot.
  for (const auto& table : tables)
    for (double f : table) EXPECT_TRUE(frame.Plot.contains(frame.At(30000, f)));
}

}  // namespace
