#pragma once
// A clean office table with the program's folder moved to a temporary folder,
// and every message recorded.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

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
