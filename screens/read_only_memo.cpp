/*
 * Shows fixed lines in a framed box without scroll bars, and answers focus by walking the window's
 * focus chain to the next control that can take it.
 */
#include "screens/read_only_memo.h"

#include <QFocusEvent>

ReadOnlyMemo::ReadOnlyMemo(QWidget* parent, const QString& name, const QRect& geometry,
                           const QStringList& lines)
    : QPlainTextEdit(parent) {
  setObjectName(name);
  setGeometry(geometry);
  setReadOnly(true);
  // Must follow setReadOnly, which sets interaction flags of its own and would bring text
  // selection back.
  setTextInteractionFlags(Qt::NoTextInteraction);
  setFrameShape(QFrame::Box);
  setFrameShadow(QFrame::Plain);
  setLineWidth(1);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  viewport()->setCursor(Qt::ArrowCursor);
  setPlainText(lines.join(QLatin1Char('\n')));
}

// An empty text gives a list with one empty string, not an empty list.
QStringList ReadOnlyMemo::Lines() const { return toPlainText().split(QLatin1Char('\n')); }

void ReadOnlyMemo::focusInEvent(QFocusEvent* event) {
  QPlainTextEdit::focusInEvent(event);
  PassFocusOn(event->reason() == Qt::BacktabFocusReason);
}

// The next control that takes the focus by tabbing; other memos are passed
// over too, so a row of memos cannot hand the focus round in a circle.
void ReadOnlyMemo::PassFocusOn(bool backwards) {
  QWidget* w = backwards ? previousInFocusChain() : nextInFocusChain();
  // The focus chain is a ring, so coming back to this memo means nothing else can take the focus;
  // it is then simply dropped.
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
