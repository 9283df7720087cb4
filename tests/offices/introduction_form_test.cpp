// The introduction screen: layout, the country list, the address memo and focus.
#include <QApplication>
#include <QDir>
#include <QFontInfo>
#include <QAbstractItemView>
#include <QScreen>
#include <QTest>
#include <QTextDocument>

#include "offices/introduction_form.h"
#include "tests/offices/office_files_fixture.h"

namespace {

// Exercises the introduction dialog through its public controls and through the shared office
// table. The usual path is to fill the table, set the chosen index, show the form, then compare
// the country list, the address memo and the index written back. Order matters: the form reads
// table and index when it opens, so both must be set before show(), and its list is filled at the
// first showing only. Further tests cover layout, focus, closing and painted pixels. The table and
// index are global state, while each test gets a form of its own.
class IntroductionFormTest : public OfficeFilesTest {
 protected:
  // Replaces the table with offices named by their labels, each with six distinct lines.
  static void SetOffices(const QStringList& labels) {
    // Clearing first leaves the entries beyond the given labels without a label, so they stay out
    // of the country list.
    Shared.Offices = {};
    for (int i = 0; i < labels.size(); ++i) {
      TAddressData& office = Shared.Offices[static_cast<size_t>(i)];
      office[0] = labels[i];
      for (size_t line = 1; line < 8; ++line) office[line] = QStringLiteral("%1 line %2").arg(i).arg(line);
    }
  }
  QStringList ListItems() const {
    QStringList items;
    for (int i = 0; i < form_.CountryComboBox->count(); ++i) items << form_.CountryComboBox->itemText(i);
    return items;
  }
  // Built anew for each test, before the test body runs. SetOffices still takes effect because the
  // list is filled on showing, not on construction.
  TGasBoosterIntroductionForm form_;
};

TEST_F(IntroductionFormTest, LayoutAsDesigned) {
  EXPECT_EQ(form_.windowTitle(), "Quorin Introduction");
  EXPECT_EQ(form_.size(), QSize(792, 573));
  // Equal minimum and maximum sizes mean the user cannot resize the screen, which the fixed
  // control positions below depend on.
  EXPECT_EQ(form_.minimumSize(), form_.maximumSize());
  EXPECT_EQ(form_.palette().color(QPalette::Window), QColor(Qt::white));
  // QFontInfo reports the font actually in use after matching, where QFont would only repeat what
  // was requested.
  EXPECT_EQ(QFontInfo(form_.font()).pixelSize(), 13);

  // Rectangles are x, y, width, height in form coordinates. They may overlap: the wordmark runs
  // down to y 76 while the map starts at y 48.
  const struct {
    QWidget* Control;
    const char* Name;
    QRect Geometry;
  } controls[] = {
      {form_.QuorinNameImage, "QuorinNameImage", {8, 12, 145, 65}},
      {form_.WorldNetworkImage, "WorldNetworkImage", {4, 48, 399, 250}},
      {form_.QuorinFactoryImage, "QuorinFactoryImage", {16, 312, 335, 181}},
      {form_.QuorinIntroMemo, "QuorinIntroMemo", {416, 12, 361, 373}},
      {form_.OfficeAddrMemo, "OfficeAddrMemo", {412, 372, 365, 130}},
      {form_.HeadOfficeMemo, "HeadOfficeMemo", {40, 488, 337, 65}},
      {form_.CountryComboBox, "CountryComboBox", {412, 501, 233, 26}},
      {form_.MainMenuBitBtn, "MainMenuBitBtn", {668, 532, 113, 29}},
  };
  for (const auto& c : controls) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(c.Control->objectName(), c.Name);
    EXPECT_EQ(c.Control->geometry(), c.Geometry);
    EXPECT_EQ(form_.findChild<QWidget*>(c.Name), c.Control);
  }
  // The pictures are decoded while the screen shows, each at its label's exact size,
  // and let go when it closes.
  const QList<QLabel*> pictures = {form_.QuorinNameImage, form_.WorldNetworkImage, form_.QuorinFactoryImage};
  for (QLabel* image : pictures) EXPECT_TRUE(image->pixmap().isNull()) << image->objectName().toStdString();
  // The second visit proves that pictures released on closing are decoded again at the next
  // opening.
  for (int visit = 0; visit < 2; ++visit) {
    form_.show();
    for (QLabel* image : pictures)
      EXPECT_EQ(image->pixmap().size(), image->size()) << image->objectName().toStdString();
    form_.hide();
    for (QLabel* image : pictures) EXPECT_TRUE(image->pixmap().isNull()) << image->objectName().toStdString();
  }

  const struct {
    ReadOnlyMemo* Memo;
    QColor Background, Text;
    bool Bold, Frame;
  } memos[] = {
      {form_.QuorinIntroMemo, Qt::white, QColor(0, 0, 0x80), false, false},
      {form_.OfficeAddrMemo, Qt::white, Qt::black, false, true},
      {form_.HeadOfficeMemo, Qt::blue, Qt::white, true, true},
  };
  for (const auto& m : memos) {
    SCOPED_TRACE(m.Memo->objectName().toStdString());
    EXPECT_TRUE(m.Memo->isReadOnly());
    EXPECT_EQ(m.Memo->palette().color(QPalette::Base), m.Background);
    EXPECT_EQ(m.Memo->palette().color(QPalette::Text), m.Text);
    EXPECT_EQ(QFontInfo(m.Memo->font()).pixelSize(), 16);
    EXPECT_EQ(m.Memo->font().bold(), m.Bold);
    EXPECT_EQ(m.Memo->frameShape() != QFrame::NoFrame, m.Frame);
    // The cursor is checked on the viewport because that child widget, not the memo itself, lies
    // under the mouse.
    EXPECT_EQ(m.Memo->viewport()->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(m.Memo->cursorWidth(), 0);
    EXPECT_EQ(m.Memo->textInteractionFlags(), Qt::NoTextInteraction);
  }
  EXPECT_EQ(form_.QuorinIntroMemo->toPlainText().split("\n\n").size(), 4);
  EXPECT_EQ(form_.HeadOfficeMemo->Lines().size(), 3);

  EXPECT_FALSE(form_.CountryComboBox->isEditable());
  EXPECT_EQ(form_.CountryComboBox->maxVisibleItems(), 16);
  EXPECT_EQ(QFontInfo(form_.CountryComboBox->font()).pixelSize(), 16);
  EXPECT_EQ(form_.MainMenuBitBtn->text(), "Main &Menu");
}

// The memos have no scroll bars: every text must fit in what shows of its memo
// (the introduction ends where the address memo begins).
TEST_F(IntroductionFormTest, TextsFitTheirMemos) {
  form_.show();
  // The memo is 373 pixels high from y 12, but the address memo starts at y 372, so only 360
  // pixels of it are sure to be seen.
  EXPECT_LE(form_.QuorinIntroMemo->document()->size().height(), 372 - 12);
  EXPECT_LE(form_.HeadOfficeMemo->document()->size().height(), 65 - 2);
  for (int office = 0; office < form_.CountryComboBox->count(); ++office) {
    form_.CountryComboBox->setCurrentIndex(office);
    // Calling the handler directly keeps the test independent of whether a change of index made
    // from code raises a signal the form listens to.
    form_.CountryComboBoxChange();
    SCOPED_TRACE(SelectedOffice()[0].toStdString());
    EXPECT_EQ(form_.OfficeAddrMemo->document()->lineCount(), 6);  // no line wraps
    EXPECT_LE(form_.OfficeAddrMemo->document()->size().height(), 130 - 2);
  }
}

TEST_F(IntroductionFormTest, CountryListShowsSixteenRowsOfEighteenPixels) {
  form_.show();
  form_.CountryComboBox->showPopup();
  QAbstractItemView* view = form_.CountryComboBox->view();
  // Row heights are only meaningful once the popup has been laid out. Rows 0 and 9 are the first
  // and last of the ten built-in offices.
  EXPECT_EQ(view->visualRect(view->model()->index(0, 0)).height(), 18);
  EXPECT_EQ(view->visualRect(view->model()->index(9, 0)).height(), 18);
  form_.CountryComboBox->hidePopup();
}

TEST_F(IntroductionFormTest, ListHoldsTheLabelledOfficesOncePerRun) {
  form_.show();
  EXPECT_EQ(ListItems().size(), 10);
  EXPECT_EQ(ListItems().first(), Shared.Offices[0][0]);
  EXPECT_EQ(form_.CountryComboBox->currentIndex(), 1);  // the built-in choice
  EXPECT_EQ(Shared.OfficeIndex, 1);
  form_.hide();

  // The table now has three labels, yet the second showing must keep ten items. Code that changes
  // the labels later cannot expect the list to follow.
  SetOffices({"A", "B", "C"});
  form_.show();
  EXPECT_EQ(ListItems().size(), 10);  // still the list of the first showing
}

TEST_F(IntroductionFormTest, OfficeFileRegionsAndIndex) {
  SetOffices({"North", "South", "West"});
  Shared.OfficeIndex = 2;
  form_.show();
  EXPECT_EQ(ListItems(), QStringList({"North", "South", "West"}));
  EXPECT_EQ(form_.CountryComboBox->currentText(), "West");
  EXPECT_EQ(Shared.OfficeIndex, 2);
}

TEST_F(IntroductionFormTest, IndexOutsideTheListChoosesTheFirstOffice) {
  SetOffices({"North", "South", "West"});
  // With three offices the valid positions are 0 to 2, so 3 is the first value past the end; the
  // negative values check the lower bound.
  for (const std::int32_t index : {3, 11, 12, 1000, -1, INT32_MIN}) {
    SCOPED_TRACE(index);
    Shared.OfficeIndex = index;
    form_.show();
    EXPECT_EQ(form_.CountryComboBox->currentIndex(), 0);
    EXPECT_EQ(Shared.OfficeIndex, 0);
    EXPECT_EQ(form_.OfficeAddrMemo->Lines().first(), "0 line 1");
    // Hiding makes the next show() a real opening; on a form already visible it would do nothing
    // and the new index would go unread.
    form_.hide();
  }
}

TEST_F(IntroductionFormTest, AddressMemoShowsSixLinesWithPostcodeAndCountryJoined) {
  SetOffices({"A", "B"});
  Shared.Offices[1][5] = "";  // no country: the two blanks stay
  Shared.OfficeIndex = 0;
  form_.show();
  // Seven stored lines become six shown: entries 4 and 5 share a row, separated by two blanks.
  EXPECT_EQ(form_.OfficeAddrMemo->Lines(),
            QStringList({"0 line 1", "0 line 2", "0 line 3", "0 line 4  0 line 5", "0 line 6",
                         "0 line 7"}));
  EXPECT_EQ(form_.OfficeAddrMemo->textCursor().position(), 0);

  form_.CountryComboBox->setCurrentIndex(1);
  form_.CountryComboBoxChange();
  EXPECT_EQ(Shared.OfficeIndex, 1);
  EXPECT_EQ(form_.OfficeAddrMemo->Lines(),
            QStringList({"1 line 1", "1 line 2", "1 line 3", "1 line 4  ", "1 line 6", "1 line 7"}));
}

TEST_F(IntroductionFormTest, PickingARegionWithTheKeyboardChoosesItsOffice) {
  SetOffices({"A", "B", "C"});
  Shared.OfficeIndex = 0;
  form_.show();
  form_.activateWindow();
  // Focus only takes effect in an active window, so the test stops here if activation fails.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form_));
  form_.CountryComboBox->setFocus();
  // No handler is called by hand here: two presses move from 0 to 2, and the index and memo must
  // follow through the form's own signal connection.
  QTest::keyClick(form_.CountryComboBox, Qt::Key_Down);
  QTest::keyClick(form_.CountryComboBox, Qt::Key_Down);
  EXPECT_EQ(form_.CountryComboBox->currentText(), "C");
  EXPECT_EQ(Shared.OfficeIndex, 2);
  EXPECT_EQ(form_.OfficeAddrMemo->Lines().first(), "2 line 1");
}

// A region without a label is not listed; the offices after it must still be
// chosen by their own table entry, not by their list position.
TEST_F(IntroductionFormTest, UnlabelledRegionDoesNotShiftTheChoice) {
  SetOffices({"A", "", "C", "D"});
  Shared.OfficeIndex = 2;
  form_.show();
  // List positions 0, 1, 2 now stand for table entries 0, 2, 3.
  EXPECT_EQ(ListItems(), QStringList({"A", "C", "D"}));
  EXPECT_EQ(form_.CountryComboBox->currentText(), "C");
  EXPECT_EQ(Shared.OfficeIndex, 2);
  EXPECT_EQ(form_.OfficeAddrMemo->Lines().first(), "2 line 1");

  // Position 2 must give entry 3, "D". Using the position as the table index would wrongly give
  // entry 2, "C".
  form_.CountryComboBox->setCurrentIndex(2);
  form_.CountryComboBoxChange();
  EXPECT_EQ(Shared.OfficeIndex, 3);
  EXPECT_EQ(SelectedOffice()[0], "D");
  EXPECT_EQ(form_.OfficeAddrMemo->Lines().first(), "3 line 1");
  form_.hide();

  Shared.OfficeIndex = 1;  // the unlabelled entry cannot be chosen
  form_.show();
  EXPECT_EQ(form_.CountryComboBox->currentText(), "A");
  EXPECT_EQ(Shared.OfficeIndex, 0);
}

TEST_F(IntroductionFormTest, EmptyTableShowsAnEmptyListAndChoosesEntryZero) {
  Shared.Offices = {};
  Shared.OfficeIndex = 5;
  form_.show();
  EXPECT_EQ(form_.CountryComboBox->count(), 0);
  EXPECT_EQ(Shared.OfficeIndex, 0);
  // Trimming is needed because an empty address still yields line breaks and the two joining
  // blanks.
  EXPECT_TRUE(form_.OfficeAddrMemo->toPlainText().trimmed().isEmpty());
}

TEST_F(IntroductionFormTest, MemosPassTheFocusOn) {
  form_.show();
  form_.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form_));
  for (ReadOnlyMemo* memo : {form_.QuorinIntroMemo, form_.OfficeAddrMemo, form_.HeadOfficeMemo}) {
    SCOPED_TRACE(memo->objectName().toStdString());
    memo->setFocus(Qt::OtherFocusReason);
    EXPECT_FALSE(memo->hasFocus());
    // A click is the second way to gain focus, and it is sent to the viewport because that is
    // where mouse events arrive.
    QTest::mouseClick(memo->viewport(), Qt::LeftButton);
    EXPECT_FALSE(memo->hasFocus());
  }
  // Tabbing round the screen only ever meets the list and the button.
  for (int i = 0; i < 6; ++i) {
    // Six presses go round the two stops three times. The assertion below also ends the loop if
    // nothing has focus, before a null widget could reach the next keyClick.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QWidget* focus = QApplication::focusWidget();
    ASSERT_TRUE(focus == form_.CountryComboBox || focus == form_.MainMenuBitBtn)
        << (focus ? focus->objectName().toStdString() : "none");
  }
}

// Centred on the screen at each opening, as every other screen, also after the user moved it.
TEST_F(IntroductionFormTest, OpensCentredOnTheScreen) {
  for (int opening = 0; opening < 2; ++opening) {
    form_.show();
    // Lets pending move and show events arrive before the geometry is read.
    QApplication::processEvents();
    const QRect available = form_.screen()->availableGeometry();
    EXPECT_LE((form_.frameGeometry().center() - available.center()).manhattanLength(), 2) << opening;
    // Shifts the window by 70 in Manhattan length, far over the tolerance of 2, so the second pass
    // fails unless opening centres it again.
    form_.move(form_.pos() + QPoint(40, 30));
    form_.hide();
  }
}

TEST_F(IntroductionFormTest, MainMenuClosesTheScreen) {
  // open() returns at once, unlike exec(), so the test can go on to press the button.
  form_.open();
  ASSERT_TRUE(form_.isVisible());
  QTest::mouseClick(form_.MainMenuBitBtn, Qt::LeftButton);
  EXPECT_FALSE(form_.isVisible());
  EXPECT_EQ(form_.result(), QDialog::Accepted);

  form_.open();
  form_.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form_));
  // Alt+M comes from the ampersand in the caption "Main &Menu"; changing the caption's mnemonic
  // breaks this shortcut.
  QTest::keyClick(&form_, Qt::Key_M, Qt::AltModifier);  // the button clicks after a short flash
  EXPECT_TRUE(QTest::qWaitFor([this] { return !form_.isVisible(); }, 30000));
}

// Paints the screen as a user sees it (saved for a look under the temporary folder)
// and checks that the pictures and colours land where the layout puts them.
TEST_F(IntroductionFormTest, ScreenPaintsItsPicturesAndColours) {
  form_.show();
  const QImage shot = form_.grab().toImage();
  // The coordinates below are layout coordinates, which match image pixels only when the grab is
  // not scaled for a high-density display.
  ASSERT_EQ(shot.size(), QSize(792, 573));
  shot.save(QDir::temp().filePath("quorin_offices_introduction.png"));

  // Counts pixels that are exactly white, or all others, so blended letter edges count as
  // coloured. QRect's bottom() and right() are the last pixels inside, hence the inclusive loops.
  auto count = [&](QRect area, bool white) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right(); ++x)
        if ((shot.pixelColor(x, y) == QColor(Qt::white)) == white) ++n;
    return n;
  };
  auto coloured = [&](QRect area) { return count(area, false); };
  // The samples avoid the overlap of wordmark and map: this one ends at y 41, above the map, and
  // the next starts at y 90, below the wordmark. The thresholds are well under the sampled areas,
  // here 300 of 4350 pixels.
  EXPECT_GT(coloured({8, 12, 145, 30}), 300);      // wordmark
  EXPECT_GT(coloured({4, 90, 399, 150}), 20000);   // map
  EXPECT_GT(coloured({16, 330, 335, 140}), 15000); // factory
  // This point lies just below the map, right of the factory picture and left of the memos, so no
  // control covers it.
  EXPECT_EQ(shot.pixelColor(396, 300), QColor(Qt::white));  // the form's background
  EXPECT_EQ(shot.pixelColor(45, 492), QColor(Qt::blue));    // head-office band
  // The area is inset from the memo's edges so that its frame is not counted as lettering.
  EXPECT_GT(count({45, 492, 327, 55}, true), 500);         // its white lettering
  EXPECT_GT(coloured({420, 20, 350, 300}), 2000);  // the introduction text
  EXPECT_GT(coloured({416, 378, 355, 100}), 500);  // the office address
}

}  // namespace
