#pragma once
// A file the program writes (a picture, a printed PDF, the office index): every
// write is checked through to the close, the reason of a failure is kept for
// the message, and no partly written file is left under the user's name.
#include <QIODevice>
#include <QImage>
#include <QString>
#include <functional>
#include <memory>

namespace platform {

class OutputFile {
 public:
  explicit OutputFile(QString path);
  ~OutputFile();  // a file not committed is abandoned
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  // A regular file, or a new one, is written to a temporary file beside it that
  // replaces it only once all is written. Anything else that exists (a device, a
  // pipe, standard output) is written directly: replacing it with a plain file
  // would break it, and as root would remove a device node.
  bool Open();
  // Valid after a successful Open.
  QIODevice& Device();
  // Everything written, flushed and closed; the file then stands under its name.
  bool Commit();
  // Why Open or Commit failed, as the system puts it ("No space left on device").
  QString ErrorString() const { return error_; }
  const QString& Path() const { return path_; }

 private:
  class WriteChecker;

  QString path_;
  std::unique_ptr<QIODevice> target_;
  std::unique_ptr<WriteChecker> device_;
  QString error_;
};

// Writes `image` as a PNG file through an OutputFile; empty when it succeeded,
// else why it failed.
QString WritePng(const QImage& image, const QString& path);
// `image` as the bytes of a PNG file; empty with `error` set when it cannot be encoded.
QByteArray EncodePng(const QImage& image, QString* error = nullptr);
// Writes `bytes` as a whole file through an OutputFile; empty when it succeeded, else why not.
QString WriteFileBytes(const QByteArray& bytes, const QString& path);

// Replaces the device every OutputFile writes to, for tests of write failures;
// an empty function restores the real files.
using OutputDeviceFactory = std::function<std::unique_ptr<QIODevice>(const QString& path)>;
void SetOutputDeviceFactory(OutputDeviceFactory factory);

}  // namespace platform
