#include "controls/image_control.h"

#include <QMouseEvent>
#include <QPainter>
#include <utility>

#include "controls/stored_pictures.h"

ImageControl::ImageControl(QWidget* parent, const QString& name, const QRect& geometry)
    : QWidget(parent), blankSize_(geometry.size()) {
  setObjectName(name);
  setGeometry(geometry);
}

// Unmade, the picture's state is still the blank surface's: only its image changes.
void ImageControl::SetBitmap(const QImage& image) {
  realised_ = true;
  StopPainting();
  picture_.Image = image;
  update();
}

void ImageControl::SetFiller(Filler fill) {
  StopPainting();
  fill_ = std::move(fill);
  realised_ = false;
  picture_ = {};
  update();
}

void ImageControl::SetPainting(Filler paint) {
  if (!realised_) {
    SetFiller(std::move(paint));
    painting_ = static_cast<bool>(fill_);
    return;
  }
  StopPainting();
  std::vector<platform::TextRecord>* log = picture_.TextLog;
  picture_ = platform::Picture(blankSize_.width(), blankSize_.height());
  picture_.TextLog = log;
  if (paint) {
    filling_ = true;
    paint(picture_);
    filling_ = false;
    fill_ = std::move(paint);
    painting_ = true;
  }
  update();
}

void ImageControl::StopPainting() {
  fill_ = nullptr;
  painting_ = false;
  dense_ = QImage();
}

// A type of its own, so that the control knows a filler it may run again.
struct ImageControl::StoredPictureFill {
  QString Resource;
  void operator()(platform::Picture& picture) const {
    // Handed out once when preloaded, decoded afresh after that.
    const QImage image = stored_pictures::Take(Resource);
    if (!image.isNull()) picture.Image = image.convertToFormat(QImage::Format_RGB32);
  }
};

ImageControl::Filler ImageControl::StoredPicture(const QString& resource) { return StoredPictureFill{resource}; }

bool ImageControl::Remakeable() const { return fill_ && fill_.target<StoredPictureFill>(); }

// Marked made before the filler runs, so a filler may draw through Picture().
void ImageControl::Realise() const {
  if (realised_) return;
  realised_ = true;
  picture_ = platform::Picture(blankSize_.width(), blankSize_.height());
  const Filler fill = Remakeable() || painting_ ? fill_ : std::exchange(fill_, nullptr);
  if (!fill) return;
  filling_ = true;
  fill(picture_);
  filling_ = false;
}

// A stored picture is loaded again when next painted or read; the screens of
// the program are kept for the whole run, their pictures need not be.
void ImageControl::hideEvent(QHideEvent* event) {
  dense_ = QImage();
  if (realised_ && Remakeable()) {
    picture_ = {};
    realised_ = false;
  }
  QWidget::hideEvent(event);
}

void ImageControl::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const qreal ratio = devicePixelRatioF();
  if (painting_ && ratio != 1.0) {
    if (dense_.isNull() || dense_.devicePixelRatio() != ratio) {
      platform::Picture dense(blankSize_.width(), blankSize_.height(), ratio);
      fill_(dense);
      dense_ = dense.Image;
    }
    painter.drawImage(QPoint(0, 0), dense_);
    return;
  }
  painter.drawImage(QPoint(0, 0), Bitmap());
}

// A click is a press and release over the control, as a button counts it.
void ImageControl::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit Clicked();
  QWidget::mouseReleaseEvent(event);
}
