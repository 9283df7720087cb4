#include "platform/desktop/local_notice_server.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <cerrno>
#include <cstring>

namespace platform {
namespace {

bool FillAddress(const QByteArray& path, sockaddr_un& address) {
  std::memset(&address, 0, sizeof address);
  address.sun_family = AF_UNIX;
  if (path.isEmpty() || path.size() >= static_cast<qsizetype>(sizeof address.sun_path)) return false;
  std::memcpy(address.sun_path, path.constData(), static_cast<size_t>(path.size()));
  return true;
}

int NewSocket() { return ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0); }

// Whether a running program accepts connections on the socket at `address`.
bool SomeoneAccepts(const sockaddr_un& address) {
  const int probe = NewSocket();
  if (probe < 0) return false;
  int result;
  do {
    result = ::connect(probe, reinterpret_cast<const sockaddr*>(&address), sizeof address);
  } while (result < 0 && errno == EINTR);
  const bool accepts = result == 0 || errno == EAGAIN;  // EAGAIN: its queue is full, but it is there
  ::close(probe);
  return accepts;
}

}  // namespace

LocalNoticeServer::LocalNoticeServer(QObject* parent) : QObject(parent) {}

LocalNoticeServer::~LocalNoticeServer() { Close(); }

QString LocalNoticeServer::PathFor(const QString& name) {
  if (name.startsWith(u'/')) return name;
  return QDir::cleanPath(QDir::tempPath()) + u'/' + name;
}

bool LocalNoticeServer::Listen(const QString& name) {
  Close();
  if (name.isEmpty()) return false;
  const QString path = PathFor(name);
  const QByteArray target = QFile::encodeName(path);
  sockaddr_un address;
  if (!FillAddress(target, address)) return false;
  struct stat existing;
  if (::lstat(target.constData(), &existing) == 0 && (!S_ISSOCK(existing.st_mode) || SomeoneAccepts(address)))
    return false;  // another program's socket, or a file that is not a socket at all

  // Bound in a folder of our own, made the owner's alone, then renamed into place,
  // so that nobody else can connect in between or find a socket half made.
  QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath()) + "/.notice-XXXXXX";
  if (!::mkdtemp(folder.data())) return false;
  const QByteArray bound = folder + "/s";
  sockaddr_un boundAddress;
  struct stat made;
  const int fd = FillAddress(bound, boundAddress) ? NewSocket() : -1;
  const bool listening = fd >= 0 &&
                         ::bind(fd, reinterpret_cast<const sockaddr*>(&boundAddress), sizeof boundAddress) == 0 &&
                         ::listen(fd, SOMAXCONN) == 0 && ::chmod(bound.constData(), S_IRWXU) == 0 &&
                         ::lstat(bound.constData(), &made) == 0 && ::rename(bound.constData(), target.constData()) == 0;
  if (!listening) {
    if (fd >= 0) ::close(fd);
    ::unlink(bound.constData());
  }
  ::rmdir(folder.constData());
  if (!listening) return false;

  fd_ = fd;
  path_ = path;
  device_ = made.st_dev;
  inode_ = made.st_ino;
  notifier_ = new QSocketNotifier(fd_, QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, &LocalNoticeServer::AcceptPending);
  return true;
}

void LocalNoticeServer::AcceptPending() {
  while (fd_ >= 0) {
    const int peer = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
    if (peer < 0) {
      if (errno == EINTR || errno == ECONNABORTED) continue;  // ECONNABORTED: a peer gave up waiting
      return;                                                 // none left (EAGAIN)
    }
    ::close(peer);
    emit Noticed();
  }
}

void LocalNoticeServer::Close() {
  delete notifier_;
  notifier_ = nullptr;
  if (fd_ < 0) return;
  ::close(fd_);
  fd_ = -1;
  // Another program may have taken the name since: its socket stays.
  const QByteArray target = QFile::encodeName(path_);
  struct stat now;
  if (::lstat(target.constData(), &now) == 0 && now.st_dev == device_ && now.st_ino == inode_)
    ::unlink(target.constData());
  path_.clear();
}

}  // namespace platform
