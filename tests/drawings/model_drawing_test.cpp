/*
 * Checks what the drawings have in common: the table that maps a model number to its routine and
 * origin, the choice of unit, and the paper, frame, notice and title that DrawModelDrawing paints.
 * The table and unit tests need no picture and run without the fixture. The others put a model
 * into Shared, paint, and read the text log and the pixels.
 */
#include <gtest/gtest.h>

#include <set>

#include "catalogue/shared_state.h"
#include "drawings/dimension_primitives.h"
#include "drawings/model_drawing.h"

using platform::BrushStyle;
using platform::Picture;
using platform::TextRecord;

namespace {

const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);

struct ModelDrawingFixture : ::testing::Test {
  ModelDrawingFixture() : picture(619, 461) {
    InitialiseSharedState();
    picture.TextLog = &texts;
  }
  ~ModelDrawingFixture() override { InitialiseSharedState(); }
  // Declared before the picture, which holds a pointer to it, so the log outlives the picture.
  std::vector<TextRecord> texts;
  Picture picture;
};

}  // namespace

TEST(ModelDrawingTable, EveryCatalogueModelHasExactlyOneRoutineAndNothingElseHasAny) {
  // insert reports false for a number already present, which exposes a model claimed by two
  // entries. 44 distinct whole numbers with smallest 1 and largest 44 can only be 1 to 44 without
  // a gap.
  std::set<int> seen;
  for (const ModelDrawingEntry& entry : ModelDrawingTable())
    for (int model : entry.Models) EXPECT_TRUE(seen.insert(model).second) << model;
  EXPECT_EQ(seen.size(), 44u);
  EXPECT_EQ(*seen.begin(), 1);
  EXPECT_EQ(*seen.rbegin(), 44);
  // Covers the numbers just outside the range on both sides, a negative one and one far beyond.
  for (int none : {0, 45, -1, 1000}) EXPECT_EQ(FindModelDrawing(none), nullptr) << none;
  EXPECT_EQ(ModelDrawingTable().size(), 18u);
}

TEST(ModelDrawingTable, RoutinesAndOriginsByModel) {
  struct Case {
    int Model;
    const char* Routine;
    QPoint Origin;
  };
  const Case cases[] = {{1, "DrawKV15", {150, 125}},   {5, "DrawKV62", {88, 125}},    {7, "DrawKV303", {50, 125}},
                        {8, "DrawKVD1_5", {150, 145}}, {17, "DrawKVD4", {150, 75}},   {16, "DrawKVD32", {70, 125}},
                        {24, "DrawKVT7", {105, 125}},  {26, "DrawKVT14", {70, 125}},  {29, "Draw8KVD1", {100, 100}},
                        {34, "Draw8KVD150", {41, 175}}, {41, "Draw8KVT30", {40, 175}}, {44, "Draw14KVT", {130, 170}}};
  // The origins matter to other tests, which work out pixel positions from them, such as the valve
  // at 70 + 359 = 429.
  for (const Case& c : cases) {
    const ModelDrawingEntry* entry = FindModelDrawing(c.Model);
    ASSERT_NE(entry, nullptr) << c.Model;
    EXPECT_STREQ(entry->Name, c.Routine);
    EXPECT_EQ(entry->Origin, c.Origin);
  }
}

TEST(ModelDrawingUnits, InchesOnlyInDisplayStateOne) {
  for (int state : {0, 1, 2, 3, 4, 5, 6, 255}) {
    Shared.DisplayState = static_cast<std::uint8_t>(state);
    // Any state other than 1 counts as metric, even values that are not drawing states, up to the
    // largest a byte can hold.
    EXPECT_EQ(DrawingIsMetric(), state != 1) << state;
  }
  // There is no fixture here to restore the global state, so the test does it by hand.
  Shared.DisplayState = 0;
}

TEST_F(ModelDrawingFixture, ModelZeroShowsTheNoticeAndTheTitleOnAFramedWhitePicture) {
  // An empty record stands for model zero, which has no table entry; series and suffix are filled
  // in so that the title has something to show.
  Shared.CurrentModel = TPumpRecord{};
  Shared.CurrentModel.Series = "KVD";
  Shared.CurrentModel.Suffix = "-4  ";
  // Red makes any area that is not repainted visible in the white checks below.
  picture.Image.fill(Qt::red);
  DrawModelDrawing(picture);
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0].Text, "Sorry......");
  EXPECT_EQ(texts[0].X, 50);
  EXPECT_EQ(texts[0].Y, 150);
  EXPECT_EQ(texts[1].Text, "The code for this drawing has not been written yet!");
  EXPECT_EQ(texts[0].TextFont.Name, "arial");
  EXPECT_EQ(texts[0].TextFont.Size, 10);
  EXPECT_EQ(texts[0].TextFont.Color, QColor(0, 0, 255));
  EXPECT_FALSE(texts[0].TextFont.Bold);
  // White, not yellow, because no dimension or callout has been painted before the notice.
  EXPECT_EQ(texts[0].Background, kWhite);
  EXPECT_EQ(texts[2].Text, "KVD-4  ");  // suffix keeps its trailing blanks
  EXPECT_EQ(texts[2].X, 500);
  EXPECT_EQ(texts[2].Y, 430);
  EXPECT_EQ(texts[2].Background, kWhite);
  EXPECT_TRUE(texts[2].TextFont.Bold);
  // One-pixel black frame on white.
  for (const QPoint p : {QPoint(0, 0), QPoint(618, 0), QPoint(0, 460), QPoint(618, 460), QPoint(300, 0)})
    EXPECT_EQ(picture.Image.pixelColor(p), kBlack);
  // (1, 1) and (617, 459) lie one step inside opposite corners, which proves the frame is a single
  // pixel thick.
  EXPECT_EQ(picture.Image.pixelColor(1, 1), kWhite);
  EXPECT_EQ(picture.Image.pixelColor(617, 459), kWhite);
  EXPECT_EQ(picture.Image.pixelColor(300, 300), kWhite);
}

TEST_F(ModelDrawingFixture, EveryCatalogueModelGetsItsOwnDrawingNeverTheNotice) {
  for (int model = 1; model <= 44; ++model) {
    for (const std::uint8_t state : {kDisplayDrawingMm, kDisplayDrawingInches}) {
      // The picture goes on logging into the same vector, so the count and the last record would
      // otherwise mix several drawings.
      texts.clear();
      LoadModel(model);
      Shared.DisplayState = state;
      const ModelDrawingEntry* entry = FindModelDrawing(model);
      ASSERT_NE(entry, nullptr) << model;
      ASSERT_NE(entry->Routine, nullptr) << entry->Name;
      DrawModelDrawing(picture);
      // Besides ruling out the three texts of the notice page, this makes the later texts.back()
      // valid.
      ASSERT_GT(texts.size(), 5u) << model;  // dimensions, callouts and notes before the title
      for (const TextRecord& r : texts)
        EXPECT_FALSE(r.Text == "Sorry......" || r.Text.startsWith("The code for this drawing")) << model;
      EXPECT_EQ(texts.back().Text, Shared.CurrentModel.Series + Shared.CurrentModel.Suffix);
      EXPECT_EQ(QPoint(texts.back().X, texts.back().Y), QPoint(500, 430));
    }
  }
}

TEST_F(ModelDrawingFixture, RepaintsEverythingEvenWhenThePictureWasLeftWithAClearBrush) {
  // Whatever the picture showed before (a graph may leave the brush clear), the drawing
  // starts from white paper and the canvas state the primitives expect.
  picture.Image.fill(Qt::green);
  // Brush, pen and font are all set to values the drawing must not inherit. With a clear brush
  // still in force, the fill would leave the green showing.
  picture.State.CanvasBrush = platform::Brush{Qt::red, BrushStyle::Clear};
  picture.State.CanvasPen = platform::Pen{Qt::red, 3, platform::PenStyle::Dot};
  picture.State.CanvasFont = platform::Font{"Courier", 20, Qt::red, true, true};
  Shared.CurrentModel = TPumpRecord{};
  DrawModelDrawing(picture);
  // This point is clear of the notice and the title, so it shows bare paper.
  EXPECT_EQ(picture.Image.pixelColor(200, 300), kWhite);
  EXPECT_EQ(picture.Image.pixelColor(0, 200), kBlack);
  // The state left behind after painting is checked here, since the next canvas on this picture
  // may start from it.
  EXPECT_EQ(picture.State.CanvasPen.Color, kBlack);
  EXPECT_EQ(picture.State.CanvasPen.Width, 1);
  EXPECT_EQ(picture.State.CanvasPen.Style, platform::PenStyle::Solid);
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts[0].TextFont.Name, "arial");
  EXPECT_EQ(texts[0].TextFont.Size, 10);
  EXPECT_FALSE(texts[0].TextFont.Underline);
}
