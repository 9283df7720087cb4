#include "platform/desktop/local_notice_server.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>
#include <memory>

namespace {

using platform::LocalNoticeServer;

// Waits that only a fault runs to the end of.
constexpr int kPatienceMs = 30000;

// Connects as a peer using Qt's local sockets would, the screen-saver program among them.
bool Notify(const QString& name) {
  QLocalSocket socket;
  socket.connectToServer(name);
  return socket.waitForConnected(kPatienceMs);
}

bool WaitForCount(const QSignalSpy& spy, int count) {
  QDeadlineTimer deadline(kPatienceMs);
  while (spy.count() < count && !deadline.hasExpired()) QTest::qWait(10);
  return spy.count() == count;
}

// A socket file as a program that crashed leaves it: bound, never listened on again.
void LeaveStaleSocket(const QString& path) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(fd, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const QByteArray encoded = QFile::encodeName(path);
  std::memcpy(address.sun_path, encoded.constData(), static_cast<size_t>(encoded.size()));
  ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  ::close(fd);
}

mode_t ModeOf(const QString& path) {
  struct stat s;
  return ::lstat(QFile::encodeName(path).constData(), &s) == 0 ? s.st_mode : 0;
}

TEST(LocalNoticeServer, EachConnectionIsOneNoticeOnTheOwnersOwnSocket) {
  QTemporaryDir dir;
  const QString name = dir.filePath("closed");
  LocalNoticeServer server;
  QSignalSpy noticed(&server, &LocalNoticeServer::Noticed);
  ASSERT_TRUE(server.Listen(name));
  EXPECT_TRUE(S_ISSOCK(ModeOf(name)));
  EXPECT_EQ(ModeOf(name) & 0777, 0700u);
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList{"closed"});  // the private folder it was made in is gone
  ASSERT_TRUE(Notify(name));
  ASSERT_TRUE(Notify(name));
  EXPECT_TRUE(WaitForCount(noticed, 2));
}

// A bare name lies in the temporary folder, where a local socket client looks for it.
TEST(LocalNoticeServer, BareNameIsInTheTemporaryFolder) {
  QTemporaryDir dir;
  const QByteArray oldTmp = qgetenv("TMPDIR");
  qputenv("TMPDIR", QFile::encodeName(dir.path()));
  {
    LocalNoticeServer server;
    QSignalSpy noticed(&server, &LocalNoticeServer::Noticed);
    ASSERT_TRUE(server.Listen("QuorinNoticeTest"));
    EXPECT_EQ(server.SocketPath(), dir.filePath("QuorinNoticeTest"));
    EXPECT_TRUE(Notify("QuorinNoticeTest"));
    EXPECT_TRUE(WaitForCount(noticed, 1));
  }
  EXPECT_FALSE(QFile::exists(dir.filePath("QuorinNoticeTest")));  // removed on close
  if (oldTmp.isNull())
    qunsetenv("TMPDIR");
  else
    qputenv("TMPDIR", oldTmp);
}

// What already holds the name: a crashed program's socket is taken over; a running
// program's socket, or a file that is no socket, is left as it is.
TEST(LocalNoticeServer, WhatHoldsTheNameAlready) {
  QTemporaryDir dir;
  const QString stale = dir.filePath("stale");
  LeaveStaleSocket(stale);
  {
    LocalNoticeServer server;
    QSignalSpy noticed(&server, &LocalNoticeServer::Noticed);
    EXPECT_TRUE(server.Listen(stale));
    EXPECT_TRUE(Notify(stale));
    EXPECT_TRUE(WaitForCount(noticed, 1));
  }

  const QString live = dir.filePath("live");
  QLocalServer other;
  other.setSocketOptions(QLocalServer::UserAccessOption);
  ASSERT_TRUE(other.listen(live));
  {
    LocalNoticeServer server;
    EXPECT_FALSE(server.Listen(live));
    EXPECT_FALSE(server.IsListening());
  }
  EXPECT_TRUE(Notify(live));  // still the other program's
  EXPECT_TRUE(other.waitForNewConnection(kPatienceMs));

  const QString plain = dir.filePath("plain");
  QFile file(plain);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("keep");
  file.close();
  LocalNoticeServer server;
  EXPECT_FALSE(server.Listen(plain));
  EXPECT_TRUE(QFile::exists(plain));
  QFile kept(plain);
  ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
  EXPECT_EQ(kept.readAll(), "keep");
}

// Closing removes only its own socket: one another program has put in its place stays.
TEST(LocalNoticeServer, ClosingLeavesASocketThatReplacedItsOwn) {
  QTemporaryDir dir;
  const QString name = dir.filePath("taken");
  auto server = std::make_unique<LocalNoticeServer>();
  ASSERT_TRUE(server->Listen(name));
  ASSERT_TRUE(QFile::remove(name));
  QLocalServer other;
  ASSERT_TRUE(other.listen(name));
  server.reset();
  EXPECT_TRUE(Notify(name));
  EXPECT_TRUE(other.waitForNewConnection(kPatienceMs));
}

TEST(LocalNoticeServer, NamesItCannotUse) {
  LocalNoticeServer server;
  EXPECT_FALSE(server.Listen(""));
  EXPECT_FALSE(server.Listen("/" + QString(200, 'x')));  // longer than a socket address holds
  QTemporaryDir dir;
  EXPECT_FALSE(server.Listen(dir.filePath("no-such-folder/closed")));
  EXPECT_FALSE(server.IsListening());
}

}  // namespace
