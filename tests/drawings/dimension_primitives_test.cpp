/*
 * Draws dimensions, callouts, labels and fixing plans into in-memory pictures and checks them in
 * two ways: single pixels for lines and arrowheads, the text log for labels. Expected label
 * positions are worked out from the width and height found in the log, so they hold whatever font
 * the machine supplies. A picture only points to its log, and loops over cases therefore clear the
 * log or begin with a new picture. Many tests also look at the brush left behind, because the next
 * primitive on the same picture starts with it.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "drawings/dimension_primitives.h"

using platform::BrushStyle;
using platform::Picture;
using platform::TextRecord;

namespace {

const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);
// Passing kHighlightColour must show up as this yellow, both in the arrowheads and in the brush
// left afterwards.
const QColor kYellow(255, 255, 0);
const QColor kRed(255, 0, 0);

// A 619 x 461 picture in the state a model drawing leaves between primitives,
// recording every text call.
struct DrawingFixture : ::testing::Test {
  DrawingFixture() : picture(619, 461) {
    picture.TextLog = &texts;
    picture.State.CanvasFont = platform::Font{"arial", 10, QColor(0, 0, 255), false, false};
    picture.State.CanvasBrush = platform::Brush{kWhite, BrushStyle::Solid};
  }
  QColor At(int x, int y) const { return picture.Image.pixelColor(x, y); }
  // Declared before picture, and so destroyed after it, because picture.TextLog points here.
  std::vector<TextRecord> texts;
  Picture picture;
};

// Same size and font as the fixture's picture, but the brush stays as Picture sets it up. The log
// is kept as a pointer and must outlive the result; null is passed where the caller attaches its
// own log afterwards.
Picture FreshPicture(std::vector<TextRecord>* log) {
  Picture p(619, 461);
  p.TextLog = log;
  p.State.CanvasFont = platform::Font{"arial", 10, QColor(0, 0, 255), false, false};
  return p;
}

// Compares text, position and background in drawing order; fonts and measured sizes are left out.
// The size check comes first so that the index is valid in both lists.
bool SameTexts(const std::vector<TextRecord>& a, const std::vector<TextRecord>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i].Text != b[i].Text || a[i].X != b[i].X || a[i].Y != b[i].Y || a[i].Background != b[i].Background)
      return false;
  return true;
}

}  // namespace

// A negative length runs left or up from the start point. The pair covers the same span from
// opposite ends, with all other arguments equal, so arrow mode, text shift, label place and
// extension lines must refer to the span and not to the end it was given from.
TEST(DimensionTwins, NegativeLengthDrawsExactlyLikeItsPositiveTwin) {
  for (const bool horizontal : {true, false}) {
    SCOPED_TRACE(horizontal ? "horizontal" : "vertical");
    std::vector<TextRecord> logA, logB;
    Picture a = FreshPicture(&logA);
    Picture b = FreshPicture(&logB);
    const auto draw = horizontal ? DrawHorizontalDimension : DrawVerticalDimension;
    const int mode = horizontal ? kArrowLeftRight : kArrowTopBottom;
    if (horizontal) {
      // 526 - 35 = 491, the start of the positive twin, and 491 + 35 leads back to 526.
      draw(a, 526, 200, -35, mode, "40 mm", "0.563\"", -20, true, 1, -5, 30, -5, 60, kHighlightColour);
      draw(b, 491, 200, 35, mode, "40 mm", "0.563\"", -20, true, 1, -5, 30, -5, 60, kHighlightColour);
    } else {
      // 300 - 35 = 265 gives the twin's start. Place 4 sits on the line here, so the blanked
      // background is compared as well.
      draw(a, 200, 300, -35, mode, "40 mm", "0.563\"", 3, true, 4, -5, 30, -5, 60, kHighlightColour);
      draw(b, 200, 265, 35, mode, "40 mm", "0.563\"", 3, true, 4, -5, 30, -5, 60, kHighlightColour);
    }
    EXPECT_EQ(a.Image, b.Image);
    EXPECT_TRUE(SameTexts(logA, logB));
    // Two empty logs would also count as the same, so one label must really have been drawn.
    ASSERT_EQ(logA.size(), 1u);
  }
}

// Horizontal dimension from x = 100 to 200 at y = 50: which arrowheads each mode draws.
TEST_F(DrawingFixture, ArrowheadsFollowArrowModeAndTheLineAlwaysStopsSevenShort) {
  struct Case {
    int Mode;
    bool First, Second;  // left/top, right/bottom
  };
  // Horizontal lines know modes 0 to 2 and vertical ones 3 to 5. A mode of the other direction, or
  // one outside both ranges, draws no arrowhead, yet the line is still shortened at both ends.
  const Case horizontalCases[] = {{0, true, false}, {1, false, true}, {2, true, true}, {3, false, false},
                                  {5, false, false}, {-1, false, false}, {9, false, false}};
  const Case verticalCases[] = {{3, true, false}, {4, false, true}, {5, true, true}, {0, false, false},
                                {2, false, false}, {6, false, false}, {-3, false, false}};
  for (const Case& c : horizontalCases) {
    SCOPED_TRACE(c.Mode);
    Picture p(300, 120);
    // Empty labels keep text away from the pixels sampled below.
    DrawHorizontalDimension(p, 100, 50, 100, c.Mode, "", "", 0, true, 1, 0, 0, 0, 0, kHighlightColour);
    const QImage& im = p.Image;
    EXPECT_EQ(im.pixelColor(107, 50), kBlack);  // line starts 7 in
    EXPECT_EQ(im.pixelColor(192, 50), kBlack);  // and ends 7 short (end point excluded)
    // Four pixels inside each tip, 100 + 4 and 200 - 4, lies in the gap the shortened line leaves.
    // The pixel is therefore yellow with an arrowhead and bare paper without one.
    EXPECT_EQ(im.pixelColor(104, 50), c.First ? kYellow : kWhite);
    EXPECT_EQ(im.pixelColor(196, 50), c.Second ? kYellow : kWhite);
    EXPECT_EQ(im.pixelColor(107, 51), c.First ? kBlack : kWhite);  // arrowhead outline
    EXPECT_EQ(im.pixelColor(193, 49), c.Second ? kBlack : kWhite);
  }
  for (const Case& c : verticalCases) {
    SCOPED_TRACE(c.Mode);
    Picture p(120, 300);
    DrawVerticalDimension(p, 50, 100, 100, c.Mode, "", "", 0, true, 4, 0, 0, 0, 0, kHighlightColour);
    const QImage& im = p.Image;
    // The same distances turned to run downwards: x stays 50 and the line spans y = 100 to 200,
    // painted from 107 to 192.
    EXPECT_EQ(im.pixelColor(50, 107), kBlack);
    EXPECT_EQ(im.pixelColor(50, 192), kBlack);
    EXPECT_EQ(im.pixelColor(50, 104), c.First ? kYellow : kWhite);
    EXPECT_EQ(im.pixelColor(50, 196), c.Second ? kYellow : kWhite);
  }
}

TEST_F(DrawingFixture, ExtensionLinesRunBetweenTheirOffsets) {
  // The two offset pairs count from the line's y, the first at its left end and the second at its
  // right. At x = 150 that gives 95 - 5 = 90 up to 95 + 30 = 125; at x = 150 + 267 = 417 it ends
  // at 95 + 85 = 180.
  DrawHorizontalDimension(picture, 150, 95, 267, kArrowLeftRight, "  406 mm", "  16.0\"", 0, true, 1, -5, 30, -5, 85,
                          kHighlightColour);
  EXPECT_EQ(At(150, 90), kBlack);
  EXPECT_EQ(At(150, 124), kBlack);
  EXPECT_EQ(At(150, 125), kWhite);  // end point not painted
  EXPECT_EQ(At(150, 89), kWhite);
  EXPECT_EQ(At(417, 179), kBlack);
  EXPECT_EQ(At(417, 180), kWhite);
}

// The place number holds column and row together: place % 3 picks left, centre or right, place / 3
// picks above, on or below the line. Place 5 is thus the right column on the line. The shift moves
// the label along the line only, so y does not depend on it.
TEST_F(DrawingFixture, HorizontalLabelSitsByColumnAndRow) {
  const int x = 100, y = 200, length = 200, shift = 5;
  for (int place = 0; place <= 8; ++place) {
    SCOPED_TRACE(place);
    texts.clear();
    DrawHorizontalDimension(picture, x, y, length, kArrowLeftRight, "  406 mm", "  16.0\"", shift, true, place, 0,
                            0, 0, 0, kHighlightColour);
    ASSERT_EQ(texts.size(), 1u);
    const TextRecord& r = texts[0];
    EXPECT_EQ(r.Text, "  406 mm");
    // Horizontal dimensions reckon with one pixel more than the text height; the vertical ones
    // below use the height itself.
    const int w = r.Width, h = r.Height + 1;
    // With these numbers the left column starts at 100 + 5 + 10 = 115 and the right one ends at
    // 100 + 200 + 5 - 10 = 295.
    const int expectedX[] = {x + shift + 10, x + (length - w) / 2 + shift, x + length + shift - w - 10};
    const int expectedY[] = {y - h, y - h / 2, y + 2};
    EXPECT_EQ(r.X, expectedX[place % 3]);
    EXPECT_EQ(r.Y, expectedY[place / 3]);
  }
  // Outside 0 to 8 the label is dropped altogether, but the brush still has to end up solid.
  for (const int place : {9, 12, -1}) {
    texts.clear();
    DrawHorizontalDimension(picture, x, y, length, kArrowLeftRight, "  406 mm", "  16.0\"", shift, true, place, 0,
                            0, 0, 0, kHighlightColour);
    EXPECT_TRUE(texts.empty()) << place;
    EXPECT_EQ(picture.State.CanvasBrush.Style, BrushStyle::Solid);
  }
}

// Columns now lie across the line and rows along it, so the shift acts on y. The top row starts at
// 100 - 10 + 10 = 100 and the bottom row ends at 100 + 153 - 10 - 10 = 233. Left and right columns
// keep four pixels from the line.
TEST_F(DrawingFixture, VerticalLabelSitsByColumnAndRowWithTextShiftDownwards) {
  const int x = 300, y = 100, length = 153, shift = -10;
  for (int place = 0; place <= 8; ++place) {
    SCOPED_TRACE(place);
    texts.clear();
    DrawVerticalDimension(picture, x, y, length, kArrowTopBottom, "   235 mm", "  9.3125\"", shift, false, place, 0,
                          0, 0, 0, kHighlightColour);
    ASSERT_EQ(texts.size(), 1u);
    const TextRecord& r = texts[0];
    EXPECT_EQ(r.Text, "  9.3125\"");
    const int w = r.Width, h = r.Height;
    const int expectedX[] = {x - w - 4, x - w / 2, x + 4};
    const int expectedY[] = {y + shift + 10, y + (length - h) / 2 + shift, y + length + shift - h - 10};
    EXPECT_EQ(r.X, expectedX[place % 3]);
    EXPECT_EQ(r.Y, expectedY[place / 3]);
  }
}

TEST_F(DrawingFixture, OnLineLabelsBlankTheLineInTheSampledColourAndLeaveThatBrush) {
  // Horizontal: rows 3..5 are on the line; vertical: columns 1, 4, 7.
  struct Case {
    bool Horizontal;
    int Place;
    bool OnLine;
  };
  const Case cases[] = {{true, 1, false}, {true, 3, true}, {true, 4, true}, {true, 5, true}, {true, 7, false},
                        {false, 1, true}, {false, 4, true}, {false, 7, true}, {false, 3, false}, {false, 5, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(QString("%1 %2").arg(c.Horizontal).arg(c.Place).toStdString());
    Picture p = FreshPicture(nullptr);
    std::vector<TextRecord> log;
    p.TextLog = &log;
    // The arrowhead is at the far end, so nothing drawn there covers this pixel. Red occurs
    // nowhere else in the picture, which ties a red background to this very spot.
    p.Image.setPixelColor(201, 101, kRed);  // the pixel one right of and below the start
    if (c.Horizontal)
      DrawHorizontalDimension(p, 200, 100, 120, kArrowRight, "120 mm", "4.7\"", 0, true, c.Place, 0, 0, 0, 0,
                              kHighlightColour);
    else
      DrawVerticalDimension(p, 200, 100, 120, kArrowBottom, "120 mm", "4.7\"", 0, true, c.Place, 0, 0, 0, 0,
                            kHighlightColour);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].Background, c.OnLine ? std::optional<QColor>(kRed) : std::nullopt);
    EXPECT_EQ(p.State.CanvasBrush.Style, BrushStyle::Solid);
    // A label on the line leaves the sampled colour in the brush; beside the line the arrowhead's
    // yellow is still there.
    EXPECT_EQ(p.State.CanvasBrush.Color, c.OnLine ? kRed : kYellow);
  }
  // Usually the sampled pixel is the white paper.
  DrawVerticalDimension(picture, 80, 100, 153, kArrowTopBottom, "   235 mm", "  9.3125\"", -10, true, 4, 32, -5, 32,
                        -5, kHighlightColour);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].Background, kWhite);
  // The label covers the line behind it.
  const TextRecord& r = texts[0];
  EXPECT_EQ(At(80, r.Y + 1), kWhite);
}

TEST_F(DrawingFixture, EmptyLabelDrawsNothingAndStillLeavesTheBrushSolid) {
  // Starting from Clear means that a solid brush afterwards can only come from the call.
  picture.State.CanvasBrush.Style = BrushStyle::Clear;
  DrawHorizontalDimension(picture, 100, 100, 60, kArrowRight, "", "", 0, true, 1, 0, 0, -60, 5, kHighlightColour);
  EXPECT_TRUE(texts.empty());
  EXPECT_EQ(picture.State.CanvasBrush.Style, BrushStyle::Solid);
  EXPECT_EQ(picture.State.CanvasBrush.Color, kYellow);
}

TEST_F(DrawingFixture, UnitFlagPicksTheLabel) {
  // The flag chooses the first label when true and the second when false. Leading blanks are part
  // of the text and reach the log unchanged.
  DrawHorizontalDimension(picture, 100, 100, 200, kArrowLeftRight, "  406 mm", "  16.0\"", 0, true, 1, 0, 0, 0, 0,
                          kHighlightColour);
  DrawHorizontalDimension(picture, 100, 150, 200, kArrowLeftRight, "  406 mm", "  16.0\"", 0, false, 1, 0, 0, 0, 0,
                          kHighlightColour);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].Text, "  406 mm");
  EXPECT_EQ(texts[1].Text, "  16.0\"");
  EXPECT_EQ(texts[0].Background, std::nullopt);  // above the line: transparent
}

TEST_F(DrawingFixture, CalloutStubFollowsTheLongerLeaderComponentAndTiesGoVertical) {
  enum Dir { Up, Down, Left, Right };
  struct Case {
    int Dx, Dy;
    Dir Expected;
  };
  // The stub runs horizontally only if the x distance is strictly the larger one; the sign then
  // gives the side. For 30,-30 the distances tie, so the stub is vertical and the negative y sends
  // it up.
  const Case cases[] = {{-60, -70, Up}, {50, 60, Down},  {-35, 10, Left}, {70, -60, Right},
                        {30, 30, Down}, {-30, -30, Up},  {30, -30, Up},   {-30, 30, Down},
                        {-40, 0, Left}, {40, 0, Right}};
  for (const Case& c : cases) {
    SCOPED_TRACE(QString("%1,%2").arg(c.Dx).arg(c.Dy).toStdString());
    Picture p(300, 300);
    DrawCallout(p, 150, 150, c.Dx, c.Dy, "", 1, kHighlightColour, 0);
    const QImage& im = p.Image;
    // Arrowhead interior four pixels from the tip, stub two pixels beyond the head.
    EXPECT_EQ(im.pixelColor(150, 146), c.Expected == Up ? kYellow : kWhite);
    EXPECT_EQ(im.pixelColor(150, 154), c.Expected == Down ? kYellow : kWhite);
    EXPECT_EQ(im.pixelColor(146, 150), c.Expected == Left ? kYellow : kWhite);
    EXPECT_EQ(im.pixelColor(154, 150), c.Expected == Right ? kYellow : kWhite);
    EXPECT_EQ(im.pixelColor(150, 142), c.Expected == Up ? kBlack : kWhite);
    EXPECT_EQ(im.pixelColor(150, 158), c.Expected == Down ? kBlack : kWhite);
    EXPECT_EQ(im.pixelColor(142, 150), c.Expected == Left ? kBlack : kWhite);
    EXPECT_EQ(im.pixelColor(158, 150), c.Expected == Right ? kBlack : kWhite);
    EXPECT_EQ(p.State.CanvasBrush.Style, BrushStyle::Solid);
    EXPECT_EQ(p.State.CanvasBrush.Color, kYellow);
  }
}

// The text hangs on the leader's end, here 200 - 60 = 140 and 200 - 70 = 130. The width of the
// last line sets x for the whole block, even though the middle line is longer, and the final
// argument adds 7 to it.
TEST_F(DrawingFixture, CalloutLinesAlignByTheLastLineAndShareOneX) {
  const int x = 200, y = 200, dx = -60, dy = -70;
  const int px = x + dx, py = y + dy;
  for (const int place : {0, 1, 2, 3, 4, 5, 6, 7, 8}) {
    SCOPED_TRACE(place);
    texts.clear();
    DrawCallout(picture, x, y, dx, dy, "3/8\" SAE\rGas Outlet Port\rat rear side", place, kHighlightColour, 7);
    ASSERT_EQ(texts.size(), 3u);
    const int w = texts[2].Width;  // "at rear side"
    const int h = texts[0].Height;
    const int expectedX[] = {px - w - 4, px - w / 2, px + 4};
    // The row places the first line only and the others follow one text height apart, so in the
    // middle row it is the first line, not the block, that is centred on the point.
    const int expectedY[] = {py - h, py - h / 2, py + 2};
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(texts[i].X, expectedX[place % 3] + 7);
      EXPECT_EQ(texts[i].Y, expectedY[place / 3] + i * h);
      EXPECT_EQ(texts[i].Background, kYellow);
    }
    EXPECT_EQ(texts[1].Text, "Gas Outlet Port");
  }
}

TEST_F(DrawingFixture, CalloutDrawsAtMostFourLinesSkipsEmptyOnesAndAboveEightGoesToTheCorner) {
  // Four pieces are taken before empty ones are skipped: "one", "two", an empty one and "four".
  // That leaves three text calls, and "five" and "six" are lost.
  DrawCallout(picture, 300, 300, 40, 40, "one\rtwo\r\rfour\rfive\rsix", 2, kHighlightColour, 0);
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0].Text, "one");
  EXPECT_EQ(texts[1].Text, "two");
  EXPECT_EQ(texts[2].Text, "four");
  const int h = texts[0].Height;
  EXPECT_EQ(texts[0].Y, 340 - h);  // place 2: after the point, above it
  EXPECT_EQ(texts[2].Y, 340 - h + 3 * h);  // the empty third line still takes its row

  texts.clear();
  for (const int place : {9, 40, -1}) {  // no column or row: the text goes to the corner
    texts.clear();
    DrawCallout(picture, 300, 300, 40, 40, "Relief valve", place, kHighlightColour, 12);
    ASSERT_EQ(texts.size(), 1u);
    // Without a column x begins at 0, so just the shift of 12 remains. Dimensions differ here:
    // they drop such a label.
    EXPECT_EQ(texts[0].X, 12);
    EXPECT_EQ(texts[0].Y, 0);
  }
}

TEST(SplitDrawingLines, TakesPiecesBeforeCarriageReturnsAndKeepsTheRest) {
  QString rest;
  EXPECT_EQ(SplitDrawingLines("a\rb", 4, &rest), QStringList({"a", "b"}));
  // The rest is what follows the last return used up, so a final piece that fits is returned in
  // the list and again as the rest. A filled rest is therefore no sign that text was left over;
  // only with more than four pieces, as in "e\rf" below, does it hold unread ones.
  EXPECT_EQ(rest, "b");
  EXPECT_EQ(SplitDrawingLines("a\rb\rc\rd", 4, &rest), QStringList({"a", "b", "c", "d"}));
  EXPECT_EQ(rest, "d");
  EXPECT_EQ(SplitDrawingLines("a\rb\rc\rd\re\rf", 4, &rest), QStringList({"a", "b", "c", "d"}));
  EXPECT_EQ(rest, "e\rf");
  // An empty text gives one empty piece, not an empty list, and a return at the end adds an empty
  // piece too.
  EXPECT_EQ(SplitDrawingLines("", 4, &rest), QStringList({""}));
  EXPECT_EQ(SplitDrawingLines("x\r", 4, &rest), QStringList({"x", ""}));
}

TEST_F(DrawingFixture, TextLinesStopAtTenAndUseTheCurrentBrush) {
  picture.State.CanvasBrush.Color = kYellow;
  QStringList twelve;
  for (int i = 1; i <= 12; ++i) twelve << QString("line %1").arg(i);
  DrawTextLines(picture, 10, 4, twelve.join('\r'));
  ASSERT_EQ(texts.size(), 10u);
  const int h = texts[0].Height;
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(texts[i].Text, twelve[i]);
    EXPECT_EQ(texts[i].X, 10);
    EXPECT_EQ(texts[i].Y, 4 + i * h);
    EXPECT_EQ(texts[i].Background, kYellow);
  }
  EXPECT_EQ(picture.State.CanvasBrush.Color, kYellow);
  picture.State.CanvasBrush.Style = BrushStyle::Clear;
  DrawTextLines(picture, 10, 300, "clear");
  EXPECT_EQ(texts.back().Background, std::nullopt);
  EXPECT_EQ(picture.State.CanvasBrush.Style, BrushStyle::Clear);
}

TEST_F(DrawingFixture, StageLabelIsTransparentBoldTwelveAndRestoresTheFont) {
  // A solid yellow brush would give the text a background, so the missing one shows that the label
  // switches to transparent for itself and puts the brush back.
  picture.State.CanvasBrush.Color = kYellow;
  DrawStageLabel(picture, 155, 200, "-30");
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].Background, std::nullopt);
  EXPECT_TRUE(texts[0].TextFont.Bold);
  EXPECT_EQ(texts[0].TextFont.Size, 12);
  EXPECT_EQ(texts[0].TextFont.Color, QColor(0, 0, 255));
  // Size and weight must return to the caller's values, or the labels drawn next would come out
  // bold and larger.
  const platform::Font& f = picture.State.CanvasFont;
  EXPECT_EQ(f.Size, 10);
  EXPECT_FALSE(f.Bold);
  EXPECT_FALSE(f.Underline);
  EXPECT_EQ(f.Name, "arial");
  EXPECT_EQ(picture.State.CanvasBrush.Style, BrushStyle::Solid);
  EXPECT_EQ(picture.State.CanvasBrush.Color, kYellow);
}

TEST_F(DrawingFixture, NotWrittenNoticeIsTwoLinesOnWhite) {
  // The notice sets white itself whatever the brush was, and leaves it white.
  picture.State.CanvasBrush.Color = kYellow;
  DrawNotWrittenNotice(picture, 50, 150);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].Text, "Sorry......");
  EXPECT_EQ(texts[1].Text, "The code for this drawing has not been written yet!");
  EXPECT_EQ(texts[0].X, 50);
  EXPECT_EQ(texts[0].Y, 150);
  EXPECT_EQ(texts[1].Y, 150 + texts[0].Height);
  EXPECT_EQ(texts[1].Background, kWhite);
  EXPECT_EQ(picture.State.CanvasBrush.Color, kWhite);
}

TEST_F(DrawingFixture, FixingPlansDrawThePlanAndTheirTwoDimensionsAtTheRight) {
  struct Case {
    void (*Draw)(Picture&, int, int, bool);
    bool Metric;
    QString First, Second;
  };
  // Both plans use the same pixel spans, so the dimension lines are not to scale: 25 mm and 33 mm
  // each cover 25 pixels. Only the first label tells them apart.
  const Case cases[] = {{DrawFixingPlan25, true, " 25 mm", " 51 mm"},
                        {DrawFixingPlan25, false, " 1.00\"", " 2.00\""},
                        {DrawFixingPlan33, true, " 33 mm", " 51 mm"},
                        {DrawFixingPlan33, false, " 1.31\"", " 2.00\""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.First.toStdString());
    Picture p = FreshPicture(nullptr);
    std::vector<TextRecord> log;
    p.TextLog = &log;
    c.Draw(p, 30, 370, c.Metric);
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].Text, c.First);
    EXPECT_EQ(log[1].Text, c.Second);
    // Both labels after their lines at x = 200 + 4, centred on their spans.
    const int h = log[0].Height;
    EXPECT_EQ(log[0].X, 204);
    // The first span runs from 357 to 357 + 25 = 382, which is y + 12. The second begins at y + 26
    // = 396 and is 24 long.
    EXPECT_EQ(log[0].Y, 357 + (25 - h) / 2);
    EXPECT_EQ(log[1].Y, 396 + (24 - h) / 2);
    EXPECT_EQ(log[0].Background, std::nullopt);
    // Single arrowhead pointing down onto y + 12, none at the top of that span.
    EXPECT_EQ(p.Image.pixelColor(200, 378), kYellow);
    // Four pixels below the top of the span, where a second arrowhead would show yellow.
    EXPECT_EQ(p.Image.pixelColor(200, 361), kWhite);
    EXPECT_EQ(p.Image.pixelColor(200, 370), kBlack);
    // Extension lines: y + 12 from x - 20 + 170, y + 26 from x - 10 + 170.
    EXPECT_EQ(p.Image.pixelColor(181, 382), kBlack);
    EXPECT_EQ(p.Image.pixelColor(191, 396), kBlack);
    // The extension line passes the dimension line at x = 200 by four pixels, with 205 as its
    // unpainted end point.
    EXPECT_EQ(p.Image.pixelColor(204, 396), kBlack);
    EXPECT_EQ(p.Image.pixelColor(205, 396), kWhite);
    // The plan itself is drawn at (x, y).
    bool planInk = false;
    for (int yy = 370; yy < 430; ++yy)
      for (int xx = 30; xx < 190; ++xx) planInk |= p.Image.pixelColor(xx, yy) != kWhite;
    EXPECT_TRUE(planInk);
    EXPECT_EQ(p.State.CanvasBrush.Style, BrushStyle::Solid);
    EXPECT_EQ(p.State.CanvasBrush.Color, kYellow);
  }
}

TEST(DrawingTitle, IsTwelvePointBoldUnderlinedBlueAtFiveHundredFourThirty) {
  std::vector<TextRecord> log;
  Picture p = FreshPicture(&log);
  // The title does not choose its own background; this yellow has to turn up in the record. The
  // trailing blanks of the name are kept as well.
  p.State.CanvasBrush.Color = kYellow;
  DrawDrawingTitle(p, "KVD-4  ");
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].Text, "KVD-4  ");
  EXPECT_EQ(log[0].X, 500);
  EXPECT_EQ(log[0].Y, 430);
  EXPECT_EQ(log[0].TextFont.Size, 12);
  EXPECT_TRUE(log[0].TextFont.Bold);
  EXPECT_TRUE(log[0].TextFont.Underline);
  EXPECT_EQ(log[0].TextFont.Color, QColor(0, 0, 255));
  EXPECT_EQ(log[0].Background, kYellow);
}
