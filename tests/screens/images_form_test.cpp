/*
 * Builds the form without ever showing it, then walks a table that pairs each picture control with
 * its expected object name and size, checking the bitmap's dimensions, how much of it is drawn and
 * the colour of its top left corner.
 */
#include <gtest/gtest.h>

#include "controls/image_control.h"
#include "screens/images_form.h"

namespace {

TEST(PictureStoreTest, HoldsTheSixProductPicturesAtTheirSizesAndIsNeverShown) {
  TgbImagesForm store;
  EXPECT_EQ(store.objectName(), "TgbImagesForm");
  EXPECT_EQ(store.windowTitle(), "gbImagesForm");
  EXPECT_FALSE(store.isVisible());
  const struct {
    ImageControl* picture;
    const char* name;
    QSize size;
  } cases[] = {
      {store.SingleStageImage, "SingleStageImage", {176, 149}},
      {store.DoubleActingImage, "DoubleActingImage", {211, 153}},
      {store.HighPressurevalvesImage, "HighPressurevalvesImage", {240, 222}},
      {store.highPressureGaugesImage, "highPressureGaugesImage", {285, 271}},
      {store.TwoStageImage, "TwoStageImage", {208, 142}},
      {store.SpecAssyImage, "SpecAssyImage", {242, 229}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.picture->objectName(), c.name);
    const QImage& image = c.picture->Bitmap();
    EXPECT_EQ(image.size(), c.size) << c.name;
    // A picture, not an empty white sheet: a good share of it is drawn.
    int drawn = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) drawn += image.pixelColor(x, y) != QColor(Qt::white);
    // The division is an integer one: a 176 x 149 picture has 26224 pixels, so at least 2623 of
    // them must differ from pure white.
    EXPECT_GT(drawn, image.width() * image.height() / 10) << c.name;
    EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::white)) << c.name << ": drawn on the slide's white";
  }
}

}  // namespace
