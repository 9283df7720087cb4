#pragma once
// Keeps the desktop's own screen saver and lock from starting while the program
// is in front, and while the screen saver the program starts after its idle time
// instead runs.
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
  // An Inhibit call is on its way and its answer has not come yet.
  bool Asking() const { return pending_; }

 private:
  void SendUnInhibit(uint cookie);

  QDBusConnection bus_;
  bool wanted_ = false;   // Inhibit called more recently than Release
  bool pending_ = false;  // an Inhibit call awaits its answer
  uint cookie_ = 0;
};

// Holds the desktop's screen saver off while the program is in front, and while
// a program it started in its place (its own screen saver) still runs: that program
// comes to the front, leaving this one inactive, and the desktop's saver or lock
// must not start over it. A hold for a program ends when that program ends, however
// it ends, so that one that crashed cannot keep the desktop from locking.
class ScreenSaverHold : public QObject {
 public:
  explicit ScreenSaverHold(std::shared_ptr<ScreenSaverInhibitor> inhibitor, QObject* parent = nullptr);
  ~ScreenSaverHold() override;  // gives the screen saver back
  ScreenSaverHold(const ScreenSaverHold&) = delete;
  ScreenSaverHold& operator=(const ScreenSaverHold&) = delete;

  void SetInFront(bool inFront);
  // Holds until the process `pid` has ended. Nothing when it has already ended, or
  // where its end cannot be watched: better the desktop's screen saver over it than
  // none for the rest of the session.
  void HoldWhileRunning(qint64 pid);
  // Processes held for that have not yet ended.
  int RunningHeldFor() const { return running_; }

 private:
  void Update();

  std::shared_ptr<ScreenSaverInhibitor> inhibitor_;
  bool inFront_ = false;
  int running_ = 0;
};

}  // namespace platform
