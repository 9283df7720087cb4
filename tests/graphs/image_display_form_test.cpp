/*
 * Drives the Selected Model display through the globals it reads: a test loads a model and a duty
 * into the shared state, picks a display state, then calls FormShow or clicks a button. The
 * painting happens on the graph form's image, which the display copies, so the text log hangs on
 * the graph form while pixels are compared on both. Results are read back from the log, the two
 * images, the clipboard and a printed PDF. The shared state outlives each form, so the set-up
 * resets it before any form is built.
 */
#include "graphs/image_display_form.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>

#include "controls/picture_view.h"
#include "graphs/gb_graph1_form.h"
#include "performance/graph_settings.h"
#include "performance/operating_point.h"
#include "platform/clipboard.h"
#include "tests/graphs/graphs_test_support.h"
#include "tests/graphs/svg_check.h"
#include "tests/support/recording_dialogs.h"
#include "tests/support/screen_density.h"

namespace {

// The Selected Model display as the selection list opens it: the caller has
// loaded the model, set the display state and left the selection's values.
class SelectedModelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    StartUpState();
    graphForm = std::make_unique<TgbGraph1Form>();
    display = std::make_unique<TimageDisplayForm>(graphForm.get());
    graphForm->PerformanceGraphImage.TextLog = &log;
  }
  // A Flow selection of KV-15: 90 psig air, inlet 700, outlet 1000, 11.55 scfm.
  void SelectFlowDuty(int state) {
    Shared.ModelIndex = 1;
    LoadModel(1);
    Shared.ApplicationType = kAppFlow;
    Shared.AirDrivePressure = 90;
    Shared.InletPressure = 700;
    Shared.OutletPressure = 1000;
    Shared.GasFlow = 11.55;
    Shared.DisplayState = static_cast<std::uint8_t>(state);
    // Drops the texts of an earlier painting, so that Drawn() speaks only of what is shown next;
    // the flip test calls this once per pair.
    log.clear();
  }
  QStringList Drawn() const { return TextsOf(log); }

  ScopedRecordingDialogs dialogs;
  // Members are destroyed in reverse order, so the log outlives the graph form that keeps a
  // pointer to it, and the display goes before the graph form it was built on.
  std::vector<platform::TextRecord> log;
  std::unique_ptr<TgbGraph1Form> graphForm;
  std::unique_ptr<TimageDisplayForm> display;
};

TEST_F(SelectedModelTest, Layout) {
  EXPECT_EQ(display->windowTitle(), "Quorin Air Driven Gas Boosters - Selected Model");
  EXPECT_EQ(display->size(), QSize(792, 573));
  EXPECT_EQ(display->PerformanceGraphView->geometry(), QRect(88, 32, 617, 485));
  EXPECT_EQ(display->printBitBtn->pos(), QPoint(412, 544));
  EXPECT_EQ(display->CopyToClipboardBitBtn->pos(), QPoint(508, 544));
  EXPECT_EQ(display->flipUnitsBitBtn->pos(), QPoint(592, 544));
  EXPECT_EQ(display->OkBitBtn->pos(), QPoint(696, 544));
  EXPECT_EQ(display->CopyToClipboardBitBtn->toolTip(), "Copy Image to Clipboard");
  EXPECT_EQ(display->flipUnitsBitBtn->text(), "&Flip Units");
  // No button hides another.
  const QList<QPushButton*> buttons{display->printBitBtn, display->CopyToClipboardBitBtn, display->flipUnitsBitBtn,
                                    display->OkBitBtn};
  // The list must run from left to right, as only neighbours are compared. QRect's right() is the
  // last column inside, so buttons may touch but not share a column.
  for (int i = 0; i + 1 < buttons.size(); ++i)
    EXPECT_LT(buttons[i]->geometry().right(), buttons[i + 1]->geometry().left());
  EXPECT_LE(display->OkBitBtn->geometry().right(), 792);
}

TEST_F(SelectedModelTest, ShowsTheGraphWithTheDutyMarked) {
  SelectFlowDuty(kDisplayGraphImperial);
  display->FormShow();
  EXPECT_TRUE(Shared.ShowDuty);
  EXPECT_TRUE(Drawn().contains("Gas Flow"));
  EXPECT_TRUE(Drawn().contains("Outlet pressure   psi"));
  // The picture painted on the graph screen's image is the one shown here.
  EXPECT_EQ(display->PerformanceGraphImage.Image, graphForm->PerformanceGraphImage.Image);
  EXPECT_EQ(graphForm->DrivePressurePanel->text(), "Air drive pressure  90 Psig");
  EXPECT_EQ(graphForm->GasInletPressurePanel->text(), "Gas inlet pressure  700 Psig");

  // The same graph without the duty differs by the duty lines, drawn in blue 2 pixels wide.
  const GraphExtents extents = SelectedModelScale();
  // The drawing reads this global, so it is cleared only after the display has its picture. The
  // extents are those of the selected model, which keeps the axes alike and leaves the duty as the
  // difference.
  Shared.ShowDuty = false;
  platform::Picture plain(619, 461);
  DrawPerformanceGraph(plain, kGraphOriginX, kGraphOriginY, extents.OutletExtent, extents.FlowExtent);
  ASSERT_NE(plain.Image, display->PerformanceGraphImage.Image);
  int changedBlue = 0;
  for (int y = 0; y < 461; ++y)
    for (int x = 0; x < 619; ++x)
      if (plain.Image.pixel(x, y) != display->PerformanceGraphImage.Image.pixel(x, y) &&
          display->PerformanceGraphImage.Image.pixel(x, y) == qRgb(0, 0, 255))
        ++changedBlue;
  EXPECT_GT(changedBlue, 100);
  EXPECT_TRUE(dialogs->Messages.empty());
}

TEST_F(SelectedModelTest, FlipUnitsSwapsBetweenTheTwoUnitSystems) {
  const std::pair<int, int> flips[] = {{1, 2}, {2, 1}, {4, 5}, {5, 4}};
  for (const auto& [from, to] : flips) {
    SelectFlowDuty(from);
    display->FormShow();
    // Forgets what FormShow drew, so the checks below see the click's repaint alone.
    log.clear();
    display->flipUnitsBitBtn->click();
    EXPECT_EQ(Shared.DisplayState, to);
    // States 4 and 5 are the graphs, 1 and 2 the drawings. Flipping 4 gives 5, so "Gas Flow" and
    // the bar axis are expected; flipping 1 gives 2, so "Gas Flow" must be absent and the title
    // present.
    const bool graph = to >= 4;
    EXPECT_EQ(Drawn().contains("Gas Flow"), graph) << from;
    if (to == 5) {
      EXPECT_TRUE(Drawn().contains("Outlet pressure   bar"));
    }
    if (!graph) {
      EXPECT_TRUE(Drawn().contains("KV-15 ")) << from;  // the drawing's title
    }
    EXPECT_EQ(display->PerformanceGraphImage.Image, graphForm->PerformanceGraphImage.Image);
  }
}

TEST_F(SelectedModelTest, InAnyOtherStateNothingHappens) {
  SelectFlowDuty(kDisplayGraphImperial);
  display->FormShow();
  const QImage shown = display->PerformanceGraphImage.Image.copy();
  for (int state : {0, 3, 6}) {
    Shared.DisplayState = static_cast<std::uint8_t>(state);
    // Makes the source differ from the picture on display, so a copy taken by either call below
    // would show up in the last comparison.
    graphForm->PerformanceGraphImage.Image.fill(Qt::green);
    log.clear();
    display->FormShow();
    // Called directly, since click() does nothing on a disabled button and would then prove
    // nothing about the handler.
    display->flipUnitsBitBtnClick();
    EXPECT_EQ(Shared.DisplayState, state);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(display->PerformanceGraphImage.Image, shown);  // not even copied
  }
}

TEST_F(SelectedModelTest, ATransferDutyIsDrawnFromTheSupplyStartPressure) {
  SelectFlowDuty(kDisplayGraphImperial);
  Shared.ApplicationType = kAppTransfer;
  // The inlet pressure is still 700 from the flow duty, so a panel reading 1500 can only have
  // taken this value.
  Shared.SupplyStartPressure = 1500;
  Shared.ReceiverStartPressure = 500;
  Shared.ReceiverFinalPressure = 2000;
  // A falling row of flows: 10.0, 9.5, 9.0 and so on, half a unit less at each point.
  for (int j = 0; j < kFlowTablePoints; ++j) Shared.FlowTable[0][static_cast<size_t>(j)] = 10.0 - j * 0.5;
  display->FormShow();
  EXPECT_EQ(graphForm->GasInletPressurePanel->text(), "Gas inlet pressure  1500 Psig");
}

// The picked model's graph with its duty and its drawing, at the screen's density.
TEST_F(SelectedModelTest, ShowsItsPicturesAtTheScreensDensity) {
  display->show();
  const qreal ratio = display->PerformanceGraphView->devicePixelRatioF();
  ASSERT_EQ(ratio, AskedScreenRatio());
  for (int state : {kDisplayGraphImperial, kDisplayDrawingInches}) {
    SelectFlowDuty(state);
    display->FormShow();
    ExpectShownAtRatio(display->PerformanceGraphView->pixmap().toImage(), display->PerformanceGraphImage,
                       display->PerformanceGraphRepaint.Paint, ratio);
  }
  display->CopyToClipboardBitBtn->click();
  // The copy keeps the picture's own size, whatever the screen's ratio.
  EXPECT_EQ(QGuiApplication::clipboard()->image().size(), QSize(619, 461));
  display->hide();
}

TEST_F(SelectedModelTest, CopiesAndPrintsItsPicture) {
  SelectFlowDuty(kDisplayDrawingMm);
  display->FormShow();
  display->CopyToClipboardBitBtn->click();
  // QImage's equality also compares formats, so the clipboard's image is brought to RGB32 first.
  EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
            display->PerformanceGraphImage.Image);
  const QByteArray svg = QGuiApplication::clipboard()->mimeData()->data(platform::kSvgMimeType);
  // Joined, the texts are searched for a substring, as the designation may be part of a longer
  // title. The list's own contains(), used for "Gas Flow" below, wants a whole text.
  EXPECT_TRUE(ReadSvg(svg).TextStrings().join('|').contains(TrimmedDesignation(Shared.CurrentModel)));
  // A mean difference of 0.01 is about 2.5 of 255 levels per colour channel, which leaves room for
  // differing edge smoothing.
  EXPECT_LT(SvgDifference(svg, display->PerformanceGraphImage.Image), 0.01);
  // The graph with the duty marked goes as a vector too.
  SelectFlowDuty(kDisplayGraphImperial);
  display->FormShow();
  display->CopyToClipboardBitBtn->click();
  const QByteArray graphSvg = QGuiApplication::clipboard()->mimeData()->data(platform::kSvgMimeType);
  EXPECT_TRUE(ReadSvg(graphSvg).TextStrings().contains("Gas Flow"));
  EXPECT_LT(SvgDifference(graphSvg, display->PerformanceGraphImage.Image), 0.01);

  QTemporaryDir dir;
  // The path must be set before the click that prints to it, and the file read before `dir` goes
  // out of scope and deletes the folder.
  dialogs->PdfPath = dir.filePath("selected.pdf");
  display->printBitBtn->click();
  const QString text = PdfText(dialogs->PdfPath);
  EXPECT_TRUE(text.contains("Gas Booster Data sheet")) << text.toStdString();
  EXPECT_TRUE(text.contains(SelectedOffice()[1]));
}

}  // namespace
