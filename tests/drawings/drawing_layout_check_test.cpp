#include "tests/drawings/drawing_layout_check.h"

#include <gtest/gtest.h>

#include <QColor>
#include <optional>

using drawing_layout::NoTextDrawnOver;
using drawing_layout::TextLayoutIsClean;
using drawing_layout::TextLayoutProblems;
using drawing_layout::TextsDrawnOver;
using platform::TextRecord;

namespace {

const platform::Font kArial10{QStringLiteral("arial"), 10, QColor(0, 0, 255), false, false};

// A text as a 619 x 461 drawing records it, measured by the canvas.
TextRecord Text(const QString& text, int x, int y, bool opaque) {
  platform::Picture picture(619, 461);
  std::vector<TextRecord> log;
  picture.TextLog = &log;
  picture.State.CanvasFont = kArial10;
  picture.State.CanvasBrush =
      platform::Brush{QColor(255, 255, 0), opaque ? platform::BrushStyle::Solid : platform::BrushStyle::Clear};
  platform::Canvas(picture).TextOut(x, y, text);
  return log.front();
}

}  // namespace

TEST(DrawingLayoutCheck, ReportsTextsThatLeaveThePicture) {
  struct Case {
    int X, Y;
    bool Off;
  };
  const TextRecord probe = Text("Gas Inlet Port", 0, 0, true);
  const Case cases[] = {{0, 0, false},
                        {619 - probe.Width, 461 - probe.Height, false},
                        {-1, 100, true},
                        {100, -1, true},
                        {620 - probe.Width, 100, true},
                        {100, 462 - probe.Height, true}};
  for (const Case& c : cases) {
    const auto problems = TextLayoutProblems({Text("Gas Inlet Port", c.X, c.Y, true)}, 619, 461);
    EXPECT_EQ(problems.size(), c.Off ? 1u : 0u) << c.X << ", " << c.Y;
    if (c.Off) {
      EXPECT_NE(problems.front().find("off the 619 x 461 picture: \"Gas Inlet Port\""), std::string::npos);
    }
  }
}

TEST(DrawingLayoutCheck, ReportsEveryOverlappingPairButNotBoxesThatOnlyTouch) {
  const TextRecord a = Text("Exhaust", 100, 100, true);
  const TextRecord below = Text("Muffler", 100, 100 + a.Height, true);    // next line: touches
  const TextRecord beside = Text("Muffler", 100 + a.Width, 100, true);    // touches on the right
  const TextRecord over = Text("Muffler", 100 + a.Width - 1, 101, true);  // one pixel into a
  const TextRecord third = Text("Ports", 100 + a.Width - 2, 102, true);   // into a and over
  EXPECT_TRUE(TextLayoutIsClean({a, below, beside}, 619, 461));
  const auto problems = TextLayoutProblems({a, over, third}, 619, 461);
  ASSERT_EQ(problems.size(), 3u);
  EXPECT_NE(problems[0].find("overlapping: \"Exhaust\" at (100, 100)"), std::string::npos) << problems[0];
  EXPECT_FALSE(TextLayoutIsClean({a, over}, 619, 461));
}

TEST(DrawingLayoutCheck, TransparentLabelsCountOnlyTheirLettersAndEmptyTextsNothing) {
  // Two dimension labels padded with blanks: the cells overlap, the letters do not.
  const TextRecord left = Text("51 mm  ", 100, 50, false);
  const int blank = Text("  ", 0, 0, false).Width;
  const TextRecord right = Text("   33 mm", 100 + left.Width - blank, 50, false);
  EXPECT_TRUE(TextLayoutIsClean({left, right}, 619, 461));
  // Opaque, the same blanks paint their background over the other text.
  EXPECT_FALSE(TextLayoutIsClean({Text("51 mm  ", 100, 50, true), Text("   33 mm", right.X, 50, true)}, 619, 461));
  // A transparent label whose letters do run into the other one.
  EXPECT_FALSE(TextLayoutIsClean({left, Text("33 mm", right.X - 1, 50, false)}, 619, 461));
  // Blank and empty texts paint nothing, wherever they are.
  EXPECT_TRUE(TextLayoutIsClean({left, Text("", 100, 50, true), Text("    ", -30, 50, false)}, 619, 461));
}

TEST(DrawingLayoutCheck, AllowedPairsPassInEitherOrder) {
  const TextRecord a = Text("Relief valve", 100, 100, true);
  const TextRecord b = Text("791 mm", 110, 105, false);
  EXPECT_FALSE(TextLayoutIsClean({a, b}, 619, 461));
  EXPECT_TRUE(TextLayoutIsClean({a, b}, 619, 461, {{"791 mm", "Relief valve"}}));
  EXPECT_TRUE(TextLayoutIsClean({b, a}, 619, 461, {{"791 mm", "Relief valve"}}));
}

namespace {

// Labels and lines in drawing order on a white 619 x 461 picture, the texts recorded.
struct Drawn {
  platform::Picture Picture{619, 461};
  std::vector<TextRecord> Texts;
  Drawn() {
    Picture.Image.fill(Qt::white);
    Picture.TextLog = &Texts;
    Picture.State.CanvasFont = kArial10;
  }
  void Label(const QString& text, int x, int y, bool opaque) {
    Picture.State.CanvasBrush =
        platform::Brush{QColor(255, 255, 0), opaque ? platform::BrushStyle::Solid : platform::BrushStyle::Clear};
    platform::Canvas(Picture).TextOut(x, y, text);
  }
  void Line(int x0, int y0, int x1, int y1) {
    platform::Canvas c(Picture);
    c.MoveTo(x0, y0);
    c.LineTo(x1, y1);
  }
};

}  // namespace

TEST(DrawingLayoutCheck, ReportsALineDrawnAcrossALabelAfterItButNotOneTheLabelCovers) {
  // A leader drawn after the label, through the gap between two letters of its opaque cell.
  Drawn after;
  after.Label("Gas Outlet Port", 100, 100, true);
  const TextRecord& label = after.Texts.front();
  const int gap = label.X + platform::Canvas(after.Picture).TextWidth("Gas Outlet Po") + 1;
  after.Line(gap, 90, gap, 130);
  const auto problems = TextsDrawnOver(after.Texts, after.Picture.Image);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find("drawn over after it (15 pixels): \"Gas Outlet Port\""), std::string::npos) << problems[0];
  // The same line drawn first: the label's background covers it, the label stays whole.
  Drawn before;
  before.Line(gap, 90, gap, 130);
  before.Label("Gas Outlet Port", 100, 100, true);
  EXPECT_TRUE(NoTextDrawnOver(before.Texts, before.Picture.Image));
  // A label that a line crosses on purpose can be let through by its text.
  EXPECT_TRUE(NoTextDrawnOver(after.Texts, after.Picture.Image, {"Gas Outlet Port"}));
}

TEST(DrawingLayoutCheck, ATransparentLabelCountsOnlyItsLettersAndALaterTextIsLeftToTheOverlapCheck) {
  // Transparent on a grey band: the band is no fault, a line through the letters is.
  Drawn drawn;
  {
    platform::Canvas c(drawn.Picture);
    c.CanvasBrush() = platform::Brush{QColor(192, 192, 192), platform::BrushStyle::Solid};
    c.FillRect(90, 95, 300, 120);
  }
  drawn.Label("  406 mm", 100, 100, false);
  EXPECT_TRUE(NoTextDrawnOver(drawn.Texts, drawn.Picture.Image));
  drawn.Line(100, 107, 200, 107);
  EXPECT_FALSE(NoTextDrawnOver(drawn.Texts, drawn.Picture.Image));
  // An opaque text written over an earlier one is an overlap, not a line across it.
  Drawn texts;
  texts.Label("Exhaust", 100, 100, true);
  texts.Label("Muffler", 120, 105, true);
  EXPECT_TRUE(NoTextDrawnOver(texts.Texts, texts.Picture.Image));
  EXPECT_FALSE(TextLayoutIsClean(texts.Texts, 619, 461));
}
