#pragma once
// A single-column list whose lines are laid out at tab stops. It never scrolls
// sideways: the screens head its columns with fixed labels, and a line's fields
// beyond the right edge (the selection list's model number) are never shown.
#include <QListWidget>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

class TTabListBox : public QListWidget {
  Q_OBJECT

 public:
  explicit TTabListBox(QWidget* owner = nullptr);

  // One stop per position (pixels from the left edge of the list), converted
  // with `factor` as the lists of this program expect (see tab_stops.h).
  // Setting stops again replaces the previous ones; no stops: text only.
  void SetTabStops(const std::vector<std::int32_t>& positions, double factor);

  // The stops as the list holds them (dialog template units) and in pixels.
  const std::vector<std::uint16_t>& TabStopUnits() const {
    EnsureFilled();
    return tabStopUnits_;
  }
  std::vector<int> TabStopPixels() const;

  void AddLine(const QString& line) {
    EnsureFilled();
    addItem(line);
  }
  QStringList Lines() const;
  // The selected row, -1 when none: a list reached with the keyboard has a
  // current row that nobody selected.
  int ItemIndex() const;
  // Selects a row without raising Clicked; an index outside the list clears the selection.
  void SetItemIndex(int row);

  // Rows this many pixels high; 0 (the default): as high as the font's line.
  void SetItemHeight(int pixels);
  int ItemHeight() const { return itemHeight_; }

  // Where the text of a line starts, inside the item's rectangle.
  static constexpr int kTextMargin = 2;

  // Horizontal pixel position at which each character of `line` starts and
  // the width of the laid-out line, for checks of the layout.
  std::vector<int> CharacterPositions(const QString& line) const;
  int LineWidth(const QString& line) const;

  // The list's stops and lines are set by `fill` when the list is first
  // shown or asked for anything through the functions above,
  // not now: a screen created at start-up may never be opened in a run.
  void SetPendingFill(std::function<void()> fill) { pendingFill_ = std::move(fill); }

 signals:
  // A row picked with the mouse or the keyboard; not raised by SetItemIndex.
  // The row the list shows selected is always the row last reported or set.
  void Clicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  bool event(QEvent* event) override;
  void updateGeometries() override;
  QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                       const QEvent* event = nullptr) const override;

 private:
  void EnsureFilled() const;
  void OnCurrentRowChanged();
  // Ends a left-button press: reports when the press moved the row or ended on a row.
  void EndPress(bool onItem);

  std::vector<std::uint16_t> tabStopUnits_;
  mutable std::function<void()> pendingFill_;
  bool mouseDown_ = false;  // the left button went down on the list and is not yet up
  bool settingIndex_ = false;
  int reportedRow_ = -1;  // the row last reported by Clicked or set by SetItemIndex
  int itemHeight_ = 0;
};
