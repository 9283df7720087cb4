#pragma once
// Makes every file the program writes fail after a few bytes, as a full disk
// does, for as long as the object lives.
#include <QIODevice>
#include <memory>

#include "platform/output_file.h"

class DiskFullDevice : public QIODevice {
 public:
  explicit DiskFullDevice(qint64 room) : room_(room) {}

 protected:
  qint64 readData(char*, qint64) override { return -1; }
  qint64 writeData(const char*, qint64 size) override {
    if (size > room_) {
      setErrorString(QStringLiteral("No space left on device"));
      room_ = 0;
      return -1;
    }
    room_ -= size;
    return size;
  }

 private:
  qint64 room_;
};

class ScopedDiskFull {
 public:
  explicit ScopedDiskFull(qint64 room = 16) {
    platform::SetOutputDeviceFactory([room](const QString&) { return std::make_unique<DiskFullDevice>(room); });
  }
  ~ScopedDiskFull() { platform::SetOutputDeviceFactory({}); }
  ScopedDiskFull(const ScopedDiskFull&) = delete;
  ScopedDiskFull& operator=(const ScopedDiskFull&) = delete;
};
