#include "platform/canvas.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <cmath>

using platform::BrushStyle;
using platform::Canvas;
using platform::Picture;

namespace {
const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);
const QColor kRed(255, 0, 0);
}  // namespace

TEST(Canvas, RectangleAndFillExcludeRightAndBottomEdges) {
  Picture picture(40, 40);
  {
    Canvas c(picture);
    c.CanvasBrush().Color = kRed;
    c.FillRect(2, 2, 10, 10);
    c.CanvasBrush().Color = Qt::blue;
    c.Rectangle(20, 20, 30, 30);
  }
  // From 2 to 10 means columns and rows 2 to 9, so (9, 9) is the last pixel filled and 10 stays
  // white. Rectangle(20, 20, 30, 30) likewise ends at 29.
  EXPECT_EQ(picture.Image.pixelColor(9, 9), kRed);
  EXPECT_EQ(picture.Image.pixelColor(10, 9), kWhite);
  EXPECT_EQ(picture.Image.pixelColor(9, 10), kWhite);
  // Rectangle: black outline on the last included row/column, blue inside.
  EXPECT_EQ(picture.Image.pixelColor(29, 29), kBlack);
  EXPECT_EQ(picture.Image.pixelColor(20, 20), kBlack);
  EXPECT_EQ(picture.Image.pixelColor(30, 25), kWhite);
  EXPECT_EQ(picture.Image.pixelColor(25, 30), kWhite);
  EXPECT_EQ(picture.Image.pixelColor(25, 25), QColor(Qt::blue));
}

TEST(Canvas, LineToLeavesItsEndPointUnpaintedAndMovesThePen) {
  Picture picture(20, 20);
  Canvas c(picture);
  c.MoveTo(2, 5);
  c.LineTo(12, 5);
  EXPECT_EQ(c.Pixels(2, 5), kBlack);
  EXPECT_EQ(c.Pixels(11, 5), kBlack);
  EXPECT_EQ(c.Pixels(12, 5), kWhite);
  EXPECT_EQ(c.PenPos(), QPoint(12, 5));
  c.LineTo(12, 15);  // continues from the pen position
  // The first line left this pixel white; the second starts on it and paints it, so joined lines
  // leave no gap. Only the last end point, (12, 15), stays unpainted.
  EXPECT_EQ(c.Pixels(12, 5), kBlack);
  EXPECT_EQ(c.Pixels(12, 14), kBlack);
  EXPECT_EQ(c.Pixels(12, 15), kWhite);
}

TEST(Canvas, FrameRectPaintsOnePixelFrameInBrushColour) {
  Picture picture(20, 20);
  Canvas c(picture);
  c.CanvasBrush().Color = kRed;
  c.FrameRect(0, 0, 20, 20);
  EXPECT_EQ(c.Pixels(0, 0), kRed);
  EXPECT_EQ(c.Pixels(19, 19), kRed);
  EXPECT_EQ(c.Pixels(19, 5), kRed);
  EXPECT_EQ(c.Pixels(1, 1), kWhite);
}

TEST(Canvas, SolidBrushMakesTextOpaqueClearBrushLeavesBackground) {
  Picture picture(200, 40);
  {
    Canvas c(picture);
    c.CanvasBrush().Color = QColor(255, 255, 0);
    c.CanvasFont().Color = Qt::blue;
    c.TextOut(10, 5, "  WWW");  // leading blanks: the cell is filled where no glyph is
  }
  EXPECT_EQ(picture.Image.pixelColor(11, 6), QColor(255, 255, 0));
  {
    Canvas c(picture);
    // The yellow solid brush would carry over from the canvas before, so the style has to be
    // changed for this half.
    c.CanvasBrush().Style = BrushStyle::Clear;
    c.TextOut(10, 25, "  WWW");
  }
  EXPECT_EQ(picture.Image.pixelColor(11, 26), kWhite);
}

TEST(Canvas, TextOutPlacesTheTopOfTheCellAndRecordsTheCall) {
  Picture picture(200, 60);
  std::vector<platform::TextRecord> log;
  picture.TextLog = &log;
  Canvas c(picture);
  c.CanvasBrush().Style = BrushStyle::Clear;
  c.CanvasFont().Color = kBlack;
  c.CanvasFont().Size = 20;
  c.TextOut(10, 20, "H");
  // Nothing above the cell's top, something of the H within it.
  bool inkAbove = false, inkInside = false;
  // Scans columns 0 to 59 rather than one pixel, as the exact shape of the glyph depends on the
  // font found on the machine.
  for (int x = 0; x < 60; ++x) {
    for (int y = 0; y < 20; ++y) inkAbove |= picture.Image.pixelColor(x, y) != kWhite;
    for (int y = 20; y < 20 + c.TextHeight("H"); ++y) inkInside |= picture.Image.pixelColor(x, y) != kWhite;
  }
  EXPECT_FALSE(inkAbove);
  EXPECT_TRUE(inkInside);
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].Text, "H");
  EXPECT_EQ(log[0].X, 10);
  EXPECT_EQ(log[0].Y, 20);
  EXPECT_EQ(log[0].Height, c.TextHeight("H"));
  EXPECT_FALSE(log[0].Background.has_value());
}

TEST(Canvas, StateCarriesFromOneCanvasToTheNextOnTheSamePicture) {
  Picture picture(50, 50);
  {
    Canvas c(picture);
    c.CanvasBrush().Color = kRed;
    c.CanvasPen().Width = 3;
    c.CanvasFont().Size = 12;
    c.CanvasFont().Bold = true;
    c.MoveTo(7, 8);
  }
  Canvas again(picture);
  EXPECT_EQ(again.CanvasBrush().Color, kRed);
  EXPECT_EQ(again.CanvasPen().Width, 3);
  EXPECT_EQ(again.CanvasFont().Size, 12);
  EXPECT_TRUE(again.CanvasFont().Bold);
  EXPECT_EQ(again.PenPos(), QPoint(7, 8));
  again.FillRect(0, 0, 5, 5);  // the carried brush paints
  EXPECT_EQ(again.Pixels(4, 4), kRed);
}

TEST(Canvas, FontsConvertAtNinetySixDotsPerInch) {
  Picture picture(10, 10);
  Canvas c(picture);
  c.CanvasFont().Size = 12;
  const int h12 = c.TextHeight("W");
  c.CanvasFont().Size = 24;
  const int h24 = c.TextHeight("W");
  // 12 pt is 16 px of character height; the cell is a little taller.
  EXPECT_GE(h12, 16);
  EXPECT_LE(h12, 21);
  // 24 pt is 24 * 96 / 72 = 32 px, twice the 16 px of 12 pt, so the cell should double too; two
  // pixels are allowed for rounding in the font metrics.
  EXPECT_NEAR(h24, 2 * h12, 2);
  EXPECT_GT(c.TextWidth("WWWW"), c.TextWidth("W"));
}

TEST(Canvas, PixelsOutsideThePictureAreWhite) {
  Picture picture(5, 5);
  // Black inside, so that white can only come from the rule for points outside and not from an
  // untouched background.
  picture.Image.fill(Qt::black);
  Canvas c(picture);
  EXPECT_EQ(c.Pixels(-1, 0), kWhite);
  EXPECT_EQ(c.Pixels(5, 5), kWhite);
  EXPECT_EQ(c.Pixels(4, 4), kBlack);
}

TEST(Canvas, DrawPutsABitmapAtItsNaturalSize) {
  Picture picture(30, 30);
  QImage bitmap(4, 3, QImage::Format_RGB32);
  bitmap.fill(kRed);
  Canvas c(picture);
  c.Draw(10, 10, bitmap);
  // Four by three pixels from (10, 10) cover columns 10 to 13 and rows 10 to 12; the next column
  // and row stay white.
  EXPECT_EQ(c.Pixels(10, 10), kRed);
  EXPECT_EQ(c.Pixels(13, 12), kRed);
  EXPECT_EQ(c.Pixels(14, 12), kWhite);
  EXPECT_EQ(c.Pixels(13, 13), kWhite);
}

TEST(Canvas, PolygonOutlinesEveryCornerAndFillsWithTheBrush) {
  Picture picture(20, 20);
  Canvas c(picture);
  c.CanvasBrush().Color = QColor(255, 255, 0);
  const std::vector<QPoint> arrowhead = {{3, 10}, {9, 7}, {9, 13}};
  c.Polygon(arrowhead);
  // Unlike LineTo, the closed outline leaves no corner out.
  for (const QPoint& corner : arrowhead) EXPECT_EQ(c.Pixels(corner.x(), corner.y()), kBlack) << corner.x() << "," << corner.y();
  EXPECT_EQ(c.Pixels(7, 10), QColor(255, 255, 0));
  EXPECT_EQ(c.Pixels(10, 10), kWhite);
}

namespace {
// What the drawing code does most: fills, boxes, frames, lines of each width with
// their end points left out, and a bitmap.
void PaintShapes(Picture& picture) {
  Canvas c(picture);
  c.CanvasBrush().Color = kRed;
  c.FillRect(2, 2, 10, 9);
  c.CanvasBrush().Color = Qt::cyan;
  c.Rectangle(12, 3, 25, 14);
  c.CanvasBrush().Color = Qt::blue;
  c.FrameRect(27, 2, 38, 12);
  // A thin line leaves its end point out; thicker ones have round ends, drawn finer
  // at a higher ratio, so they run off the picture here.
  c.CanvasPen() = {Qt::darkGreen, 1, platform::PenStyle::Solid};
  c.MoveTo(3, 20);
  c.LineTo(20, 20);
  c.MoveTo(28, 15);
  c.LineTo(28, 29);
  for (int width : {2, 3}) {
    c.CanvasPen() = {Qt::darkGreen, width, platform::PenStyle::Solid};
    c.MoveTo(-5, 16 + 4 * width);
    c.LineTo(45, 16 + 4 * width);
    c.MoveTo(24 + 4 * width, -5);
    c.LineTo(24 + 4 * width, 35);
  }
  QImage bitmap(3, 2, QImage::Format_RGB32);
  bitmap.fill(Qt::magenta);
  c.Draw(36, 20, bitmap);
}
}  // namespace

// At ratio 2 a picture is the same picture in twice the pixels each way: every
// picture pixel is a block of four device pixels of its colour at ratio 1, so
// lines stay where the fills are, and texts are laid out as at ratio 1.
TEST(Canvas, APictureAtRatioTwoIsTheOneToOnePictureInTwiceThePixels) {
  Picture one(40, 30);
  Picture two(40, 30, 2.0);
  EXPECT_EQ(two.Image.size(), QSize(80, 60));
  EXPECT_EQ(two.Image.devicePixelRatio(), 2.0);
  EXPECT_EQ(two.Width(), 40);
  EXPECT_EQ(two.Height(), 30);
  PaintShapes(one);
  PaintShapes(two);
  int differing = 0;
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 40; ++x)
      for (const QPoint d : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)})
        if (two.Image.pixel(2 * x + d.x(), 2 * y + d.y()) != one.Image.pixel(x, y) && ++differing < 5)
          ADD_FAILURE() << "picture pixel " << x << "," << y << " device +" << d.x() << "," << d.y();
  EXPECT_EQ(differing, 0);
  {
    Canvas c(two);
    EXPECT_EQ(c.Width(), 40);
    EXPECT_EQ(c.Pixels(9, 8), kRed);
    EXPECT_EQ(c.Pixels(10, 8), kWhite);
    EXPECT_EQ(c.Pixels(20, 20), kWhite);  // the thin line's end point
  }

  std::vector<platform::TextRecord> oneTexts, twoTexts;
  one.TextLog = &oneTexts;
  two.TextLog = &twoTexts;
  for (Picture* p : {&one, &two}) {
    Canvas t(*p);
    t.CanvasFont() = platform::Font{QStringLiteral("Arial"), 8, Qt::black, false, false};
    t.TextOut(2, 18, QStringLiteral("Gas Flow 20"));
  }
  ASSERT_EQ(twoTexts.size(), 1u);
  EXPECT_EQ(twoTexts[0].X, oneTexts[0].X);
  EXPECT_EQ(twoTexts[0].Width, oneTexts[0].Width);
  EXPECT_EQ(twoTexts[0].Height, oneTexts[0].Height);
}

TEST(Canvas, AnUnusableRatioMakesAOneToOnePicture) {
  for (qreal ratio : {0.0, -2.0, 0.5, 100.0, std::nan("")}) {
    const Picture p(10, 6, ratio);
    EXPECT_EQ(p.Image.size(), QSize(10, 6)) << ratio;
    EXPECT_EQ(p.Ratio(), 1.0) << ratio;
  }
  const Picture odd(10, 6, 1.5);
  EXPECT_EQ(odd.Image.size(), QSize(15, 9));
  EXPECT_EQ(odd.Width(), 10);
}

namespace {
// A frame, a filled box and a line of text: enough to see where a picture lands.
void PaintSample(Picture& picture) {
  Canvas c(picture);
  c.CanvasBrush() = {Qt::blue, BrushStyle::Solid};
  c.FillRect(10, 20, 30, 40);
  c.CanvasBrush().Style = BrushStyle::Clear;
  c.CanvasFont() = platform::Font{QStringLiteral("Arial"), 12, Qt::black, true, false};
  c.TextOut(50, 60, QStringLiteral("Outlet pressure"));
  c.CanvasPen() = {Qt::red, 1, platform::PenStyle::Solid};
  c.MoveTo(-50, 5);
  c.LineTo(500, 5);  // runs off both sides: cut at the picture's edges
}
}  // namespace

TEST(VectorPicture, LaysOutThePictureAsOnScreenScaledIntoItsTarget) {
  std::vector<platform::TextRecord> onScreen, scaled;
  Picture raster(200, 100);
  raster.TextLog = &onScreen;
  PaintSample(raster);

  QImage page(500, 300, QImage::Format_RGB32);
  page.fill(Qt::white);
  {
    QPainter painter(&page);
    // The 200 by 100 picture goes into 400 by 200, a scale of 2 with its origin at (50, 50). The
    // inner block ends vector before painter, and painter before the page is read.
    platform::VectorPicture vector(painter, QRectF(50, 50, 400, 200), 200, 100);
    vector.Get().TextLog = &scaled;
    PaintSample(vector.Get());
  }
  // The same texts at the same picture positions and measures.
  ASSERT_EQ(onScreen.size(), 1u);
  ASSERT_EQ(scaled.size(), 1u);
  EXPECT_EQ(scaled[0].X, onScreen[0].X);
  EXPECT_EQ(scaled[0].Width, onScreen[0].Width);
  EXPECT_EQ(scaled[0].Height, onScreen[0].Height);
  // The box (10, 20)-(30, 40) lands at twice the size from the target's corner.
  EXPECT_EQ(page.pixelColor(50 + 2 * 10 + 1, 50 + 2 * 20 + 1), QColor(Qt::blue));
  // The far corner (30, 40) lands on (110, 130). Sampling two pixels to either side, at (108, 128)
  // and (112, 132), keeps away from a blended edge.
  EXPECT_EQ(page.pixelColor(50 + 2 * 30 - 2, 50 + 2 * 40 - 2), QColor(Qt::blue));
  EXPECT_EQ(page.pixelColor(50 + 2 * 30 + 2, 50 + 2 * 40 + 2), QColor(Qt::white));
  // The line is cut at the target's edges.
  EXPECT_EQ(page.pixelColor(60, 50 + 2 * 5), QColor(Qt::red));
  // Columns 40 and 460 lie outside the target's 50 to 450. Uncut, the line from -50 to 500 would
  // reach page columns -50 to 1050 and colour both points red.
  EXPECT_EQ(page.pixelColor(40, 50 + 2 * 5), QColor(Qt::white));
  EXPECT_EQ(page.pixelColor(460, 50 + 2 * 5), QColor(Qt::white));
  // The painter is handed back as it was.
  QPainter after(&page);
  EXPECT_TRUE(after.transform().isIdentity());
}

TEST(VectorPicture, PaintsRealTextAndNoBitmapIntoAPdf) {
  QBuffer pdf;
  pdf.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&pdf);
    writer.setResolution(1200);
    QPainter painter(&writer);
    // 1200 dots per inch over 96 gives 12.5, so the picture keeps its natural size on paper. The
    // block must close before the bytes are read, because the PDF is completed when painting ends.
    platform::VectorPicture vector(painter, QRectF(0, 0, 200 * 12.5, 100 * 12.5), 200, 100);
    PaintSample(vector.Get());
  }
  const QByteArray bytes = pdf.data();
  EXPECT_FALSE(bytes.contains("/Subtype /Image"));
  EXPECT_TRUE(bytes.contains("/FontFile2"));  // the text's glyphs are embedded as a font
}
