// The information screens: layout, the tabbed pages and their pictures, the
// benefits panel, page texts that stay clear of the pictures, and memos that
// never keep the focus.
#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include "controls/read_only_memo.h"
#include "screens/applications_form.h"
#include "screens/general_description_form.h"
#include "controls/image_control.h"
#include "screens/info_pages.h"
#include "screens/model_letter_code_form.h"
#include "screens/multi_pump_form.h"
#include "screens/tab_set.h"
#include "tests/support/modal_dialog.h"

namespace {

// Focus and accelerator checks need an active window, so this waits until the form has become one.
// A failed ASSERT returns from this helper only; the calling test carries on.
void ShowActive(QWidget& form) {
  form.show();
  QApplication::setActiveWindow(&form);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
}

// childAt gives the deepest child at a point, which for a memo is its viewport or a picture on it,
// so a hit on any descendant counts. A null widget, from a point with no child, gives false.
bool Within(QWidget* w, QWidget* ancestor) { return w && (w == ancestor || ancestor->isAncestorOf(w)); }

// What the user sees at a point of the form.
QWidget* Seen(QWidget& form, QPoint at) { return form.childAt(at); }

// Every line of a memo stays whole (no wrapping) inside it and clear of its pictures.
void ExpectTextClear(ReadOnlyMemo* memo) {
  // The helper runs for many memos in a row, so the trace names the one a failure belongs to.
  SCOPED_TRACE(memo->objectName().toStdString());
  memo->window()->show();  // lines are laid out at the width the memo has on the screen
  QTextDocument* doc = memo->document();
  // The size itself is not used. Asking for it makes the document finish its layout, without which
  // the line counts and rectangles read below could be incomplete.
  doc->documentLayout()->documentSize();
  const QRect area = memo->viewport()->rect();
  std::vector<QRect> pictures;
  // Pictures are looked up under the viewport, so their geometry is in the same coordinates as the
  // text as long as the memo is not scrolled.
  for (ImageControl* picture : memo->viewport()->findChildren<ImageControl*>()) pictures.push_back(picture->geometry());
  for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
    const QTextLayout* layout = block.layout();
    EXPECT_EQ(layout->lineCount(), 1) << "wraps: " << block.text().toStdString();
    // A line's rectangle is relative to its block. Adding the block's top left corner turns it
    // into document coordinates, which can be compared with the viewport and the pictures.
    const QPointF origin = doc->documentLayout()->blockBoundingRect(block).topLeft();
    for (int i = 0; i < layout->lineCount(); ++i) {
      const QTextLine line = layout->lineAt(i);
      // Blank lines may run under a picture, and pages use them to leave room for one, so only
      // lines with visible text are checked.
      if (line.textLength() == 0 || block.text().trimmed().isEmpty()) continue;
      // toAlignedRect rounds outwards, so text that covers even part of a pixel of a picture
      // counts as touching it.
      const QRect text = line.naturalTextRect().translated(origin).toAlignedRect();
      EXPECT_TRUE(area.contains(text)) << block.text().toStdString();
      for (const QRect& picture : pictures)
        EXPECT_FALSE(text.intersects(picture)) << "under a picture: " << block.text().toStdString();
    }
  }
}

// Where the text after each tab of a memo's line starts, in pixels from the memo's left edge.
std::vector<int> ColumnStarts(ReadOnlyMemo* memo, int lineNumber) {
  // The memo has to be on the screen first, because the tab positions are read from a finished
  // layout.
  memo->window()->show();
  QTextDocument* doc = memo->document();
  doc->documentLayout()->documentSize();
  const QTextBlock block = doc->findBlockByNumber(lineNumber);
  // Only the first layout line is measured, so the result holds for a block that does not wrap,
  // which ExpectTextClear checks separately.
  const QTextLine line = block.layout()->lineAt(0);
  // Positions in the layout start at the viewport. Adding the viewport's own x makes them count
  // from the memo's outer left edge, frame included.
  const qreal left = memo->viewport()->x() + doc->documentLayout()->blockBoundingRect(block).left();
  std::vector<int> starts;
  // The cursor position just behind a tab is where the next column begins, hence i + 1. The result
  // has one entry per tab and is empty for a line without tabs.
  for (int i = 0; i < block.text().size(); ++i)
    if (block.text()[i] == QLatin1Char('\t')) starts.push_back(qRound(left + line.cursorToX(i + 1)));
  return starts;
}

// One expected picture: its object name, its size, the object name of the memo that holds it, and
// its top left corner within that memo's viewport, not within the form.
struct PictureCase {
  const char* Name;
  QSize Size;
  const char* Page;
  QPoint At;
};

// Looks everything up by object name. A missing picture or page ends the helper at once through
// ASSERT, so the cases after it are not checked.
void ExpectPictures(QWidget& form, const std::vector<PictureCase>& cases) {
  for (const PictureCase& c : cases) {
    auto* picture = form.findChild<ImageControl*>(c.Name);
    ASSERT_NE(picture, nullptr) << c.Name;
    auto* page = form.findChild<ReadOnlyMemo*>(c.Page);
    ASSERT_NE(page, nullptr) << c.Page;
    // Being a child of the viewport is what makes a picture get covered and uncovered together
    // with its page.
    EXPECT_EQ(picture->parentWidget(), page->viewport()) << c.Name << " belongs to its page";
    EXPECT_EQ(picture->geometry(), QRect(c.At, c.Size)) << c.Name;
    EXPECT_EQ(picture->Bitmap().size(), c.Size) << c.Name;
    // A drawn picture, not an empty white area.
    const QImage& image = picture->Bitmap();
    // Samples every third pixel in both directions and counts the darker ones. A 223 x 294 picture
    // gives 75 x 98 = 7350 samples, of which at least 51 must have a lightness below 200.
    int inked = 0;
    for (int y = 0; y < image.height(); y += 3)
      for (int x = 0; x < image.width(); x += 3) inked += QColor(image.pixel(x, y)).lightness() < 200;
    EXPECT_GT(inked, 50) << c.Name;
  }
}

// Tabs bring their pages, the tab bar stays in view, and pictures come and go with their page.
void ExpectTabsBringTheirPages(QDialog& form, TTabSet* tabs, const std::vector<ReadOnlyMemo*>& pages,
                               QWidget* alwaysShown) {
  ShowActive(form);
  // The loop uses one index for both tabs and pages, so their numbers must agree before it starts.
  ASSERT_EQ(static_cast<int>(pages.size()), tabs->Tabs().size());
  // Going from the last tab to the first means that on a form that opens on tab 0 the very first
  // click already has to change the page. The first page is in front again at the end.
  for (int i = static_cast<int>(pages.size()) - 1; i >= 0; --i) {
    SCOPED_TRACE(tabs->Tabs()[i].toStdString());
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->TabRect(i).center());
    EXPECT_EQ(tabs->TabIndex(), i);
    EXPECT_EQ(PageInFront(pages), i);
    ReadOnlyMemo* page = pages[static_cast<size_t>(i)];
    // The page shows at its middle and top, and the tab bar on the row where they overlap.
    EXPECT_TRUE(Within(Seen(form, page->geometry().center()), page));
    // Two pixels in from the corner, so the point lies on the page itself and not on its outermost
    // edge.
    EXPECT_TRUE(Within(Seen(form, page->geometry().topLeft() + QPoint(2, 2)), page));
    // Page and tab bar share one row: a page at y 8 with height 397 covers rows 8 to 404, and the
    // bar starts at 404. The point is on that row near the bar's right end, where a page stacked
    // above the bar would show instead.
    EXPECT_EQ(Seen(form, QPoint(tabs->x() + tabs->width() - 2, tabs->y())), tabs);
    // Every picture of another page is hidden behind this one.
    for (ReadOnlyMemo* other : pages) {
      if (other == page) continue;
      for (ImageControl* picture : other->viewport()->findChildren<ImageControl*>()) {
        // The picture's centre is converted to form coordinates, since Seen looks up points of the
        // form. This works for covered pictures too.
        const QPoint centre = picture->mapTo(&form, picture->rect().center());
        EXPECT_FALSE(Within(Seen(form, centre), other)) << picture->objectName().toStdString();
      }
    }
    // The extra widget is optional; passing null skips this check. Testing it after every click
    // shows that no page change covers it.
    if (alwaysShown) {
      EXPECT_TRUE(Within(Seen(form, alwaysShown->geometry().center()), alwaysShown));
    }
  }
}

// Neither a click, a focus call nor tabbing leaves the focus in a memo.
void ExpectNoMemoKeepsTheFocus(QDialog& form) {
  // Run this last on a form: it raises one memo after another, which changes the stacking order
  // that checks on the front page and visible pictures depend on.
  ShowActive(form);
  const QList<ReadOnlyMemo*> memos = form.findChildren<ReadOnlyMemo*>();
  // Without a memo the loops below would check nothing and the test would pass for no reason.
  ASSERT_FALSE(memos.isEmpty());
  // All memos are asked, not just the one being tried, because a memo that gives the focus away
  // could hand it to another memo.
  auto inMemo = [&] {
    for (ReadOnlyMemo* memo : memos)
      if (memo->hasFocus()) return true;
    return false;
  };
  for (ReadOnlyMemo* memo : memos) {
    // Skips memos that are explicitly hidden. A page that is merely covered by another one still
    // counts as visible and is tried.
    if (!memo->isVisibleTo(&form)) continue;
    SCOPED_TRACE(memo->objectName().toStdString());
    // A focus call is tried before the click because it does not depend on the focus policy, so it
    // reaches memos that are no tab stop as well.
    memo->setFocus(Qt::OtherFocusReason);
    EXPECT_FALSE(inMemo());
    // Brings a covered page to the front, so that the click falls on a memo the user could really
    // see.
    memo->raise();
    QTest::mouseClick(memo->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(inMemo());
    // The focus has to land on some other widget and not just vanish: the Tab presses below are
    // sent to the widget that holds it.
    EXPECT_NE(QApplication::focusWidget(), nullptr);
  }
  // Each press goes to the widget the previous one moved to, so the twelve presses walk along the
  // tab order from wherever the clicks left the focus.
  for (int i = 0; i < 12; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_FALSE(inMemo());
  }
}

// --- General Description -----------------------------------------------------

TEST(GeneralDescription, LayoutTabsAndPictures) {
  TgbGeneralDescriptionForm form;
  EXPECT_EQ(form.windowTitle(), "Quorin Air Driven Gas Boosters - General Description");
  EXPECT_EQ(form.size(), QSize(792, 573));
  const char* pages[] = {"GenDescriptionMemo0", "GenDescriptionMemo1", "genDescriptionMemo2",
                         "genDescriptionMemo3", "genDescriptionMemo4", "genDescriptionMemo5"};
  for (size_t i = 0; i < std::size(pages); ++i) {
    EXPECT_EQ(form.Pages()[i]->objectName(), pages[i]);
    // All pages have the same rectangle, so only their stacking order decides which one is seen.
    EXPECT_EQ(form.Pages()[i]->geometry(), QRect(4, 8, 781, 397));
    EXPECT_EQ(form.Pages()[i]->palette().color(QPalette::Base), QColor(255, 255, 255));
    EXPECT_EQ(form.Pages()[i]->palette().color(QPalette::Text), QColor(0, 0, 255));
    EXPECT_EQ(form.Pages()[i]->font().pixelSize(), 16);
    // Tests the Tab bit alone, which also catches combined policies such as StrongFocus that
    // contain it.
    EXPECT_FALSE(form.Pages()[i]->focusPolicy() & Qt::TabFocus) << "no tab stop";
  }
  EXPECT_EQ(form.TabSet1->geometry(), QRect(4, 404, 781, 26));
  // The ampersand marks the accelerator letter. The letters must differ: "Suitable gases" uses U
  // because S already belongs to "Single stage".
  EXPECT_EQ(form.TabSet1->Tabs(), QStringList({"&General overview", "&Single stage", "&Double acting", "&Two stage",
                                               "&Operating temperatures", "S&uitable gases"}));
  EXPECT_EQ(form.TabSet1->TabIndex(), 0);
  EXPECT_EQ(PageInFront(form.Pages()), 0);
  // Every tab lies inside the bar.
  for (int i = 0; i < form.TabSet1->Tabs().size(); ++i)
    EXPECT_TRUE(form.TabSet1->rect().contains(form.TabSet1->TabRect(i))) << i;
  EXPECT_EQ(form.generalDescriptionMemo9->geometry(), QRect(4, 448, 449, 121));
  EXPECT_EQ(form.generalDescriptionMemo9->Lines().last(), " Click a tab to display further details.");
  EXPECT_EQ(form.CloseBitBtn->geometry(), QRect(676, 540, 113, 29));
  EXPECT_EQ(form.CloseBitBtn->text(), "Main &Menu");
  // Positions are relative to the page's viewport. The section picture, for instance, ends at x
  // 546 + 223 = 769 on a page 781 wide.
  ExpectPictures(form, {{"SectionImage", {223, 294}, "GenDescriptionMemo0", {546, 40}},
                        {"singleStageImage", {356, 200}, "GenDescriptionMemo1", {226, 131}},
                        {"DoubleStageImage", {457, 243}, "genDescriptionMemo2", {156, 131}},
                        {"twoStageImage", {435, 231}, "genDescriptionMemo3", {290, 110}}});
  ExpectTabsBringTheirPages(form, form.TabSet1, form.Pages(), form.generalDescriptionMemo9);
  for (ReadOnlyMemo* page : form.Pages()) ExpectTextClear(page);
  ExpectTextClear(form.generalDescriptionMemo9);
}

TEST(GeneralDescription, SuitableGasesListsFifteenGasesWithTheVentedOnesMarked) {
  TgbGeneralDescriptionForm form;
  QStringList numbered;
  const QStringList lines = form.genDescriptionMemo5->Lines();
  for (int i = 0; i < lines.size(); ++i) {
    // Picks only the list entries: optional spaces, a number, a dot and a tab. Headings and notes
    // have no such start and are passed over.
    if (!lines[i].contains(QRegularExpression("^ *\\d+\\.\t"))) continue;
    numbered << lines[i];
    // Names and formulae in columns, whatever the widths of the numbers and names.
    const std::vector<int> columns = ColumnStarts(form.genDescriptionMemo5, i);
    // Guards the two index accesses below; an entry needs a tab after its number and another after
    // the gas name.
    ASSERT_GE(columns.size(), 2u) << lines[i].toStdString();
    EXPECT_EQ(columns[0], 58) << lines[i].toStdString();
    EXPECT_EQ(columns[1], 240) << lines[i].toStdString();
  }
  // The exact count comes first because the loop and the check of the ninth entry index the list
  // directly.
  ASSERT_EQ(numbered.size(), 15);
  const char* gases[] = {"Nitrogen",       "Helium",
                         "Breathing air",  "Nitrous oxide",
                         "Carbon dioxide", "Neon",
                         "Argon",          "Sulphur hexafluoride",
                         "Oxygen",         "Carbon monoxide",
                         "Hydrogen",       "Methane",
                         "Ethylene",       "Deuterium",
                         "Natural gas"};
  for (int i = 0; i < 15; ++i) {
    // The dot is part of the comparison, so entry 1 cannot be satisfied by a line that starts with
    // "10.".
    EXPECT_TRUE(numbered[i].trimmed().startsWith(QString::number(i + 1) + ".")) << numbered[i].toStdString();
    EXPECT_TRUE(numbered[i].contains(gases[i])) << numbered[i].toStdString();
    // The mark belongs to entries 10 to 15, from carbon monoxide to natural gas. Oxygen, the
    // ninth, must not have it.
    EXPECT_EQ(numbered[i].contains("**"), i + 1 >= 10) << numbered[i].toStdString();
  }
  // Index 8 is the ninth entry, oxygen, which states its own pressure limit.
  EXPECT_TRUE(numbered[8].contains("345 bar (5000 psi)"));
  EXPECT_TRUE(form.genDescriptionMemo5->toPlainText().contains(
      "** These gases require operation in a safe, well ventilated area"));
}

TEST(GeneralDescription, SuitableGasesByItsAcceleratorHidesTheSectionPicture) {
  TgbGeneralDescriptionForm form;
  ShowActive(form);
  // Alt+U goes to the form and not to the tab bar, so the accelerator has to work wherever the
  // focus is.
  QTest::keyClick(&form, Qt::Key_U, Qt::AltModifier);
  EXPECT_EQ(form.TabSet1->TabIndex(), 5);
  EXPECT_EQ(PageInFront(form.Pages()), 5);
  // The picture sits on the first page, which fills the same rectangle as the sixth. The point
  // over its centre must therefore give the sixth page, not the picture.
  const QPoint section = form.SectionImage->mapTo(&form, form.SectionImage->rect().center());
  EXPECT_TRUE(Within(Seen(form, section), form.genDescriptionMemo5));
}

TEST(GeneralDescription, ReopensOnTheLastPageAndClosesWithMainMenu) {
  TgbGeneralDescriptionForm form;
  // The same form object is opened twice. The first run leaves it on the fourth tab and closes it
  // with Alt+M, the accelerator of the "Main &Menu" button.
  ExecModal(form, [&] {
    QTest::mouseClick(form.TabSet1, Qt::LeftButton, {}, form.TabSet1->TabRect(3).center());
    QTest::keyClick(&form, Qt::Key_M, Qt::AltModifier);
  });
  EXPECT_FALSE(form.isVisible());
  // -1 matches no page, so the later comparison fails if the second run never records a value. The
  // page is read inside the step, while the dialog is open.
  int front = -1;
  ExecModal(form, [&] {
    front = PageInFront(form.Pages());
    form.CloseBitBtn->click();
  });
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(front, 3);
  EXPECT_EQ(form.TabSet1->TabIndex(), 3);
}

TEST(GeneralDescription, NoMemoKeepsTheFocus) {
  TgbGeneralDescriptionForm form;
  ExpectNoMemoKeepsTheFocus(form);
}

// --- Applications and Benefits -----------------------------------------------

TEST(Applications, LayoutTabsPicturesAndTheBenefitsPanel) {
  TgbApplicationsForm form;
  EXPECT_EQ(form.windowTitle(), "Quorin Air Driven Gas Boosters - Applications and Benefits");
  EXPECT_EQ(form.size(), QSize(792, 573));
  // The number of pages is not checked here; ExpectTabsBringTheirPages compares it with the number
  // of tabs further down.
  for (size_t i = 0; i < form.Pages().size(); ++i) {
    EXPECT_EQ(form.Pages()[i]->objectName(), QString("AppDescriptionMemo%1").arg(i));
    EXPECT_EQ(form.Pages()[i]->geometry(), QRect(4, 4, 781, 397));
    // The first page can be reached with Tab, yet it must not keep the focus either, which
    // ExpectNoMemoKeepsTheFocus checks in a later test.
    EXPECT_EQ(bool(form.Pages()[i]->focusPolicy() & Qt::TabFocus), i == 0) << "only the first page is a tab stop";
  }
  EXPECT_EQ(form.AppDescriptionMemo5->font().pixelSize(), 13);
  // This page consists of its picture alone, which fills nearly the whole width: 9 + 770 = 779 of
  // 781.
  EXPECT_TRUE(form.AppDescriptionMemo5->toPlainText().isEmpty());
  EXPECT_EQ(form.TabSet1->geometry(), QRect(4, 400, 781, 26));
  // The trailing spaces in two captions are part of the text and are compared too.
  EXPECT_EQ(form.TabSet1->Tabs(), QStringList({"&General ", "&Oxygen boosters", "&Nitrogen charging", "&Transfer units",
                                               "&Controls  ", "&Accessories"}));
  EXPECT_EQ(form.TabSet1->TabRect(0).left(), 15);  // the start margin
  for (int i = 0; i < form.TabSet1->Tabs().size(); ++i)
    EXPECT_TRUE(form.TabSet1->rect().contains(form.TabSet1->TabRect(i))) << i;
  EXPECT_EQ(form.CloseBitBtn->geometry(), QRect(656, 540, 129, 29));
  EXPECT_EQ(form.CloseBitBtn->text(), "Main &Menu");
  ExpectPictures(form, {{"Application0Image", {181, 433}, "AppDescriptionMemo0", {588, 3}},
                        {"application1aImage", {232, 142}, "AppDescriptionMemo1", {63, 85}},
                        {"Application1bImage", {215, 209}, "AppDescriptionMemo1", {438, 13}},
                        {"Application2aImage", {152, 169}, "AppDescriptionMemo2", {23, 94}},
                        {"Application2bImage", {262, 253}, "AppDescriptionMemo2", {200, 65}},
                        {"Application2cImage", {278, 220}, "AppDescriptionMemo2", {490, 80}},
                        {"Application3aImage", {324, 345}, "AppDescriptionMemo3", {13, 45}},
                        {"Application3bImage", {276, 237}, "AppDescriptionMemo3", {413, 75}},
                        {"application4aImage", {113, 259}, "AppDescriptionMemo4", {255, 70}},
                        {"Application4bImage", {253, 344}, "AppDescriptionMemo4", {468, 33}},
                        {"Application5Image", {770, 387}, "AppDescriptionMemo5", {9, 2}}});

  EXPECT_EQ(form.benefitsPanel->geometry(), QRect(4, 436, 626, 133));
  EXPECT_EQ(form.benefitsPanel->palette().color(QPalette::Window), QColor(0, 255, 255));
  const struct {
    QPoint At;
    const char* Text;
  } benefits[] = {{{16, 6}, "Benefits of Quorin Gas Boosters"},
                  {{16, 28}, "Air driven - No electrical requirement"},
                  {{16, 48}, "No airline lubricator required"},
                  {{16, 68}, "Pressures up to 2690 bar (39000 psi)"},
                  {{16, 88}, "Wide range of models"},
                  {{16, 108}, "Hydrocarbon free - Separation between Air and Gas Sections"},
                  {{340, 30}, "Built in cooling (most models)"},
                  {{340, 50}, "Standard and custom systems available"},
                  {{340, 70}, "Suitable for most gases"}};
  // The loop indexes both lists with one counter, so the numbers of labels and expected texts must
  // match first.
  ASSERT_EQ(form.BenefitLabels().size(), std::size(benefits));
  for (size_t i = 0; i < std::size(benefits); ++i) {
    QLabel* label = form.BenefitLabels()[i];
    EXPECT_EQ(label->text(), benefits[i].Text);
    // Label positions count from the panel's corner, not from the form's.
    EXPECT_EQ(label->pos(), benefits[i].At);
    EXPECT_EQ(label->font().pixelSize(), 16);
    // Only the first label, the heading, is bold and underlined.
    EXPECT_EQ(label->font().bold(), i == 0);
    EXPECT_EQ(label->font().underline(), i == 0);
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    // Inside the panel's bevels, the whole text shown.
    EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text()));
    // Two pixels are taken off each side of the 626 x 133 panel, which leaves rows 2 to 130. The
    // lowest label starts at 108 and so may be at most 23 pixels high.
    EXPECT_TRUE(form.benefitsPanel->rect().adjusted(2, 2, -2, -2).contains(label->geometry())) << benefits[i].Text;
  }
  ExpectTabsBringTheirPages(form, form.TabSet1, form.Pages(), form.benefitsPanel);
  for (ReadOnlyMemo* page : form.Pages()) ExpectTextClear(page);
}

TEST(Applications, PageTextsCarryTheirLists) {
  TgbApplicationsForm form;
  const QString bullet = QStringLiteral("\u00a4");
  const QStringList general = form.AppDescriptionMemo0->Lines();
  // indexOf compares whole lines, leading space included, and gives -1 when there is no match. The
  // ASSERT then stops the test before the offsets below are counted from a wrong place.
  const qsizetype examples = general.indexOf(" EXAMPLES:");
  ASSERT_GE(examples, 0);
  for (int i = 1; i <= 7; ++i) EXPECT_TRUE(general[examples + i].startsWith(" " + bullet + "  Charging ")) << i;
  EXPECT_TRUE(form.AppDescriptionMemo0->toPlainText().contains("2690 bar"));

  const QStringList oxygen = form.AppDescriptionMemo1->Lines();
  // The thirteen empty lines keep the text below the page's two pictures, the lower of which ends
  // at y 85 + 142 = 227.
  for (int i = 0; i < 13; ++i) EXPECT_TRUE(oxygen[i].isEmpty()) << i;
  // Lines without a tab give no columns and are skipped; where there is a second column it must
  // start at 400, whatever the length of the text before it.
  for (int i = 13; i < oxygen.size(); ++i) {
    const std::vector<int> columns = ColumnStarts(form.AppDescriptionMemo1, i);
    if (!columns.empty()) {
      EXPECT_EQ(columns[0], 400) << oxygen[i].toStdString();
    }
  }
  // The loop above would also pass if no line had a tab, so this makes sure that the first text
  // line really has two columns.
  EXPECT_EQ(ColumnStarts(form.AppDescriptionMemo1, 13).size(), 1u) << "two columns";
  EXPECT_TRUE(form.AppDescriptionMemo1->toPlainText().contains("58329"));

  // Comparing the whole list also shows that the page has no other line. The trailing space
  // counts.
  EXPECT_EQ(form.AppDescriptionMemo2->Lines(),
            QStringList({" " + bullet + "  Quorin can build a system to meet your requirements "}));
  EXPECT_EQ(form.AppDescriptionMemo3->Lines(),
            QStringList({" " + bullet + "  Quorin can build a system to meet your requirements!"}));
  EXPECT_EQ(form.AppDescriptionMemo4->Lines().size(), 8);
}

TEST(Applications, ReopensOnTheLastPageAndNoMemoKeepsTheFocus) {
  TgbApplicationsForm form;
  ShowActive(form);
  QTest::keyClick(&form, Qt::Key_T, Qt::AltModifier);  // "&Transfer units"
  EXPECT_EQ(PageInFront(form.Pages()), 3);
  // The form is closed by its button and shown again as the same object, so the tab index has to
  // survive closing.
  form.CloseBitBtn->click();
  EXPECT_FALSE(form.isVisible());
  ShowActive(form);
  EXPECT_EQ(form.TabSet1->TabIndex(), 3);
  EXPECT_EQ(PageInFront(form.Pages()), 3);
  // Hidden first, so that the focus helper starts by showing and activating the form afresh.
  form.hide();
  ExpectNoMemoKeepsTheFocus(form);
}

// --- Model Letter / Numbering Example and Multi Pump Applications -------------

TEST(ModelLetterCodes, LayoutTextsAndOk) {
  TmodelLetterCodeForm form;
  EXPECT_EQ(form.windowTitle(), "Quorin Air Driven Gas Boosters - Model Letter / Numbering Example");
  EXPECT_EQ(form.size(), QSize(607, 371));
  EXPECT_EQ(form.palette().color(QPalette::Window), QColor(255, 255, 255));
  // The picture ends at x 164 + 249 = 413 and y 4 + 130 = 134. Notes at x 400 therefore cover its
  // last 13 columns, and Memo2, at y 132, its last two rows.
  EXPECT_EQ(form.Image1->geometry(), QRect(164, 4, 249, 130));
  EXPECT_EQ(form.Image1->Bitmap().size(), QSize(249, 130));
  EXPECT_FALSE(form.Image1->Bitmap().isNull());
  // A single point inside the lettering is sampled, in picture coordinates; white there would mean
  // that the text is missing or has moved.
  EXPECT_NE(form.Image1->Bitmap().pixel(126, 28), QColor(Qt::white).rgb()) << "the example designation";
  const struct {
    ReadOnlyMemo* Memo;
    QRect Place;
    QStringList Lines;
  } memos[] = {
      {form.Memo1, {4, 44, 173, 81}, {"Nominal Dia. of Air ", "Drive Piston (inches)", "5-3/4\" Dia if not shown."}},
      {form.Memo2,
       {4, 132, 333, 149},
       {"Basic Construction", "KV:      Single Acting Pump, Single Stage", "            driven with single ended drive",
        "KVD:   Double Acting Pump, Single Stage", "            driven with single or double ended drive",
        "KVT:    Two Stage Pump, driven with single ", "             or double ended drive"}},
      {form.Memo3,
       {400, 96, 205, 97},
       {"Area Ratio - Nominal ", "XX / XX (on KVT models)", "shows nominal area for ", "both first and second stage."}},
      {form.Memo4, {400, 48, 201, 41}, {"Controls, installed"}},
  };
  for (const auto& m : memos) {
    EXPECT_EQ(m.Memo->geometry(), m.Place) << m.Memo->objectName().toStdString();
    EXPECT_EQ(m.Memo->Lines(), m.Lines);
    EXPECT_EQ(m.Memo->palette().color(QPalette::Base), QColor(0, 255, 255));
    EXPECT_EQ(m.Memo->palette().color(QPalette::Text), QColor(0, 0, 255));
    // This also shows the form, which is why it has to be hidden again before ExecModal further
    // down.
    ExpectTextClear(m.Memo);
  }
  EXPECT_EQ(form.Memo5->geometry(), QRect(4, 288, 601, 81));
  EXPECT_EQ(form.Memo5->palette().color(QPalette::Base), QColor(255, 255, 0));
  EXPECT_EQ(form.Memo5->palette().color(QPalette::Text), QColor(0, 0, 0));
  EXPECT_TRUE(form.Memo5->toPlainText().startsWith(" \u00a4"));
  ExpectTextClear(form.Memo5);
  // The picture's leaders reach the notes: the notes lie over its edges.
  for (ReadOnlyMemo* memo : {form.Memo1, form.Memo2, form.Memo3, form.Memo4})
    EXPECT_TRUE(memo->geometry().intersects(form.Image1->geometry())) << memo->objectName().toStdString();

  EXPECT_EQ(form.BitBtn1->geometry(), QRect(516, 338, 89, 29));
  // The OK button lies over the note's corner: no text of the note under it.
  const QRect button = form.BitBtn1->geometry().translated(-form.Memo5->pos() - form.Memo5->viewport()->pos());
  // The button's rectangle above was moved into the viewport's coordinates by subtracting the
  // memo's position and the viewport's offset: 516 - 4 = 512 and 338 - 288 = 50, before the frame.
  // The last line is now measured in the same system.
  const QTextBlock last = form.Memo5->document()->lastBlock();
  const QRectF lastLine = last.layout()
                              ->lineAt(last.layout()->lineCount() - 1)
                              .naturalTextRect()
                              .translated(form.Memo5->document()->documentLayout()->blockBoundingRect(last).topLeft());
  EXPECT_FALSE(lastLine.toAlignedRect().intersects(button));

  // The form is still showing from the text checks, and a dialog that is already visible when
  // exec() begins does not turn modal.
  form.hide();
  // The result 1 is QDialog::Accepted, so Return has to accept the dialog and not merely close it.
  EXPECT_EQ(ExecModal(form, [&] { QTest::keyClick(&form, Qt::Key_Return); }), 1);  // OK is the default button
  ExpectNoMemoKeepsTheFocus(form);
}

TEST(MultiPump, LayoutTextsClickAndOk) {
  TMultiPumpForm form;
  EXPECT_EQ(form.windowTitle(), "Quorin Air Driven Gas Boosters - Multi Pump Applications");
  EXPECT_EQ(form.size(), QSize(605, 378));
  // Memo1 ends at y 4 + 297 = 301 while Memo2 starts at 292, so nine rows of Memo1 are covered and
  // must stay free of text.
  EXPECT_EQ(form.Memo1->geometry(), QRect(4, 4, 597, 297));
  EXPECT_EQ(form.Memo2->geometry(), QRect(4, 292, 597, 81));
  EXPECT_EQ(form.Memo1->palette().color(QPalette::Text), QColor(0, 0, 128));
  EXPECT_EQ(form.Memo2->palette().color(QPalette::Text), QColor(128, 0, 0));
  EXPECT_EQ(form.BitBtn1->geometry(), QRect(512, 344, 89, 29));
  EXPECT_TRUE(form.Memo1->toPlainText().contains("250:1"));
  EXPECT_TRUE(form.Memo1->toPlainText().contains("KVT-32/152H"));
  ExpectTextClear(form.Memo1);
  ExpectTextClear(form.Memo2);
  // Memo2 lies over Memo1's foot, the OK button over Memo2's corner: neither hides a line.
  const int memo1Lines = form.Memo1->document()->documentLayout()->documentSize().height();
  // memo1Lines is a height in pixels, not a number of lines. With Memo1 at y 4 and Memo2 at 292,
  // the text may be at most 287 pixels high.
  EXPECT_LT(form.Memo1->y() + memo1Lines, form.Memo2->y());
  const QTextBlock last = form.Memo2->document()->lastBlock();
  const QRectF lastLine = last.layout()
                              ->lineAt(0)
                              .naturalTextRect()
                              .translated(form.Memo2->document()->documentLayout()->blockBoundingRect(last).topLeft())
                              .translated(form.Memo2->pos() + form.Memo2->viewport()->pos());
  EXPECT_FALSE(lastLine.toAlignedRect().intersects(form.BitBtn1->geometry()));

  ShowActive(form);
  // Gives the focus a known owner, so that the checks after the click can tell whether it came
  // back to the same button and did not just leave the memo.
  form.BitBtn1->setFocus();
  QTest::mouseClick(form.Memo1->viewport(), Qt::LeftButton, {}, QPoint(30, 30));
  EXPECT_FALSE(form.Memo1->hasFocus());
  EXPECT_EQ(QApplication::focusWidget(), form.BitBtn1);
  // Hidden again so that exec() can open the form as a modal dialog.
  form.hide();

  EXPECT_EQ(ExecModal(form, [&] { form.BitBtn1->click(); }), 1);
  ExpectNoMemoKeepsTheFocus(form);
}

}  // namespace
