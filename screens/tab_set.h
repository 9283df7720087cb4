#pragma once
// A tab set: a row of tabs hanging below the pages they choose, the selected
// tab white and joined to the page above, the others aqua on a silver bar.
// Alt + the marked letter of a tab, a click or the arrow keys choose a tab.
#include <QStringList>
#include <QWidget>
#include <vector>

class TTabSet : public QWidget {
  Q_OBJECT

 public:
  // `startMargin`: pixels before the first tab; `endMargin`: after the last.
  TTabSet(QWidget* parent, const QString& name, const QRect& geometry, const QStringList& tabs, int startMargin,
          int endMargin);

  const QStringList& Tabs() const { return tabs_; }
  int TabIndex() const { return tabIndex_; }
  // Chooses a tab without raising Clicked; an index outside the tabs is ignored.
  void SetTabIndex(int index);
  // Where each tab lies in the bar.
  QRect TabRect(int index) const;

 signals:
  // The user chose a tab (mouse, keyboard or accelerator); TabIndex is already the new one.
  void Clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void LayOutTabs();
  void Choose(int index);

  QStringList tabs_;
  std::vector<QRect> rects_;
  int startMargin_;
  int endMargin_;
  int tabIndex_ = 0;
};
