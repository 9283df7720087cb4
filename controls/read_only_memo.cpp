/*
 * Shows plain text that cannot be edited or selected, without scroll bars, and hands on keyboard
 * focus as soon as it arrives.
 */
#include "controls/read_only_memo.h"

#include <QFocusEvent>

ReadOnlyMemo::ReadOnlyMemo(QWidget* parent) : QTextEdit(parent) {
  setReadOnly(true);
  setAcceptRichText(false);
  setTextInteractionFlags(Qt::NoTextInteraction);
  setCursorWidth(0);
  setContextMenuPolicy(Qt::NoContextMenu);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  viewport()->setCursor(Qt::ArrowCursor);
}

QStringList ReadOnlyMemo::Lines() const { return toPlainText().split(QLatin1Char('\n')); }

void ReadOnlyMemo::focusInEvent(QFocusEvent* event) {
  QTextEdit::focusInEvent(event);
  // Only Shift+Tab goes backwards; focus gained in another way moves forwards.
  PassFocusOn(event->reason() == Qt::BacktabFocusReason);
}

// Other memos are passed over too, so a row of memos cannot hand the focus
// round in a circle.
void ReadOnlyMemo::PassFocusOn(bool backwards) {
  QWidget* w = backwards ? previousInFocusChain() : nextInFocusChain();
  // The focus chain is a ring, so meeting this memo again means that no widget qualified, and the
  // focus is then dropped.
  while (w && w != this) {
    const bool candidate = w->window() == window() && !isAncestorOf(w) && w->isVisible() &&
                           w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) &&
                           !qobject_cast<ReadOnlyMemo*>(w);
    if (candidate) {
      w->setFocus(backwards ? Qt::BacktabFocusReason : Qt::TabFocusReason);
      return;
    }
    w = backwards ? w->previousInFocusChain() : w->nextInFocusChain();
  }
  clearFocus();
}
