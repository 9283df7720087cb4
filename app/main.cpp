// The GUI program: start-up, the forms, the main menu and the message loop.
#include <QApplication>
#include <QIcon>
#include <QTimer>

#include "app/form_set.h"
#include "app/main_form.h"
#include "app/memory_upkeep.h"
#include "platform/app_paths.h"
#include "platform/widgets/qt_dialogs.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  new MemoryUpkeep(app);  // owned by app
  // The desktop finds the installed desktop file and icon by these names.
  QGuiApplication::setDesktopFileName(QLatin1String(platform::kInstalledName));
  platform::SetAppDialogs(std::make_unique<platform::QtDialogs>());
  const std::unique_ptr<FormSet> forms = StartUp();
  forms->MainForm().show();
  // Looked up in the icon theme once the first window is on its way: the
  // lookup reads the theme's folders and is not needed to show it.
  QTimer::singleShot(0, [] { QApplication::setWindowIcon(QIcon::fromTheme(QLatin1String(platform::kInstalledName))); });
  return app.exec();
}
