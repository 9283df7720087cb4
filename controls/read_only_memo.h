#pragma once
// A read-only text that never keeps the keyboard focus: when it receives it,
// it hands it on at once (backwards on Shift+Tab), so no caret ever shows.
#include <QStringList>
#include <QTextEdit>

class ReadOnlyMemo : public QTextEdit {
  Q_OBJECT

 public:
  explicit ReadOnlyMemo(QWidget* parent = nullptr);

  QStringList Lines() const;

  // Gives the focus to the next control that takes it by tabbing (the previous
  // one when `backwards`), passing over other memos; with none, drops it.
  void PassFocusOn(bool backwards = false);

 protected:
  void focusInEvent(QFocusEvent* event) override;
};
