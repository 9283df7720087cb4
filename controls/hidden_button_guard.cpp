#include "controls/hidden_button_guard.h"

#include <QAbstractButton>
#include <QEvent>

bool HiddenButtonGuard::eventFilter(QObject* watched, QEvent* event) {
  // The delayed click of an accelerator arrives as the button's own timer event.
  if (event->type() == QEvent::Timer) {
    auto* button = qobject_cast<QAbstractButton*>(watched);
    if (button && !button->isVisible()) {
      button->setDown(false);
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}
