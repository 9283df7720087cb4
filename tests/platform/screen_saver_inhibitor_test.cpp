// The desktop screen-saver inhibitor against a private session bus of the test's
// own, with a stand-in for the desktop's service.
#include "platform/desktop/screen_saver_inhibitor.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusPendingCall>
#include <QDeadlineTimer>
#include <QProcess>
#include <QTest>
#include <climits>
#include <functional>
#include <optional>

#include "tests/support/recording_screen_saver_inhibitor.h"

namespace {

class FakeScreenSaver : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")

 public:
  QStringList Calls;

 public slots:
  uint Inhibit(const QString& application, const QString& reason) {
    Calls << QStringLiteral("Inhibit %1 (%2)").arg(application, reason.isEmpty() ? "no reason" : "a reason");
    return 4711;
  }
  void UnInhibit(uint cookie) { Calls << QStringLiteral("UnInhibit %1").arg(cookie); }
  // Answered after every call the same connection sent before it: they have all arrived.
  void Ping() {}
};

// Lets events run until `done` holds, or a deadline that only a fault reaches passes.
bool WaitFor(const std::function<bool()>& done) {
  QDeadlineTimer deadline(30000);
  while (!done() && !deadline.hasExpired()) QTest::qWait(5);
  return done();
}

// Gives each test a bus daemon of its own, so neither a real desktop's screen saver nor another
// test can answer its calls.
class PrivateBus : public ::testing::Test {
 protected:
  void SetUp() override {
    // The daemon stays in the foreground, so killing this process ends the bus itself, and it
    // prints its address to standard output, where SetUp reads it.
    daemon_.start(QStringLiteral("dbus-daemon"), {"--session", "--nofork", "--print-address=1"});
    ASSERT_TRUE(daemon_.waitForStarted(5000)) << "dbus-daemon is not installed";
    ASSERT_TRUE(WaitFor([&] { return daemon_.canReadLine(); }));
    address_ = QString::fromUtf8(daemon_.readLine()).trimmed();
  }
  void TearDown() override {
    // Qt keeps connections by name for the whole process. Without these calls the next test would
    // ask for the same names and get connections to a bus that is gone.
    QDBusConnection::disconnectFromBus(QStringLiteral("service"));
    QDBusConnection::disconnectFromBus(QStringLiteral("program"));
    daemon_.kill();
    daemon_.waitForFinished(5000);
  }
  QDBusConnection Connect(const QString& name) { return QDBusConnection::connectToBus(address_, name); }
  // Puts the stand-in service on the bus.
  void OfferService() {
    // The service and the inhibitor use connections with different names, so they meet on the bus
    // as two separate peers.
    QDBusConnection service = Connect(QStringLiteral("service"));
    ASSERT_TRUE(service.isConnected());
    // The object is registered before the service name, so whoever finds the name also finds the
    // object behind it.
    ASSERT_TRUE(service.registerObject(QStringLiteral("/org/freedesktop/ScreenSaver"), &fake_,
                                       QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(service.registerService(QStringLiteral("org.freedesktop.ScreenSaver")));
  }

  QProcess daemon_;
  QString address_;
  FakeScreenSaver fake_;
};

TEST_F(PrivateBus, HoldsOneInhibitionAndGivesItBack) {
  OfferService();
  platform::DesktopScreenSaverInhibitor inhibitor(Connect(QStringLiteral("program")));
  inhibitor.Inhibit();
  inhibitor.Inhibit();  // already asked: no second inhibition
  ASSERT_TRUE(WaitFor([&] { return inhibitor.Cookie() == 4711; }));
  inhibitor.Inhibit();
  inhibitor.Release();
  inhibitor.Release();
  // Whatever the program sent arrives before an answer to what it sends next.
  const QDBusPendingCall ping =
      Connect(QStringLiteral("program"))
          .asyncCall(QDBusMessage::createMethodCall(
              QStringLiteral("org.freedesktop.ScreenSaver"), QStringLiteral("/org/freedesktop/ScreenSaver"),
              QStringLiteral("org.freedesktop.ScreenSaver"), QStringLiteral("Ping")));
  ASSERT_TRUE(WaitFor([&] { return ping.isFinished(); }));
  EXPECT_FALSE(ping.isError()) << ping.error().message().toStdString();
  EXPECT_EQ(fake_.Calls, QStringList({"Inhibit Quorin Air Driven Gas Boosters (a reason)", "UnInhibit 4711"}));
  EXPECT_EQ(inhibitor.Cookie(), 0u);
}

TEST_F(PrivateBus, ReleasedBeforeTheAnswerCameIsGivenBackWhenItComes) {
  OfferService();
  platform::DesktopScreenSaverInhibitor inhibitor(Connect(QStringLiteral("program")));
  inhibitor.Inhibit();
  // No event loop has run since the request, so the cookie is still unknown and there is nothing
  // to give back yet. The release has to be remembered and carried out when the answer brings
  // 4711.
  inhibitor.Release();
  ASSERT_TRUE(WaitFor([&] { return fake_.Calls.size() == 2; }));
  EXPECT_EQ(fake_.Calls.back(), "UnInhibit 4711");
  EXPECT_EQ(inhibitor.Cookie(), 0u);
}

TEST_F(PrivateBus, NoServiceOnTheBusIsNoError) {
  platform::DesktopScreenSaverInhibitor inhibitor(Connect(QStringLiteral("program")));
  inhibitor.Inhibit();
  EXPECT_TRUE(inhibitor.Asking());
  ASSERT_TRUE(WaitFor([&] { return !inhibitor.Asking(); }));  // the error answer came and was taken silently
  EXPECT_EQ(inhibitor.Cookie(), 0u);
  inhibitor.Release();
  inhibitor.Inhibit();  // may ask again later, when a desktop may have started one
  EXPECT_TRUE(inhibitor.Asking());
  ASSERT_TRUE(WaitFor([&] { return !inhibitor.Asking(); }));
  EXPECT_EQ(inhibitor.Cookie(), 0u);
}

TEST(ScreenSaverInhibitor, NoBusIsNoError) {
  platform::DesktopScreenSaverInhibitor inhibitor(
      QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/bus"), QStringLiteral("nowhere")));
  inhibitor.Inhibit();
  inhibitor.Release();
  EXPECT_EQ(inhibitor.Cookie(), 0u);
}

// A program started in the program's place keeps the desktop's screen saver off
// until it ends, each of several until the last has ended, in front or not.
TEST(ScreenSaverHold, HeldWhileInFrontOrWhileAProgramHeldForRuns) {
  auto inhibitor = std::make_shared<RecordingScreenSaverInhibitor>();
  // The optional lets the test destroy the hold at a chosen moment, while the shared inhibitor
  // lives on to be examined.
  std::optional<platform::ScreenSaverHold> hold(std::in_place, inhibitor);
  hold->SetInFront(true);
  EXPECT_TRUE(inhibitor->Held);
  hold->SetInFront(false);
  EXPECT_FALSE(inhibitor->Held);

  QProcess first, second;
  for (QProcess* p : {&first, &second}) {
    // Thirty seconds outlasts the waits on this process, so it ends when the test kills it and not
    // by itself.
    p->start(QStringLiteral("sleep"), {QStringLiteral("30")});
    ASSERT_TRUE(p->waitForStarted(5000));
    hold->HoldWhileRunning(p->processId());
  }
  EXPECT_TRUE(inhibitor->Held);
  EXPECT_EQ(hold->RunningHeldFor(), 2);
  first.kill();  // a crash is an end like any other
  ASSERT_TRUE(first.waitForFinished(5000));
  // QProcess knowing of the end is not enough: the hold notices it separately, through the event
  // loop.
  ASSERT_TRUE(WaitFor([&] { return hold->RunningHeldFor() == 1; }));
  EXPECT_TRUE(inhibitor->Held);
  second.kill();
  ASSERT_TRUE(second.waitForFinished(5000));
  EXPECT_TRUE(WaitFor([&] { return !inhibitor->Held; }));
  EXPECT_EQ(hold->RunningHeldFor(), 0);

  // Both programs have ended, so being in front is the one reason left to hold, and destroying the
  // hold must release it.
  hold->SetInFront(true);
  hold.reset();  // the program ends
  EXPECT_FALSE(inhibitor->Held);
}

TEST(ScreenSaverHold, NothingHeldForAProgramThatHasEndedOrForNoProgram) {
  auto inhibitor = std::make_shared<RecordingScreenSaverInhibitor>();
  platform::ScreenSaverHold hold(inhibitor);
  // 0 and -1 name no single process, and INT_MAX + 1 does not fit a 32-bit process id; cut down to
  // one, it would turn into another number.
  for (qint64 pid : {qint64{0}, qint64{-1}, qint64{INT_MAX} + 1}) hold.HoldWhileRunning(pid);
  EXPECT_EQ(inhibitor->Inhibits, 0);

  QProcess ended;
  ended.start(QStringLiteral("true"));
  ASSERT_TRUE(ended.waitForStarted(5000));
  // Taken while the process is still known, because QProcess reports 0 once it has finished and
  // the test would then repeat the case above.
  const qint64 pid = ended.processId();
  ASSERT_TRUE(ended.waitForFinished(5000));
  hold.HoldWhileRunning(pid);
  EXPECT_EQ(hold.RunningHeldFor(), 0);
  EXPECT_EQ(inhibitor->Inhibits, 0);
}

}  // namespace

#include "screen_saver_inhibitor_test.moc"
