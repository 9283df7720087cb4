/*
 * Opens and reads files while refusing whatever could block or never end. ReadRegularFile gets its
 * open QFile from OpenRegularFile, then tests the size both before and after reading. An empty
 * error string means success throughout.
 */
#include "platform/input_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace platform {

QString OpenRegularFile(QFile& file, const QString& path) {
  const QByteArray name = QFile::encodeName(path);
  struct stat status {};
  if (::stat(name.constData(), &status) != 0) return qt_error_string(errno);
  if (S_ISDIR(status.st_mode)) return QStringLiteral("it is a folder");
  if (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode)) return QStringLiteral("it is a device, not a file");
  if (S_ISFIFO(status.st_mode)) return QStringLiteral("it is a pipe, not a file");
  if (!S_ISREG(status.st_mode)) return QStringLiteral("it is not a regular file");
  const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return qt_error_string(errno);
  // Tests the opened descriptor itself, as the name may have come to mean another file since the
  // stat above.
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(fd);
    return QStringLiteral("it is not a regular file");
  }
  // With AutoCloseHandle the QFile closes fd once this open succeeds.
  if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    return file.errorString();
  }
  return QString();
}

FileBytes ReadRegularFile(const QString& path, qint64 maxBytes, const QString& tooLarge) {
  QFile file(path);
  FileBytes read;
  read.Error = OpenRegularFile(file, path);
  if (!read.Error.isEmpty()) return read;
  if (file.size() > maxBytes) {
    read.Error = tooLarge;
    return read;
  }
  // One byte more than the bound tells a file that grew while being read.
  read.Bytes = file.read(maxBytes + 1);
  // With maxBytes 10, up to 11 bytes are read: 11 is too large, exactly 10 passes.
  if (file.error() != QFileDevice::NoError)
    read.Error = file.errorString();
  else if (read.Bytes.size() > maxBytes)
    read.Error = tooLarge;
  // A failed read hands back no partial content.
  if (!read.Error.isEmpty()) read.Bytes.clear();
  return read;
}

}  // namespace platform
