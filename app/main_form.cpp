/*
 * Runs the main window, where one timer drives both the slideshow and the idle count that starts
 * the screen-saver program. Each tick moves SlidePage on and adds to IdleTicks; key presses, mouse
 * moves, activation and the saver's end set the count back to 0. Pages and cover are not drawn on
 * the spot but handed to image controls as painting functions. Menu buttons open screens through
 * the lookup and opener, with the slideshow frozen meanwhile. The lookup and the picture store are
 * set from outside after construction, and should be there before the window shows.
 */
#include "app/main_form.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QEvent>
#include <QLabel>
#include <QPixmap>
#include <QProcess>
#include <QPushButton>
#include <QShowEvent>
#include <array>

#include "controls/interval_timer.h"
#include "controls/form_style.h"
#include "offices/offices.h"
#include "platform/app_paths.h"
#include "platform/dialogs.h"
#include "platform/desktop/local_notice_server.h"
#include "platform/numbers.h"
#include "controls/image_control.h"
#include "controls/stored_pictures.h"
#include "screens/images_form.h"

namespace {

constexpr int kPageCount = 6;
constexpr int kDesignedInterval = 10000;  // ms between slideshow pages
// FormShow draws page 0 and sets this period; 10 ms later the first tick moves on to page 1 and
// puts the ten-second period back.
constexpr int kFirstPageInterval = 10;
constexpr int kCoverClickInterval = 5;
// 18 ticks of 10 s make 180 s. The count is in ticks, so a change to kDesignedInterval changes the
// idle time too.
constexpr int kIdleTicksBeforeScreenSaver = 18;  // three minutes of pages

// Picture is a pointer to member, so the table can be constant while the bitmap is fetched from
// whichever store the window has when it paints. An empty Heading is skipped; an empty line draws
// nothing but still takes up its row.
struct SlidePageContent {
  ImageControl* TgbImagesForm::*Picture;
  QPoint PictureAt;
  const char* Heading;
  std::array<const char*, 9> Lines;  // a leading X asks for the bullet
};

// clang-format off
const std::array<SlidePageContent, kPageCount> kPages = {{
  {&TgbImagesForm::SingleStageImage, {90, 50},
   "      K V    BOOSTER RANGE                               ",
   {"XSingle Acting   Single Stage", "XEconomical means of boosting pressure, where", "volume is small.",
    "XMaximum outlet pressure is", "    area ratio x drive pressure.", "XControl of maximum pressure by means of",
    "inexpensive air drive pressure regulators.", "", ""}},
  {&TgbImagesForm::DoubleActingImage, {65, 40},
   "  KVD, 8KVD, 14KVD   BOOSTER RANGES                    ",
   {"XDouble Acting   Single Stage   3 Sizes", "XEfficient means of boosting large volumes of",
    "gas at low to medium compression ratios.", "XMaximum outlet pressure is area ratio x",
    "    drive pressure PLUS supply pressure.", "XPumps twice volume per cycle of KV Range.",
    "XRequires less air drive since the inlet gas", "pressure itself provides a substantial portion",
    "of the driving force."}},
  {&TgbImagesForm::TwoStageImage, {65, 50},
   "  KVT, 8KVT, 14KVT   BOOSTER RANGES              ",
   {"XTwo Stage        Available in 3 Sizes", "XEfficient means of boosting pressure to",
    "high compression ratios.", "Xcompression ratio per stage is low.", "XMaximum outlet pressure is",
    "    area ratio x drive pressure PLUS", "    supply pressure x area ratio of the two", "    gas pistons.", ""}},
  {&TgbImagesForm::highPressureGaugesImage, {20, 70}, "",
   {"", "", "", "", "", "", "XQuorin can provide high pressure gauges", "to suit your application.", ""}},
  {&TgbImagesForm::HighPressurevalvesImage, {55, 90}, "",
   {"", "", "", "", "", "XHigh pressure system components such as",
    "relief & control valves, gauge snubbers, filters,", "receivers, regulators, high pressure valves,",
    "fittings & tubing are available from Quorin."}},
  {&TgbImagesForm::SpecAssyImage, {50, 90}, "",
   {"", "", "", "", "XQuorin expertise", "XStandard pre built systems to suit a", "variety of applications.",
    "XCustom built systems specifically designed", "to meet a customers needs."}},
}};
// clang-format on

struct MenuButton {
  // Where the new button's pointer is stored in the form; the constructor fills it in, so these
  // members are unset until its menu loop has run.
  QPushButton* TGasBoostMainForm::*Button;
  const char* Name;
  int Top;
  const char* Caption;
  const char* Screen;
  void (TGasBoostMainForm::*Click)();
};

// The order counts: MenuScreens lists the Screen names in this order and the click handlers pick
// theirs by a fixed index, so moving a row means changing the handlers too. In captions a single &
// marks the shortcut letter and && shows one ampersand. Tops are 36 apart, from 196 to 412.
const std::array<MenuButton, 7> kMenu = {{
    {&TGasBoostMainForm::QuorinIntroBitBtn, "QuorinIntroBitBtn", 196, "&Quorin Introduction",
     "TGasBoosterIntroductionForm", &TGasBoostMainForm::QuorinIntroBitBtnClick},
    {&TGasBoostMainForm::ApplicationsBitBtn, "ApplicationsBitBtn", 232, " &Applications && Benefits",
     "TgbApplicationsForm", &TGasBoostMainForm::ApplicationsBitBtnClick},
    {&TGasBoostMainForm::GeneralDescriptionBitBtn, "GeneralDescriptionBitBtn", 268, "&General Description",
     "TgbGeneralDescriptionForm", &TGasBoostMainForm::GeneralDescriptionBitBtnClick},
    {&TGasBoostMainForm::ModelSelectionChartBitBtn, "ModelSelectionChartBitBtn", 304, "  &Model Selection Chart",
     "TgbModelSelectionChartForm", &TGasBoostMainForm::ModelSelectionChartBitBtnClick},
    {&TGasBoostMainForm::SelectionBitBtn, "SelectionBitBtn", 340, "&Select a Gas Booster", "TgasBoostSelectionForm",
     &TGasBoostMainForm::SelectionBitBtnClick},
    {&TGasBoostMainForm::DimensionsBitBtn, "DimensionsBitBtn", 376, "&Dimensions && Graphs", "TgbGraph1Form",
     &TGasBoostMainForm::DimensionsBitBtnClick},
    {&TGasBoostMainForm::GasCompressibilityBitBtn, "GasCompressibilityBitBtn", 412, "Gas Com&pressibility",
     "TgbCompressibilityForm", &TGasBoostMainForm::GasCompressibilityBitBtnClick},
}};

QLabel* CoverLabel(QWidget* parent, const char* name, QPoint at, const char* text) {
  QLabel* label = form_style::BandLabel(parent, QString::fromLatin1(name), QRect(at, QSize(1, 1)),
                                        QString::fromLatin1(text), QColor(), named_colour::White,
                                        form_style::ArialPixels(21), Qt::AlignLeft | Qt::AlignTop);
  // The 1 x 1 rectangle above only fixes the top left corner; this grows the label to fit its
  // text.
  label->adjustSize();
  return label;
}

}  // namespace

// Screens open with exec(), which returns once the dialog closes; OpenScreen relies on that. A
// replacement given to SetScreenOpener has to block in the same way.
TGasBoostMainForm::TGasBoostMainForm(const StartUpOptions& options)
    : opener_([](QDialog& screen) { screen.exec(); }) {
  // Outer size 800 x 600: a client area of 792 x 573 inside the window frame.
  form_style::SetUpFixedForm(*this, QStringLiteral("TGasBoostMainForm"),
                             QStringLiteral("Quorin Air Driven Gas Boosters"), QSize(792, 573), named_colour::White, 15);

  ProductDisplayImage = new ImageControl(this, QStringLiteral("ProductDisplayImage"), {12, 52, 361, 485});
  // The cover is painted with the version block on it (DrawVersionBlock).
  FrontCoverImage = new ImageControl(this, QStringLiteral("FrontCoverImage"), {396, 10, 385, 545});
  connect(FrontCoverImage, &ImageControl::Clicked, this, &TGasBoostMainForm::FrontCoverImageClick);
  Image2 = new ImageControl(this, QStringLiteral("Image2"), {404, 128, 194, 312});
  Image2->SetBitmap(stored_pictures::Take(QStringLiteral(":/app/cover_decoration.png")));
  // Never seen as a control: it is hidden at once and only holds the bullet bitmap that
  // PaintSlidePage draws beside lines marked with X.
  redBallImage = new ImageControl(this, QStringLiteral("redBallImage"), {8, 520, 18, 16});
  redBallImage->SetBitmap(
      stored_pictures::Take(QStringLiteral(":/app/red_ball.png")).convertToFormat(QImage::Format_RGB32));
  redBallImage->hide();
  Label1 = CoverLabel(this, "Label1", {608, 128}, "GAS");
  Label2 = CoverLabel(this, "Label2", {608, 148}, "BOOSTERS");

  // One pass makes the button, connects its handler and stores its pointer in the member the row
  // names. It has to come before the setFocus call below, which uses one of those members.
  for (const MenuButton& m : kMenu) {
    auto* button = new QPushButton(QString::fromLatin1(m.Caption), this);
    button->setObjectName(QString::fromLatin1(m.Name));
    button->setGeometry(608, m.Top, 165, 29);
    connect(button, &QPushButton::clicked, this, m.Click);
    this->*m.Button = button;
  }
  // An icon made from the picture itself: one named by its file would first look
  // through the icon engine plugins for one that reads that kind of file.
  closeBitBtn =
      new QPushButton(QIcon(QPixmap(QStringLiteral(":/app/close_glyph.png"))), QStringLiteral("   &Close"), this);
  closeBitBtn->setObjectName(QStringLiteral("closeBitBtn"));
  closeBitBtn->setGeometry(668, 464, 101, 29);
  connect(closeBitBtn, &QPushButton::clicked, this, &TGasBoostMainForm::closeBitBtnClick);

  ProductDisplayTimer = new IntervalTimer(this, QStringLiteral("ProductDisplayTimer"), kDesignedInterval);
  connect(ProductDisplayTimer, &IntervalTimer::Timer, this, &TGasBoostMainForm::ProductDisplayTimerTimer);

  QuorinIntroBitBtn->setFocus();
  // Last, because it connects handlers that use the timer and paints on the cover control, both of
  // which must exist by then.
  FormCreate(options);
}

// The filter is taken off first, so events sent while the window is torn down no longer pass
// through it. qApp is null when the application object has already gone, and then there is nothing
// to remove it from.
TGasBoostMainForm::~TGasBoostMainForm() {
  if (qApp) qApp->removeEventFilter(this);
  screenSaverHold_.reset();  // the desktop gets its screen saver back
}

void TGasBoostMainForm::FormCreate(const StartUpOptions& options) {
  ListenForScreenSaverClosed(options.ScreenSaverClosedName);
  // Made before the state change is connected below, since ApplicationActivate and
  // ApplicationDeactivate use the hold without a null check. An inhibitor given in the options
  // takes the place of the desktop's.
  screenSaverHold_ = std::make_unique<platform::ScreenSaverHold>(
      options.ScreenSaverInhibitor ? options.ScreenSaverInhibitor
                                   : std::make_shared<platform::DesktopScreenSaverInhibitor>());
  // Keystrokes and mouse movements anywhere in the program, and the
  // program's activation and deactivation.
  qApp->installEventFilter(this);
  // Only ApplicationActive counts as being in front; inactive, hidden and suspended all lead to
  // ApplicationDeactivate. With this window as context, the connection ends when the window is
  // destroyed.
  connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
    if (state == Qt::ApplicationActive)
      ApplicationActivate();
    else
      ApplicationDeactivate();
  });
  // The built-in table comes before the office file is loaded. Calling it here means the window
  // does not depend on StartUp having run.
  FillBuiltInOffices();
  LoadOfficeFile();
  DrawVersionBlock(396, 10);
}

// The screen-saver program reports its end by connecting to a local socket of
// the agreed name. A socket left behind by a program that crashed is cleared;
// one that another running copy answers on is left to it.
void TGasBoostMainForm::ListenForScreenSaverClosed(const QString& name) {
  ScreenSaverClosedMessage = name;
  screenSaverServer_ = new platform::LocalNoticeServer(this);
  screenSaverServer_->Listen(name);
  connect(screenSaverServer_, &platform::LocalNoticeServer::Noticed, this, &TGasBoostMainForm::ScreenSaverClosed);
}

bool TGasBoostMainForm::ListeningForScreenSaver() const {
  return screenSaverServer_ && screenSaverServer_->IsListening();
}

const QStringList& TGasBoostMainForm::VersionLines() {
  static const QStringList lines = {QStringLiteral("Copyright (c) 1998-2004"),
                                    QStringLiteral("Program by M. Ellery, Fenwick Software"),
                                    QStringLiteral("Quorin Gas Boosters Ltd, Eastmoor"),
                                    QStringLiteral("Tel: +44 (0)1632 960 118")};
  return lines;
}

// Built once from kMenu, so index 0 is the top button's screen and index 6 the bottom one's.
const QStringList& TGasBoostMainForm::MenuScreens() {
  static const QStringList screens = [] {
    QStringList list;
    for (const MenuButton& m : kMenu) list << QString::fromLatin1(m.Screen);
    return list;
  }();
  return screens;
}

// The stored cover, decoded when painted, with the block written on it.
void TGasBoostMainForm::DrawVersionBlock(int left, int top) {
  FrontCoverImage->move(left, top);
  FrontCoverImage->SetPainting([](platform::Picture& picture) {
    platform::Canvas canvas(picture);
    canvas.Draw(0, 0, stored_pictures::Take(QStringLiteral(":/app/front_cover.png")));
    canvas.CanvasFont() = {QStringLiteral("Arial"), 8, Qt::black, false, false};
    // Clear, unlike the solid brush of the slide pages, because the cover has to show behind the
    // text.
    canvas.CanvasBrush().Style = platform::BrushStyle::Clear;
    const QStringList lines = QStringList{QStringLiteral("Version 2.03a")} + VersionLines();
    // Five lines, the version first, 11 apart: tops at 434, 445, 456, 467 and 478, inside the
    // cover's height of 545.
    for (int i = 0; i < lines.size(); ++i) canvas.TextOut(10, 434 + 11 * i, lines[i]);
  });
}

void TGasBoostMainForm::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // A spontaneous show comes from the window system, as when a minimised window is restored; it
  // must not centre the window again or restart the slideshow.
  if (event->spontaneous()) return;
  form_style::CentreOnScreen(*this);
  FormShow();
}

void TGasBoostMainForm::FormShow() {
  // Set before the call below, as DrawSlidePage does nothing while this is false. SlidePage itself
  // is left alone, so on a later showing page 0 is drawn but the next tick carries on from the old
  // number.
  SlideshowEnabled = true;
  DrawSlidePage(0);
  ProductDisplayTimer->SetEnabled(true);
  ProductDisplayTimer->SetInterval(kFirstPageInterval);
  ReadOfficeIndexFile();
  update();
}

// Page 5 is followed by page 0. Ticks go on while a screen is open: the page number and the idle
// count still advance, though nothing new is drawn.
void TGasBoostMainForm::ProductDisplayTimerTimer() {
  SlidePage = SlidePage + 1;
  if (SlidePage > kPageCount - 1) SlidePage = 0;
  DrawSlidePage(SlidePage);
  // Ends the short period that FormShow or a click on the cover may have set.
  ProductDisplayTimer->SetInterval(kDesignedInterval);
  IdleTicks = IdleTicks + 1;
  if (IdleTicks >= kIdleTicksBeforeScreenSaver) {
    // Cleared before the launch, because a failed start shows a message box and ticks can arrive
    // while it is open. The tick that raises the count from 17 to 18 is the one that launches.
    IdleTicks = 0;
    LaunchScreenSaver();
  }
}

// A page out of range, or any page while a screen is open, leaves the last painting in place. If a
// screen opens on page 2 and two ticks pass, pages 3 and 4 are never drawn and the next tick after
// closing shows page 5.
void TGasBoostMainForm::DrawSlidePage(int page) {
  if (!SlideshowEnabled || page < 0 || page >= kPageCount) return;
  ProductDisplayImage->SetPainting([this, page](platform::Picture& picture) { PaintSlidePage(picture, page); });
}

void TGasBoostMainForm::PaintSlidePage(platform::Picture& picture, int page) const {
  const SlidePageContent& content = kPages[static_cast<size_t>(page)];
  platform::Canvas canvas(picture);
  canvas.CanvasBrush() = {Qt::white, platform::BrushStyle::Solid};
  canvas.FillRect(0, 0, picture.Width(), picture.Height());
  // Without a store the page is still painted, only lacking its product picture.
  if (pictureStore_) {
    const ImageControl* stored = pictureStore_->*content.Picture;
    canvas.Draw(content.PictureAt.x(), content.PictureAt.y(), stored->Bitmap());
  }

  const QString heading = QString::fromLatin1(content.Heading);
  canvas.CanvasFont() = {QStringLiteral("Arial"), 13, Qt::white, true, false};
  canvas.CanvasBrush() = {QColor(32, 84, 141), platform::BrushStyle::Solid};
  if (!heading.isEmpty()) canvas.TextOut(0, 240, heading);

  canvas.CanvasFont() = {QStringLiteral("Arial"), 12, named_colour::Navy, false, false};
  canvas.CanvasBrush() = {Qt::white, platform::BrushStyle::Solid};
  // Row height is a quarter more than the text height. A height of 16 gives rows of 20, so the
  // nine lines start at 265, 285 and so on down to 425.
  const int h = platform::TruncToInt(canvas.TextHeight(QStringLiteral("W")) * 1.25);
  for (int i = 0; i < static_cast<int>(content.Lines.size()); ++i) {
    const int y = 265 + i * h;
    QString line = QString::fromLatin1(content.Lines[static_cast<size_t>(i)]);
    // The X is only a marker and is cut off before drawing: "XTwo Stage" becomes a bullet at the
    // left edge and "Two Stage" at 25. Text that really begins with a capital X would need a
    // second one.
    if (line.startsWith(QLatin1Char('X'))) {
      canvas.Draw(0, y, redBallImage->Bitmap());
      line.remove(0, 1);
    }
    // Bulleted or not, text starts at 25, so continuation lines align with the line above.
    if (!line.isEmpty()) canvas.TextOut(25, y, line);
  }
}

// The next page follows at once and the ten-second period starts again.
void TGasBoostMainForm::FrontCoverImageClick() { ProductDisplayTimer->SetInterval(kCoverClickInterval); }

// Only this button stores the chosen office; closing the window otherwise does not.
// The program closes whatever happens to the file; a failure is said first, so
// the user knows the office will not be remembered.
void TGasBoostMainForm::closeBitBtnClick() {
  QString error;
  if (!WriteOfficeIndexFile(&error))
    platform::AppDialogs().BeepAndMessage(
        platform::MessageKind::Warning,
        QStringLiteral("The chosen office could not be remembered for the next start:\r%1\r(%2)")
            .arg(QDir::toNativeSeparators(platform::UserFile(kOfficeIndexFileName)), error),
        platform::MessageButtons::Ok);
  close();
}

// Nothing happens when no lookup is set or the name is unknown. The slideshow flag goes off before
// the opener runs and on again when it returns, so an opener that returned early would unfreeze
// the pages behind the open screen.
void TGasBoostMainForm::OpenScreen(const QString& className) {
  QDialog* screen = screens_ ? screens_(className) : nullptr;
  if (!screen) return;
  SlideshowEnabled = false;
  opener_(*screen);
  SlideshowEnabled = true;
}

void TGasBoostMainForm::QuorinIntroBitBtnClick() { OpenScreen(MenuScreens()[0]); }
void TGasBoostMainForm::ApplicationsBitBtnClick() { OpenScreen(MenuScreens()[1]); }
void TGasBoostMainForm::GeneralDescriptionBitBtnClick() { OpenScreen(MenuScreens()[2]); }
void TGasBoostMainForm::ModelSelectionChartBitBtnClick() { OpenScreen(MenuScreens()[3]); }
void TGasBoostMainForm::SelectionBitBtnClick() { OpenScreen(MenuScreens()[4]); }
void TGasBoostMainForm::DimensionsBitBtnClick() { OpenScreen(MenuScreens()[5]); }
void TGasBoostMainForm::GasCompressibilityBitBtnClick() { OpenScreen(MenuScreens()[6]); }

// Restores the period that ApplicationDeactivate set to 0 and starts the idle count afresh, so
// time spent in another program does not count.
void TGasBoostMainForm::ApplicationActivate() {
  ProductDisplayTimer->SetInterval(kDesignedInterval);
  IdleTicks = 0;
  screenSaverHold_->SetInFront(true);
}

// No pages and no idle counting while another program is in front; the
// desktop's screen saver may start then, unless that program is our own.
void TGasBoostMainForm::ApplicationDeactivate() {
  ProductDisplayTimer->SetInterval(0);
  screenSaverHold_->SetInFront(false);
}

// A full idle period must pass again before the saver is next started.
void TGasBoostMainForm::ScreenSaverClosed() { IdleTicks = 0; }

// Installed on the application, so it sees events for every object in the program, not just this
// window. It only notes activity and passes the event on to the base class. One key press may come
// through several times, which does no harm as the count is simply set to 0.
bool TGasBoostMainForm::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress || event->type() == QEvent::MouseMove) IdleTicks = 0;
  return QWidget::eventFilter(watched, event);
}

// While the warning of a failed start is still open (nobody at the machine),
// later attempts are skipped rather than piling up one box per idle period.
void TGasBoostMainForm::LaunchScreenSaver() {
  if (launching_) return;
  // Stays set while RunProgram is showing its warning, since ticks can call in here again until
  // that box is closed.
  launching_ = true;
  qint64 pid = 0;
  // It comes to the front, and the desktop's screen saver must not start over it.
  if (RunProgram(platform::ProgramFile(kScreenSaverProgram), {}, &pid)) screenSaverHold_->HoldWhileRunning(pid);
  launching_ = false;
}

bool TGasBoostMainForm::RunProgram(const QString& path, const QStringList& arguments, qint64* pid) {
  // The program runs detached and outlives this one; the empty QString makes it inherit our
  // working directory. `pid` may be null when the caller does not need the process id.
  if (QProcess::startDetached(path, arguments, QString(), pid)) return true;
  platform::AppDialogs().Message(platform::MessageKind::Warning,
                                 QStringLiteral("Loading ") + path + QStringLiteral("\r") +
                                     QStringLiteral("loading error."),
                                 platform::MessageButtons::Cancel);
  return false;
}
