#include "controls/tab_list_box.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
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
    painter->restore();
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

// Qt lets Ctrl deselect the row of a single-selection list (Ctrl+click, Ctrl+Space),
// and a press or drag below the last row select nothing in its place. The screens
// behind these lists show the selected row's model and have none to show for an
// empty list: a row once selected stays selected until another takes its place.
QItemSelectionModel::SelectionFlags TTabListBox::selectionCommand(const QModelIndex& index, const QEvent* event) const {
  const QItemSelectionModel::SelectionFlags command = QListWidget::selectionCommand(index, event);
  if (!index.isValid() || (command & (QItemSelectionModel::Deselect | QItemSelectionModel::Toggle)))
    return QItemSelectionModel::NoUpdate;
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
