#pragma once
// Shows a painted picture at its natural size from the top left, sharp on a
// screen of any density: where the screen has more device pixels than the
// picture has pixels, what painted the picture paints it again at the screen's
// device pixel ratio, instead of the picture being enlarged.
#include <QImage>
#include <QLabel>
#include <functional>

#include "platform/canvas.h"

class PictureView : public QLabel {
  Q_OBJECT

 public:
  // Paints the whole picture on a white picture of its size (at any ratio).
  using Paint = std::function<void(platform::Picture&)>;

  explicit PictureView(QWidget* parent = nullptr);

  // Shows `picture`; without `paint`, or at a ratio of 1, the picture itself.
  void ShowPicture(const platform::Picture& picture, Paint paint = {});
  // The ratio the picture is shown at.
  qreal ShownRatio() const { return shownRatio_; }

 protected:
  bool event(QEvent* event) override;

 private:
  void ShowAtScreenRatio();

  QImage picture_;
  Paint paint_;
  qreal shownRatio_ = 1.0;
};
