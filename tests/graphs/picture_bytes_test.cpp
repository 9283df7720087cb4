// The graph and the drawing as PNG and SVG bytes: the SVG is the PNG's picture
// with its texts as text, at the picture's size.
#include "graphs/picture_bytes.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QXmlStreamReader>

#include "tests/graphs/graphs_test_support.h"
#include "tests/graphs/svg_check.h"

namespace {

class PictureBytesTest : public ::testing::Test {
 protected:
  void SetUp() override { StartUpState(); }

  // The SVG against the picture: well formed, 619 x 461, every text of the picture
  // as text at its place, and rendered it looks like the bitmap.
  void ExpectSvgOf(const PaintedPicture& picture, const std::vector<platform::TextRecord>& log) {
    const QByteArray svg = PictureBytes(picture, PictureFormat::Svg);
    const SvgSummary summary = ReadSvg(svg);
    ASSERT_EQ(summary.Error, QString());
    EXPECT_EQ(summary.Width, "619");
    EXPECT_EQ(summary.Height, "461");
    EXPECT_EQ(summary.ViewBox, "0 0 619 461");
    std::vector<platform::TextRecord> drawn;
    for (const platform::TextRecord& r : log)
      if (!r.Text.isEmpty()) drawn.push_back(r);
    ASSERT_EQ(summary.Texts.size(), drawn.size()) << summary.TextStrings().join('|').toStdString();
    for (size_t i = 0; i < drawn.size(); ++i) {
      EXPECT_EQ(summary.Texts[i].Text, drawn[i].Text);
      EXPECT_EQ(summary.Texts[i].X, drawn[i].X) << drawn[i].Text.toStdString();
      // The text's baseline: its cell's top plus the font's ascent.
      const QFont font = platform::QtFont(drawn[i].TextFont, platform::kScreenDpi);
      EXPECT_EQ(summary.Texts[i].Y, drawn[i].Y + QFontMetrics(font).ascent()) << drawn[i].Text.toStdString();
    }
    EXPECT_LT(SvgDifference(svg, picture.Raster.Image), 0.01);

    const QImage png = QImage::fromData(PictureBytes(picture, PictureFormat::Png), "png");
    EXPECT_EQ(png.convertToFormat(QImage::Format_RGB32), picture.Raster.Image);
  }
};

TEST_F(PictureBytesTest, TheGraphsSvgIsItsPictureWithItsTextsAndNoBitmap) {
  std::vector<platform::TextRecord> log;
  const PaintedPicture graph = PaintGraphPicture({6, 100, 1.0, false, 0}, &log);
  ASSERT_TRUE(TextsOf(log).contains("Gas Flow"));
  ExpectSvgOf(graph, log);
  EXPECT_EQ(ReadSvg(PictureBytes(graph, PictureFormat::Svg)).Images, 0);
  EXPECT_TRUE(graph.Warnings.isEmpty());

  // The comparison tells pictures apart: the same model's graph at another air setting is further off.
  const PaintedPicture other = PaintGraphPicture({6, 90, 1.0, false, 0});
  EXPECT_GT(SvgDifference(PictureBytes(other, PictureFormat::Svg), graph.Raster.Image), 0.01);
}

TEST_F(PictureBytesTest, TheDrawingsSvgIsItsPictureInBothUnits) {
  for (bool inches : {false, true}) {
    std::vector<platform::TextRecord> log;
    const PaintedPicture drawing = PaintDrawingPicture(30, inches, &log);
    ASSERT_TRUE(TextsOf(log).join(QLatin1Char('|')).contains("8KVD-5"));
    ExpectSvgOf(drawing, log);
  }
}

TEST_F(PictureBytesTest, TheCompareGraphNamesBothModelsAndHasBothCurvesInItsSvg) {
  CompareGraphSettings settings;
  settings.Duty = {kAppFlow, 90, 100, 200, 10, 0, 0};
  for (int n : {9, 10}) {  // KVD-4 and KVD-7
    ComparedModel m;
    m.Model = *CatalogueRow(n);
    m.Flow = n == 9 ? 16.2 : 10.3;
    m.Air = 70;
    settings.Models.push_back(m);
  }
  std::vector<platform::TextRecord> log;
  const PaintedPicture compared = PaintComparePicture(settings, &log);
  ExpectSvgOf(compared, log);
  const QByteArray svg = PictureBytes(compared, PictureFormat::Svg);
  const QStringList texts = ReadSvg(svg).TextStrings();
  EXPECT_TRUE(texts.contains("KVD-4")) << texts.join('|').toStdString();
  EXPECT_TRUE(texts.contains("KVD-7")) << texts.join('|').toStdString();
  EXPECT_EQ(ReadSvg(svg).Images, 0);
  // Each curve is a run of strokes two pixels wide in its model's colour.
  EXPECT_GE(StrokedLines(svg, platform::ColorName(ComparedColour(0)), "2"), 10);
  EXPECT_GE(StrokedLines(svg, platform::ColorName(ComparedColour(1)), "2"), 10);
  EXPECT_EQ(StrokedLines(svg, platform::ColorName(ComparedColour(2)), "2"), 0);
  EXPECT_EQ(compared.Repaint.Title, "KVD-4, KVD-7 compared");
  // Wanted as an SVG alone, no image is painted.
  EXPECT_TRUE(PaintComparePicture(settings, nullptr, PictureFormat::Svg).Raster.Image.isNull());
}

TEST_F(PictureBytesTest, TheWarningsOfTheScreenAreReturnedAndTheFormatFollowsTheName) {
  const PaintedPicture refused = PaintGraphPicture({40, 59, 1.0, true, 2});
  EXPECT_EQ(refused.Warnings, QStringList({"Air drive pressure to low\rfor 8KVT-30/150 model"}));
  EXPECT_EQ(ReadSvg(PictureBytes(refused, PictureFormat::Svg)).Error, QString());
  EXPECT_EQ(PictureFormatOfName("graph.SVG"), PictureFormat::Svg);
  EXPECT_EQ(PictureFormatOfName("graph.svg.png"), PictureFormat::Png);
  EXPECT_EQ(PictureFormatOfName("graph"), PictureFormat::Png);
}

}  // namespace
