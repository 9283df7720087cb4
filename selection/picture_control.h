#pragma once
// An image control of the selection screen: shows its picture from the top
// left, lets code draw on it through a platform::Canvas and reports clicks.
// Transparent parts of the picture let what lies beneath show through.
#include <QImage>
#include <QWidget>

#include "platform/canvas.h"

class PictureControl : public QWidget {
  Q_OBJECT

 public:
  // A white picture the size of `geometry`, placed there.
  PictureControl(QWidget* parent, const QString& name, const QRect& geometry);

  // Call update() after drawing on it so the screen follows.
  platform::Picture& Picture() { return picture_; }
  const QImage& Bitmap() const { return picture_.Image; }
  // Shows a stored picture, kept at its own size.
  void SetBitmap(const QImage& image);

 signals:
  void Clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  platform::Picture picture_;
};
