#include "selection/picture_control.h"

#include <QMouseEvent>
#include <QPainter>
#include <utility>

PictureControl::PictureControl(QWidget* parent, const QString& name, const QRect& geometry)
    : QWidget(parent), blankSize_(geometry.size()) {
  setObjectName(name);
  setGeometry(geometry);
}

// Unmade, the picture's state is still the blank surface's: only its image changes.
void PictureControl::SetBitmap(const QImage& image) {
  realised_ = true;
  fill_ = nullptr;
  picture_.Image = image;
  update();
}

void PictureControl::SetFiller(Filler fill) {
  fill_ = std::move(fill);
  realised_ = false;
  picture_ = {};
  update();
}

// Marked made before the filler runs, so a filler may draw through Picture().
void PictureControl::Realise() const {
  if (realised_) return;
  realised_ = true;
  picture_ = platform::Picture(blankSize_.width(), blankSize_.height());
  if (Filler fill = std::exchange(fill_, nullptr)) fill(picture_);
}

void PictureControl::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(QPoint(0, 0), Bitmap());
}

// A click is a press and release over the control, as a button counts it.
void PictureControl::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit Clicked();
  QWidget::mouseReleaseEvent(event);
}
