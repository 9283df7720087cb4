#include "graphs/gb_graph1_form.h"

#include <QtTest/qtestspontaneevent.h>
#include <gtest/gtest.h>

#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>

#include "controls/picture_view.h"
#include "controls/read_only_memo.h"
#include "controls/tab_list_box.h"
#include "graphs/adjust_air_drive_form.h"
#include "graphs/model_data_form.h"
#include "platform/clipboard.h"
#include "tests/graphs/graphs_test_support.h"
#include "tests/graphs/svg_check.h"
#include "tests/support/failing_output.h"
#include "tests/support/modal_dialog.h"
#include "tests/support/recording_dialogs.h"
#include "tests/support/screen_density.h"

namespace {

// Fixture that builds a new form for each test after StartUpState, so that the form is created
// from the starting state.
class GraphScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    StartUpState();
    form = std::make_unique<TgbGraph1Form>();
    form->PerformanceGraphImage.TextLog = &log;
  }
  // Opens the screen in `state` (the state the last visit or the selection list left).
  void ShowIn(int state) {
    Shared.DisplayState = static_cast<std::uint8_t>(state);
    // Cleared before the form is shown, so the log then holds just the texts of this opening.
    log.clear();
    form->FormShow();
  }
  QStringList Drawn() const { return TextsOf(log); }
  // The caption "Gas Flow" serves as the mark of a graph; the drawings do not contain it.
  bool DrawnGraph() const { return Drawn().contains("Gas Flow"); }
  // Rows count from 0 and models from 1, so row 17 selects model 18. The handler is called
  // directly after the index is set, and the log is cleared in between to catch only what the
  // handler draws.
  void SelectRow(int row) {
    form->TabListBox1->SetItemIndex(row);
    log.clear();
    form->TabListBox1Click();
  }

  ScopedRecordingDialogs dialogs;
  // Declared before the form, which keeps a pointer to it: members are destroyed in reverse order,
  // so the log outlives the form.
  std::vector<platform::TextRecord> log;
  std::unique_ptr<TgbGraph1Form> form;
};

TEST_F(GraphScreenTest, StartsOnTheFirstModelsDrawingInMillimetres) {
  EXPECT_EQ(form->windowTitle(), "Quorin Air Driven Gas Boosters  -  Dimensions & Graphs");
  EXPECT_EQ(form->size(), QSize(792, 573));
  const QStringList lines = form->TabListBox1->Lines();
  // Must hold before the fixed rows below are read; the last of them is row 43.
  ASSERT_EQ(lines.size(), kModelCount);
  EXPECT_EQ(lines[0], "\tKV\t-15 ");
  EXPECT_EQ(lines[8], "\tKVD\t-4  ");
  EXPECT_EQ(lines[43], "\t14KVT\t-125/315");
  EXPECT_EQ(form->TabListBox1->TabStopPixels(), (std::vector<int>{4, 60}));
  // The list does not scroll sideways: every line fits beside its vertical bar.
  const TTabListBox& list = *form->TabListBox1;
  // The text width left after the frame on both sides and the vertical scroll bar. A list 160 wide
  // with a frame of 1 and a bar of 16 would leave 160 - 2 - 16 = 142.
  const int visible = list.width() - 2 * list.frameWidth() - list.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  for (const QString& line : lines)
    EXPECT_LE(list.LineWidth(line) + TTabListBox::kTextMargin, visible) << line.toStdString();
  EXPECT_EQ(form->ComboBox1->count(), 7);
  EXPECT_EQ(form->ComboBox1->itemText(0), " Perfect gas");
  EXPECT_EQ(form->ComboBox1->itemText(6), " Nitrogen");
  EXPECT_EQ(form->CopyToClipboardBitBtn->toolTip(), "Copy Image to Clipboard");
  EXPECT_EQ(form->PerformanceGraphImage.Width(), 619);
  EXPECT_EQ(form->PerformanceGraphImage.Height(), 461);
  EXPECT_EQ(form->PerformanceGraphView->geometry(), QRect(4, 8, 619, 461));
  EXPECT_EQ(Shared.CurrentModel.ModelNumber, 1);  // creating the screen loads no model

  ShowIn(0);
  EXPECT_EQ(Shared.ModelIndex, 1);
  EXPECT_EQ(Shared.CurrentModel.ModelNumber, 1);
  EXPECT_FALSE(DrawnGraph());
  EXPECT_TRUE(Drawn().contains("KV-15 "));  // the drawing's title
  EXPECT_EQ(form->DrawGraphBitBtn->text(), "Show &Graph");
  EXPECT_EQ(form->ShowDrawingBitBtn->text(), "Show &inches");
  EXPECT_FALSE(form->AdjustAirDriveBitBtn->isEnabled());
  // isVisibleTo asks whether the panel would show if the form did. The form itself has not been
  // shown here, so isVisible would be false in every state.
  EXPECT_FALSE(form->DrivePressurePanel->isVisibleTo(form.get()));
  EXPECT_EQ(form->ModelDetailsMemo->toPlainText(), "  Single acting\n  Single stage\n  Single air head");
}

// One row of the state table: where the screen starts, which button is pressed, and the state and
// captions that must follow.
struct Transition {
  int From;
  bool GraphButton;  // else the drawing button
  int To;
  QString GraphCaption, DrawingCaption;
};

TEST_F(GraphScreenTest, ButtonsMoveBetweenTheDisplayStates) {
  // The graph button leads from a drawing to 4 and then switches between 4 and 5. The drawing
  // button leads to 1, except from 1 itself, where it goes to 2. A caption names what the next
  // press will show, not what is on the screen now.
  const Transition table[] = {
      {0, true, 4, "Show &Bar && l/min", "Show &Drawing"},
      {1, true, 4, "Show &Bar && l/min", "Show &Drawing"},
      {2, true, 4, "Show &Bar && l/min", "Show &Drawing"},
      {4, true, 5, "Sho&w Psi && Scfm", "Show &Drawing"},
      {5, true, 4, "Show &Bar && l/min", "Show &Drawing"},
      {0, false, 1, "Show &Graph", "S&how mm"},
      {1, false, 2, "Show &Graph", "Show &inches"},
      {2, false, 1, "Show &Graph", "S&how mm"},
      {4, false, 1, "Show &Graph", "S&how mm"},
      {5, false, 1, "Show &Graph", "S&how mm"},
  };
  for (const Transition& t : table) {
    SCOPED_TRACE(QString("%1 %2").arg(t.From).arg(t.GraphButton ? "graph" : "drawing").toStdString());
    // Each row sets its own starting state, so it does not depend on where the row before it
    // ended.
    ShowIn(t.From);
    // Drops the texts of the opening, so the checks below see only what the click drew.
    log.clear();
    (t.GraphButton ? form->DrawGraphBitBtn : form->ShowDrawingBitBtn)->click();
    EXPECT_EQ(Shared.DisplayState, t.To);
    EXPECT_EQ(form->DrawGraphBitBtn->text(), t.GraphCaption);
    EXPECT_EQ(form->ShowDrawingBitBtn->text(), t.DrawingCaption);
    const bool graph = t.To >= 4;
    EXPECT_EQ(form->AdjustAirDriveBitBtn->isEnabled(), graph);
    EXPECT_EQ(form->DrivePressurePanel->isVisibleTo(form.get()), graph);
    EXPECT_EQ(form->GasInletPressurePanel->isVisibleTo(form.get()), graph);
    EXPECT_EQ(DrawnGraph(), graph);
    if (t.To == 4) {
      EXPECT_TRUE(Drawn().contains("Outlet pressure   psi"));
    }
    if (t.To == 5) {
      EXPECT_TRUE(Drawn().contains("Outlet pressure   bar"));
    }
  }
  EXPECT_TRUE(dialogs->Messages.empty());
}

TEST_F(GraphScreenTest, ReopensInTheStateAnotherScreenLeft) {
  ShowIn(5);
  EXPECT_EQ(form->DrawGraphBitBtn->text(), "Sho&w Psi && Scfm");
  EXPECT_TRUE(form->AdjustAirDriveBitBtn->isEnabled());
  // The starting 90 psi is 6.2 bar, and the first model's 700 psi inlet is 48.3 bar.
  EXPECT_EQ(form->DrivePressurePanel->text(), "Air drive pressure  6.2 barg");
  EXPECT_EQ(form->GasInletPressurePanel->text(), "Gas inlet pressure  48.3 barg");
  // The selection list showed a drawing in the meantime: no graph controls stay behind.
  ShowIn(1);
  EXPECT_FALSE(DrawnGraph());
  EXPECT_EQ(form->DrawGraphBitBtn->text(), "Show &Graph");
  EXPECT_EQ(form->ShowDrawingBitBtn->text(), "S&how mm");
  EXPECT_FALSE(form->AdjustAirDriveBitBtn->isEnabled());
  EXPECT_FALSE(form->DrivePressurePanel->isVisibleTo(form.get()));
}

TEST_F(GraphScreenTest, PickingAModelLoadsItAndResetsTheInletScale) {
  ShowIn(4);
  // Any value other than 1 would do; it makes the reset by the selection visible.
  Shared.GraphInletScale = 1.5;
  SelectRow(17);  // KVT-7/15
  EXPECT_EQ(Shared.ModelIndex, 18);
  EXPECT_EQ(Shared.CurrentModel.ModelNumber, 18);
  EXPECT_DOUBLE_EQ(Shared.GraphInletScale, 1.0);
  EXPECT_TRUE(Drawn().contains("KVT-7/15 "));
  EXPECT_EQ(form->GasInletPressurePanel->text(), "Gas inlet pressure  200 Psig");
  EXPECT_EQ(form->ModelDetailsMemo->toPlainText(), "  Double acting\n  Two stage\n  Single air head");

  // Through the list itself, with the mouse.
  form->show();
  QApplication::processEvents();
  // The row must be scrolled into view first, because visualItemRect depends on the scroll
  // position and the click is aimed at the centre of that rectangle.
  form->TabListBox1->scrollToItem(form->TabListBox1->item(2));
  const QPoint row = form->TabListBox1->visualItemRect(form->TabListBox1->item(2)).center();
  QTest::mouseClick(form->TabListBox1->viewport(), Qt::LeftButton, {}, row);
  EXPECT_EQ(Shared.ModelIndex, 3);
  EXPECT_EQ(form->ModelDetailsMemo->toPlainText(), "  Single acting\n  Single stage\n  Double air head");
  form->hide();
}

TEST_F(GraphScreenTest, OpensCentredAndShowsOfTheWindowSystemChangeNothing) {
  // Set before show(), which opens the screen by itself here; ShowIn is not used in this test.
  Shared.DisplayState = kDisplayGraphImperial;
  form->show();
  QApplication::processEvents();
  const QRect available = form->screen()->availableGeometry();
  // Two pixels of tolerance allow for the rounding of both centres.
  EXPECT_LE((form->frameGeometry().center() - available.center()).manhattanLength(), 2);
  ASSERT_TRUE(DrawnGraph());

  // The user adjusted the inlet; then the window is minimised and restored.
  Shared.GraphInletScale = 0.5;
  log.clear();
  QShowEvent restored;
  // A show event made in code counts as the program's own; the mark makes it look like one from
  // the window system, as on restoring a minimised window.
  QSpontaneKeyEvent::setSpontaneous(&restored);
  ASSERT_TRUE(restored.spontaneous());
  qApp->notify(form.get(), &restored);  // sendEvent would clear the spontaneous mark
  // The user's scale must survive and nothing may be drawn; a reset here would lose the adjustment
  // each time the window is restored.
  EXPECT_DOUBLE_EQ(Shared.GraphInletScale, 0.5);
  EXPECT_TRUE(log.empty()) << Drawn().join('|').toStdString();

  // Opened again from the menu, the screen starts afresh.
  form->hide();
  form->show();
  QApplication::processEvents();
  EXPECT_DOUBLE_EQ(Shared.GraphInletScale, 1.0);
  // The log was last cleared before the restore, which drew nothing, so this graph comes from the
  // second opening.
  EXPECT_TRUE(DrawnGraph());
  form->hide();
}

TEST_F(GraphScreenTest, ModelTypeLinesFollowConstructionAndAirHeads) {
  const std::pair<int, QStringList> cases[] = {
      {1, {"  Single acting", "  Single stage", "  Single air head"}},
      {6, {"  Single acting", "  Single stage", "  Triple air head"}},
      {14, {"  Double acting", "  Single stage", "  Double air head"}},
      {20, {"  Double acting", "  Two stage", "  Double air head"}},
  };
  for (const auto& [model, lines] : cases) EXPECT_EQ(ModelTypeLines(*CatalogueRow(model)), lines) << model;
}

TEST_F(GraphScreenTest, ChangingTheGasRedrawsAndResetsTheInletScale) {
  ShowIn(4);
  SelectRow(0);
  Shared.GraphInletScale = 0.5;
  log.clear();
  // The index is set in code and the handler then called directly, as SelectRow does for the list.
  form->ComboBox1->setCurrentIndex(3);
  form->ComboBox1Click();
  EXPECT_EQ(Shared.GasType, 3);
  // A compressibility factor of exactly 1 is that of an ideal gas, so another value shows that the
  // table was filled for the chosen gas.
  EXPECT_NE(Shared.CompressibilityTable[10], 1.0);
  EXPECT_DOUBLE_EQ(Shared.GraphInletScale, 1.0);
  EXPECT_TRUE(Drawn().contains("Helium - Compressibility correction included"));
  EXPECT_EQ(form->GasInletPressurePanel->text(), "Gas inlet pressure  700 Psig");
  // The gas is the program's: the next visit shows it in the list.
  Shared.GasType = 5;
  // Changed without telling the form, so the list can only show it if the next opening reads
  // Shared.GasType again.
  ShowIn(4);
  EXPECT_EQ(form->ComboBox1->currentIndex(), 5);
  EXPECT_TRUE(Drawn().contains("Natural gas - Compressibility correction included"));
}

TEST_F(GraphScreenTest, AdjustedPressuresRedrawTheGraph) {
  ShowIn(4);
  SelectRow(17);  // KVT-7/15, inlet limit 6 x air
  TGBAdjustAirDriveForm& adjust = form->AdjustDialog();
  log.clear();
  {
    // Set up before the click handler, which does not return until the dialog is closed. The
    // callback therefore has to end by pressing a button that closes it.
    ModalGuard inPsig(adjust, [&] {
      EXPECT_FALSE(adjust.Metric());
      EXPECT_EQ(adjust.AdjustAirDrivePsiEdit->text(), "90");
      adjust.AdjustInletPsiEdit->setText("405");
      // The change handler is called directly after the text is set, so the typed pressure is
      // taken in before the dialog is accepted.
      adjust.AdjustInletPsiEditChange();
      adjust.newGraphBitBtn->click();
    });
    form->AdjustAirDriveBitBtnClick();
  }
  EXPECT_TRUE(DrawnGraph());
  EXPECT_EQ(form->GasInletPressurePanel->text(), "Gas inlet pressure  405 Psig");
  // The graph itself allows up to 0.8 x air: a scaled inlet of 500 becomes 432.
  Shared.GraphInletScale = 500.0 / Shared.CurrentModel.GraphInletPressure;
  form->DrawGraphSettings();
  EXPECT_EQ(form->GasInletPressurePanel->text(), "Gas inlet pressure  432 Psig");

  // From the metric graph the dialog works in bar.
  form->DrawGraphBitBtnClick();
  {
    ModalGuard inBar(adjust, [&] {
      EXPECT_TRUE(adjust.Metric());
      EXPECT_EQ(adjust.AdjustAirDrivePsiEdit->text(), "6.2");
      adjust.airDrivePsiSpinButtonUpClick();
      adjust.newGraphBitBtn->click();
    });
    form->AdjustAirDriveBitBtnClick();
  }
  // The setting is kept in psi even when the dialog shows bar: one press of the button takes 90 to
  // 91, and 91 psi is 6.27 bar, shown as 6.3.
  EXPECT_DOUBLE_EQ(Shared.GraphAirSetting, 91);
  EXPECT_EQ(form->DrivePressurePanel->text(), "Air drive pressure  6.3 barg");
}

TEST_F(GraphScreenTest, CancelledAdjustmentNeitherChangesNorRedraws) {
  ShowIn(4);
  // A copy of its own, so that a later redraw of the form's picture could not change it too.
  const QImage before = form->PerformanceGraphImage.Image.copy();
  const QString panel = form->DrivePressurePanel->text();
  TGBAdjustAirDriveForm& adjust = form->AdjustDialog();
  log.clear();
  {
    ModalGuard cancel(adjust, [&] {
      // Makes a change first, so that there is something for Cancel to throw away.
      adjust.airDrivePsiSpinButtonUpClick();
      adjust.cancelBitBtn->click();
    });
    form->AdjustAirDriveBitBtnClick();
  }
  EXPECT_TRUE(log.empty());  // nothing drawn
  EXPECT_EQ(form->PerformanceGraphImage.Image, before);
  EXPECT_EQ(form->DrivePressurePanel->text(), panel);
  EXPECT_DOUBLE_EQ(Shared.GraphAirSetting, 90);
}

TEST_F(GraphScreenTest, AnAirSettingAboveTheModelsMaximumIsReportedOncePerDrawing) {
  Shared.GraphAirSetting = 150;
  // Only the row is set here; the model is loaded and drawn by ShowIn, so there is a single
  // drawing and exactly one message is expected.
  form->TabListBox1->SetItemIndex(5);  // KV-233, 130 psig maximum
  ShowIn(4);
  EXPECT_EQ(dialogs->Texts(), QStringList{"Air drive pressure is too high!\rReset to maximum air drive pressure"});
  EXPECT_EQ(form->DrivePressurePanel->text(), "Air drive pressure  130 Psig");
  // The limit of 130 applies to this drawing only; the user's setting of 150 is not overwritten.
  EXPECT_DOUBLE_EQ(Shared.GraphAirSetting, 150);
}

TEST_F(GraphScreenTest, ModelSelectionDataShowsTheListedModel) {
  ShowIn(2);
  SelectRow(10);  // KVD-15
  TGbModelDataForm& data = form->ModelDataDialog();
  QString shown;
  {
    ModalGuard ok(data, [&] {
      // Read while the dialog is open and kept outside the callback, so the check can follow once
      // it has closed.
      shown = data.pumpModelLabel->text();
      data.BitBtn1->click();
    });
    form->ShowDataBitBtn->click();
  }
  EXPECT_EQ(shown, "KVD-15 ");
}

TEST_F(GraphScreenTest, CopyPutsThePictureOnTheClipboardAsABitmapAndAnSvg) {
  for (int state : {4, 1}) {  // the graph, the drawing in inches
    ShowIn(state);
    form->CopyToClipboardBitBtn->click();
    const QImage copied = QGuiApplication::clipboard()->image();
    ASSERT_FALSE(copied.isNull());
    // The clipboard may hand back another pixel format, so the image is brought to one format
    // before the comparison.
    EXPECT_EQ(copied.convertToFormat(QImage::Format_RGB32), form->PerformanceGraphImage.Image);
    // Office programs paste the vector: the same picture, its texts as text.
    const QByteArray svg = QGuiApplication::clipboard()->mimeData()->data(platform::kSvgMimeType);
    const SvgSummary summary = ReadSvg(svg);
    ASSERT_EQ(summary.Error, QString());
    EXPECT_EQ(summary.Width, "619");
    QStringList drawn = Drawn();
    // Empty strings reach the text log but leave no text in the SVG, so they are dropped before
    // the two lists are compared.
    drawn.removeAll(QString());
    EXPECT_EQ(summary.TextStrings(), drawn);
    // A small difference is allowed, because the SVG is turned into pixels again and its edges
    // need not match exactly.
    EXPECT_LT(SvgDifference(svg, form->PerformanceGraphImage.Image), 0.01);
  }
}

// The drawing and the graph on the screen are painted at its density; Copy
// still gives the 619 x 461 picture, with the SVG beside it for any density.
TEST_F(GraphScreenTest, ShowsItsPicturesAtTheScreensDensity) {
  form->show();
  const qreal ratio = form->PerformanceGraphView->devicePixelRatioF();
  // Stops if the screen does not have the requested ratio, since the checks below would then test
  // a different density.
  ASSERT_EQ(ratio, AskedScreenRatio());
  for (int state : {kDisplayDrawingMm, kDisplayGraphImperial, kDisplayGraphMetric, kDisplayDrawingInches}) {
    ShowIn(state);
    // Compares what the view shows with the same repaint function at this ratio, for drawings and
    // graphs in both units.
    ExpectShownAtRatio(form->PerformanceGraphView->pixmap().toImage(), form->PerformanceGraphImage,
                       form->PerformanceGraphRepaint.Paint, ratio);
    EXPECT_EQ(form->PerformanceGraphView->ShownRatio(), ratio);
  }
  form->CopyToClipboardBitBtn->click();
  EXPECT_EQ(QGuiApplication::clipboard()->image().size(), QSize(619, 461));
  form->hide();
}

TEST_F(GraphScreenTest, TheMemoPassesTheFocusOn) {
  form->show();
  // A widget receives the focus only in the active window; without this the check below could pass
  // without the memo having done anything.
  QApplication::setActiveWindow(form.get());
  form->ModelDetailsMemo->setFocus();
  QApplication::processEvents();
  EXPECT_FALSE(form->ModelDetailsMemo->hasFocus());
  form->hide();
}

TEST_F(GraphScreenTest, PrintsTheDataSheetToTheChosenPdf) {
  QTemporaryDir dir;
  ShowIn(4);
  Shared.OfficeIndex = 2;
  const QString pdf = dir.filePath("sheet.pdf");
  // The path the recorded print dialog gives back, which decides where the sheet is written.
  dialogs->PdfPath = pdf;
  const QDate before = QDate::currentDate();
  form->PrintBitBtn->click();
  ASSERT_TRUE(QFile::exists(pdf));
  const QString text = PdfText(pdf);
  EXPECT_TRUE(text.contains(Shared.Offices[2][1])) << text.toStdString();
  EXPECT_TRUE(text.contains("Gas Booster Data sheet"));
  EXPECT_TRUE(HoldsShortDate(text, before) || HoldsShortDate(text, QDate::currentDate())) << text.toStdString();
  EXPECT_TRUE(text.contains("Please contact " + Shared.Offices[2][1] + " if you require assistance."));
  // Telephone and fax on one line (the text reader shrinks the spaces between them).
  EXPECT_TRUE(text.contains(QRegularExpression(QRegularExpression::escape(Shared.Offices[2][6]) + " +" +
                                               QRegularExpression::escape(Shared.Offices[2][7]))));
  // The graph is painted on the page as it is on the screen, in lines and text, no bitmap.
  EXPECT_TRUE(text.contains("Gas Flow"));
  EXPECT_TRUE(text.contains("Outlet pressure"));
  EXPECT_TRUE(text.contains("Performance prediction and curves are for guidance only."));
  // An image in the file would mean that the graph was placed as a bitmap instead of being
  // painted.
  EXPECT_TRUE(PdfImages(pdf).isEmpty()) << PdfImages(pdf).join(", ").toStdString();
  EXPECT_TRUE(dialogs->Messages.empty());

  // A drawing, too: its texts on the page; only the outline pictures inside it are images.
  ShowIn(2);
  const QString drawing = dir.filePath("drawing.pdf");
  dialogs->PdfPath = drawing;
  form->PrintBitBtn->click();
  const QString drawingText = PdfText(drawing);
  EXPECT_TRUE(drawingText.contains(Shared.CurrentModel.Series.trimmed())) << drawingText.toStdString();
  EXPECT_TRUE(drawingText.contains("mm")) << drawingText.toStdString();
  for (const QString& image : PdfImages(drawing)) {
    const QStringList size = image.split(' ');
    // The whole drawing placed as one bitmap would be 619 pixels wide, so each image must stay
    // below that.
    EXPECT_LT(size[1].toInt(), 619) << image.toStdString();
  }
}

TEST_F(GraphScreenTest, CancellingThePrintDialogPrintsNothing) {
  QTemporaryDir dir;
  ShowIn(2);
  const QImage before = form->PerformanceGraphImage.Image.copy();
  dialogs->PdfPath = dir.filePath("cancelled.pdf");
  // The answer to the print dialog is no. The path above is valid, so only the refusal can keep
  // the file from being written.
  dialogs->PrinterChoices.push_back(false);
  form->PrintBitBtnClick();
  EXPECT_FALSE(QFile::exists(dir.filePath("cancelled.pdf")));
  EXPECT_EQ(form->PerformanceGraphImage.Image, before);
  EXPECT_TRUE(dialogs->Messages.empty());
}

TEST_F(GraphScreenTest, APrintThatCannotBeWrittenIsReported) {
  QTemporaryDir dir;
  ShowIn(2);
  dialogs->PdfPath = dir.filePath("missing/folder/sheet.pdf");
  form->PrintBitBtnClick();
  // Must hold before the message is read by index. The reason in brackets is left open in the next
  // check, which compares only the beginning.
  ASSERT_EQ(dialogs->Messages.size(), 1u);
  EXPECT_TRUE(dialogs->Messages[0].Text.startsWith("The data sheet could not be printed.\r("));
  EXPECT_EQ(dialogs->Messages[0].Kind, platform::MessageKind::Error);

  // The disk fills while the sheet is written: the reason is given.
  ScopedDiskFull full(1000);
  dialogs->PdfPath = dir.filePath("sheet.pdf");
  form->PrintBitBtnClick();
  // The messages add up within the test, so the new one is the second, at index 1.
  ASSERT_EQ(dialogs->Messages.size(), 2u);
  EXPECT_EQ(dialogs->Messages[1].Text, "The data sheet could not be printed.\r(No space left on device)");
  // A sheet that fails halfway must not leave a partial file behind.
  EXPECT_FALSE(QFile::exists(dir.filePath("sheet.pdf")));
}

TEST_F(GraphScreenTest, MainMenuClosesTheScreen) {
  // Runs the form as a modal window and clicks from inside; a button that failed to close it would
  // show up here.
  ExecModal(*form, [&] { form->CloseBitBtn->click(); });
  EXPECT_FALSE(form->isVisible());
}

}  // namespace
