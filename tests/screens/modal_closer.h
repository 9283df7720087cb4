#pragma once
// Closes the modal dialog that a step of a test opens with exec(): once the
// dialog is the active modal widget, `close` runs on it (clicking its button,
// typing its accelerator...). Should the dialog still be open a few seconds
// later, the test fails and the dialog is rejected, so a test never hangs.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <functional>

class ModalCloser {
 public:
  explicit ModalCloser(std::function<void(QDialog&)> close, int seconds = 5) : close_(std::move(close)) {
    poll_.setInterval(10);
    QObject::connect(&poll_, &QTimer::timeout, [this] { Poll(); });
    poll_.start();
    watchdog_.setSingleShot(true);
    QObject::connect(&watchdog_, &QTimer::timeout, [this] { GiveUp(); });
    watchdog_.start(seconds * 1000);
  }

  // The dialog that was open and closed; nullptr when none showed.
  QDialog* Closed() const { return seen_; }
  int Closes() const { return closes_; }

 private:
  void Poll() {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog) handled_ = nullptr;  // closed: the next opening is closed again
    if (!dialog || dialog == handled_) return;
    handled_ = dialog;
    seen_ = dialog;
    ++closes_;
    close_(*dialog);
  }

  void GiveUp() {
    poll_.stop();
    if (QWidget* open = QApplication::activeModalWidget()) {
      ADD_FAILURE() << "a modal dialog did not close: " << open->windowTitle().toStdString();
      if (auto* dialog = qobject_cast<QDialog*>(open)) dialog->reject();
    } else if (closes_ == 0) {
      // A dialog already showing when its exec() began never turns modal: end whatever waits.
      for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* dialog = qobject_cast<QDialog*>(w);
        if (!dialog || !dialog->isVisible()) continue;
        ADD_FAILURE() << "no modal dialog showed up; closing " << dialog->windowTitle().toStdString();
        dialog->reject();
      }
    }
  }

  std::function<void(QDialog&)> close_;
  QTimer poll_;
  QTimer watchdog_;
  QPointer<QDialog> handled_;
  QDialog* seen_ = nullptr;
  int closes_ = 0;
};
