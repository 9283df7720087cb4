#pragma once
// A read-only text of fixed lines that never keeps the keyboard focus: when it
// receives it, it hands it on to the next control at once, so no caret ever
// shows in the text.
#include <QPlainTextEdit>
#include <QStringList>

class ReadOnlyMemo : public QPlainTextEdit {
  Q_OBJECT

 public:
  ReadOnlyMemo(QWidget* parent, const QString& name, const QRect& geometry, const QStringList& lines);

  QStringList Lines() const;

 protected:
  void focusInEvent(QFocusEvent* event) override;

 private:
  void PassFocusOn(bool backwards);
};
