#pragma once
// Keeps the desktop's own screen saver and lock from starting while the program
// is in front: the program starts its own screen saver after its idle time instead.
#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <memory>

namespace platform {

class ScreenSaverInhibitor {
 public:
  virtual ~ScreenSaverInhibitor() = default;
  // Asks the desktop not to start its screen saver; asking again while held does nothing.
  virtual void Inhibit() = 0;
  // Gives the desktop its screen saver back; nothing when not held.
  virtual void Release() = 0;
};

// The freedesktop screen-saver service on a D-Bus session bus. Where there is no
// bus or no such service, it does nothing and says nothing: the desktop then
// keeps its own screen saver, which is all the program could do without it.
class DesktopScreenSaverInhibitor : public QObject, public ScreenSaverInhibitor {
  Q_OBJECT

 public:
  explicit DesktopScreenSaverInhibitor(const QDBusConnection& bus = QDBusConnection::sessionBus());
  ~DesktopScreenSaverInhibitor() override;
  void Inhibit() override;
  void Release() override;
  // The cookie the service gave for the inhibition held; 0 when none is held.
  uint Cookie() const { return cookie_; }

 private:
  void SendUnInhibit(uint cookie);

  QDBusConnection bus_;
  bool wanted_ = false;   // Inhibit called more recently than Release
  bool pending_ = false;  // an Inhibit call awaits its answer
  uint cookie_ = 0;
};

}  // namespace platform
