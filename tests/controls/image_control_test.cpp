/*
 * Opens and closes a screen around three ImageControl pictures and checks which of them outlive
 * the closing. A picture that its filler can read again from disk is given up on hiding and made
 * anew when next shown. One that was drawn, or drawn on after loading, holds content found nowhere
 * else, so it has to stay.
 */
#include "controls/image_control.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTemporaryDir>
#include <QTest>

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

}  // namespace
