#pragma once
// Runs a test's step inside a modal dialog's exec() and makes sure the dialog
// closes: once the dialog is up the step runs (clicking a button, typing...);
// should the dialog still be open a few seconds later, the test fails and the
// dialog is rejected, so that a dialog that does not close fails its test at
// once instead of hanging it until the test runner's timeout.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <chrono>
#include <functional>
#include <source_location>

class ModalGuard {
 public:
  static constexpr std::chrono::milliseconds kPatience{5000};

  // Waits for `dialog` to come up modally, whoever calls its exec(), then runs `step`.
  ModalGuard(QDialog& dialog, std::function<void()> step, std::chrono::milliseconds patience = kPatience,
             std::source_location where = std::source_location::current())
      : target_(&dialog), step_([step = std::move(step)](QDialog&) { step(); }), patience_(patience), where_(where) {
    Start();
  }
  // Waits for whichever modal dialog comes up next and runs `step` on it.
  explicit ModalGuard(std::function<void(QDialog&)> step, std::chrono::milliseconds patience = kPatience,
                      std::source_location where = std::source_location::current())
      : any_(true), step_(std::move(step)), patience_(patience), where_(where) {
    Start();
  }
  ModalGuard(const ModalGuard&) = delete;
  ModalGuard& operator=(const ModalGuard&) = delete;

  // A guard whose dialog never came up fails the test too.
  ~ModalGuard() {
    if (!ran_) ADD_FAILURE_AT(where_.file_name(), static_cast<int>(where_.line())) << "no modal dialog came up";
  }

 private:
  void Start() {
    poll_.setInterval(10);
    QObject::connect(&poll_, &QTimer::timeout, [this] { Poll(); });
    poll_.start();
  }

  void Poll() {
    QWidget* front = QApplication::activeModalWidget();
    if (ran_) {
      if (!shown_ || !shown_->isVisible()) {
        poll_.stop();
      } else if (deadline_.hasExpired()) {
        Fail(shown_, "did not close after the test's step");
      }
      return;
    }
    auto* dialog = qobject_cast<QDialog*>(front);
    if (dialog && dialog->isVisible() && (any_ || dialog == target_)) {
      // Keys reach a dialog's shortcuts only once it is the active window, which
      // the window system reports a moment after showing it (offscreen, not
      // before something else wakes the event loop): wait a few polls for that.
      if (!dialog->isActiveWindow() && ++inactivePolls_ < kInactivePolls) return;
      ran_ = true;
      shown_ = dialog;
      deadline_ = QDeadlineTimer(patience_);
      step_(*dialog);
      if (!shown_ || !shown_->isVisible()) poll_.stop();
      return;
    }
    // Another dialog stands in front of the one awaited.
    if (!front) {
      otherSince_ = QDeadlineTimer(QDeadlineTimer::Forever);
    } else if (otherSince_.isForever()) {
      otherSince_ = QDeadlineTimer(patience_);
    } else if (otherSince_.hasExpired()) {
      Fail(front, "came up instead of the dialog the test waits for");
    }
  }

  void Fail(QWidget* open, const char* what) {
    ADD_FAILURE_AT(where_.file_name(), static_cast<int>(where_.line()))
        << "the modal dialog \"" << open->windowTitle().toStdString() << "\" (" << open->metaObject()->className()
        << ") " << what;
    poll_.stop();
    ran_ = true;  // reported once
    if (auto* dialog = qobject_cast<QDialog*>(open)) dialog->reject();
  }

  bool any_ = false;
  QPointer<QDialog> target_;
  std::function<void(QDialog&)> step_;
  std::chrono::milliseconds patience_;
  std::source_location where_;
  QTimer poll_;
  static constexpr int kInactivePolls = 20;
  int inactivePolls_ = 0;
  bool ran_ = false;
  QPointer<QDialog> shown_;
  QDeadlineTimer deadline_;
  QDeadlineTimer otherSince_{QDeadlineTimer::Forever};
};

// For steps that must open no modal dialog: one that comes up while the guard
// lives fails the test and is rejected, so that the test goes on instead of hanging.
class NoModalDialog {
 public:
  explicit NoModalDialog(std::source_location where = std::source_location::current()) : where_(where) {
    poll_.setInterval(10);
    QObject::connect(&poll_, &QTimer::timeout, [this] {
      if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
        ADD_FAILURE_AT(where_.file_name(), static_cast<int>(where_.line()))
            << "the modal dialog \"" << dialog->windowTitle().toStdString() << "\" ("
            << dialog->metaObject()->className() << ") came up";
        dialog->reject();
      }
    });
    poll_.start();
  }
  NoModalDialog(const NoModalDialog&) = delete;
  NoModalDialog& operator=(const NoModalDialog&) = delete;

 private:
  std::source_location where_;
  QTimer poll_;
};

// dialog.exec() with `step` run once the dialog is up; the dialog's result.
inline int ExecModal(QDialog& dialog, std::function<void()> step,
                     std::source_location where = std::source_location::current()) {
  ModalGuard guard(dialog, std::move(step), ModalGuard::kPatience, where);
  return dialog.exec();
}
