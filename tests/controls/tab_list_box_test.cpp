#include "controls/tab_list_box.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>
#include <functional>

#include "controls/tab_stops.h"

namespace {

struct StopCase {
  std::vector<std::int32_t> Positions;
  std::vector<std::uint16_t> Units;
  std::vector<int> Pixels;
};

// The three lists of the program, each with the factor 3.55.
const StopCase kCallers[] = {
    {{5, 69}, {2, 30}, {4, 60}},
    {{24, 156, 250, 350, 450, 800}, {10, 69, 110, 155, 199, 355}, {20, 138, 220, 310, 398, 710}},
    {{5, 120, 192, 252, 410, 490, 560, 635, 695, 2000},
     {2, 53, 85, 111, 181, 217, 248, 281, 308, 887},
     {4, 106, 170, 222, 362, 434, 496, 562, 616, 1774}},
};

TEST(TabStops, ConvertAsTheListsOfTheProgramExpect) {
  for (const StopCase& c : kCallers) {
    const std::vector<std::uint16_t> units = ConvertTabStops(c.Positions, 3.55);
    EXPECT_EQ(units, c.Units);
    const std::vector<int> pixels = TabStopPixels(units);
    EXPECT_EQ(pixels, c.Pixels);
    // Each stop lies a little short of 89% of the position asked for.
    for (size_t i = 0; i < pixels.size(); ++i) {
      EXPECT_LE(pixels[i], c.Positions[i] * 0.8875);
      EXPECT_GT(pixels[i], c.Positions[i] * 0.8875 - 2.5);
    }
  }
}

TEST(TabStops, PositionsAreTakenAsSixteenBitValues) {
  // 65536 + 69 keeps only its low word; a negative factor cannot leave the word either.
  EXPECT_EQ(ConvertTabStops({65536 + 69}, 3.55), std::vector<std::uint16_t>{30});
  EXPECT_EQ(ConvertTabStops({}, 3.55), std::vector<std::uint16_t>{});
}

class TabListBoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QFont font("Arial");
    font.setPixelSize(16);
    list.setFont(font);
    list.setGeometry(0, 0, 161, 380);
  }
  // Leftmost column of an item holding dark (text) pixels.
  int FirstInkColumn(int row) {
    list.show();
    QApplication::processEvents();
    const QRect r = list.visualItemRect(list.item(row));
    const QImage image = list.viewport()->grab().toImage();
    for (int x = r.left(); x < r.right(); ++x)
      for (int y = r.top(); y <= r.bottom(); ++y)
        if (qGray(image.pixel(x, y)) < 100) return x - r.left();
    return -1;
  }
  TTabListBox list;
};

TEST_F(TabListBoxTest, LinesStartAtTheirTabStops) {
  list.SetTabStops({5, 69}, 3.55);
  const std::vector<int> x = list.CharacterPositions("\tKVD\t-4  ");
  EXPECT_EQ(x[1], 4);   // 'K' at the first stop
  EXPECT_EQ(x[5], 60);  // '-' at the second stop
  // A line without tabs starts at the left edge.
  EXPECT_EQ(list.CharacterPositions("KVD-4")[0], TTabListBox::kTextMargin);
}

TEST_F(TabListBoxTest, PaintsTextAtTheStop) {
  list.SetTabStops({69}, 3.55);
  list.AddLine("\tW");
  list.AddLine("W");
  const int tabbed = FirstInkColumn(0);
  EXPECT_GE(tabbed, 60);
  EXPECT_LE(tabbed, 62);
  const int plain = FirstInkColumn(1);
  EXPECT_GE(plain, 0);
  EXPECT_LE(plain, 4);
}

TEST_F(TabListBoxTest, SettingStopsAgainReplacesThem) {
  list.SetTabStops({5, 69}, 3.55);
  list.SetTabStops({24}, 3.55);
  EXPECT_EQ(list.TabStopUnits(), std::vector<std::uint16_t>{10});
  EXPECT_EQ(list.CharacterPositions("\tKVD")[1], 20);
  list.SetTabStops({}, 3.55);
  EXPECT_TRUE(list.TabStopPixels().empty());
}

// The screens head the columns with fixed labels: whatever the user does, the
// columns stay under them, and what lies beyond the right edge stays hidden.
TEST_F(TabListBoxTest, NeverScrollsSideways) {
  list.SetTabStops({24, 156, 250, 350, 450, 800}, 3.55);
  const QString wide = "\tKVT-32/152H\t12.5\t40.0\t100\t200\t19";
  for (int i = 0; i < 30; ++i) list.AddLine(i == 0 ? wide : "\tKV-15");
  ASSERT_GT(list.LineWidth(wide), list.width());
  const int column = FirstInkColumn(0);
  list.setFocus();
  list.SetItemIndex(0);
  QScrollBar* bar = list.horizontalScrollBar();
  EXPECT_FALSE(bar->isVisible());
  EXPECT_EQ(bar->maximum(), 0);

  QTest::keyClick(&list, Qt::Key_End);
  QTest::keyClick(&list, Qt::Key_Right);
  QTest::keyClick(&list, Qt::Key_Home);
  QWheelEvent wheel(QPointF(20, 20), list.viewport()->mapToGlobal(QPointF(20, 20)), QPoint(), QPoint(-240, 0),
                    Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(list.viewport(), &wheel);
  list.scrollToItem(list.item(0), QAbstractItemView::EnsureVisible);
  list.resize(120, 380);  // narrower than the line's first fields too
  QApplication::processEvents();
  EXPECT_EQ(bar->value(), 0);
  EXPECT_EQ(bar->maximum(), 0);
  EXPECT_EQ(list.visualItemRect(list.item(0)).left(), 0);
  list.SetItemIndex(-1);  // the ink of an unselected line
  EXPECT_EQ(FirstInkColumn(0), column) << "the first column stays where its heading is";
}

TEST_F(TabListBoxTest, ClickedComesFromTheUserOnly) {
  for (const char* line : {"\tKV\t-15", "\tKV\t-30", "\tKV\t-62"}) list.AddLine(line);
  list.show();
  QApplication::processEvents();
  QSignalSpy clicked(&list, &TTabListBox::Clicked);
  list.SetItemIndex(1);
  EXPECT_EQ(list.ItemIndex(), 1);
  EXPECT_EQ(clicked.count(), 0);
  list.SetItemIndex(7);  // outside the list: nothing selected
  EXPECT_EQ(list.ItemIndex(), -1);
  list.SetItemIndex(0);

  list.setFocus();
  QTest::keyClick(list.viewport(), Qt::Key_Down);
  EXPECT_EQ(list.ItemIndex(), 1);
  EXPECT_EQ(clicked.count(), 1);

  // A mouse click reports once, also on the row already selected.
  const QPoint row2 = list.visualItemRect(list.item(2)).center();
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, row2);
  EXPECT_EQ(list.ItemIndex(), 2);
  EXPECT_EQ(clicked.count(), 2);
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, row2);
  EXPECT_EQ(clicked.count(), 3);

  // The keyboard's focus on a row is not a choice of it: nothing selected, nothing reported.
  list.clearSelection();
  list.setCurrentRow(0, QItemSelectionModel::NoUpdate);
  EXPECT_EQ(list.ItemIndex(), -1);
  EXPECT_EQ(clicked.count(), 3);
}

// The highlighted row must never differ from the row the screen last heard of.
TEST_F(TabListBoxTest, EveryRowChangeIsReportedOrDoesNotHappen) {
  for (const char* line : {"\tKV\t-15", "\tKV\t-30", "\tKV\t-62", "\tKV\t-75"}) list.AddLine(line);
  list.resize(160, 200);
  list.show();
  QApplication::processEvents();
  list.SetItemIndex(0);
  QSignalSpy clicked(&list, &TTabListBox::Clicked);
  const auto centre = [&](int row) { return list.visualItemRect(list.item(row)).center(); };

  // Right and middle buttons leave the selection where it is.
  for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
    QTest::mouseClick(list.viewport(), button, {}, centre(2));
    QTest::mouseDClick(list.viewport(), button, {}, centre(3));
  }
  EXPECT_EQ(list.ItemIndex(), 0);
  EXPECT_EQ(clicked.count(), 0);

  // Pressed on a row and released off the list: the new row is reported once.
  QTest::mousePress(list.viewport(), Qt::LeftButton, {}, centre(1));
  EXPECT_EQ(clicked.count(), 0);  // not before the button comes up
  QTest::mouseRelease(list.viewport(), Qt::LeftButton, {}, QPoint(500, 500));
  EXPECT_EQ(list.ItemIndex(), 1);
  EXPECT_EQ(clicked.count(), 1);

  // Dragged from one row to another: one report, for the row where it ends.
  QTest::mousePress(list.viewport(), Qt::LeftButton, {}, centre(2));
  QMouseEvent move(QEvent::MouseMove, QPointF(centre(3)), QPointF(list.viewport()->mapToGlobal(centre(3))),
                   Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(list.viewport(), &move);
  QTest::mouseRelease(list.viewport(), Qt::LeftButton, {}, centre(3));
  EXPECT_EQ(list.ItemIndex(), 3);
  EXPECT_EQ(clicked.count(), 2);

  // Keys report each move at once.
  list.setFocus();
  QTest::keyClick(list.viewport(), Qt::Key_Home);
  QTest::keyClick(list.viewport(), Qt::Key_End);
  EXPECT_EQ(list.ItemIndex(), 3);
  EXPECT_EQ(clicked.count(), 4);
}

// A list of this kind always keeps a selected row once it has one: no modifier
// held with a click, a double click, Space or an arrow key takes it away.
TEST_F(TabListBoxTest, NoClickOrKeyEmptiesTheList) {
  struct Case {
    const char* Action;
    Qt::KeyboardModifiers Modifiers;
    int Expected;  // the row selected afterwards; row 1 is selected before
    bool Reported;
  };
  const Qt::KeyboardModifiers kModifiers[] = {Qt::NoModifier, Qt::ControlModifier, Qt::ShiftModifier,
                                              Qt::ControlModifier | Qt::ShiftModifier};
  std::vector<Case> cases;
  for (Qt::KeyboardModifiers m : kModifiers) {
    cases.push_back({"click the selected row", m, 1, true});  // a click reports even its own row
    cases.push_back({"double-click the selected row", m, 1, true});
    cases.push_back({"click another row", m, 2, true});
    cases.push_back({"Space", m, 1, false});
    cases.push_back({"Down", m, 2, true});
    cases.push_back({"click below the rows", m, 1, false});
    cases.push_back({"drag below the rows", m, 1, false});
  }
  for (const char* line : {"\tKV\t-15", "\tKV\t-30", "\tKV\t-62", "\tKV\t-75"}) list.AddLine(line);
  list.resize(160, 200);
  list.show();
  list.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&list));
  const auto centre = [&](int row) { return list.visualItemRect(list.item(row)).center(); };
  const QPoint below = centre(3) + QPoint(0, 60);
  ASSERT_EQ(list.itemAt(below), nullptr);
  for (const Case& c : cases) {
    const std::string action = c.Action;
    SCOPED_TRACE(action + " with " + QKeySequence(c.Modifiers).toString().toStdString());
    list.SetItemIndex(1);
    QSignalSpy clicked(&list, &TTabListBox::Clicked);
    if (action == "click the selected row") QTest::mouseClick(list.viewport(), Qt::LeftButton, c.Modifiers, centre(1));
    if (action == "double-click the selected row") {  // press, release, double-click, release
      QTest::mouseClick(list.viewport(), Qt::LeftButton, c.Modifiers, centre(1));
      QTest::mouseDClick(list.viewport(), Qt::LeftButton, c.Modifiers, centre(1));
      QTest::mouseRelease(list.viewport(), Qt::LeftButton, c.Modifiers, centre(1));
    }
    if (action == "click another row") QTest::mouseClick(list.viewport(), Qt::LeftButton, c.Modifiers, centre(2));
    if (action == "click below the rows") QTest::mouseClick(list.viewport(), Qt::LeftButton, c.Modifiers, below);
    if (action == "drag below the rows") {
      QTest::mousePress(list.viewport(), Qt::LeftButton, c.Modifiers, centre(1));
      QMouseEvent move(QEvent::MouseMove, QPointF(below), QPointF(list.viewport()->mapToGlobal(below)), Qt::NoButton,
                       Qt::LeftButton, c.Modifiers);
      QApplication::sendEvent(list.viewport(), &move);
      QTest::mouseRelease(list.viewport(), Qt::LeftButton, c.Modifiers, below);
    }
    if (action == "Space") QTest::keyClick(&list, Qt::Key_Space, c.Modifiers);
    if (action == "Down") QTest::keyClick(&list, Qt::Key_Down, c.Modifiers);
    EXPECT_EQ(list.ItemIndex(), c.Expected);
    EXPECT_EQ(list.selectedItems(), QList<QListWidgetItem*>{list.item(c.Expected)});
    if (c.Reported) {
      EXPECT_GE(clicked.count(), 1);
    } else {
      EXPECT_EQ(clicked.count(), 0);
    }
  }
}

// A list of several picks: Ctrl+click adds and drops rows, Shift picks a run, and
// whatever is clicked or pressed, at least one row stays picked and the current
// row is always among them.
TEST_F(TabListBoxTest, SeveralRowsMayBePickedButNeverNone) {
  for (const char* line : {"\tKV\t-15", "\tKV\t-30", "\tKV\t-62", "\tKV\t-75", "\tKV\t-99"}) list.AddLine(line);
  list.SetMultiSelection(true);
  list.resize(160, 200);
  list.show();
  list.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&list));
  const auto centre = [&](int row) { return list.visualItemRect(list.item(row)).center(); };
  const auto click = [&](int row, Qt::KeyboardModifiers m) {
    QTest::mouseClick(list.viewport(), Qt::LeftButton, m, centre(row));
  };
  const QPoint below = centre(4) + QPoint(0, 40);
  ASSERT_EQ(list.itemAt(below), nullptr);
  struct Step {
    const char* Action;
    std::function<void()> Do;
    std::vector<int> Picked;  // afterwards
  };
  const std::vector<Step> steps = {
      {"click row 1", [&] { click(1, Qt::NoModifier); }, {1}},
      {"Ctrl+click row 3", [&] { click(3, Qt::ControlModifier); }, {1, 3}},
      {"Ctrl+click row 3 again", [&] { click(3, Qt::ControlModifier); }, {1}},
      {"Ctrl+click the last picked row", [&] { click(1, Qt::ControlModifier); }, {1}},
      {"Shift+click row 3", [&] { click(3, Qt::ShiftModifier); }, {1, 2, 3}},
      {"Ctrl+Space on the current row", [&] { QTest::keyClick(&list, Qt::Key_Space, Qt::ControlModifier); }, {1, 2}},
      {"click below the rows", [&] { QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, below); }, {1, 2}},
      {"Ctrl+click below the rows",
       [&] { QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::ControlModifier, below); },
       {1, 2}},
      {"Shift+Down", [&] { QTest::keyClick(&list, Qt::Key_Down, Qt::ShiftModifier); }, {1, 2, 3}},
      {"Ctrl+Down moves the pick", [&] { QTest::keyClick(&list, Qt::Key_Down, Qt::ControlModifier); }, {4}},
      {"Ctrl+Space on the only pick", [&] { QTest::keyClick(&list, Qt::Key_Space, Qt::ControlModifier); }, {4}},
      {"Up", [&] { QTest::keyClick(&list, Qt::Key_Up); }, {3}},
      {"Ctrl+click row 0, then drop row 3",
       [&] {
         click(0, Qt::ControlModifier);
         click(3, Qt::ControlModifier);
       },
       {0}},
  };
  list.SetItemIndex(0);
  for (const Step& step : steps) {
    SCOPED_TRACE(step.Action);
    step.Do();
    EXPECT_EQ(list.SelectedRows(), step.Picked);
    ASSERT_GE(list.ItemIndex(), 0) << "the current row is picked";
    const std::vector<int> rows = list.SelectedRows();
    EXPECT_NE(std::find(rows.begin(), rows.end(), list.ItemIndex()), rows.end());
  }
}

TEST_F(TabListBoxTest, RowsReorderedKeepTheirDataAndPicks) {
  for (const char* line : {"\ta", "\tb", "\tc", "\td"}) list.AddLine(line);
  list.SetMultiSelection(true);
  list.item(2)->setData(TTabListBox::kMarkRole, QColor(Qt::green));
  list.item(2)->setToolTip("c's hint");
  list.SetItemIndex(1);
  list.item(3)->setSelected(true);
  QSignalSpy clicked(&list, &TTabListBox::Clicked);
  list.ReorderRows({3, 2, 1, 0});
  EXPECT_EQ(list.Lines(), QStringList({"\td", "\tc", "\tb", "\ta"}));
  EXPECT_EQ(list.SelectedRows(), std::vector<int>({0, 2}));
  EXPECT_EQ(list.ItemIndex(), 2) << "b stays current";
  EXPECT_EQ(list.item(1)->data(TTabListBox::kMarkRole).value<QColor>(), QColor(Qt::green));
  EXPECT_EQ(list.item(1)->toolTip(), "c's hint");
  EXPECT_EQ(clicked.count(), 0) << "a new order is no pick of the user's";
  // What is not a permutation of the rows changes nothing.
  for (const std::vector<int>& wrong : {std::vector<int>{0, 1, 2}, {0, 1, 1, 2}, {0, 1, 2, 4}, {-1, 0, 1, 2}}) {
    list.ReorderRows(wrong);
    EXPECT_EQ(list.Lines(), QStringList({"\td", "\tc", "\tb", "\ta"}));
  }
}

// A footer takes the bottom of the list: the rows scroll above it and the last row can be reached.
TEST_F(TabListBoxTest, AFooterKeepsItsPlaceBelowTheRows) {
  list.SetItemHeight(18);
  for (int i = 0; i < 30; ++i) list.AddLine(QStringLiteral("\trow %1").arg(i));
  QWidget footer;
  list.SetFooter(&footer, 40);
  list.show();
  QApplication::processEvents();
  const QRect rows = list.viewport()->geometry();
  EXPECT_EQ(footer.parentWidget(), &list);
  EXPECT_EQ(footer.geometry(), QRect(rows.left(), rows.bottom() + 1, rows.width(), 40));
  EXPECT_LE(footer.geometry().bottom(), list.height() - list.frameWidth());
  list.SetItemIndex(29);
  list.scrollToItem(list.item(29));
  QApplication::processEvents();
  EXPECT_LE(list.visualItemRect(list.item(29)).bottom(), list.viewport()->height()) << "the last row shows in full";
  list.SetFooter(nullptr, 0);
  EXPECT_EQ(list.viewport()->geometry().bottom(), list.height() - list.frameWidth() - 1);
}

// A row's mark: a star in the margin before the first stop, and its tag at the right.
TEST_F(TabListBoxTest, AMarkedRowShowsItsStarAndItsTag) {
  list.SetTabStops({24, 156}, 3.55);
  list.resize(300, 200);
  list.AddLine("\tKVD-4");
  list.AddLine("\tKVD-7");
  list.item(1)->setData(TTabListBox::kMarkRole, QColor(0, 128, 0));
  list.item(1)->setData(TTabListBox::kTagRole, QStringLiteral("recommended"));
  list.show();
  QApplication::processEvents();
  const QImage image = list.viewport()->grab().toImage();
  const auto greenIn = [&](const QRect& r) {
    int count = 0;
    for (int x = r.left(); x <= r.right(); ++x)
      for (int y = r.top(); y <= r.bottom(); ++y)
        if (const QColor c = image.pixelColor(x, y); c.green() > 90 && c.red() < 60 && c.blue() < 60) ++count;
    return count;
  };
  const QRect marked = list.visualItemRect(list.item(1));
  const QRect plain = list.visualItemRect(list.item(0));
  EXPECT_GT(greenIn(QRect(marked.left(), marked.top(), 20, marked.height())), 10) << "the star";
  EXPECT_GT(greenIn(QRect(list.viewport()->width() - 100, marked.top(), 100, marked.height())), 10) << "the tag";
  EXPECT_EQ(greenIn(plain), 0);
}

}  // namespace
