// The modal dialog guard: a dialog that closes passes, one that stays open
// fails the test and is closed, one that never comes up fails it too.
#include "tests/support/modal_dialog.h"

#include <gtest/gtest-spi.h>

#include <QEventLoop>
#include <QPushButton>

namespace {

using std::chrono::milliseconds;

void Nothing() {}

TEST(ModalGuard, RunsTheStepOnceTheDialogIsUp) {
  QDialog dialog;
  bool upDuringStep = false;
  EXPECT_EQ(ExecModal(dialog,
                      [&] {
                        upDuringStep = dialog.isVisible() && QApplication::activeModalWidget() == &dialog;
                        dialog.accept();
                      }),
            QDialog::Accepted);
  EXPECT_TRUE(upDuringStep);
  EXPECT_FALSE(dialog.isVisible());
}

TEST(ModalGuard, ADialogThatStaysOpenFailsAndIsRejected) {
  QDialog dialog;
  int result = -1;
  EXPECT_NONFATAL_FAILURE(
      {
        ModalGuard guard(dialog, Nothing, milliseconds(0));
        result = dialog.exec();
      },
      "did not close after the test's step");
  EXPECT_EQ(result, QDialog::Rejected);
}

TEST(ModalGuard, ADialogThatNeverComesUpFails) {
  QDialog dialog;
  EXPECT_NONFATAL_FAILURE({ ModalGuard guard(dialog, Nothing); }, "no modal dialog came up");
}

TEST(ModalGuard, AnotherDialogInFrontFailsAndIsRejected) {
  QDialog awaited, other;
  int result = -1;
  EXPECT_NONFATAL_FAILURE(
      {
        ModalGuard guard(awaited, Nothing, milliseconds(0));
        result = other.exec();
      },
      "came up instead of the dialog the test waits for");
  EXPECT_EQ(result, QDialog::Rejected);
}

// Without a dialog named, the next one to come up is handed to the step, as
// when a button of the code under test opens it.
TEST(ModalGuard, TakesWhicheverDialogComesUpNext) {
  QDialog dialog;
  QPushButton opener;
  QObject::connect(&opener, &QPushButton::clicked, [&] { dialog.exec(); });
  QDialog* seen = nullptr;
  {
    ModalGuard guard([&](QDialog& up) {
      seen = &up;
      up.reject();
    });
    opener.click();
  }
  EXPECT_EQ(seen, &dialog);
}

TEST(NoModalDialog, ADialogThatComesUpFailsAndIsRejected) {
  QDialog dialog;
  dialog.setWindowTitle("Unwanted");
  int result = -1;
  EXPECT_NONFATAL_FAILURE(
      {
        NoModalDialog guard;
        result = dialog.exec();
      },
      "the modal dialog \"Unwanted\" (QDialog) came up");
  EXPECT_EQ(result, QDialog::Rejected);
  NoModalDialog quiet;  // no dialog, no failure
  QEventLoop loop;
  QTimer::singleShot(30, &loop, &QEventLoop::quit);
  loop.exec();
}

}  // namespace
