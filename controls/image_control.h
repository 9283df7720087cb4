#pragma once
// An image control: shows a picture at its natural size from the top left and
// lets code draw on it through a platform::Canvas. Pixels outside the picture
// are left to whatever lies beneath, so a picture with transparent parts lets
// the controls behind it show through.
#include <QImage>
#include <QWidget>
#include <functional>

#include "platform/canvas.h"

class ImageControl : public QWidget {
  Q_OBJECT

 public:
  // Makes the picture: draws on the white surface or replaces its image.
  using Filler = std::function<void(platform::Picture&)>;

  // A white drawing surface the size of `geometry`, placed there.
  ImageControl(QWidget* parent, const QString& name, const QRect& geometry);

  // The picture to draw on; call update() after drawing so the screen follows.
  // A picture drawn on is kept from then on, however it was made.
  platform::Picture& Picture() {
    Realise();
    if (!filling_) StopPainting();
    return picture_;
  }
  const QImage& Bitmap() const {
    Realise();
    return picture_.Image;
  }
  // Replaces the picture with a stored one, kept at its own size.
  void SetBitmap(const QImage& image);
  // The picture is made by `fill` on the white surface when it is first shown,
  // drawn on or read, not now: every form is created at start-up and most are
  // never opened in a run, so their pictures are neither decoded nor held.
  void SetFiller(Filler fill);
  // The picture is what `paint` paints, whole, on a white surface of the control's
  // size (drawing on the picture it is given only): painted now on a picture
  // already made (keeping its text log), else when first shown or read; and on a
  // screen of higher density painted again at the screen's device pixel ratio for
  // showing, so that its lines and texts are as sharp as the controls around it.
  void SetPainting(Filler paint);
  // Fill that loads a stored picture (kept at its own size, as plain RGB); a
  // missing one leaves the white surface. Such a picture can be loaded again at
  // any time, so the control lets it go while it is hidden (its screen closed)
  // and loads it again when it is next shown.
  static Filler StoredPicture(const QString& resource);
  // Whether the picture has been made yet.
  bool Realised() const { return realised_; }

 signals:
  void Clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  struct StoredPictureFill;
  void Realise() const;
  bool Remakeable() const;
  // What is drawn on the picture from now on is kept: it cannot be painted again.
  void StopPainting();

  QSize blankSize_;
  mutable platform::Picture picture_;
  mutable Filler fill_;    // a remakeable one or a painting stays after it has run
  bool painting_ = false;  // fill_ paints the whole picture, at any ratio
  QImage dense_;           // the painting at the screen's ratio, while shown
  mutable bool realised_ = false;
  mutable bool filling_ = false;
};
