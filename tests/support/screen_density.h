#pragma once
// The tests of pictures on the screen run twice: as every test, and on a screen of
// twice the density (the same tests, named "...AtTheScreensDensity", with
// QT_SCALE_FACTOR=2). A picture shown at the screen's ratio is compared with the
// one-to-one picture and with the picture painted again at that ratio.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QImage>
#include <QPixmap>
#include <QtGlobal>
#include <functional>

#include "platform/canvas.h"

// The device pixel ratio the test run asked its screens for.
inline qreal AskedScreenRatio() {
  const QByteArray factor = qgetenv("QT_SCALE_FACTOR");
  return factor.isEmpty() ? 1.0 : factor.toDouble();
}

// `shown` is `picture` at `ratio` device pixels to a pixel: the picture itself at 1,
// else (painted again, not the picture enlarged) in that many device pixels, exactly
// what `paint` paints at that ratio when it is given.
inline void ExpectShownAtRatio(const QImage& shown, const platform::Picture& picture,
                               const std::function<void(platform::Picture&)>& paint, qreal ratio) {
  ASSERT_FALSE(shown.isNull());
  EXPECT_EQ(shown.devicePixelRatio(), ratio);
  EXPECT_EQ(shown.size(), picture.Image.size() * ratio);
  EXPECT_EQ(shown.deviceIndependentSize(), QSizeF(picture.Image.size()));
  const QImage shownRgb = shown.convertToFormat(QImage::Format_RGB32);
  if (ratio == 1.0) {
    EXPECT_EQ(shownRgb, picture.Image) << "one to one, the painted picture itself";
    return;
  }
  if (paint) {
    platform::Picture dense(picture.Width(), picture.Height(), ratio);
    paint(dense);
    EXPECT_EQ(shownRgb, dense.Image);
  }
  EXPECT_NE(shownRgb, picture.Image.scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation))
      << "painted again, not enlarged";
}
