/*
 * Holds at most one inhibition, tracked by three fields: wanted_ is the caller's last wish,
 * pending_ an unanswered call and cookie_ the inhibition held. Inhibit sends the request without
 * waiting; the reply handler later stores the cookie or hands it straight back, depending on
 * wanted_ at that moment.
 */
#include "platform/screen_saver_inhibitor.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace platform {

namespace {

const QString kService = QStringLiteral("org.freedesktop.ScreenSaver");
const QString kPath = QStringLiteral("/org/freedesktop/ScreenSaver");
const QString kInterface = QStringLiteral("org.freedesktop.ScreenSaver");

QDBusMessage Call(const QString& method) { return QDBusMessage::createMethodCall(kService, kPath, kInterface, method); }

}  // namespace

DesktopScreenSaverInhibitor::DesktopScreenSaverInhibitor(const QDBusConnection& bus) : bus_(bus) {}

DesktopScreenSaverInhibitor::~DesktopScreenSaverInhibitor() { Release(); }

void DesktopScreenSaverInhibitor::Inhibit() {
  wanted_ = true;
  // wanted_ is set before this test, so Inhibit, Release, Inhibit during one pending call sends a
  // single request and keeps its cookie.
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
  // With a first call still pending cookie_ is 0, so nothing is sent here; the cleared wanted_
  // makes the reply handler undo the inhibition.
  if (cookie_ == 0) return;
  SendUnInhibit(cookie_);
  cookie_ = 0;
}

void DesktopScreenSaverInhibitor::SendUnInhibit(uint cookie) {
  QDBusMessage message = Call(QStringLiteral("UnInhibit"));
  message << cookie;
  bus_.send(message);
}

}  // namespace platform
