#include "controls/tab_list_box.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "controls/tab_stops.h"

namespace {

// Lays a line out as one unwrapped text line with the list's tab stops.
void LayOut(QTextLayout& layout, const std::vector<int>& stops) {
  QTextOption option;
  option.setWrapMode(QTextOption::NoWrap);
  QList<qreal> tabs;
  // Positions are measured from the left edge of the list; the text starts a margin in.
  for (int stop : stops) tabs << std::max(0, stop - TTabListBox::kTextMargin);
  option.setTabArray(tabs);
  layout.setTextOption(option);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  if (line.isValid()) line.setPosition(QPointF(0, 0));
  layout.endLayout();
}

class TabStopDelegate : public QStyledItemDelegate {
 public:
  explicit TabStopDelegate(TTabListBox* list) : QStyledItemDelegate(list), list_(list) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QString text = opt.text;
    opt.text.clear();
    const QWidget* widget = opt.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);  // background, selection, focus

    QTextLayout layout(text, opt.font);
    LayOut(layout, list_->TabStopPixels());
    painter->save();
    const bool selected = opt.state & QStyle::State_Selected;
    const QPalette::ColorGroup group = (opt.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
    painter->setPen(opt.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
    const qreal lineHeight = layout.lineCount() > 0 ? layout.lineAt(0).height() : 0;
    const QPointF origin(opt.rect.left() + TTabListBox::kTextMargin,
                         opt.rect.top() + (opt.rect.height() - lineHeight) / 2);
    painter->setClipRect(opt.rect);
    layout.draw(painter, origin);
    PaintMark(painter, opt, index, selected);
    painter->restore();
  }

  // The row's star before its first stop and its tag at the right of what shows of the row.
  void PaintMark(QPainter* painter, const QStyleOptionViewItem& opt, const QModelIndex& index, bool selected) const {
    const QColor mark = index.data(TTabListBox::kMarkRole).value<QColor>();
    if (!mark.isValid()) return;
    const QColor colour = selected ? opt.palette.color(QPalette::HighlightedText) : mark;
    const QRect r = opt.rect;
    const QPointF centre(r.left() + 10, r.center().y() + 0.5);
    QPolygonF star;
    for (int i = 0; i < 10; ++i) {
      const double radius = i % 2 == 0 ? 6.5 : 2.8;
      const double angle = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
      star << centre + QPointF(radius * std::cos(angle), radius * std::sin(angle));
    }
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(Qt::NoPen);
    painter->setBrush(colour);
    painter->drawPolygon(star);
    painter->setRenderHint(QPainter::Antialiasing, false);
    const QString tag = index.data(TTabListBox::kTagRole).toString();
    if (tag.isEmpty()) return;
    QFont font = opt.font;
    font.setPixelSize(12);
    font.setBold(true);
    painter->setFont(font);
    painter->setPen(colour);
    const int right = std::min(r.right(), list_->viewport()->width() - 1) - 4;
    painter->drawText(QRect(r.left(), r.top(), right - r.left(), r.height()), Qt::AlignRight | Qt::AlignVCenter, tag);
  }

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const int height = list_->ItemHeight() > 0 ? list_->ItemHeight() : QFontMetrics(opt.font).height();
    return QSize(list_->LineWidth(opt.text) + 2 * TTabListBox::kTextMargin, height);
  }

 private:
  TTabListBox* list_;
};

}  // namespace

TTabListBox::TTabListBox(QWidget* owner) : QListWidget(owner) {
  setItemDelegate(new TabStopDelegate(this));
  setSelectionMode(QAbstractItemView::SingleSelection);
  setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setUniformItemSizes(false);
  connect(this, &QListWidget::currentRowChanged, this, &TTabListBox::OnCurrentRowChanged);
}

// Cleared before it runs, so the fill itself may use every function of the list.
void TTabListBox::EnsureFilled() const {
  if (std::function<void()> fill = std::exchange(pendingFill_, nullptr)) fill();
}

bool TTabListBox::event(QEvent* event) {
  // On showing, not on polishing: Qt polishes every widget soon after it is
  // made, hidden screens' lists included.
  if (event->type() == QEvent::Show) EnsureFilled();
  return QListWidget::event(event);
}

// No sideways extent, so neither a wheel, a key nor scrolling to an item moves
// the columns away from their headings.
void TTabListBox::updateGeometries() {
  QListWidget::updateGeometries();
  horizontalScrollBar()->setRange(0, 0);
}

void TTabListBox::SetTabStops(const std::vector<std::int32_t>& positions, double factor) {
  EnsureFilled();
  tabStopUnits_ = ConvertTabStops(positions, factor, kDialogBaseUnitX);
  // Line widths depend on the stops: lay the items out again.
  scheduleDelayedItemsLayout();
  viewport()->update();
}

void TTabListBox::SetItemHeight(int pixels) {
  itemHeight_ = std::max(0, pixels);
  scheduleDelayedItemsLayout();
}

std::vector<int> TTabListBox::TabStopPixels() const {
  EnsureFilled();
  return ::TabStopPixels(tabStopUnits_, kDialogBaseUnitX);
}

QStringList TTabListBox::Lines() const {
  EnsureFilled();
  QStringList lines;
  for (int i = 0; i < count(); ++i) lines << item(i)->text();
  return lines;
}

int TTabListBox::ItemIndex() const {
  EnsureFilled();
  const QListWidgetItem* item = currentItem();
  return item && item->isSelected() ? currentRow() : -1;
}

void TTabListBox::SetItemIndex(int row) {
  EnsureFilled();
  settingIndex_ = true;
  setCurrentRow(row >= 0 && row < count() ? row : -1);
  if (row < 0 || row >= count()) clearSelection();
  reportedRow_ = currentRow();
  settingIndex_ = false;
}

std::vector<int> TTabListBox::CharacterPositions(const QString& line) const {
  EnsureFilled();
  QTextLayout layout(line, font());
  LayOut(layout, TabStopPixels());
  std::vector<int> positions;
  if (layout.lineCount() == 0) return positions;
  const QTextLine textLine = layout.lineAt(0);
  for (int i = 0; i < line.size(); ++i) positions.push_back(kTextMargin + static_cast<int>(textLine.cursorToX(i)));
  return positions;
}

int TTabListBox::LineWidth(const QString& line) const {
  EnsureFilled();
  QTextLayout layout(line, font());
  LayOut(layout, TabStopPixels());
  if (layout.lineCount() == 0) return 0;
  return static_cast<int>(std::ceil(layout.lineAt(0).naturalTextWidth()));
}

// Only the left button picks rows: a right or middle press must not move the
// highlight away from the row whose model the screen shows.
void TTabListBox::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    event->accept();
    return;
  }
  mouseDown_ = true;
  QListWidget::mousePressEvent(event);
}

void TTabListBox::mouseMoveEvent(QMouseEvent* event) {
  // Dragging with another button, or with none, selects nothing.
  if (!mouseDown_) {
    event->accept();
    return;
  }
  QListWidget::mouseMoveEvent(event);
}

void TTabListBox::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    event->accept();
    return;
  }
  QListWidget::mouseReleaseEvent(event);
  if (mouseDown_) EndPress(itemAt(event->position().toPoint()) != nullptr);
}

void TTabListBox::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    event->accept();
    return;
  }
  mouseDown_ = true;
  QListWidget::mouseDoubleClickEvent(event);
}

void TTabListBox::focusOutEvent(QFocusEvent* event) {
  // A press whose release never reaches the list (a popup took the mouse) still reports its row.
  if (mouseDown_) EndPress(false);
  QListWidget::focusOutEvent(event);
}

void TTabListBox::SetMultiSelection(bool several) {
  setSelectionMode(several ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

std::vector<int> TTabListBox::SelectedRows() const {
  EnsureFilled();
  std::vector<int> rows;
  for (int i = 0; i < count(); ++i)
    if (item(i)->isSelected()) rows.push_back(i);
  return rows;
}

void TTabListBox::ReorderRows(const std::vector<int>& order) {
  EnsureFilled();
  const int n = count();
  if (static_cast<int>(order.size()) != n) return;
  std::vector<bool> seen(static_cast<size_t>(n), false);
  for (int row : order) {
    if (row < 0 || row >= n || seen[static_cast<size_t>(row)]) return;
    seen[static_cast<size_t>(row)] = true;
  }
  QListWidgetItem* current = currentItem();
  const bool currentPicked = current && current->isSelected();
  std::vector<QListWidgetItem*> picked;
  std::vector<QListWidgetItem*> items;
  for (int i = 0; i < n; ++i) {
    items.push_back(item(i));
    if (item(i)->isSelected()) picked.push_back(item(i));
  }
  settingIndex_ = true;
  for (int i = n - 1; i >= 0; --i) takeItem(i);
  for (int row : order) addItem(items[static_cast<size_t>(row)]);
  if (current)
    setCurrentItem(current, currentPicked ? QItemSelectionModel::ClearAndSelect : QItemSelectionModel::Clear);
  for (QListWidgetItem* i : picked) i->setSelected(true);
  reportedRow_ = currentRow();
  settingIndex_ = false;
}

void TTabListBox::SetFooter(QWidget* footer, int height) {
  if (footer_ && footer_ != footer) footer_->hide();
  footer_ = height > 0 ? footer : nullptr;
  footerHeight_ = footer_ ? height : 0;
  if (footer_) {
    footer_->setParent(this);
    footer_->show();
  }
  setViewportMargins(0, 0, 0, footerHeight_);
  PlaceFooter();
}

void TTabListBox::PlaceFooter() {
  if (!footer_) return;
  const QRect rows = viewport()->geometry();
  footer_->setGeometry(rows.left(), rows.bottom() + 1, rows.width(), footerHeight_);
}

bool TTabListBox::viewportEvent(QEvent* event) {
  if (event->type() == QEvent::Resize || event->type() == QEvent::Move) PlaceFooter();
  return QListWidget::viewportEvent(event);
}

// A row dropped with Ctrl may be the current one: the current row moves to the
// nearest row still picked, so that the row the screen shows is always picked.
void TTabListBox::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) {
  QListWidget::selectionChanged(selected, deselected);
  const QModelIndex current = currentIndex();
  if (!current.isValid() || selectionModel()->isSelected(current)) return;
  const std::vector<int> rows = SelectedRows();
  if (rows.empty()) return;
  int nearest = rows.front();
  for (int row : rows)
    if (std::abs(row - current.row()) < std::abs(nearest - current.row())) nearest = row;
  selectionModel()->setCurrentIndex(model()->index(nearest, 0), QItemSelectionModel::NoUpdate);
}

// Qt lets Ctrl deselect the row of a single-selection list (Ctrl+click, Ctrl+Space),
// and a press or drag below the last row select nothing in its place. The screens
// behind these lists show the selected row's model and have none to show for an
// empty list: a row once selected stays selected until another takes its place.
// A list of several picks takes Qt's rules for them, but Ctrl with an arrow moves the
// pick as it does in a list of one (rather than leaving the current row unpicked),
// Ctrl+click on a picked row drops it only while another stays picked, and neither
// Ctrl+click nor Ctrl+Space empties the list.
QItemSelectionModel::SelectionFlags TTabListBox::selectionCommand(const QModelIndex& index, const QEvent* event) const {
  const QItemSelectionModel::SelectionFlags command = QListWidget::selectionCommand(index, event);
  if (!index.isValid()) return QItemSelectionModel::NoUpdate;
  if (selectionMode() != QAbstractItemView::ExtendedSelection) {
    if (command & (QItemSelectionModel::Deselect | QItemSelectionModel::Toggle)) return QItemSelectionModel::NoUpdate;
    return command;
  }
  const auto rows = QItemSelectionModel::Rows;
  if (event && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<const QKeyEvent*>(event);
    if (command == QItemSelectionModel::NoUpdate && (key->modifiers() & Qt::ControlModifier))
      return QItemSelectionModel::ClearAndSelect | rows;
  }
  if (command & (QItemSelectionModel::Deselect | QItemSelectionModel::Toggle)) {
    if (!selectionModel()->isSelected(index)) return QItemSelectionModel::Select | rows;
    if (SelectedRows().size() > 1) return QItemSelectionModel::Deselect | rows;
    return QItemSelectionModel::NoUpdate;
  }
  return command;
}

void TTabListBox::EndPress(bool onItem) {
  mouseDown_ = false;
  // A click reports even when it picks the row already selected; a press dragged off
  // the list reports the row it left selected.
  if (ItemIndex() >= 0 && (onItem || currentRow() != reportedRow_)) {
    reportedRow_ = currentRow();
    emit Clicked();
  }
}

void TTabListBox::OnCurrentRowChanged() {
  // Mouse picks report when the button comes up; programmatic selection does not report.
  if (settingIndex_) {
    reportedRow_ = currentRow();
    return;
  }
  if (mouseDown_ || ItemIndex() < 0) return;  // a current row nobody selected
  reportedRow_ = currentRow();
  emit Clicked();
}
