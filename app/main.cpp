// The GUI program: start-up, the forms, the main menu and the message loop.
#include <QApplication>
#include <QFontDatabase>
#include <QIcon>
#include <QTimer>
#include <QWindow>

#include "app/form_set.h"
#include "app/main_form.h"
#include "app/memory_upkeep.h"
#include "controls/stored_pictures.h"
#include "platform/app_paths.h"
#include "platform/widgets/qt_dialogs.h"

namespace {

// The window icon is looked up in the icon theme once the first window is on
// screen: the lookup reads the theme's folders, a fifth of the start-up's work,
// for a picture the window itself does not show.
class IconOnceExposed : public QObject {
 public:
  explicit IconOnceExposed(QWindow* window) : QObject(window) { window->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
      watched->removeEventFilter(this);
      QTimer::singleShot(0, [] {
        QApplication::setWindowIcon(QIcon::fromTheme(QLatin1String(platform::kInstalledName)));
      });
    }
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  new MemoryUpkeep(app);  // owned by app
  // The first window's pictures decode on another core while this one reads
  // the system's fonts, which the window's first label would read anyway.
  const stored_pictures::Preloading preloading(FirstWindowPictures());
  QFontDatabase::families();
  // The desktop finds the installed desktop file and icon by these names.
  QGuiApplication::setDesktopFileName(QLatin1String(platform::kInstalledName));
  platform::SetAppDialogs(std::make_unique<platform::QtDialogs>());
  const std::unique_ptr<FormSet> forms = StartUp();
  forms->MainForm().show();
  new IconOnceExposed(forms->MainForm().windowHandle());
  return app.exec();
}
