#pragma once
// Files the program reads whole (the office files, a saved duty, the report's
// settings): only a regular file is opened, so a name that leads to a pipe or a
// device (/dev/zero has no end, a pipe waits for a writer) can never hold the
// program, and only up to a bound far above any real file of the kind.
#include <QByteArray>
#include <QFile>
#include <QString>

namespace platform {

// Opens `path` for reading when it names a regular file (or a link to one); empty
// when open, else why not ("it is a pipe, not a file"). The open itself does not
// wait, in case the name was given to a pipe after it was looked at.
QString OpenRegularFile(QFile& file, const QString& path);

struct FileBytes {
  QByteArray Bytes;
  QString Error;  // empty when the whole file was read
};
// The whole of a regular file of at most `maxBytes`; a larger one is refused with
// `tooLarge` as the reason.
FileBytes ReadRegularFile(const QString& path, qint64 maxBytes, const QString& tooLarge);

}  // namespace platform
