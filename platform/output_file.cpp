#include "platform/output_file.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>
#include <cerrno>

namespace platform {

namespace {

OutputDeviceFactory& Factory() {
  static OutputDeviceFactory factory;
  return factory;
}

}  // namespace

void SetOutputDeviceFactory(OutputDeviceFactory factory) { Factory() = std::move(factory); }

// Passes every write on and remembers the first that fell short, with its reason:
// picture and PDF writers do not all report a failed write themselves.
class OutputFile::WriteChecker : public QIODevice {
 public:
  explicit WriteChecker(QIODevice& target) : target_(target) { open(QIODevice::WriteOnly | QIODevice::Unbuffered); }
  bool Failed() const { return !failure_.isEmpty(); }
  const QString& Failure() const { return failure_; }
  bool isSequential() const override { return target_.isSequential(); }

 protected:
  qint64 readData(char*, qint64) override { return -1; }
  qint64 writeData(const char* data, qint64 size) override {
    if (Failed()) return -1;
    errno = 0;
    const qint64 written = target_.write(data, size);
    if (written != size) {
      const int systemError = errno;
      failure_ = target_.errorString();
      // Files say "Unknown error" where the system had a reason.
      if ((failure_.isEmpty() || failure_ == QLatin1String("Unknown error")) && systemError != 0)
        failure_ = qt_error_string(systemError);
      if (failure_.isEmpty()) failure_ = QStringLiteral("the data could not all be written");
      return -1;
    }
    return written;
  }
  bool seek(qint64 pos) override { return QIODevice::seek(pos) && target_.seek(pos); }

 private:
  QIODevice& target_;
  QString failure_;
};

OutputFile::OutputFile(QString path) : path_(std::move(path)) {}

OutputFile::~OutputFile() {
  device_.reset();
  if (auto* save = qobject_cast<QSaveFile*>(target_.get()); save && save->isOpen()) save->cancelWriting();
}

bool OutputFile::Open() {
  if (Factory()) {
    target_ = Factory()(path_);
  } else {
    const QFileInfo info(path_);
    if (info.isDir()) {
      error_ = QStringLiteral("it is a folder");
      return false;
    }
    if (!info.exists() || info.isFile())
      target_ = std::make_unique<QSaveFile>(path_);  // follows a link to the file it names
    else
      target_ = std::make_unique<QFile>(path_);
  }
  // Unbuffered, so a write that fails does so at once with the system's reason.
  if (!target_ || !target_->open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
    error_ = target_ ? target_->errorString() : QStringLiteral("there is no output");
    target_.reset();
    return false;
  }
  device_ = std::make_unique<WriteChecker>(*target_);
  return true;
}

QIODevice& OutputFile::Device() { return *device_; }

bool OutputFile::Commit() {
  if (!target_) {
    if (error_.isEmpty()) error_ = QStringLiteral("the file was not opened");
    return false;
  }
  const bool written = !device_->Failed();
  error_ = device_->Failure();
  device_.reset();
  bool ok = written;
  if (auto* save = qobject_cast<QSaveFile*>(target_.get())) {
    if (written) {
      ok = save->commit();  // flushes, checks and only then renames over the old file
    } else {
      save->cancelWriting();
      save->commit();  // removes the temporary file
    }
  } else if (auto* file = qobject_cast<QFileDevice*>(target_.get())) {
    ok = written && file->flush();
    file->close();
    ok = ok && file->error() == QFileDevice::NoError;
  } else {
    target_->close();
  }
  if (!ok && error_.isEmpty()) error_ = target_->errorString();
  target_.reset();
  return ok;
}

QByteArray EncodePng(const QImage& image, QString* error) {
  // Encoded in memory: the encoder then never meets a failing write, which it
  // would report on stderr in words of its own, and a file's reason stands alone.
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "png");
  if (!writer.write(image)) {
    if (error) *error = writer.errorString();
    return QByteArray();
  }
  return png;
}

QString WriteFileBytes(const QByteArray& bytes, const QString& path) {
  OutputFile file(path);
  if (!file.Open()) return file.ErrorString();
  file.Device().write(bytes);
  if (!file.Commit()) return file.ErrorString();
  return QString();
}

QString WritePng(const QImage& image, const QString& path) {
  QString error;
  const QByteArray png = EncodePng(image, &error);
  if (png.isEmpty()) return error;
  return WriteFileBytes(png, path);
}

}  // namespace platform
