#pragma once
// A clean office table with the program's folder moved to a temporary folder,
// and every message recorded.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <thread>

#include "catalogue/shared_state.h"
#include "offices/offices.h"
#include "platform/app_paths.h"
#include "tests/support/recording_dialogs.h"

class OfficeFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    platform::SetExecutableDir(dir_.path());
    InitialiseSharedState();
    FillBuiltInOffices();
  }
  void TearDown() override { platform::SetExecutableDir(QString()); }

  QString Path(const QString& name) const { return dir_.filePath(name); }
  void Write(const QString& name, const QByteArray& bytes) const {
    // A fresh file each time: truncating one in place makes some file systems flush it.
    QFile::remove(Path(name));
    QFile file(Path(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
  }
  void WriteOfficeFile(const QByteArray& bytes) const { Write(kOfficeFileName, bytes); }

  QTemporaryDir dir_;
  ScopedRecordingDialogs dialogs_;
};

// Feeds a pipe to whoever opens it for reading, up to `limit` bytes of offices, and
// tells whether anyone did. Without a reader it just waits to be stopped.
class PipeFeeder {
 public:
  PipeFeeder(const QString& path, qint64 limit) : thread_([this, path, limit] { Run(path, limit); }) {}
  ~PipeFeeder() {
    stop_ = true;
    thread_.join();
  }
  bool Opened() const { return opened_; }

 private:
  void Run(const QString& path, qint64 limit) {
    int fd = -1;
    while (!stop_ && (fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC)) < 0)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (fd < 0) return;
    opened_ = true;
    const QByteArray offices = QByteArray("[Region]\r\nCompany\r\n").repeated(200);
    for (qint64 written = 0; !stop_ && written < limit;) {
      const ssize_t n = ::write(fd, offices.constData(), static_cast<size_t>(offices.size()));
      if (n > 0)
        written += n;
      else if (errno == EAGAIN)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      else
        break;
    }
    ::close(fd);
  }

  std::atomic<bool> stop_{false};
  std::atomic<bool> opened_{false};
  std::thread thread_;
};
