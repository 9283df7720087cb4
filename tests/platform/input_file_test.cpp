#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/input_file.h"

namespace {

const QString kTooLarge = QStringLiteral("too large");

void Write(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  ASSERT_EQ(file.write(bytes), bytes.size());
}

// Whatever the name leads to, the reading ends at once: a pipe without a writer is
// never opened, and nothing past the bound is taken.
TEST(InputFile, OnlyARegularFileWithinTheBoundIsRead) {
  QTemporaryDir dir;
  Write(dir.filePath("duty"), "0123456789");
  Write(dir.filePath("big"), QByteArray(11, 'x'));
  ASSERT_EQ(mkfifo(QFile::encodeName(dir.filePath("pipe")).constData(), 0600), 0);
  ASSERT_TRUE(QFile::link(dir.filePath("duty"), dir.filePath("link")));
  const struct {
    QString Name;
    QByteArray Bytes;
    QString Error;
  } cases[] = {
      {"duty", "0123456789", ""},
      {"link", "0123456789", ""},
      {"big", "", kTooLarge},
      {"pipe", "", "it is a pipe, not a file"},
      {".", "", "it is a folder"},
      {"none", "", "No such file or directory"},
  };
  for (const auto& c : cases) {
    const platform::FileBytes read = platform::ReadRegularFile(dir.filePath(c.Name), 10, kTooLarge);
    EXPECT_EQ(read.Error, c.Error) << c.Name.toStdString();
    EXPECT_EQ(read.Bytes, c.Bytes) << c.Name.toStdString();
  }
  if (QFile::exists(QStringLiteral("/dev/zero"))) {  // only looked at: a device is never opened
    EXPECT_EQ(platform::ReadRegularFile(QStringLiteral("/dev/zero"), 10, kTooLarge).Error,
              QStringLiteral("it is a device, not a file"));
  }
}

}  // namespace
