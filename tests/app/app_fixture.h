#pragma once
// A clean start for each main-window test: its own folder beside the
// "executable", its own screen-saver socket name and a message recorder.
#include <QCoreApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app/start_up_options.h"
#include "catalogue/shared_state.h"
#include "platform/app_paths.h"
#include "tests/support/recording_dialogs.h"
#include "tests/support/recording_screen_saver_inhibitor.h"

class AppFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    platform::SetExecutableDir(dir_.path());
    InitialiseSharedState();
  }
  void TearDown() override {
    platform::SetExecutableDir(QString());
    InitialiseSharedState();
  }

  StartUpOptions Options() const {
    StartUpOptions options;
    options.ScreenSaverClosedName = QStringLiteral("QuorinTest_%1_%2")
                                        .arg(QCoreApplication::applicationPid())
                                        .arg(reinterpret_cast<quintptr>(this));
    options.ScreenSaverInhibitor = inhibitor_;
    return options;
  }
  QString Dir() const { return dir_.path(); }

  // Beside the test program rather than in /tmp, which may forbid running programs.
  QTemporaryDir dir_{QCoreApplication::applicationDirPath() + QStringLiteral("/app_test_XXXXXX")};
  ScopedRecordingDialogs dialogs_;
  std::shared_ptr<RecordingScreenSaverInhibitor> inhibitor_ = std::make_shared<RecordingScreenSaverInhibitor>();
};
