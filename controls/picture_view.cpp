/*
 * Keeps the picture and the function that painted it, and shows either that picture or one painted
 * afresh at the screen's ratio. ShowAtScreenRatio records the ratio it used, and event compares it
 * with the screen's to decide whether to run it again.
 */
#include "controls/picture_view.h"

#include <QEvent>
#include <QPixmap>
#include <utility>

PictureView::PictureView(QWidget* parent) : QLabel(parent) { setAlignment(Qt::AlignLeft | Qt::AlignTop); }

void PictureView::ShowPicture(const platform::Picture& picture, Paint paint) {
  picture_ = picture.Image;
  paint_ = std::move(paint);
  ShowAtScreenRatio();
}

void PictureView::ShowAtScreenRatio() {
  const qreal ratio = devicePixelRatioF();
  // Without a painter the picture is shown as it is, at its own ratio.
  if (ratio == 1.0 || !paint_ || picture_.isNull()) {
    shownRatio_ = picture_.devicePixelRatio();
    setPixmap(QPixmap::fromImage(picture_));
    return;
  }
  platform::Picture dense(picture_.width(), picture_.height(), ratio);
  paint_(dense);
  shownRatio_ = dense.Ratio();
  setPixmap(QPixmap::fromImage(dense.Image));
}

// Moved to a screen of another density, or shown on one: painted again for it.
bool PictureView::event(QEvent* event) {
  if ((event->type() == QEvent::ScreenChangeInternal || event->type() == QEvent::Show) &&
      devicePixelRatioF() != shownRatio_ && !picture_.isNull())
    ShowAtScreenRatio();
  return QLabel::event(event);
}
