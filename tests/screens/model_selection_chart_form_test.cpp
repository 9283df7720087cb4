// The Model Selection Chart screen: layout, units and their flip, the kept
// selection, the two screens it opens, printing and the focus rule.
#include "screens/model_selection_chart_form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

#include "catalogue/shared_state.h"
#include "controls/read_only_memo.h"
#include "controls/tab_list_box.h"
#include "offices/offices.h"
#include "platform/printer.h"
#include "screens/chart_printout.h"
#include "screens/chart_rows.h"
#include "screens/model_letter_code_form.h"
#include "screens/multi_pump_form.h"
#include "tests/support/modal_dialog.h"
#include "tests/support/recording_dialogs.h"

namespace {

// Holds one chart form together with the two screens it opens, built anew for each test, and
// supplies the shared state and offices they work with.
class ChartFormTest : public ::testing::Test {
 protected:
  // The forms are members, so they are already constructed when this runs. Shared values set here
  // reach them through what they read later, not through their constructors.
  void SetUp() override {
    InitialiseSharedState();
    FillBuiltInOffices();
  }
  void TearDown() override { InitialiseSharedState(); }

  // Focus checks and some clicks need the window to be active. A failed ASSERT returns from this
  // helper alone; the calling test carries on.
  void ShowActive() {
    form.show();
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  }
  // Asks for the item just inside the viewport's top left corner, which is the first visible row;
  // an empty list would give -1.
  int TopRow() const { return form.TabListBox1->indexAt(QPoint(2, 2)).row(); }

  // Declared before the form because it receives their addresses: members are built in this order
  // and destroyed in reverse, so the pointers stay valid for the form's whole life.
  TmodelLetterCodeForm letters;
  TMultiPumpForm multiPump;
  TgbModelSelectionChartForm form{&letters, &multiPump};
};

TEST_F(ChartFormTest, ControlsSitWhereTheLayoutPutsThem) {
  EXPECT_EQ(form.windowTitle(), "Quorin Air Driven gas boosters - Model Selection Chart");
  EXPECT_EQ(form.size(), QSize(792, 573));
  const struct {
    const char* Name;
    QRect Place;
    // nullptr marks a control without a button caption; the cast to QPushButton below is made for
    // the others alone.
    const char* Caption;
  } cases[] = {
      {"BackgroundLabel", {4, 0, 781, 61}, nullptr},
      {"TabListBox1", {4, 60, 781, 449}, nullptr},
      {"PaExplanationMemo", {6, 512, 475, 29}, nullptr},
      {"MultiPumpBitBtn", {484, 512, 305, 29}, "M&ulti Pump Applications"},
      {"ModelLetterBitBtn", {312, 544, 169, 29}, "Model Letter &Codes"},
      {"PrintBitBtn", {484, 544, 81, 29}, "&Print"},
      {"flipUnitBitBtn", {568, 544, 97, 29}, "&Flip Units"},
      {"CloseBitBtn", {668, 544, 121, 29}, "Main &Menu"},
  };
  for (const auto& c : cases) {
    auto* w = form.findChild<QWidget*>(c.Name);
    ASSERT_NE(w, nullptr) << c.Name;
    EXPECT_EQ(w->geometry(), c.Place) << c.Name;
    if (c.Caption) {
      EXPECT_EQ(qobject_cast<QPushButton*>(w)->text(), c.Caption);
    }
  }
  EXPECT_EQ(form.BackgroundLabel->palette().color(QPalette::Window), QColor(0, 0, 255));

  const struct {
    const char* Text;
    int X, Width;
  } headings[] = {{"Model Number", 12, 50},
                  {"Max. Rated Gas Supply", 112, 76},
                  {"Max. Rated Gas Outlet", 196, 76},
                  {"Static Outlet Pressure Formula", 304, 82},
                  {"Piston Displ. per Cycle", 408, 82},
                  {"Min. Inlet Gas Press.", 498, 66},
                  {"Max. Outlet Gas Press.", 576, 77},
                  {"Max. Comp. Ratio", 660, 45},
                  {"Max. Air Drive", 712, 57}};
  // The loop indexes HeadingLabels() by position, so a differing count must end the test first.
  ASSERT_EQ(form.HeadingLabels().size(), std::size(headings));
  for (size_t i = 0; i < std::size(headings); ++i) {
    QLabel* label = form.HeadingLabels()[i];
    EXPECT_EQ(label->text(), headings[i].Text);
    EXPECT_EQ(label->geometry().topLeft(), QPoint(headings[i].X, 0)) << headings[i].Text;
    EXPECT_EQ(label->width(), headings[i].Width) << headings[i].Text;
    EXPECT_TRUE(label->font().bold());
    EXPECT_EQ(label->font().pixelSize(), 13);
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(255, 255, 255));
    // Each heading stays on the band, clear of the unit labels below it.
    EXPECT_LE(label->geometry().bottom(), 60) << headings[i].Text;
    // The unit labels start at y 34. The heading at x 112 with width 76 covers columns 112 to 187,
    // and a unit label begins at x 132, so that heading has to end above row 34.
    for (QLabel* unit : form.UnitLabels())
      EXPECT_FALSE(label->geometry().intersects(unit->geometry()))
          << headings[i].Text << " / " << unit->objectName().toStdString();
  }
  const int unitX[] = {132, 216, 428, 512, 584, 720};
  for (size_t i = 0; i < std::size(unitX); ++i) EXPECT_EQ(form.UnitLabels()[i]->pos(), QPoint(unitX[i], 34));
}

TEST_F(ChartFormTest, OpensInMetricOnTheFirstLineWithEachFieldUnderItsColumn) {
  EXPECT_TRUE(form.ChartMetric);
  EXPECT_EQ(form.TabListBox1->ItemIndex(), 0);
  EXPECT_EQ(form.ChartSavedIndex, 0);
  // The labels keep psig in their names whichever unit they show; the text is what changes.
  for (QLabel* label : {form.PsigLabel1, form.PsigLabel2, form.PsigLabel3, form.psigLabel4, form.psigLabel5})
    EXPECT_EQ(label->text(), "(barg)");
  EXPECT_EQ(form.CuInLabel->text(), "(litre)");
  const QStringList lines = form.TabListBox1->Lines();
  EXPECT_EQ(lines, ChartLines(true));
  // A line begins with a tab, so splitting gives an empty piece at index 0, the first column at 1
  // and the second column at 2.
  EXPECT_EQ(lines[0].split('\t')[2].trimmed(), "155");

  // Each field starts at its own stop: no line runs into the next column.
  const std::vector<int> stops = form.TabListBox1->TabStopPixels();
  // Nine columns use nine stops and the tenth is a limit beyond them. The count is asserted
  // because stops[9] is read below.
  ASSERT_EQ(stops.size(), 10u);
  const TTabListBox& list = *form.TabListBox1;
  // Room left for text once both frame edges and the vertical scroll bar are taken off the list's
  // width.
  const int visible = list.width() - 2 * list.frameWidth() - list.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  for (bool metric : {true, false}) {
    for (const QString& line : ChartLines(metric)) {
      // The added bar gives the text one more character, so a position exists at index line.size()
      // even if the line ends in a tab.
      const std::vector<int> x = form.TabListBox1->CharacterPositions(line + QLatin1Char('|'));
      int field = 0;
      // x[i] is where the character after a tab begins. The leading tab at index 0 makes x[1] the
      // start of the first field, which is compared with stops[0]; each further tab moves on one
      // stop. One pixel of difference is allowed.
      for (qsizetype i = 1; i < line.size() + 1; ++i)
        if (line[i - 1] == QLatin1Char('\t')) {
          EXPECT_NEAR(x[static_cast<size_t>(i)], stops[static_cast<size_t>(field)], 1) << line.toStdString();
          ++field;
        }
      // The last stop, far to the right, is never reached, and the list does not
      // scroll sideways: every line fits beside its vertical bar.
      EXPECT_LT(form.TabListBox1->LineWidth(line), stops[9]) << line.toStdString();
      EXPECT_LE(form.TabListBox1->LineWidth(line) + TTabListBox::kTextMargin, visible) << line.toStdString();
    }
  }
}

TEST_F(ChartFormTest, FlippingShowsTheStoredImperialTextsAndFlippingTwiceGivesThemBackExactly) {
  // The first flip calls the handler directly and the later ones go through the button, so both
  // routes are covered.
  form.flipUnitBitBtnClick();
  EXPECT_FALSE(form.ChartMetric);
  EXPECT_EQ(form.PsigLabel1->text(), "(psig)");
  EXPECT_EQ(form.psigLabel5->text(), "(psig)");
  EXPECT_EQ(form.CuInLabel->text(), "(Cu. In.)");
  const QStringList imperial = form.TabListBox1->Lines();
  ASSERT_EQ(imperial.size(), kChartRowCount);
  for (int i = 0; i < kChartRowCount; ++i) {
    // Drops the empty piece before the leading tab. With the padding trimmed and commas put back,
    // the fields must spell the stored row exactly.
    QStringList fields = imperial[i].split('\t').mid(1);
    for (QString& f : fields) f = f.trimmed();
    EXPECT_EQ(fields.join(','), ChartRows()[static_cast<size_t>(i)]);
  }
  form.flipUnitBitBtn->click();
  EXPECT_EQ(form.TabListBox1->Lines(), ChartLines(true));
  // A third flip must equal the first one's texts to the character, which rules out rounding that
  // builds up through repeated conversion.
  form.flipUnitBitBtn->click();
  EXPECT_EQ(form.TabListBox1->Lines(), imperial);
}

TEST_F(ChartFormTest, TheSelectedLineStaysAcrossAFlipAndALineBelowThe23rdIsScrolledToTheTop) {
  ShowActive();
  // Measured from top to top of two neighbouring rows, so any spacing between them is included.
  const int rowHeight = form.TabListBox1->visualItemRect(form.TabListBox1->item(1)).top() -
                        form.TabListBox1->visualItemRect(form.TabListBox1->item(0)).top();
  EXPECT_EQ(rowHeight, 18);
  const int visibleRows = form.TabListBox1->viewport()->height() / rowHeight;
  // The largest possible top row. If 24 whole rows fit, it is 44 - 24 = 20, and a request to put
  // row 23 at the top ends at row 20.
  const int lastTop = kChartRowCount - visibleRows;  // the list scrolls no further
  // Lines count from 0, so index 22 is the 23rd line and the last one that leaves the list
  // unscrolled.
  const struct {
    int Line;
    int Top;
  } cases[] = {{0, 0}, {5, 0}, {22, 0}, {23, std::min(23, lastTop)}, {30, std::min(30, lastTop)}, {43, lastTop}};
  for (const auto& c : cases) {
    // Each case starts from the top, otherwise the scroll position left by the previous case would
    // decide the result.
    form.TabListBox1->scrollToTop();
    form.TabListBox1->SetItemIndex(c.Line);
    // Each case flips once, so the units alternate from case to case and the six flips end in
    // metric again.
    form.flipUnitBitBtnClick();
    EXPECT_EQ(form.TabListBox1->ItemIndex(), c.Line);
    EXPECT_EQ(form.ChartSavedIndex, c.Line);
    EXPECT_EQ(TopRow(), c.Top) << "line " << c.Line;
    const QRect selected = form.TabListBox1->visualItemRect(form.TabListBox1->item(c.Line));
    EXPECT_TRUE(form.TabListBox1->viewport()->rect().contains(selected)) << "line " << c.Line;
  }
  // The selection and the units are kept between openings: the form lives on.
  form.TabListBox1->SetItemIndex(12);
  form.close();
  // Remembered rather than assumed, so the check after reopening does not depend on how many flips
  // came before.
  const bool metric = form.ChartMetric;
  form.show();
  EXPECT_EQ(form.ChartMetric, metric);
  EXPECT_EQ(form.TabListBox1->ItemIndex(), 12);
}

TEST_F(ChartFormTest, TheTwoButtonsOpenTheModelLetterAndMultiPumpScreens) {
  ShowActive();
  {
    // The guard is in place before the click, since opening a modal screen holds up the click
    // until that screen closes. The braces end the guard before the results are read and the next
    // screen opens.
    ModalGuard guard(letters, [&] { letters.BitBtn1->click(); });
    form.ModelLetterBitBtn->click();
  }
  EXPECT_FALSE(letters.isVisible());
  EXPECT_EQ(letters.result(), 1);  // closed with OK
  {
    ModalGuard guard(multiPump, [&] { multiPump.BitBtn1->click(); });
    form.MultiPumpBitBtn->click();
  }
  EXPECT_FALSE(multiPump.isVisible());
  EXPECT_EQ(multiPump.result(), 1);
  EXPECT_TRUE(form.isVisible());
}

TEST_F(ChartFormTest, MainMenuAndAltMCloseTheScreen) {
  EXPECT_EQ(ExecModal(form, [&] { form.CloseBitBtn->click(); }), QDialog::Accepted);
  EXPECT_FALSE(form.isVisible());
  // The accelerator comes from the ampersand in "Main &Menu"; no other caption in the layout table
  // marks the letter M.
  EXPECT_EQ(ExecModal(form, [&] { QTest::keyClick(&form, Qt::Key_M, Qt::AltModifier); }), QDialog::Accepted);
  EXPECT_FALSE(form.isVisible());
}

TEST_F(ChartFormTest, PrintsTheListAsShownForTheChosenOffice) {
  QTemporaryDir dir;
  ScopedRecordingDialogs dialogs;
  dialogs->PdfPath = dir.filePath("chart.pdf");
  Shared.OfficeIndex = 4;
  form.flipUnitBitBtnClick();  // imperial
  // Starts from landscape, so the portrait found afterwards must have been set by the printing
  // itself.
  form.PrintDialog1().SetOrientation(platform::Orientation::Landscape);
  std::vector<platform::TextRecord> log;
  form.PrintDialog1().SetTextLog(&log);
  form.PrintBitBtn->click();
  EXPECT_TRUE(dialogs->Messages.empty());
  EXPECT_EQ(form.PrintDialog1().PageOrientation(), platform::Orientation::Portrait);
  EXPECT_GT(QFile(dialogs->PdfPath).size(), 0);
  // front() and back() on an empty vector are undefined, so an empty log must end the test here.
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.front().Text, Shared.Offices[4][1]);
  EXPECT_EQ(log.back().Text, "Tel " + Shared.Offices[4][6] + "    Fax " + Shared.Offices[4][7]);
  QStringList texts;
  for (const platform::TextRecord& r : log) texts << r.Text;
  EXPECT_TRUE(texts.contains("(psig)"));
  EXPECT_TRUE(texts.contains("(Cu. In.)"));
  // mid(1) removes the leading tab. The fields are compared untrimmed, so the padding shown in the
  // list must reach the paper too.
  for (const QString& field : form.TabListBox1->Lines()[0].mid(1).split('\t')) EXPECT_TRUE(texts.contains(field));
  // The form is a member and outlives this local log, so the pointer is taken back before the log
  // is destroyed.
  form.PrintDialog1().SetTextLog(nullptr);
}

// The lines are made when first needed: a chart never shown nor read prints them all.
TEST_F(ChartFormTest, AChartNeverShownPrintsItsFortyFourLines) {
  QTemporaryDir dir;
  ScopedRecordingDialogs dialogs;
  dialogs->PdfPath = dir.filePath("chart.pdf");
  std::vector<platform::TextRecord> log;
  form.PrintDialog1().SetTextLog(&log);
  form.PrintBitBtnClick();
  form.PrintDialog1().SetTextLog(nullptr);
  EXPECT_TRUE(dialogs->Messages.empty());
  QStringList texts;
  for (const platform::TextRecord& r : log) texts << r.Text;
  EXPECT_TRUE(texts.contains("(barg)"));
  // The expected fields come from ChartLines, not from the form's list, because reading the list
  // beforehand would itself make the lines and defeat the test.
  for (const QString& row : ChartLines(true))
    for (const QString& field : row.mid(1).split('\t')) EXPECT_TRUE(texts.contains(field)) << field.toStdString();
  EXPECT_FALSE(form.isVisible());
}

TEST_F(ChartFormTest, ACancelledPrintDialogPrintsNothingAndAFailedPrintIsReported) {
  QTemporaryDir dir;
  ScopedRecordingDialogs dialogs;
  dialogs->PdfPath = dir.filePath("cancelled.pdf");
  // The single false cancels the first print dialog; the second print below goes ahead.
  dialogs->PrinterChoices = {false};
  form.PrintBitBtnClick();
  EXPECT_FALSE(QFile::exists(dialogs->PdfPath));
  EXPECT_TRUE(dialogs->Messages.empty());

  // The folder does not exist, so the PDF cannot be created and printing has to fail.
  dialogs->PdfPath = dir.filePath("no/such/folder/chart.pdf");
  form.PrintBitBtnClick();
  ASSERT_EQ(dialogs->Messages.size(), 1u);
  // Just the fixed opening is compared, up to the bracket on the second line, since the detail
  // inside it can vary.
  EXPECT_TRUE(dialogs->Messages[0].Text.startsWith(kChartPrintFailed + "\r("))
      << dialogs->Messages[0].Text.toStdString();
  EXPECT_EQ(dialogs->Messages[0].Kind, platform::MessageKind::Error);
  EXPECT_EQ(dialogs->Beeps, 1);
}

TEST_F(ChartFormTest, TheExplanationMemoShowsItsLineAndNeverKeepsTheFocus) {
  EXPECT_EQ(form.PaExplanationMemo->Lines(),
            QStringList({"   \u00a4 Pa = Air drive pressure          \u00a4 Ps = Supply Inlet gas pressure"}));
  EXPECT_EQ(form.PaExplanationMemo->palette().color(QPalette::Base), QColor(0, 255, 255));
  EXPECT_EQ(form.PaExplanationMemo->palette().color(QPalette::Text), QColor(0, 0, 255));
  ShowActive();
  // The text's natural width must fit the viewport, so the single line is neither wrapped nor cut
  // off.
  EXPECT_LE(form.PaExplanationMemo->document()->idealWidth(), form.PaExplanationMemo->viewport()->width());
  form.PaExplanationMemo->setFocus(Qt::TabFocusReason);
  EXPECT_FALSE(form.PaExplanationMemo->hasFocus());
  EXPECT_NE(QApplication::focusWidget(), nullptr);
  // A text widget receives its mouse events on the viewport, so the click is sent there rather
  // than to the memo itself.
  QTest::mouseClick(form.PaExplanationMemo->viewport(), Qt::LeftButton, {}, QPoint(40, 10));
  EXPECT_FALSE(form.PaExplanationMemo->hasFocus());
}

}  // namespace
