#include "controls/image_control.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTemporaryDir>
#include <QTest>

#include "tests/support/screen_density.h"

namespace {

// A screen with three pictures: a stored one, one drawn by its filler and a
// stored one drawn on afterwards.
class ImageControlRelease : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    stored_ = dir_.filePath(QStringLiteral("stored.png"));
    // 30 x 20 differs from the 40 x 40 control, so a matching size later shows that the bitmap
    // came from the file.
    QImage image(30, 20, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(stored_));
    loaded_ = new ImageControl(&screen_, QStringLiteral("loaded"), {0, 0, 40, 40});
    loaded_->SetFiller(ImageControl::StoredPicture(stored_));
    drawn_ = new ImageControl(&screen_, QStringLiteral("drawn"), {50, 0, 40, 40});
    drawn_->SetFiller([](platform::Picture& picture) { picture.Image.fill(Qt::blue); });
    marked_ = new ImageControl(&screen_, QStringLiteral("marked"), {100, 0, 40, 40});
    marked_->SetFiller(ImageControl::StoredPicture(stored_));
  }

  void ShowAndClose() {
    screen_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&screen_));
    screen_.hide();
  }

  QTemporaryDir dir_;
  QString stored_;
  QDialog screen_;
  ImageControl* loaded_ = nullptr;
  ImageControl* drawn_ = nullptr;
  ImageControl* marked_ = nullptr;
};

TEST_F(ImageControlRelease, AStoredPictureIsLetGoWhileHiddenAndComesBackWhenShown) {
  ShowAndClose();
  // Hiding has already let this picture go, so asking for it makes it again before the pixel is
  // set.
  marked_->Picture().Image.setPixel(0, 0, qRgb(0, 255, 0));  // drawn on: no longer the stored picture
  EXPECT_FALSE(loaded_->Realised()) << "a closed screen keeps no stored picture";
  EXPECT_TRUE(drawn_->Realised()) << "a drawn picture cannot be made again";

  screen_.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&screen_));
  EXPECT_EQ(loaded_->Bitmap().size(), QSize(30, 20));
  EXPECT_EQ(loaded_->Bitmap().pixel(5, 5), qRgb(255, 0, 0));
  EXPECT_EQ(drawn_->Bitmap().pixel(5, 5), qRgb(0, 0, 255));
  screen_.hide();
  EXPECT_FALSE(loaded_->Realised());
  ASSERT_TRUE(marked_->Realised());
  EXPECT_EQ(marked_->Bitmap().pixel(0, 0), qRgb(0, 255, 0)) << "what was drawn on it stays";
}

// A picture read but never shown (the slideshow's store) stays made.
TEST_F(ImageControlRelease, APictureNeverShownStaysOnceRead) {
  // Reading alone makes the picture; no hide has happened that could release it.
  EXPECT_EQ(loaded_->Bitmap().size(), QSize(30, 20));
  EXPECT_TRUE(loaded_->Realised());
}

// A painted picture: a box, a line and a text, painted whole on the picture it is given.
void PaintChart(platform::Picture& picture, const QString& title) {
  platform::Canvas c(picture);
  c.CanvasBrush() = {Qt::yellow, platform::BrushStyle::Solid};
  c.Rectangle(4, 4, 56, 36);
  c.MoveTo(8, 30);
  c.LineTo(50, 10);
  c.CanvasBrush().Style = platform::BrushStyle::Clear;
  c.TextOut(8, 8, title);
}

class ImageControlPainting : public ::testing::Test {
 protected:
  ImageControl::Filler Chart(const QString& title) {
    return [title](platform::Picture& picture) { PaintChart(picture, title); };
  }
  QDialog screen_;
  ImageControl* chart_ = new ImageControl(&screen_, QStringLiteral("chart"), {10, 10, 60, 40});
};

// Painted when first read; painted again at once on a picture already made, its text
// log kept; drawn on by anyone else, what is drawn stays.
TEST_F(ImageControlPainting, PaintsWhenReadAndAgainAtOnceOnceMade) {
  chart_->SetPainting(Chart("one"));
  EXPECT_FALSE(chart_->Realised());
  platform::Picture expected(60, 40);
  PaintChart(expected, "one");
  EXPECT_EQ(chart_->Bitmap(), expected.Image);

  std::vector<platform::TextRecord> log;
  chart_->Picture().TextLog = &log;
  chart_->SetPainting(Chart("two"));
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].Text, "two");
  platform::Picture two(60, 40);
  PaintChart(two, "two");
  EXPECT_EQ(chart_->Bitmap(), two.Image);
  chart_->Picture().TextLog = nullptr;

  chart_->Picture().Image.setPixel(0, 0, qRgb(0, 255, 0));
  screen_.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&screen_));
  const QImage shown = chart_->grab().toImage().convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(shown.pixel(0, 0), qRgb(0, 255, 0)) << "drawn on, the picture is shown as drawn at any density";
  screen_.hide();
}

// On the screen the painting is painted at the screen's density.
TEST_F(ImageControlPainting, ShowsThePaintingAtTheScreensDensity) {
  chart_->SetPainting(Chart("Gas Flow"));
  screen_.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&screen_));
  const qreal ratio = chart_->devicePixelRatioF();
  ASSERT_EQ(ratio, AskedScreenRatio());
  platform::Picture picture(60, 40);
  PaintChart(picture, "Gas Flow");
  ExpectShownAtRatio(chart_->grab().toImage(), picture, Chart("Gas Flow"), ratio);
  screen_.hide();
}

}  // namespace
