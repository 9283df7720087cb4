#pragma once
// A button's accelerator presses it and clicks it a moment later. Should its
// screen close in that moment (the accelerator, then Escape), the click would
// still reach the hidden screen's handler and, say, open a dialog over another
// screen. Installed on the application, this guard lets no delayed click reach
// a button that is no longer on screen.
#include <QObject>

class HiddenButtonGuard : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};
