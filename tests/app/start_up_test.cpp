/*
 * Builds the program's form set through StartUp, again and again, and checks what a user or
 * another form then finds: the shared state, captions, sizes, texts and pictures. The set keeps a
 * fixed list of class names but makes most forms on demand, so several tests ask Made before a
 * lookup, since the lookup itself makes the form. Modal screens are driven by a guard or a screen
 * opener put in place before the click that opens them. Shared outlives a form set within the
 * process, so a test that depends on its starting values has to disturb or reset them first. The
 * last test leaves the forms aside and checks the timer behind the slideshow by itself.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <optional>
#include <tuple>

#include "app/form_set.h"
#include "app/main_form.h"
#include "catalogue/gas_compressibility.h"
#include "catalogue/shared_state.h"
#include "controls/image_control.h"
#include "controls/interval_timer.h"
#include "controls/picture_view.h"
#include "controls/read_only_memo.h"
#include "controls/stored_pictures.h"
#include "controls/tab_list_box.h"
#include "drawings/drawing_bitmaps.h"
#include "graphs/adjust_air_drive_form.h"
#include "graphs/gb_graph1_form.h"
#include "graphs/image_display_form.h"
#include "graphs/model_data_form.h"
#include "offices/introduction_form.h"
#include "platform/app_paths.h"
#include "screens/compressibility_form.h"
#include "screens/images_form.h"
#include "screens/model_letter_code_form.h"
#include "screens/model_selection_chart_form.h"
#include "screens/multi_pump_form.h"
#include "selection/selection_form.h"
#include "tests/app/app_fixture.h"
#include "tests/support/modal_dialog.h"

namespace {

using StartUpTest = AppFixture;

// The list of names is complete from the start, although only two of the fifteen forms exist at
// that moment. Its order is fixed, and the loops over ClassNames() in this test and later ones
// follow it.
TEST_F(StartUpTest, CreatesTheFifteenFormsInOrderAndInitialisesTheSharedState) {
  // What an earlier run in this process left behind.
  Shared.CurrentModel = *CatalogueRow(30);
  // Each value set here differs from the one expected after StartUp: 120 against 90, 0.5 against
  // 1.0, gas 2 against 0 and office 7 against 1. A start that skipped one of the resets would
  // therefore fail rather than pass by luck.
  Shared.GraphAirSetting = 120;
  Shared.GraphInletScale = 0.5;
  SelectGasType(2);
  Shared.OfficeIndex = 7;
  Shared.Offices = {};
  const auto forms = StartUp(Options());
  EXPECT_EQ(forms->ClassNames(),
            QStringList({"TGasBoostMainForm", "TgbGraph1Form", "TGBAdjustAirDriveForm", "TGbModelDataForm",
                         "TGasBoostDrgImagesForm", "TimageDisplayForm", "TgasBoostSelectionForm",
                         "TgbGeneralDescriptionForm", "TgbApplicationsForm", "TgbModelSelectionChartForm",
                         "TmodelLetterCodeForm", "TMultiPumpForm", "TgbCompressibilityForm", "TgbImagesForm",
                         "TGasBoosterIntroductionForm"}));
  EXPECT_EQ(Shared.CurrentModel.ModelNumber, 1);
  EXPECT_DOUBLE_EQ(Shared.GraphAirSetting, 90.0);
  EXPECT_DOUBLE_EQ(Shared.GraphInletScale, 1.0);
  EXPECT_EQ(Shared.GasType, 0);
  // The table is checked along with GasType because the two have to go back together: an index of
  // 0 beside factors of another gas would be a mixed state.
  for (double f : Shared.CompressibilityTable) EXPECT_DOUBLE_EQ(f, 1.0);
  EXPECT_EQ(Shared.OfficeIndex, 1);
  // Offices was emptied above, so text in its first row can only have been put there by StartUp.
  // Row 10 still blank shows that the filling stops before it.
  EXPECT_FALSE(Shared.Offices[0][0].isEmpty());
  EXPECT_TRUE(Shared.Offices[10][0].isEmpty());

  // Nothing is shown before the main window is.
  for (const QString& name : forms->ClassNames())
    if (QWidget* w = forms->Form(name)) {
      // Form() makes a form that does not exist yet, so this loop builds the remaining windows as
      // it goes, and the check covers being built as well as being started. The null test passes
      // over the drawing store, which is no widget.
      EXPECT_FALSE(w->isVisible()) << name.toStdString();
    }
  EXPECT_NE(forms->Find<TgbCompressibilityForm>(), nullptr);
  EXPECT_NE(forms->Find<TgbImagesForm>(), nullptr);
  // The never-shown drawing store is the program's one store, not a window.
  EXPECT_EQ(forms->Object("TGasBoostDrgImagesForm"), &GasBoostDrgImagesForm());
  // Form() answers for widgets alone and gives null here, while Object() above gives the same
  // entry by address.
  EXPECT_EQ(forms->Form("TGasBoostDrgImagesForm"), nullptr);
  EXPECT_NE(forms->Find<TGasBoosterIntroductionForm>(), nullptr);

  TGasBoostMainForm& main = forms->MainForm();
  // The slideshow begins at page 0 with its timer already running. Tests that spend time in an
  // event loop set the interval to 0 first, so that it cannot turn a page under them.
  EXPECT_EQ(main.SlidePage, 0);
  EXPECT_EQ(main.IdleTicks, 0);
  EXPECT_TRUE(main.SlideshowEnabled);
  EXPECT_TRUE(main.ProductDisplayTimer->Enabled());
  EXPECT_EQ(main.ProductDisplayTimer->Interval(), 10000);
  EXPECT_EQ(main.ScreenSaverClosedMessage, Options().ScreenSaverClosedName);
  EXPECT_TRUE(main.ListeningForScreenSaver());
}

// Every form, stand-in or real, carries its class name, caption and client size.
TEST_F(StartUpTest, EveryFormHasItsClassNameCaptionAndSize) {
  const auto forms = StartUp(Options());
  const QSize screen(792, 573);
  // Fourteen rows for fifteen names: the drawing store is left out, having neither caption nor
  // size. Nine of the rows share the 792 by 573 screen size.
  const struct {
    const char* name;
    const char* caption;
    QSize size;
  } cases[] = {
      {"TGasBoostMainForm", "Quorin Air Driven Gas Boosters", screen},
      {"TgbGraph1Form", "Quorin Air Driven Gas Boosters  -  Dimensions & Graphs", screen},
      {"TGBAdjustAirDriveForm", "Adjust operating conditions", {388, 258}},
      {"TGbModelDataForm", "Model Selection Data", {491, 258}},
      {"TimageDisplayForm", "Quorin Air Driven Gas Boosters - Selected Model", screen},
      {"TgasBoostSelectionForm", "Quorin Air Driven Gas Boosters  -  Selection", screen},
      {"TgbGeneralDescriptionForm", "Quorin Air Driven Gas Boosters - General Description", screen},
      {"TgbApplicationsForm", "Quorin Air Driven Gas Boosters - Applications and Benefits", screen},
      {"TgbModelSelectionChartForm", "Quorin Air Driven gas boosters - Model Selection Chart", screen},
      {"TmodelLetterCodeForm", "Quorin Air Driven Gas Boosters - Model Letter / Numbering Example", {607, 371}},
      {"TMultiPumpForm", "Quorin Air Driven Gas Boosters - Multi Pump Applications", {605, 378}},
      {"TgbCompressibilityForm", "Quorin Air Driven Gas Boosters - Gas Compressibility", screen},
      {"TgbImagesForm", "gbImagesForm", {800, 560}},
      {"TGasBoosterIntroductionForm", "Quorin Introduction", screen},
  };
  for (const auto& c : cases) {
    QWidget* form = forms->Form(QString::fromLatin1(c.name));
    // An assertion and not an expectation, since the lines after it dereference the pointer.
    ASSERT_NE(form, nullptr) << c.name;
    EXPECT_EQ(form->windowTitle(), c.caption) << c.name;
    if (QString::fromLatin1(c.name) != "TgbImagesForm") {
      EXPECT_EQ(form->size(), c.size) << c.name;
    }
  }
}

// The main window's creation fills the office table and reads the office file.
TEST_F(StartUpTest, MainWindowCreationReadsTheOfficeFile) {
  // The file has to be complete and closed before StartUp, because the main window reads it while
  // it is being created. A heading in brackets becomes column 0 of an office's row and the lines
  // under it follow from column 1: "[South]" is the second office, so "South Ltd" lands in
  // Offices[1][1].
  QFile file(platform::FileBesideExecutable(QStringLiteral("QuorinGasBoosterAddresses.txt")));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("[IDX1]\r\n[North]\r\nNorth Ltd\r\n[South]\r\nSouth Ltd\r\n");
  file.close();
  const auto forms = StartUp(Options());
  EXPECT_EQ(Shared.Offices[0][0], "North");
  EXPECT_EQ(Shared.Offices[1][1], "South Ltd");
  EXPECT_EQ(Shared.OfficeIndex, 0);
}

// An office file without an office says so once, naming the file, and the main
// window comes up all the same.
TEST_F(StartUpTest, AnOfficeFileWithoutAnOfficeIsReportedOnceAtStart) {
  QFile file(platform::FileBesideExecutable(QStringLiteral("QuorinGasBoosterAddresses.txt")));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // Opening for writing and closing at once leaves a file that exists but is empty, which is a
  // different case from having no file.
  file.close();
  const auto forms = StartUp(Options());
  forms->MainForm().show();
  // The report may be queued by show() instead of being made inside it, so events are run after
  // both showings before the messages are counted. The hide and second show are what prove "once":
  // a report tied to every showing would give two.
  QCoreApplication::processEvents();
  forms->MainForm().hide();
  forms->MainForm().show();
  QCoreApplication::processEvents();
  // Has to stop the test on failure, because Messages[0] is read next.
  ASSERT_EQ(dialogs_->Messages.size(), 1u) << dialogs_->Texts().join("\n").toStdString();
  EXPECT_TRUE(dialogs_->Messages[0].Text.contains("holds no office")) << dialogs_->Messages[0].Text.toStdString();
  EXPECT_TRUE(dialogs_->Messages[0].Text.contains(file.fileName())) << dialogs_->Messages[0].Text.toStdString();
  EXPECT_TRUE(forms->MainForm().isVisible());
}

// Geometry is read without showing the window, so it is the layout's own and no window manager has
// a say in it. The seven menu buttons step down by 36 from y 196 to y 412; at 29 high, that leaves
// 7 pixels between neighbours.
TEST_F(StartUpTest, MainWindowControlsSitWhereTheLayoutPutsThem) {
  const auto forms = StartUp(Options());
  TGasBoostMainForm& main = forms->MainForm();
  EXPECT_EQ(main.font().pixelSize(), 15);
  const struct {
    const char* name;
    QRect rect;
    const char* caption;
  } cases[] = {
      {"ProductDisplayImage", {12, 52, 361, 485}, nullptr},
      {"FrontCoverImage", {396, 10, 385, 545}, nullptr},
      {"Image2", {404, 128, 194, 312}, nullptr},
      {"redBallImage", {8, 520, 18, 16}, nullptr},
      {"QuorinIntroBitBtn", {608, 196, 165, 29}, "&Quorin Introduction"},
      {"ApplicationsBitBtn", {608, 232, 165, 29}, " &Applications && Benefits"},
      {"GeneralDescriptionBitBtn", {608, 268, 165, 29}, "&General Description"},
      {"ModelSelectionChartBitBtn", {608, 304, 165, 29}, "  &Model Selection Chart"},
      {"SelectionBitBtn", {608, 340, 165, 29}, "&Select a Gas Booster"},
      {"DimensionsBitBtn", {608, 376, 165, 29}, "&Dimensions && Graphs"},
      {"GasCompressibilityBitBtn", {608, 412, 165, 29}, "Gas Com&pressibility"},
      {"closeBitBtn", {668, 464, 101, 29}, "   &Close"},
  };
  for (const auto& c : cases) {
    // Looked up by object name, so these strings have to match the names given to the widgets,
    // lower-case first letters included.
    auto* w = main.findChild<QWidget*>(QString::fromLatin1(c.name));
    ASSERT_NE(w, nullptr) << c.name;
    EXPECT_EQ(w->geometry(), c.rect) << c.name;
    // Pictures carry a null caption and skip the cast, which would give a null button for them.
    // Captions are compared raw: a single "&" marks the shortcut letter, "&&" is a printed
    // ampersand, and the leading spaces count.
    if (c.caption) {
      EXPECT_EQ(qobject_cast<QPushButton*>(w)->text(), c.caption) << c.name;
    }
  }
  EXPECT_EQ(main.Label1->text(), "GAS");
  EXPECT_EQ(main.Label2->text(), "BOOSTERS");
  EXPECT_EQ(main.Label1->pos(), QPoint(608, 128));
  EXPECT_EQ(main.Label2->pos(), QPoint(608, 148));
  EXPECT_EQ(main.Label1->font().pixelSize(), 21);
  // isVisibleTo asks whether the ball would show if the window did. Plain isVisible would be false
  // for every control here, the window not being shown.
  EXPECT_FALSE(main.redBallImage->isVisibleTo(&main));
  EXPECT_EQ(main.FrontCoverImage->Bitmap().size(), QSize(385, 545));
  EXPECT_EQ(main.Image2->Bitmap().size(), QSize(194, 312));
  // Image2 lies on top of the cover, x 404 to 598 within 396 to 781, so it needs its alpha channel
  // for the cover to show around it.
  EXPECT_TRUE(main.Image2->Bitmap().hasAlphaChannel());
  EXPECT_EQ(main.redBallImage->Bitmap().size(), QSize(18, 16));
}

// The block is drawn a second time here, with a log attached, since the drawing done during start
// went unrecorded. The five entries therefore belong to this one call.
TEST_F(StartUpTest, VersionBlockIsWrittenOnTheCoverPicture) {
  const auto forms = StartUp(Options());
  TGasBoostMainForm& main = forms->MainForm();
  std::vector<platform::TextRecord> log;
  main.FrontCoverImage->Picture().TextLog = &log;
  main.DrawVersionBlock(396, 10);
  // The log is a local declared after the forms and is destroyed before them, so the picture must
  // let go of the pointer before the test ends.
  main.FrontCoverImage->Picture().TextLog = nullptr;
  ASSERT_EQ(log.size(), 5u);
  EXPECT_EQ(log[0].Text, "Version 2.03a");
  // Positions are in the cover's own coordinates: the lines stand at y 434, 445, 456, 467 and 478.
  // The Close button starts at x 668 in the window and the cover at 396, which gives the limit of
  // 272 used below; in cover terms the button begins at y 454, beside the last three lines.
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(log[static_cast<size_t>(i)].X, 10);
    EXPECT_EQ(log[static_cast<size_t>(i)].Y, 434 + 11 * i);
    EXPECT_EQ(log[static_cast<size_t>(i)].TextFont.Size, 8);
    EXPECT_FALSE(log[static_cast<size_t>(i)].Background.has_value()) << "drawn transparently";
    if (i > 0) {
      EXPECT_FALSE(log[static_cast<size_t>(i)].Text.isEmpty());
    }
    // Each line fits on the cover clear of the Close button (cover x 272 onwards).
    EXPECT_LT(log[static_cast<size_t>(i)].X + log[static_cast<size_t>(i)].Width, 272);
  }
  EXPECT_EQ(main.FrontCoverImage->pos(), QPoint(396, 10));
}

// A closed screen lets its window and backing store go, and opens again as it was left.
TEST_F(StartUpTest, AClosedScreenLetsItsWindowGoAndOpensAgainAsItWasLeft) {
  const auto forms = StartUp(Options());
  TGasBoostMainForm& main = forms->MainForm();
  // Interval 0 stops the slideshow, which could otherwise fire while the chart's modal loop runs.
  main.ProductDisplayTimer->SetInterval(0);
  auto* chart = forms->Find<TgbModelSelectionChartForm>();
  {
    // The guard must stand before the click, because the click does not return until the chart is
    // closed, and closing it is the callback's last act. The flipped unit and row 30 are marks to
    // look for at the second opening.
    ModalGuard guard(*chart, [&] {
      chart->flipUnitBitBtnClick();
      chart->TabListBox1->SetItemIndex(30);
      chart->CloseBitBtn->click();
    });
    main.ModelSelectionChartBitBtnClick();
  }
  // Lets anything posted by the closing run before the check. A null windowHandle means the native
  // window is gone while the widget, and with it the state, lives on.
  QCoreApplication::processEvents();
  EXPECT_EQ(chart->windowHandle(), nullptr);
  {
    ModalGuard guard(*chart, [&] {
      EXPECT_TRUE(chart->isVisible());
      EXPECT_NE(chart->windowHandle(), nullptr);
      // False and "(psig)" both stem from the single flip made in the first opening. A chart that
      // was rebuilt or reset would show its starting unit again.
      EXPECT_FALSE(chart->ChartMetric);
      EXPECT_EQ(chart->TabListBox1->ItemIndex(), 30);
      EXPECT_EQ(chart->PsigLabel1->text(), "(psig)");
      chart->CloseBitBtn->click();
    });
    main.ModelSelectionChartBitBtnClick();
  }
  EXPECT_FALSE(chart->isVisible());
}

// Only the main window and the picture store its slideshow draws from are made
// at start; any other form when it is first opened or wanted by another form,
// which then finds the set's own, the one the menu opens.
TEST_F(StartUpTest, FormsAreMadeWhenFirstWantedAndFindEachOtherInTheSet) {
  const auto forms = StartUp(Options());
  // Made() asks without making, so this list can be taken at any point without changing what it
  // reports.
  const auto made = [&] {
    QStringList names;
    for (const QString& name : forms->ClassNames())
      if (forms->Made(name)) names << name;
    return names;
  };
  EXPECT_EQ(made(), QStringList({"TGasBoostMainForm", "TgbImagesForm"}));

  auto* selection = forms->Find<TgasBoostSelectionForm>();
  ASSERT_NE(selection, nullptr);
  // From here each Made check has to come before the accessor it concerns. The path runs from the
  // selection to the display, from there to the graphs, and on to the graphs' two dialogs, one
  // form being made at each step.
  EXPECT_FALSE(forms->Made("TimageDisplayForm"));
  TimageDisplayForm& display = selection->ImageDisplay();
  EXPECT_TRUE(forms->Made("TimageDisplayForm"));
  EXPECT_EQ(&display, forms->Find<TimageDisplayForm>());
  EXPECT_FALSE(forms->Made("TgbGraph1Form"));
  TgbGraph1Form& graphs = display.GraphForm();
  EXPECT_EQ(&graphs, forms->Screen("TgbGraph1Form"));
  EXPECT_FALSE(forms->Made("TGBAdjustAirDriveForm"));
  EXPECT_FALSE(forms->Made("TGbModelDataForm"));
  EXPECT_EQ(&graphs.AdjustDialog(), forms->Find<TGBAdjustAirDriveForm>());
  EXPECT_EQ(&graphs.ModelDataDialog(), forms->Find<TGbModelDataForm>());

  // By now seven forms exist: the two from the start, the selection, the display, the graphs and
  // the graphs' two dialogs. The chart and its own two dialogs bring them to the ten counted
  // below.
  auto* chart = forms->Find<TgbModelSelectionChartForm>();
  ASSERT_NE(chart, nullptr);
  EXPECT_FALSE(forms->Made("TmodelLetterCodeForm"));
  EXPECT_FALSE(forms->Made("TMultiPumpForm"));
  EXPECT_EQ(&chart->ModelLetterDialog(), forms->Find<TmodelLetterCodeForm>());
  EXPECT_EQ(&chart->MultiPumpDialog(), forms->Find<TMultiPumpForm>());
  // Each form once: what the set made is what every lookup returns since.
  EXPECT_EQ(made().size(), 10);
  EXPECT_EQ(forms->Find<TimageDisplayForm>(), &display);
}

// A walk in which the Selected Model display and the Dimensions & Graphs screen
// are first wanted by the selection screen: what the user sees on the way is
// the same whether every form was made at start or each on its first showing.
TEST_F(StartUpTest, AFormFirstMadeForAnotherShowsWhatItWouldHadItBeenMadeAtStart) {
  // What one walk showed, gathered so that two walks can be compared as a whole. The -1 values
  // mark the graph screen's picks as not yet read.
  struct Seen {
    QStringList List;
    QImage Selected;
    QImage Graph;
    int GraphModelRow = -1;
    int GraphGas = -1;
    QString GraphDetails, DrivePanel, InletPanel;
    int ModelIndex = 0, DisplayState = 0, ApplicationType = 0;
    QStringList Messages;
    // The comparison sees just what is tied here, so a field added to Seen has to be added to this
    // list as well.
    auto Tie() const {
      return std::tie(List, Selected, Graph, GraphModelRow, GraphGas, GraphDetails, DrivePanel, InletPanel,
                      ModelIndex, DisplayState, ApplicationType, Messages);
    }
  };
  // Both walks must begin alike, hence the shared state and the recorded messages are reset first.
  // The form set is local to the walk, so the second one starts with new forms.
  const auto walk = [&](bool allAtStart) {
    InitialiseSharedState();
    dialogs_->Messages.clear();
    Seen seen;
    const auto forms = StartUp(Options());
    // Object() is used because it reaches every entry, the drawing store included.
    if (allAtStart)
      for (const QString& name : forms->ClassNames()) forms->Object(name);
    TGasBoostMainForm& main = forms->MainForm();
    main.ProductDisplayTimer->SetInterval(0);
    // The opener holds step by reference, so assigning a new step before the second click changes
    // what happens on the next screen. The opener shows, acts and hides without a modal loop,
    // which lets the click return by itself.
    std::function<void(QDialog&)> step;
    main.SetScreenOpener([&](QDialog& screen) {
      screen.show();
      step(screen);
      screen.hide();
    });
    step = [&](QDialog& screen) {
      // A cast to a reference throws if another screen was opened, so the walk cannot carry on
      // with the wrong one.
      auto& selection = dynamic_cast<TgasBoostSelectionForm&>(screen);
      selection.pAirDrivePsiEdit->setText("90");
      selection.qAirScfmEdit->setText("250");
      selection.pSupplyPsiEdit->setText("100");
      selection.pOutletPsiEdit->setText("200");
      selection.FlowrateReqdScfmEdit->setText("10");
      selection.ListSelectionsBitBtnClick();
      seen.List = selection.SelectionTabListBox->Lines();
      selection.SelectionTabListBox->SetItemIndex(2);
      // The display opens as a modal dialog inside this step. Its graph is copied before OK closes
      // it, and the guard stays in place until the step ends, past the click that needs it.
      ModalGuard shown([&](QDialog& d) {
        auto& display = dynamic_cast<TimageDisplayForm&>(d);
        seen.Selected = display.PerformanceGraphView->pixmap().toImage();
        display.OkBitBtnClick();
      });
      selection.ShowDrawingBitBtnClick(selection.DrawGraphBitBtn);
    };
    main.SelectionBitBtnClick();
    // The graph screen is read after the selection has been used, when a form made at the start
    // and one made since could differ in the row, gas or pressures they picked up.
    step = [&](QDialog& screen) {
      auto& graphs = dynamic_cast<TgbGraph1Form&>(screen);
      seen.Graph = graphs.PerformanceGraphView->pixmap().toImage();
      seen.GraphModelRow = graphs.TabListBox1->ItemIndex();
      seen.GraphGas = graphs.ComboBox1->currentIndex();
      seen.GraphDetails = graphs.ModelDetailsMemo->toPlainText();
      seen.DrivePanel = graphs.DrivePressurePanel->text();
      seen.InletPanel = graphs.GasInletPressurePanel->text();
    };
    main.DimensionsBitBtnClick();
    seen.ModelIndex = Shared.ModelIndex;
    seen.DisplayState = Shared.DisplayState;
    seen.ApplicationType = Shared.ApplicationType;
    seen.Messages = dialogs_->Texts();
    return seen;
  };
  const Seen atStart = walk(true);
  const Seen onFirstShowing = walk(false);
  // The walk picks index 2 of the list, so it needs three lines at least; with fewer, two equally
  // empty walks could agree and prove nothing.
  ASSERT_GE(atStart.List.size(), 3) << "the walk must show a listed model";
  EXPECT_FALSE(atStart.Selected.isNull());
  EXPECT_FALSE(atStart.Graph.isNull());
  EXPECT_EQ(onFirstShowing.Tie(), atStart.Tie());
}

// What the program wires to a form runs when that form is made, once, and at
// once for a form made already; no form is made for it.
TEST_F(StartUpTest, ASetUpRunsWhenItsFormIsMade) {
  const auto forms = StartUp(Options());
  // Addresses are recorded in call order, so one vector shows how often the set-up ran and for
  // which form.
  std::vector<QWidget*> setUp;
  const auto record = [&](TgbCompressibilityForm& form) { setUp.push_back(&form); };
  forms->WhenMade<TgbCompressibilityForm>(record);
  EXPECT_FALSE(forms->Made("TgbCompressibilityForm"));
  EXPECT_TRUE(setUp.empty());
  auto* gas = forms->Find<TgbCompressibilityForm>();
  // The repeated lookup is deliberate: the set-up must not run again for a form that exists, so
  // one entry is expected after two calls.
  forms->Find<TgbCompressibilityForm>();
  EXPECT_EQ(setUp, std::vector<QWidget*>{gas});
  forms->WhenMade<TgbCompressibilityForm>(record);
  EXPECT_EQ(setUp, (std::vector<QWidget*>{gas, gas}));
}

// main() has the pictures the main window first shows decoded on another core:
// the window takes every one of them, decoded as it would have decoded them itself.
TEST_F(StartUpTest, ThePicturesDecodedAheadAreTheOnesTheFirstWindowShows) {
  // Decoding has to be under way before StartUp, as the window takes its pictures while it is
  // created and shown. The optional allows the preloading to be ended by hand further down, before
  // the later Take calls.
  std::optional<stored_pictures::Preloading> preloading(std::in_place, FirstWindowPictures());
  const auto forms = StartUp(Options());
  TGasBoostMainForm& main = forms->MainForm();
  main.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
  EXPECT_EQ(stored_pictures::Untaken(), QStringList());
  // (The cover carries the version block written over it.)
  EXPECT_EQ(main.Image2->Bitmap(), QImage(QStringLiteral(":/app/cover_decoration.png")));
  // Equality of QImage includes the pixel format, so the expected picture is converted to RGB32,
  // the format the window keeps it in.
  EXPECT_EQ(main.redBallImage->Bitmap(),
            QImage(QStringLiteral(":/app/red_ball.png")).convertToFormat(QImage::Format_RGB32));
  preloading.reset();

  // Taken once: a later taker decodes its own, and a missing picture is a null image.
  const QImage again = stored_pictures::Take(QStringLiteral(":/screens/single_stage.png"));
  EXPECT_EQ(again, QImage(QStringLiteral(":/screens/single_stage.png")));
  EXPECT_FALSE(again.isNull());
  EXPECT_TRUE(stored_pictures::Take(QStringLiteral(":/no/such/picture.png")).isNull());
}

// Running needs two things at once: the timer enabled and an interval other than 0. Setting 10000
// while disabled starts nothing but is remembered, and enabling the timer afterwards is enough to
// run it.
TEST(IntervalTimerTest, IntervalZeroStopsAndAnyOtherIntervalRuns) {
  IntervalTimer timer(nullptr, QStringLiteral("t"), 10000);
  EXPECT_TRUE(timer.Running());
  timer.SetInterval(0);
  EXPECT_FALSE(timer.Running());
  timer.SetInterval(5);
  EXPECT_TRUE(timer.Running());
  timer.SetEnabled(false);
  EXPECT_FALSE(timer.Running());
  timer.SetInterval(10000);
  EXPECT_FALSE(timer.Running()) << "a disabled timer stays stopped whatever its interval";
  timer.SetEnabled(true);
  EXPECT_TRUE(timer.Running());
  int fired = 0;
  QObject::connect(&timer, &IntervalTimer::Timer, [&] { ++fired; });
  // A plain QTimer with interval 0 fires on each pass of the event loop, so the events and the 30
  // ms wait below would give it many chances to count.
  timer.SetInterval(0);
  QCoreApplication::processEvents();
  QTest::qWait(30);
  EXPECT_EQ(fired, 0) << "interval 0 must not fire continuously";
}

}  // namespace
