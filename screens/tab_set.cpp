/*
 * Draws a row of slanted tabs hanging from the bar's top edge and lets the user pick one by mouse,
 * arrow key or mnemonic. The constructor lays the tabs out once into rects_, which painting and
 * hit testing share. All user input ends in Choose, which selects the tab and emits Clicked, even
 * for the tab already selected. SetTabIndex changes the selection without the signal, so code can
 * set it without setting off the handler.
 */
#include "screens/tab_set.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>
#include <algorithm>

#include "controls/form_style.h"

namespace {
constexpr int kSlant = 4;         // the sloping sides of a tab
constexpr int kOverlap = kSlant;  // neighbouring tabs share their slopes
constexpr int kMaxPadding = 10;   // blank beside a tab's caption
constexpr int kMinPadding = 1;
constexpr int kTextFlags = Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextSingleLine;
}  // namespace

TTabSet::TTabSet(QWidget* parent, const QString& name, const QRect& geometry, const QStringList& tabs, int startMargin,
                 int endMargin)
    : QWidget(parent), tabs_(tabs), startMargin_(startMargin), endMargin_(endMargin) {
  setObjectName(name);
  setGeometry(geometry);
  setFont(form_style::ArialPixels(16));
  setFocusPolicy(Qt::StrongFocus);
  for (int i = 0; i < tabs_.size(); ++i) {
    // A caption such as "&Data" yields Alt+D; one without a marked letter yields an empty key and
    // gets no shortcut.
    const QKeySequence key = QKeySequence::mnemonic(tabs_[i]);
    if (key.isEmpty()) continue;
    auto* shortcut = new QShortcut(key, this);
    shortcut->setContext(Qt::WindowShortcut);
    connect(shortcut, &QShortcut::activated, this, [this, i] { Choose(i); });
  }
  // Needs the geometry and the font set above, as both enter into the widths.
  LayOutTabs();
}

// Every tab gets the same blank beside its caption, as much as fits up to the usual amount.
void TTabSet::LayOutTabs() {
  const QFontMetrics metrics(font());
  std::vector<int> captions;
  int total = 0;
  for (const QString& tab : tabs_) {
    captions.push_back(metrics.size(kTextFlags, tab).width());
    total += captions.back();
  }
  const int n = static_cast<int>(tabs_.size());
  // Example: width 300, margins of 5, captions of 40, 50 and 60 give 290 + 8 - 150 - 24 = 124
  // spare. Shared out over six sides that is 20, cut to 10, so the tabs are 68, 78 and 88 wide and
  // start at 5, 69 and 143.
  const int spare = width() - startMargin_ - endMargin_ + (n > 0 ? (n - 1) * kOverlap : 0) - total - n * 2 * kSlant;
  // A negative spare still leaves 1 pixel. The test on n avoids a division by zero when there are
  // no tabs.
  const int padding = n > 0 ? std::clamp(spare / (2 * n), kMinPadding, kMaxPadding) : kMaxPadding;
  rects_.clear();
  int x = startMargin_;
  for (int w : captions) {
    rects_.emplace_back(x, 0, w + 2 * padding + 2 * kSlant, height() - 2);
    x += rects_.back().width() - kOverlap;
  }
}

QRect TTabSet::TabRect(int index) const {
  // The null rectangle for a bad index contains no point, so mousePressEvent can ask for the
  // selected tab without checking that there is one.
  return index >= 0 && index < static_cast<int>(rects_.size()) ? rects_[static_cast<size_t>(index)] : QRect();
}

void TTabSet::SetTabIndex(int index) {
  if (index < 0 || index >= tabs_.size() || index == tabIndex_) return;
  tabIndex_ = index;
  update();
}

void TTabSet::Choose(int index) {
  if (index < 0 || index >= tabs_.size()) return;
  SetTabIndex(index);
  emit Clicked();
}

void TTabSet::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), named_colour::Silver);
  painter.setPen(named_colour::Black);
  // The bar's top row lies on the page's bottom edge and carries it on.
  painter.drawLine(0, 0, width() - 1, 0);
  auto drawTab = [&](int i) {
    const QRect r = rects_[static_cast<size_t>(i)];
    const bool selected = i == tabIndex_;
    const int bottom = r.bottom();
    const QPolygon shape({QPoint(r.left(), 0), QPoint(r.left() + kSlant, bottom), QPoint(r.right() - kSlant, bottom),
                          QPoint(r.right(), 0)});
    painter.setPen(Qt::NoPen);
    painter.setBrush(selected ? named_colour::White : named_colour::Aqua);
    painter.drawPolygon(shape);
    painter.setPen(named_colour::Black);
    // An open line: the top edge stays undrawn here because the bar's black top row already runs
    // there.
    painter.drawPolyline(shape);
    if (selected) {  // open towards the page it shows
      painter.setPen(named_colour::White);
      // Whitens that row between the tab's corners, so the selected tab joins the page above.
      painter.drawLine(r.left() + 1, 0, r.right() - 1, 0);
    }
    painter.setPen(named_colour::Black);
    const QRect text = r.adjusted(kSlant, 1, -kSlant, -1);
    painter.drawText(text, kTextFlags, tabs_[i]);
    if (selected && hasFocus()) {
      painter.setPen(QPen(named_colour::Black, 1, Qt::DotLine));
      painter.setBrush(Qt::NoBrush);
      painter.drawRect(text.adjusted(2, 2, -3, -2));
    }
  };
  // The selected tab lies over its neighbours.
  for (int i = static_cast<int>(rects_.size()) - 1; i >= 0; --i)
    if (i != tabIndex_) drawTab(i);
  if (tabIndex_ >= 0 && tabIndex_ < static_cast<int>(rects_.size())) drawTab(tabIndex_);
}

void TTabSet::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
  const QPoint at = event->position().toPoint();
  // The selected tab is on top where two tabs overlap.
  if (TabRect(tabIndex_).contains(at)) return Choose(tabIndex_);
  // Where two unselected tabs overlap, the left one wins, just as it is painted later and lies on
  // top.
  for (int i = 0; i < static_cast<int>(rects_.size()); ++i)
    if (rects_[static_cast<size_t>(i)].contains(at)) return Choose(i);
}

void TTabSet::keyPressEvent(QKeyEvent* event) {
  // At either end the key falls through to the base class, which leaves it to the parent; the
  // selection does not wrap round.
  if (event->key() == Qt::Key_Left && tabIndex_ > 0) return Choose(tabIndex_ - 1);
  if (event->key() == Qt::Key_Right && tabIndex_ + 1 < tabs_.size()) return Choose(tabIndex_ + 1);
  QWidget::keyPressEvent(event);
}

void TTabSet::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  // Repaints so that the dotted focus frame on the selected tab appears; focusOutEvent does the
  // same to remove it.
  update();
}

void TTabSet::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  update();
}
