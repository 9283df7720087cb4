#include "platform/desktop/screen_saver_inhibitor.h"

#include <sys/syscall.h>
#include <unistd.h>

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QSocketNotifier>
#include <climits>
#include <functional>

namespace platform {

namespace {

const QString kService = QStringLiteral("org.freedesktop.ScreenSaver");
const QString kPath = QStringLiteral("/org/freedesktop/ScreenSaver");
const QString kInterface = QStringLiteral("org.freedesktop.ScreenSaver");

QDBusMessage Call(const QString& method) { return QDBusMessage::createMethodCall(kService, kPath, kInterface, method); }

// Calls `ended` once, when the process `pid` has ended. A process descriptor
// becomes readable when its process ends, whoever's child it is (the programs
// started detached are not ours to wait for). False, and no call, when the
// process has already ended or cannot be watched.
bool WatchProcessEnd(qint64 pid, QObject* owner, std::function<void()> ended) {
  if (pid <= 0 || pid > INT_MAX) return false;
  const long fd = syscall(SYS_pidfd_open, static_cast<pid_t>(pid), 0);
  if (fd < 0) return false;
  auto* notifier = new QSocketNotifier(static_cast<qintptr>(fd), QSocketNotifier::Read, owner);
  QObject::connect(notifier, &QSocketNotifier::activated, owner, [notifier, ended = std::move(ended)] {
    notifier->setEnabled(false);
    notifier->deleteLater();
    ended();
  });
  QObject::connect(notifier, &QObject::destroyed, [fd] { ::close(static_cast<int>(fd)); });
  return true;
}

}  // namespace

DesktopScreenSaverInhibitor::DesktopScreenSaverInhibitor(const QDBusConnection& bus) : bus_(bus) {}

DesktopScreenSaverInhibitor::~DesktopScreenSaverInhibitor() { Release(); }

void DesktopScreenSaverInhibitor::Inhibit() {
  wanted_ = true;
  if (cookie_ != 0 || pending_ || !bus_.isConnected()) return;
  QDBusMessage message = Call(QStringLiteral("Inhibit"));
  message << QStringLiteral("Quorin Air Driven Gas Boosters")
          << QStringLiteral("The program starts its own screen saver when idle");
  // Asynchronous: a bus without the service must not hold up the program.
  auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(message), this);
  pending_ = true;
  connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* call) {
    call->deleteLater();
    pending_ = false;
    const QDBusPendingReply<uint> reply = *call;
    if (reply.isError()) return;  // no such service: the desktop keeps its screen saver
    if (wanted_)
      cookie_ = reply.value();
    else
      SendUnInhibit(reply.value());  // released while the answer was on its way
  });
}

void DesktopScreenSaverInhibitor::Release() {
  wanted_ = false;
  if (cookie_ == 0) return;
  SendUnInhibit(cookie_);
  cookie_ = 0;
}

void DesktopScreenSaverInhibitor::SendUnInhibit(uint cookie) {
  QDBusMessage message = Call(QStringLiteral("UnInhibit"));
  message << cookie;
  bus_.send(message);
}

ScreenSaverHold::ScreenSaverHold(std::shared_ptr<ScreenSaverInhibitor> inhibitor, QObject* parent)
    : QObject(parent), inhibitor_(std::move(inhibitor)) {}

ScreenSaverHold::~ScreenSaverHold() { inhibitor_->Release(); }

void ScreenSaverHold::SetInFront(bool inFront) {
  inFront_ = inFront;
  Update();
}

void ScreenSaverHold::HoldWhileRunning(qint64 pid) {
  if (!WatchProcessEnd(pid, this, [this] {
        --running_;
        Update();
      }))
    return;
  ++running_;
  Update();
}

void ScreenSaverHold::Update() {
  if (inFront_ || running_ > 0)
    inhibitor_->Inhibit();
  else
    inhibitor_->Release();
}

}  // namespace platform
