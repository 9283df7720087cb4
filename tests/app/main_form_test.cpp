/*
 * Drives the main window through its slideshow, idle count, screen-saver launch, menu buttons and
 * closing, and checks what a user or the desktop would notice. The forms are built afresh before a
 * test and destroyed after it, with the slideshow timer stopped, so that a test can call the tick
 * handler itself and count exact pages and idle ticks. Showing the window sets that timer going
 * again, so tests that need a still slideshow stop it once more. Drawn text is read from a log on
 * the picture, warnings from recorded dialogs, and the screen saver is a shell script written into
 * the test's own folder.
 */
#include "app/main_form.h"

#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDialog>
#include <QFile>
#include <QKeyEvent>
#include <QLocalSocket>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QtEndian>
#include <functional>

#include "app/form_set.h"
#include "catalogue/gas_compressibility.h"
#include "controls/image_control.h"
#include "controls/interval_timer.h"
#include "controls/read_only_memo.h"
#include "graphs/gb_graph1_form.h"
#include "screens/compressibility_form.h"
#include "screens/images_form.h"
#include "screens/model_selection_chart_form.h"
#include "selection/selection_form.h"
#include "tests/app/app_fixture.h"
#include "tests/support/failing_output.h"
#include "tests/support/modal_dialog.h"
#include "tests/support/screen_density.h"

namespace {

// Lets events run until `done` holds, or a deadline that only a fault reaches passes.
bool WaitFor(const std::function<bool()>& done) {
  // Events run for 10 ms between checks, so timers, sockets and child processes can make progress;
  // 30 seconds bounds the wait.
  QDeadlineTimer deadline(30000);
  while (!done() && !deadline.hasExpired()) QTest::qWait(10);
  // Asked once more, so a condition that came true during the last wait still counts. `done` can
  // thus be called again after it has held, and must not have side effects.
  return done();
}

// Moves the pointer to `at` in `window`, through the window system.
void MovePointer(QWidget* window, QPoint at) {
  // A widget has a window handle only once its native window exists, so `window` must have been
  // shown before.
  QTest::mouseMove(window->windowHandle(), at);
  // Delivers the move before returning, so the caller can check the idle count at once.
  QCoreApplication::processEvents();
}

class MainFormTest : public AppFixture {
 protected:
  void SetUp() override {
    // The base puts the test's folder and fresh shared state in place first, so the forms start up
    // with them and not with what an earlier test left.
    AppFixture::SetUp();
    forms_ = StartUp(Options());
    main_ = &forms_->MainForm();
    // The tests drive the timer by hand; a stopped timer keeps them deterministic.
    main_->ProductDisplayTimer->SetInterval(0);
  }
  void TearDown() override {
    // The forms go while the test's folder is still the executable's; `main_` must not be used
    // after this.
    forms_.reset();
    AppFixture::TearDown();
  }

  // Texts drawn by one slideshow page.
  std::vector<platform::TextRecord> DrawLogged(const std::function<void()>& draw) {
    std::vector<platform::TextRecord> log;
    main_->ProductDisplayImage->Picture().TextLog = &log;
    draw();
    // The picture holds a pointer to the local log, so it is detached before the function returns.
    // Texts drawn later than `draw` itself are not recorded.
    main_->ProductDisplayImage->Picture().TextLog = nullptr;
    return log;
  }
  QString Heading(const std::vector<platform::TextRecord>& log) {
    // The heading is told from the body by its place: the first text at height 240 counts, and
    // with none there the result is a null string.
    for (const auto& r : log)
      if (r.Y == 240) return r.Text;
    return QString();
  }
  // Nothing stands at this path until a test writes a file there, so by default a launch fails
  // with the warning below.
  QString ScreenSaverPath() const { return Dir() + QStringLiteral("/QuorinScreen02.exe"); }
  QString MissingProgramWarning() const {
    return QStringLiteral("Loading ") + ScreenSaverPath() + QStringLiteral("\rloading error.");
  }

  // Owns the forms; `main_` only points to one of them.
  std::unique_ptr<FormSet> forms_;
  TGasBoostMainForm* main_ = nullptr;
};

// Indexed by slide page. The spaces around the words are part of the drawn text and so of the
// comparison.
const char* const kHeadings[] = {
    "      K V    BOOSTER RANGE                               ",
    "  KVD, 8KVD, 14KVD   BOOSTER RANGES                    ",
    "  KVT, 8KVT, 14KVT   BOOSTER RANGES              ", "", "", ""};

TEST_F(MainFormTest, ShowingDrawsPageZeroAndStartsTheFirstTickSoon) {
  const auto log = DrawLogged([&] { main_->FormShow(); });
  EXPECT_EQ(Heading(log), kHeadings[0]);
  EXPECT_TRUE(main_->SlideshowEnabled);
  EXPECT_EQ(main_->ProductDisplayTimer->Interval(), 10);
  EXPECT_TRUE(main_->ProductDisplayTimer->Running());
  // The first tick comes at once and shows page 1; then the regular period follows.
  ASSERT_TRUE(WaitFor([&] { return main_->SlidePage == 1; }));
  EXPECT_EQ(main_->ProductDisplayTimer->Interval(), 10000);
  // Six times the first interval of 10 ms: had the tick not switched to 10000, further pages would
  // have come by now.
  QTest::qWait(60);
  EXPECT_EQ(main_->SlidePage, 1);
}

TEST_F(MainFormTest, PagesCycleThroughTheSixInOrder) {
  main_->FormShow();
  // FormShow has just set the timer to 10 ms; stopped again, the pages change only by the calls
  // below.
  main_->ProductDisplayTimer->SetInterval(0);
  // FormShow leaves page 0 up, so the first tick gives 1, the fifth 5, and the sixth wraps to 0.
  // Seven ticks stay short of the eighteenth, which would start the screen saver.
  const int expected[] = {1, 2, 3, 4, 5, 0, 1};
  for (int page : expected) {
    const auto log = DrawLogged([&] { main_->ProductDisplayTimerTimer(); });
    EXPECT_EQ(main_->SlidePage, page);
    EXPECT_EQ(Heading(log), kHeadings[page]) << "page " << page;
  }
}

// Each page shows its product picture from the picture store at its place.
TEST_F(MainFormTest, EachPageDrawsItsPictureAtItsPlace) {
  const TgbImagesForm* store = forms_->Find<TgbImagesForm>();
  ASSERT_NE(store, nullptr);
  // Indexed by page: the stored picture, and where its top left corner belongs on the slide.
  const struct {
    ImageControl* picture;
    QPoint at;
  } pages[] = {{store->SingleStageImage, {90, 50}},       {store->DoubleActingImage, {65, 40}},
               {store->TwoStageImage, {65, 50}},          {store->highPressureGaugesImage, {20, 70}},
               {store->HighPressurevalvesImage, {55, 90}}, {store->SpecAssyImage, {50, 90}}};
  for (int page = 0; page < 6; ++page) {
    main_->DrawSlidePage(page);
    const QImage& drawn = main_->ProductDisplayImage->Bitmap();
    const QImage& stored = pages[page].picture->Bitmap();
    // The slide is cut out at the stored picture's size and compared pixel by pixel, so a shift, a
    // scaling or a text drawn over it fails.
    EXPECT_EQ(drawn.copy(QRect(pages[page].at, stored.size())), stored) << "page " << page;
    // The pixel diagonally outside the corner, (89, 49) for page 0, must still be background.
    EXPECT_EQ(drawn.pixelColor(pages[page].at - QPoint(1, 1)), QColor(Qt::white)) << "page " << page;
  }
}

TEST_F(MainFormTest, BodyLinesStepDownWithBulletsWhereMarked) {
  const auto log = DrawLogged([&] { main_->DrawSlidePage(1); });
  std::vector<platform::TextRecord> body;
  for (const auto& r : log)
    if (r.Y != 240) body.push_back(r);
  ASSERT_EQ(body.size(), 9u);
  // The line step is the text height plus a quarter, cut to whole pixels: a height of 19 would
  // give 23.75, so 23, and the third line would stand at 265 + 2 * 23 = 311. Taking the height
  // from the log lets the check follow the font in use.
  const int h = static_cast<int>(body[0].Height * 1.25);
  EXPECT_EQ(body[0].Text, "Double Acting   Single Stage   3 Sizes");
  EXPECT_EQ(body[8].Text, "of the driving force.");
  EXPECT_EQ(body[4].Text, "    drive pressure PLUS supply pressure.");
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(body[static_cast<size_t>(i)].X, 25);
    EXPECT_EQ(body[static_cast<size_t>(i)].Y, 265 + i * h);
    EXPECT_EQ(body[static_cast<size_t>(i)].TextFont.Size, 12);
    EXPECT_EQ(body[static_cast<size_t>(i)].TextFont.Color, QColor(0, 0, 128));
  }
  // Bullets on lines 1, 2, 4, 6 and 7; none on the continuation lines.
  const QImage& image = main_->ProductDisplayImage->Bitmap();
  const bool bulleted[] = {true, true, false, true, false, true, true, false, false};
  for (int i = 0; i < 9; ++i) {
    // Samples the margin left of the text, which starts at 25, and 8 pixels below the line's top.
    // Strong red with little green means a bullet; white has as much red but fails on its green.
    const QColor c = image.pixelColor(9, 265 + i * h + 8);
    EXPECT_EQ(c.red() > 150 && c.green() < 100, bulleted[i]) << "line " << i;
  }
  // The heading band is white bold on the slideshow blue.
  const auto heading = std::find_if(log.begin(), log.end(), [](const auto& r) { return r.Y == 240; });
  ASSERT_NE(heading, log.end());
  EXPECT_EQ(heading->Background, QColor(32, 84, 141));
  EXPECT_TRUE(heading->TextFont.Bold);
  EXPECT_EQ(heading->TextFont.Size, 13);
  // The longest line stays inside the picture.
  for (const auto& r : body) EXPECT_LE(r.X + r.Width, 361) << r.Text.toStdString();
}

TEST_F(MainFormTest, OpenScreenStopsDrawingButNotCountingAndResumesOnReturn) {
  main_->FormShow();
  main_->ProductDisplayTimer->SetInterval(0);
  main_->ProductDisplayTimerTimer();  // page 1
  // Starts true, so the check below also fails if the opener is not called.
  bool enabledWhileOpen = true;
  std::vector<platform::TextRecord> logWhileOpen;
  QImage before;
  // Takes the place of the modal opening: the click handler goes on as soon as this returns, so
  // its body is the time during which a screen is open.
  main_->SetScreenOpener([&](QDialog&) {
    enabledWhileOpen = main_->SlideshowEnabled;
    // A deep copy, so that drawing into the control afterwards cannot change what it is compared
    // with.
    before = main_->ProductDisplayImage->Bitmap().copy();
    logWhileOpen = DrawLogged([&] {
      main_->ProductDisplayTimerTimer();
      main_->ProductDisplayTimerTimer();
    });
  });
  const int idleBefore = main_->IdleTicks;
  main_->GasCompressibilityBitBtnClick();
  EXPECT_FALSE(enabledWhileOpen);
  EXPECT_TRUE(logWhileOpen.empty()) << "nothing drawn while a screen is open";
  EXPECT_EQ(main_->ProductDisplayImage->Bitmap(), before);
  // Page 1 before the opening, plus the two ticks inside it.
  EXPECT_EQ(main_->SlidePage, 3) << "the page counter goes on";
  EXPECT_EQ(main_->IdleTicks, idleBefore + 2) << "and so does the idle count";
  EXPECT_TRUE(main_->SlideshowEnabled);
  const auto log = DrawLogged([&] { main_->ProductDisplayTimerTimer(); });
  EXPECT_EQ(main_->SlidePage, 4);
  EXPECT_FALSE(log.empty()) << "the next tick draws the next page";
}

TEST_F(MainFormTest, CoverClickBringsTheNextPageAtOnce) {
  // Starts from the regular period, so the 5 below can only come from the click.
  main_->ProductDisplayTimer->SetInterval(10000);
  QTest::mouseClick(main_->FrontCoverImage, Qt::LeftButton, {}, QPoint(100, 300));
  EXPECT_EQ(main_->ProductDisplayTimer->Interval(), 5);
  ASSERT_TRUE(WaitFor([&] { return main_->SlidePage == 1; }));
  EXPECT_EQ(main_->ProductDisplayTimer->Interval(), 10000);
}

TEST_F(MainFormTest, KeystrokesAndMouseMovesAnywhereResetTheIdleCount) {
  auto* gasScreen = forms_->Find<TgbCompressibilityForm>();
  const std::function<void()> inputs[] = {
      [&] { QTest::keyClick(main_->QuorinIntroBitBtn, Qt::Key_A); },
      [&] { QTest::keyClick(gasScreen->ComboBox1, Qt::Key_Tab); },
      // The pointer moved over a window as the window system delivers it: to the
      // window, with no button down, over widgets that do not track the mouse.
      [&] { MovePointer(main_, QPoint(100, 300)); },
      [&] { MovePointer(main_, QPoint(700, 50)); },
      [&] { MovePointer(gasScreen, QPoint(200, 200)); },  // over a memo of an open screen
  };
  main_->show();
  gasScreen->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(main_));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(gasScreen));
  main_->ProductDisplayTimer->SetInterval(0);  // showing starts the slideshow: no tick may count meanwhile
  int step = 0;
  for (const auto& input : inputs) {
    // Set again before each input, so that one reset cannot hide a missing one.
    main_->IdleTicks = 7;
    input();
    EXPECT_EQ(main_->IdleTicks, 0) << "input " << step++;
  }
  gasScreen->hide();
  // Other events leave the count alone.
  main_->IdleTicks = 7;
  // An event sent straight to a widget, then a repaint: the count must follow keys and pointer
  // moves, not whatever event passes through.
  QEvent enter(QEvent::Enter);
  QApplication::sendEvent(main_->FrontCoverImage, &enter);
  main_->update();
  QCoreApplication::processEvents();
  EXPECT_EQ(main_->IdleTicks, 7);
}

TEST_F(MainFormTest, EighteenthIdleTickStartsTheScreenSaverAndAMissingOneIsReported) {
  // No program stands at the screen saver's path, so ticks 1 to 17 only count, and the eighteenth
  // tries to start it and warns. At the regular period of 10000 ms, eighteen ticks are three
  // minutes.
  for (int tick = 1; tick <= 17; ++tick) main_->ProductDisplayTimerTimer();
  EXPECT_EQ(main_->IdleTicks, 17);
  EXPECT_TRUE(dialogs_->Messages.empty());
  main_->ProductDisplayTimerTimer();
  // The count starts over even though the launch failed, so the next attempt comes eighteen ticks
  // later and not at the next one.
  EXPECT_EQ(main_->IdleTicks, 0);
  ASSERT_EQ(dialogs_->Messages.size(), 1u);
  EXPECT_EQ(dialogs_->Messages[0].Text, MissingProgramWarning());
  EXPECT_EQ(dialogs_->Messages[0].Kind, platform::MessageKind::Warning);
  EXPECT_EQ(dialogs_->Messages[0].Buttons, platform::MessageButtons::Cancel);
  EXPECT_EQ(dialogs_->Beeps, 0);
  // Every further three minutes without input, again.
  for (int tick = 1; tick <= 18; ++tick) main_->ProductDisplayTimerTimer();
  EXPECT_EQ(dialogs_->Messages.size(), 2u);
}

TEST_F(MainFormTest, ScreenSaverStartsDetachedWithoutArguments) {
  const QString marker = Dir() + QStringLiteral("/started.txt");
  QFile script(ScreenSaverPath());
  ASSERT_TRUE(script.open(QIODevice::WriteOnly));
  // The script writes the number of its arguments under a temporary name and then renames the
  // file, so the marker is complete as soon as it exists. Written directly, it could be seen while
  // still empty.
  script.write(QStringLiteral("#!/bin/sh\necho \"$#\" > '%1.tmp'\nmv '%1.tmp' '%1'\n").arg(marker).toUtf8());
  script.close();
  script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  // One short of the launch, so a single tick starts the script.
  main_->IdleTicks = 17;
  main_->ProductDisplayTimerTimer();
  ASSERT_TRUE(WaitFor([&] { return QFile::exists(marker); }));
  QFile result(marker);
  ASSERT_TRUE(result.open(QIODevice::ReadOnly));
  EXPECT_EQ(result.readAll().trimmed(), "0");
  EXPECT_TRUE(dialogs_->Messages.empty());
  EXPECT_EQ(main_->IdleTicks, 0);
}

TEST_F(MainFormTest, AProgramThatCannotStartIsReported) {
  // The file exists but is given no execute permission, so the start fails with the same warning
  // as for a missing program.
  QFile notExecutable(ScreenSaverPath());
  ASSERT_TRUE(notExecutable.open(QIODevice::WriteOnly));
  notExecutable.write("not a program");
  notExecutable.close();
  EXPECT_FALSE(TGasBoostMainForm::RunProgram(ScreenSaverPath()));
  EXPECT_EQ(dialogs_->Texts(), QStringList({MissingProgramWarning()}));
}

// In front, the program holds off the desktop's screen saver, its own idle
// launcher taking its place; behind another program, and after it ends, it lets go.
TEST_F(MainFormTest, HoldsOffTheDesktopScreenSaverWhileInFront) {
  // Emitted by hand, so the test does not depend on the window system changing the active window.
  emit qApp->applicationStateChanged(Qt::ApplicationActive);
  EXPECT_TRUE(inhibitor_->Held);
  emit qApp->applicationStateChanged(Qt::ApplicationInactive);
  EXPECT_FALSE(inhibitor_->Held);
  EXPECT_EQ(inhibitor_->Releases, 1);
  emit qApp->applicationStateChanged(Qt::ApplicationActive);
  EXPECT_TRUE(inhibitor_->Held);
  // TearDown resets the pointer again, which does nothing once it is empty.
  forms_.reset();  // the program ends
  EXPECT_FALSE(inhibitor_->Held);
  EXPECT_EQ(inhibitor_->Releases, 2);
}

// The program's own screen saver comes to the front, and the program behind it is
// inactive: the desktop's saver or lock must not start over it. The hold lasts as
// long as that program runs, however it ends, and no longer.
TEST_F(MainFormTest, HoldsOffTheDesktopScreenSaverWhileItsOwnRuns) {
  const QString started = Dir() + QStringLiteral("/started");
  const QString stop = Dir() + QStringLiteral("/stop");
  for (const char* end : {"exit 0", "kill -KILL $$"}) {  // ends, or crashes
    SCOPED_TRACE(end);
    // Both files remain from the round before. A stop file left in place would end the new script
    // at once, and an old started file would satisfy the wait before the script had run.
    QFile::remove(started);
    QFile::remove(stop);
    QFile script(ScreenSaverPath());
    ASSERT_TRUE(script.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The script reports that it runs, polls every 20 ms for the stop file, then ends in this
    // round's way; `kill -KILL $$` makes the shell kill itself, so it has no normal exit.
    script.write(QStringLiteral("#!/bin/sh\ntouch '%1'\nwhile [ ! -e '%2' ]; do sleep 0.02; done\n%3\n")
                     .arg(started, stop, QString::fromLatin1(end))
                     .toUtf8());
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    emit qApp->applicationStateChanged(Qt::ApplicationActive);
    main_->LaunchScreenSaver();
    ASSERT_TRUE(WaitFor([&] { return QFile::exists(started); }));
    emit qApp->applicationStateChanged(Qt::ApplicationInactive);  // the screen saver in front
    EXPECT_TRUE(inhibitor_->Held);
    // Lets events run, so that a release arriving late would show.
    QTest::qWait(50);
    EXPECT_TRUE(inhibitor_->Held);
    // Opening for writing creates the file, which is all the script looks for; the temporary
    // object closes it at once.
    QFile(stop).open(QIODevice::WriteOnly);
    EXPECT_TRUE(WaitFor([&] { return !inhibitor_->Held; }));
  }
  EXPECT_TRUE(dialogs_->Messages.empty());

  // Back in front when it ends, the program keeps holding; a failed start holds nothing.
  emit qApp->applicationStateChanged(Qt::ApplicationActive);
  // The last round's script is still in place, and without the stop file it keeps running until
  // told to end.
  QFile::remove(stop);
  main_->LaunchScreenSaver();
  ASSERT_TRUE(WaitFor([&] { return QFile::exists(started); }));
  // The hold is on both before and after the script ends, so `Held` cannot show that the end was
  // noticed; a rising number of requests can.
  const int inhibits = inhibitor_->Inhibits;
  QFile(stop).open(QIODevice::WriteOnly);
  ASSERT_TRUE(WaitFor([&] { return inhibitor_->Inhibits > inhibits; }));  // its end noticed: the hold asked again
  EXPECT_TRUE(inhibitor_->Held);
  emit qApp->applicationStateChanged(Qt::ApplicationInactive);
  EXPECT_FALSE(inhibitor_->Held);
  // With no program to start, nothing justifies a hold while the application is inactive. The
  // single warning also shows that the earlier launches gave none.
  QFile::remove(ScreenSaverPath());
  main_->LaunchScreenSaver();
  EXPECT_FALSE(inhibitor_->Held);
  EXPECT_EQ(dialogs_->Texts(), QStringList({MissingProgramWarning()}));
}

TEST_F(MainFormTest, ScreenSaverReportingItsEndResetsTheIdleCount) {
  main_->IdleTicks = 9;
  QLocalSocket socket;
  // Connecting is the whole report; no data is sent.
  socket.connectToServer(main_->ScreenSaverClosedMessage);
  ASSERT_TRUE(socket.waitForConnected(30000));
  EXPECT_TRUE(WaitFor([&] { return main_->IdleTicks == 0; }));
}

TEST_F(MainFormTest, NoTicksWhileTheProgramIsInactive) {
  // The fixture stopped the timer, so it needs a period again for the change to inactive to show.
  main_->ProductDisplayTimer->SetInterval(10000);
  main_->IdleTicks = 4;
  emit qApp->applicationStateChanged(Qt::ApplicationInactive);
  EXPECT_EQ(main_->ProductDisplayTimer->Interval(), 0);
  EXPECT_FALSE(main_->ProductDisplayTimer->Running());
  QTest::qWait(50);
  EXPECT_EQ(main_->SlidePage, 0);
  EXPECT_EQ(main_->IdleTicks, 4);
  // Coming back restores the regular period and starts the idle count from 0, so a count gathered
  // earlier does not bring the screen saver nearer.
  emit qApp->applicationStateChanged(Qt::ApplicationActive);
  EXPECT_EQ(main_->ProductDisplayTimer->Interval(), 10000);
  EXPECT_TRUE(main_->ProductDisplayTimer->Running());
  EXPECT_EQ(main_->IdleTicks, 0);
}

// Reads a stored office index, 32 bits with the lowest byte first. The negative results keep
// failures apart: -999 when the file cannot be opened, -998 when it is not four bytes long.
std::int32_t ReadIndexFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return -999;
  const QByteArray bytes = file.readAll();
  return bytes.size() == 4 ? qFromLittleEndian<std::int32_t>(bytes.constData()) : -998;
}

TEST_F(MainFormTest, CloseButtonStoresTheOfficeAndTheTitleBarDoesNot) {
  const QString indexFile = Dir() + QStringLiteral("/QCompanyIdx02.dat");
  main_->show();
  main_->ProductDisplayTimer->SetInterval(0);
  main_->close();  // title bar, system menu
  EXPECT_FALSE(main_->isVisible());
  EXPECT_FALSE(QFile::exists(indexFile));

  main_->show();
  main_->ProductDisplayTimer->SetInterval(0);
  // Set after showing, because showing reads the stored office and could replace it.
  Shared.OfficeIndex = 4;
  QTest::mouseClick(main_->closeBitBtn, Qt::LeftButton);
  EXPECT_FALSE(main_->isVisible());
  EXPECT_EQ(ReadIndexFile(indexFile), 4);
  EXPECT_TRUE(dialogs_->Messages.empty());
}

TEST_F(MainFormTest, ShowingReadsTheStoredOffice) {
  QFile file(Dir() + QStringLiteral("/QCompanyIdx02.dat"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // The length is given because the literal holds zero bytes; read as a C string it would end
  // after the first byte. With the lowest byte first, 03 00 00 00 is 3.
  file.write(QByteArray("\x03\x00\x00\x00", 4));
  file.close();
  main_->FormShow();
  EXPECT_EQ(Shared.OfficeIndex, 3);
}

// The program still closes, but the user learns the office will not be remembered.
TEST_F(MainFormTest, CloseSaysWhenItCannotRememberTheOfficeAndClosesAllTheSame) {
  main_->show();
  main_->ProductDisplayTimer->SetInterval(0);
  {
    // Lasts until the closing brace, so it covers the click and not the steps after it.
    ScopedDiskFull full(2);
    QTest::mouseClick(main_->closeBitBtn, Qt::LeftButton);
  }
  EXPECT_FALSE(main_->isVisible());
  ASSERT_EQ(dialogs_->Messages.size(), 1u);
  EXPECT_EQ(dialogs_->Messages[0].Kind, platform::MessageKind::Warning);
  EXPECT_TRUE(dialogs_->Messages[0].Text.startsWith("The chosen office could not be remembered for the next start:"));
  EXPECT_TRUE(dialogs_->Messages[0].Text.endsWith("(No space left on device)"));
  EXPECT_FALSE(QFile::exists(Dir() + QStringLiteral("/QCompanyIdx02.dat")));

  main_->show();
  // A missing folder is a second way for the write to fail; TearDown resets the path.
  platform::SetExecutableDir(Dir() + QStringLiteral("/no/such/folder"));
  QTest::mouseClick(main_->closeBitBtn, Qt::LeftButton);
  EXPECT_FALSE(main_->isVisible());
  EXPECT_EQ(dialogs_->Messages.size(), 2u);
}

// Each menu button opens its own screen, in front of the main window, modally.
TEST_F(MainFormTest, EveryMenuButtonOpensItsScreenModally) {
  // In the order of MenuScreens(), since button and screen name are matched by index below.
  QPushButton* buttons[] = {main_->QuorinIntroBitBtn,        main_->ApplicationsBitBtn,
                            main_->GeneralDescriptionBitBtn, main_->ModelSelectionChartBitBtn,
                            main_->SelectionBitBtn,          main_->DimensionsBitBtn,
                            main_->GasCompressibilityBitBtn};
  main_->show();
  main_->ProductDisplayTimer->SetInterval(0);
  for (int i = 0; i < 7; ++i) {
    QWidget* opened = nullptr;
    bool modal = false;
    bool slideshowWhileOpen = true;
    {
      // Must exist before the click, which returns only once the screen has closed: the callback
      // inspects the open screen and then rejects it.
      ModalGuard closer([&](QDialog& front) {
        opened = &front;
        modal = front.isModal() && front.isVisible();
        slideshowWhileOpen = main_->SlideshowEnabled;
        front.reject();
      });
      QTest::mouseClick(buttons[i], Qt::LeftButton);
    }
    ASSERT_NE(opened, nullptr) << buttons[i]->objectName().toStdString();
    EXPECT_EQ(opened, forms_->Screen(TGasBoostMainForm::MenuScreens()[i])) << buttons[i]->objectName().toStdString();
    EXPECT_TRUE(modal);
    EXPECT_FALSE(slideshowWhileOpen);
    EXPECT_TRUE(main_->SlideshowEnabled);
    EXPECT_FALSE(opened->isVisible()) << "closed back to the menu";
  }
  EXPECT_EQ(TGasBoostMainForm::MenuScreens(),
            QStringList({"TGasBoosterIntroductionForm", "TgbApplicationsForm", "TgbGeneralDescriptionForm",
                         "TgbModelSelectionChartForm", "TgasBoostSelectionForm", "TgbGraph1Form",
                         "TgbCompressibilityForm"}));
}

// The slideshow's texts and the version block on the cover are painted at the
// screen's density; the pictures under them are the stored ones.
TEST_F(MainFormTest, ShowsTheSlideshowAndTheCoverAtTheScreensDensity) {
  main_->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(main_));
  const qreal ratio = main_->devicePixelRatioF();
  ASSERT_EQ(ratio, AskedScreenRatio());
  for (int page : {0, 1, 5}) {
    main_->DrawSlidePage(page);
    platform::Picture slide;
    slide.Image = main_->ProductDisplayImage->Bitmap();
    ExpectShownAtRatio(main_->ProductDisplayImage->grab().toImage(), slide, nullptr, ratio);
  }
  platform::Picture cover;
  cover.Image = main_->FrontCoverImage->Bitmap();
  // Images of different pixel formats do not compare equal, so the stored cover is converted to
  // RGB32 first. Only the top 420 rows are compared, as the version block is painted below them.
  EXPECT_EQ(cover.Image.copy(0, 0, 385, 420),
            QImage(QStringLiteral(":/app/front_cover.png")).convertToFormat(QImage::Format_RGB32).copy(0, 0, 385, 420))
      << "the stored cover, above the version block";
  ExpectShownAtRatio(main_->FrontCoverImage->grab().toImage(), cover, nullptr, ratio);
}

// Every screen and dialog that opens more than once opens in the middle of the
// screen each time: the second opening lands where the first did.
TEST_F(MainFormTest, EveryScreenOpensCentredAndAgainWhereItFirstOpened) {
  main_->show();
  main_->ProductDisplayTimer->SetInterval(0);
  auto* chart = forms_->Find<TgbModelSelectionChartForm>();
  auto* graphs = forms_->Find<TgbGraph1Form>();
  auto* selection = forms_->Find<TgasBoostSelectionForm>();
  // The openings below go through these pointers, so a missing form has to stop the test here.
  ASSERT_TRUE(chart && graphs && selection);
  struct Opening {
    const char* Name;
    std::function<void()> Open;
  };
  // The entries after the seven menu screens call a form's handlers or buttons while that form is
  // closed, so those that need a list or a graph state set it up first, at both openings.
  const Opening openings[] = {
      {"introduction", [&] { main_->QuorinIntroBitBtn->click(); }},
      {"applications", [&] { main_->ApplicationsBitBtn->click(); }},
      {"general description", [&] { main_->GeneralDescriptionBitBtn->click(); }},
      {"chart", [&] { main_->ModelSelectionChartBitBtn->click(); }},
      {"selection", [&] { main_->SelectionBitBtn->click(); }},
      {"dimensions", [&] { main_->DimensionsBitBtn->click(); }},
      {"compressibility", [&] { main_->GasCompressibilityBitBtn->click(); }},
      {"selected model",
       [&] {
         selection->ListSelectionsBitBtnClick();  // opening the selection screen emptied the list
         selection->DrawGraphBitBtn->click();
       }},
      {"model letter codes", [&] { chart->ModelLetterBitBtnClick(); }},
      {"multi pump", [&] { chart->MultiPumpBitBtnClick(); }},
      {"model selection data", [&] { graphs->ShowDataBitBtnClick(); }},
      {"adjust pressure",
       [&] {
         Shared.DisplayState = kDisplayGraphImperial;
         graphs->AdjustAirDriveBitBtnClick();
       }},
  };
  for (const Opening& opening : openings) {
    // Both start as null rectangles, so an opening that brings up no dialog fails the isNull
    // check.
    QRect places[2];
    for (QRect& place : places) {
      ModalGuard closer([&](QDialog& front) {
        // Lets a pending move or resize take effect before the place is read.
        QApplication::processEvents();
        place = front.geometry();
        const QRect available = front.screen()->availableGeometry();
        // The Manhattan length adds the offsets in x and y, so a centre one pixel off in both
        // directions gives 2 and still passes, as rounding of odd sizes can cause.
        EXPECT_LE((place.center() - available.center()).manhattanLength(), 2) << opening.Name;
        front.reject();
      });
      opening.Open();
    }
    EXPECT_FALSE(places[0].isNull()) << opening.Name;
    EXPECT_EQ(places[1], places[0]) << opening.Name;
  }
}

TEST_F(MainFormTest, GasScreenOpensOnTheProgramsGas) {
  SelectGasType(6);
  auto* gasScreen = forms_->Find<TgbCompressibilityForm>();
  // A combo box without a choice also reports -1, so neither that nor an opener left uncalled can
  // pass for gas 6.
  int shownGas = -1;
  // Shows and hides the screen instead of running it modally, so no guard is needed to close it;
  // the choice is read while the screen is up.
  main_->SetScreenOpener([&](QDialog& screen) {
    screen.show();
    shownGas = gasScreen->ComboBox1->currentIndex();
    screen.hide();
  });
  main_->GasCompressibilityBitBtnClick();
  EXPECT_EQ(shownGas, 6);
}

}  // namespace
