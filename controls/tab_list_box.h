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

  // Several rows may be picked: Ctrl+click adds a row or drops one, Shift+click and
  // Shift with the arrows pick a run; a plain click or arrow picks one. Either way the
  // list never ends with none once it has one, and its current row is always picked.
  void SetMultiSelection(bool several);
  // The picked rows, top to bottom.
  std::vector<int> SelectedRows() const;

  // Puts the rows in a new order, given as the rows' present places (a
  // permutation); each row keeps its data, and the picked rows and the current row
  // stay picked and current. An order that is not a permutation of the rows is ignored.
  void ReorderRows(const std::vector<int>& order);

  // Item data a row may carry: a colour for a star in the margin before the first
  // tab stop, and a short text painted at the right of the visible row in that colour.
  static constexpr int kMarkRole = Qt::UserRole + 1;  // QColor
  static constexpr int kTagRole = Qt::UserRole + 2;   // QString

  // A widget inside the list's frame below the rows (`height` pixels; 0 or none: no
  // footer). The rows scroll above it; it keeps its place and the list its size.
  void SetFooter(QWidget* footer, int height);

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
  bool viewportEvent(QEvent* event) override;
  void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
  QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                       const QEvent* event = nullptr) const override;

 private:
  void EnsureFilled() const;
  void OnCurrentRowChanged();
  // Ends a left-button press: reports when the press moved the row or ended on a row.
  void EndPress(bool onItem);
  void PlaceFooter();

  std::vector<std::uint16_t> tabStopUnits_;
  mutable std::function<void()> pendingFill_;
  bool mouseDown_ = false;  // the left button went down on the list and is not yet up
  bool settingIndex_ = false;
  int reportedRow_ = -1;  // the row last reported by Clicked or set by SetItemIndex
  int itemHeight_ = 0;
  QWidget* footer_ = nullptr;
  int footerHeight_ = 0;
};
