#include "selection/picture_control.h"

#include <QMouseEvent>
#include <QPainter>

PictureControl::PictureControl(QWidget* parent, const QString& name, const QRect& geometry)
    : QWidget(parent), picture_(geometry.width(), geometry.height()) {
  setObjectName(name);
  setGeometry(geometry);
}

void PictureControl::SetBitmap(const QImage& image) {
  picture_.Image = image;
  update();
}

void PictureControl::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(QPoint(0, 0), picture_.Image);
}

// A click is a press and release over the control, as a button counts it.
void PictureControl::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit Clicked();
  QWidget::mouseReleaseEvent(event);
}
