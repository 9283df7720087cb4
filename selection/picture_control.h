#pragma once
// An image control of the selection screen: shows its picture from the top
// left, lets code draw on it through a platform::Canvas and reports clicks.
// Transparent parts of the picture let what lies beneath show through.
#include <QImage>
#include <QWidget>
#include <functional>

#include "platform/canvas.h"

class PictureControl : public QWidget {
  Q_OBJECT

 public:
  // Makes the picture: draws on the white surface or replaces its image.
  using Filler = std::function<void(platform::Picture&)>;

  // A white picture the size of `geometry`, placed there.
  PictureControl(QWidget* parent, const QString& name, const QRect& geometry);

  // Call update() after drawing on it so the screen follows.
  platform::Picture& Picture() {
    Realise();
    return picture_;
  }
  const QImage& Bitmap() const {
    Realise();
    return picture_.Image;
  }
  // Shows a stored picture, kept at its own size.
  void SetBitmap(const QImage& image);
  // The picture is made by `fill` on the white surface when it is first shown,
  // drawn on or read, not now: the screen is created at start-up and may never
  // be opened in a run.
  void SetFiller(Filler fill);
  // Whether the picture has been made yet.
  bool Realised() const { return realised_; }

 signals:
  void Clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void Realise() const;

  QSize blankSize_;
  mutable platform::Picture picture_;
  mutable Filler fill_;
  mutable bool realised_ = false;
};
