#pragma once
// A named local socket that another program connects to in order to say one
// thing: each connection is a notice, accepted and closed at once. The name and
// the socket file are those a QLocalSocket client reaches with connectToServer(),
// so the peer may use Qt's local sockets, while this side needs no network
// library (which the GUI program would otherwise load at start for this alone).
#include <sys/types.h>

#include <QObject>
#include <QString>

class QSocketNotifier;

namespace platform {

class LocalNoticeServer : public QObject {
  Q_OBJECT

 public:
  explicit LocalNoticeServer(QObject* parent = nullptr);
  ~LocalNoticeServer() override;

  // Listens on `name`: a path when it starts with '/', else a socket of that name
  // in the temporary folder. The socket file is its owner's alone. A file left by a
  // program that has ended is replaced; one a running program still accepts on is
  // left to it, and false is returned.
  bool Listen(const QString& name);
  bool IsListening() const { return fd_ >= 0; }
  QString SocketPath() const { return path_; }

  // The path a local socket client reaches for `name`.
  static QString PathFor(const QString& name);

 signals:
  void Noticed();

 private:
  void AcceptPending();
  void Close();

  int fd_ = -1;
  QString path_;
  dev_t device_ = 0;  // the socket file as bound, so that close removes only ours
  ino_t inode_ = 0;
  QSocketNotifier* notifier_ = nullptr;
};

}  // namespace platform
