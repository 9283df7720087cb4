#pragma once
// The main window: the product slideshow, the front cover with the menu, the
// idle count that starts the screen-saver program, and the Close button that
// stores the chosen office.
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>

#include "app/start_up_options.h"

class QDialog;
class QLabel;
class QPushButton;
class ImageControl;
class IntervalTimer;
class TgbImagesForm;
namespace platform {
class LocalNoticeServer;
struct Picture;
}

inline const QString kScreenSaverProgram = QStringLiteral("QuorinScreen02.exe");

class TGasBoostMainForm : public QWidget {
  Q_OBJECT

 public:
  // Finds a screen by its class name; nullptr when there is none.
  using ScreenLookup = std::function<QDialog*(const QString& className)>;
  // Opens a screen modally and returns when it has closed.
  using ScreenOpener = std::function<void(QDialog& screen)>;

  explicit TGasBoostMainForm(const StartUpOptions& options = {});
  ~TGasBoostMainForm() override;

  void SetScreens(ScreenLookup screens) { screens_ = std::move(screens); }
  void SetPictureStore(const TgbImagesForm* store) { pictureStore_ = store; }
  void SetScreenOpener(ScreenOpener opener) { opener_ = std::move(opener); }

  // Main-window state.
  int SlidePage = 0;
  int IdleTicks = 0;
  bool SlideshowEnabled = true;
  QString ScreenSaverClosedMessage;  // name the screen-saver program reports back on

  ImageControl* ProductDisplayImage;
  ImageControl* FrontCoverImage;
  ImageControl* Image2;
  ImageControl* redBallImage;
  QLabel* Label1;
  QLabel* Label2;
  QPushButton* QuorinIntroBitBtn;
  QPushButton* ApplicationsBitBtn;
  QPushButton* GeneralDescriptionBitBtn;
  QPushButton* ModelSelectionChartBitBtn;
  QPushButton* SelectionBitBtn;
  QPushButton* DimensionsBitBtn;
  QPushButton* GasCompressibilityBitBtn;
  QPushButton* closeBitBtn;
  IntervalTimer* ProductDisplayTimer;

  // Handlers, public so tests drive them directly.
  void FormShow();
  void ProductDisplayTimerTimer();
  void DrawSlidePage(int page);
  void DrawVersionBlock(int left, int top);
  void FrontCoverImageClick();
  void closeBitBtnClick();
  void QuorinIntroBitBtnClick();
  void ApplicationsBitBtnClick();
  void GeneralDescriptionBitBtnClick();
  void ModelSelectionChartBitBtnClick();
  void SelectionBitBtnClick();
  void DimensionsBitBtnClick();
  void GasCompressibilityBitBtnClick();
  // In front, the program holds off the desktop's screen saver and counts idle
  // time towards its own; behind another program it does neither, unless that
  // program is its own screen saver, which the desktop's must not cover.
  void ApplicationActivate();
  void ApplicationDeactivate();
  // The screen-saver program has reported that it ended.
  void ScreenSaverClosed();
  void LaunchScreenSaver();
  // Starts a program beside us without waiting for it, giving its process id in
  // `pid` when asked; a warning when it cannot start.
  static bool RunProgram(const QString& path, const QStringList& arguments = {}, qint64* pid = nullptr);

  bool ListeningForScreenSaver() const;
  // The four lines after the version of the version block.
  static const QStringList& VersionLines();
  // Class name of the screen each menu button opens, top to bottom.
  static const QStringList& MenuScreens();

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // One slideshow page, whole, on a picture of the slideshow's size (at any density).
  void PaintSlidePage(platform::Picture& picture, int page) const;
  void FormCreate(const StartUpOptions& options);
  void ListenForScreenSaverClosed(const QString& name);
  void OpenScreen(const QString& className);

  ScreenLookup screens_;
  ScreenOpener opener_;
  const TgbImagesForm* pictureStore_ = nullptr;
  platform::LocalNoticeServer* screenSaverServer_ = nullptr;
  std::unique_ptr<platform::ScreenSaverHold> screenSaverHold_;
  bool launching_ = false;
};
