#pragma once
// An image control: shows a picture at its natural size from the top left and
// lets code draw on it through a platform::Canvas. Pixels outside the picture
// are left to whatever lies beneath, so a picture with transparent parts lets
// the controls behind it show through.
#include <QImage>
#include <QWidget>

#include "platform/canvas.h"

class ImageControl : public QWidget {
  Q_OBJECT

 public:
  // A white drawing surface the size of `geometry`, placed there.
  ImageControl(QWidget* parent, const QString& name, const QRect& geometry);

  // The picture to draw on; call update() after drawing so the screen follows.
  platform::Picture& Picture() { return picture_; }
  const QImage& Bitmap() const { return picture_.Image; }
  // Replaces the picture with a stored one, kept at its own size.
  void SetBitmap(const QImage& image);

 signals:
  void Clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  platform::Picture picture_;
};
