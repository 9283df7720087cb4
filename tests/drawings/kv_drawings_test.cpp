/*
 * Paints models 1 to 26 through DrawModelDrawing and checks the result against tables typed out
 * here. ExpectedItems joins the small Item builders into one list per model, and ExpectedLines
 * cuts that list into the single lines that should reach the text log. On the other side, Draw in
 * the fixture empties the log, loads the model, sets the unit and paints. The tests then read
 * `texts` for wording, place and font, and `picture` for pixels. Both hold the latest Draw, so a
 * comparison between two models has to copy the first result.
 */
#include "drawings/kv_drawings.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <string>
#include <vector>

#include "catalogue/shared_state.h"
#include "drawings/dimension_primitives.h"
#include "drawings/drawing_bitmaps.h"
#include "drawings/model_drawing.h"
#include "tests/drawings/drawing_layout_check.h"

using platform::Picture;
using platform::TextRecord;

namespace {

const QColor kYellow(255, 255, 0);
const QColor kBlack(0, 0, 0);
// The reference picture of the KV-15 test has this size too; two images of different sizes would
// never compare equal.
constexpr int kWidth = 619;
constexpr int kHeight = 461;

// One element of a drawing's table: its millimetre and inch texts (the same for callouts and notes).
struct Item {
  // Leading blanks belong to the text and are compared exactly. A '\r' inside a text marks a line
  // break, and each line is logged as a record of its own.
  QString Mm;
  QString Inch;
};
using Items = std::vector<Item>;

// For texts that do not change with the unit, so both fields get the same string.
Item Same(const char* text) { return {QString::fromLatin1(text), QString::fromLatin1(text)}; }
Item Dim(const char* mm, const char* inch) { return {QString::fromLatin1(mm), QString::fromLatin1(inch)}; }

// Keeps the order left then right, without sorting or dropping duplicates, because the tables are
// compared in drawing order. The left list is taken by value, so extending it leaves the caller's
// list untouched.
Items operator+(Items a, const Items& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

const Item kAirDriveInlet = Same("1/2\" NPT\rAir Drive Inlet");
const Item kMuffler = Same("Exhaust\rMuffler");
// Same wording as kFixings1 but broken after "Fixings", so this one yields two logged lines where
// kFixings1 yields one. Swapping them in a table breaks the line-by-line comparison.
const Item kFixings2 = Same("Fixings\r4 slots 11 mm (7/16\")");
const Item kFixings1 = Same("Fixings 4 slots 11 mm (7/16\")");
const Item kInterchangeable = Same("Inlet / Outlet Gas Ports:\rinterchangeable 3/8\" SAE or 1/4\" Superpressure");

// The note comes first, then the full width, then its two parts: 150 + 92 = 242 mm and 5.875 +
// 3.625 = 9.5 inches. The centre line test depends on the note being painted ahead of the parts.
Items Narrow() {
  return {Same("Ctr   Line"), Dim("Width  242 mm", "Width 9.5\""), Dim("150 mm", "5.875\""), Dim(" 92 mm", " 3.625\"")};
}
// The inch parts add up, 5.875 + 4.75 = 10.625, but the millimetre texts 150 and 121 give 271
// beside a stated 270. Each text is therefore written out, never computed from the others.
Items Wide() {
  return {Same("Ctr   Line"), Dim("Width  270 mm", "Width 10.625\""), Dim("150 mm", "5.875\""),
          Dim(" 121 mm", " 4.75\"")};
}
// A fixing plan closes each model's table, so its two dimensions are the last texts before the
// title.
Items FixingPlan25() { return {Dim(" 25 mm", " 1.00\""), Dim(" 51 mm", " 2.00\"")}; }
Items FixingPlan33() { return {Dim(" 33 mm", " 1.31\""), Dim(" 51 mm", " 2.00\"")}; }

// Models 1, 2 and 4 share this table and differ in the weight note. Here the port note comes
// before the width group and the weight note after it; other families use another order, so the
// lists cannot be merged freely.
Items KV15(const char* weight) {
  return Items{Dim("  406 mm", "  16.0\""),
               Dim("   235 mm", "  9.3125\""),
               Dim("  233 mm", "  9.125\""),
               kAirDriveInlet,
               Same("3/8\" SAE\rGas Inlet Port"),
               Same("3/8\" SAE\rGas Outlet Port\rat rear side"),
               kMuffler,
               kFixings2,
               kInterchangeable} +
         Narrow() + Items{Same(weight)} + FixingPlan25();
}

// The weight note follows the width group and the port notes come after that, the reverse of KV15.
Items KV62(bool kv152) {
  Items items = Items{Dim("  565 mm", "  22.25\""),
                      Dim("   235 mm", "  9.3125\""),
                      Dim("  394 mm", "  15.5\""),
                      kAirDriveInlet,
                      Same("3/8\" SAE\rGas Inlet Port"),
                      Same("Gas Outlet Port\rat rear side"),
                      kMuffler,
                      kFixings2} +
                Narrow() + Items{Same("Net weight 15 kg\rBoxed weight 18 kg\rBox size 67 x 42 x 50 cm")};
  // Model 5 has two separate notes, three lines in all, where model 3 has a single note of two
  // lines.
  if (kv152)
    items = items + Items{Same("Outlet Gas Port: 1/4\" Superpressure"),
                          Same("Inlet Gas Port:\rinterchangeable 3/8\" SAE or 1/4\" Superpressure")};
  else
    items = items + Items{kInterchangeable};
  return items + FixingPlan25();
}

// Unlike KV62, the weight note stands before the width group, with the two port notes after the
// group.
Items KV233() {
  return Items{Dim("  724 mm", "  28.5\""),
               Dim("235 mm", "9.3125\""),
               Dim("  553 mm", "  21.75\""),
               kAirDriveInlet,
               Same("3/8\" SAE\rGas Inlet Port"),
               Same("Gas Outlet Port\rat rear side"),
               kMuffler,
               kFixings2,
               Same("Net weight 18 kg\rBoxed weight 22 kg\rBox size 80 x 42 x 50 cm")} +
         Narrow() +
         Items{Same("Outlet Gas Port: 1/4\" Superpressure"),
               Same("Inlet Gas Port:\rinterchangeable 3/8\" SAE or 1/4\" Superpressure")} +
         FixingPlan25();
}

Items KV303() {
  return Items{Dim("  709 mm", "  27.9\""),
               Dim("235 mm", "9.3125\""),
               Dim("  394 mm", "  15.5\""),
               Dim("  301 mm", "  11.875\""),
               Dim("14 mm", "0.563\""),  // the gap: element 5 has no text
               Dim("106 mm", "4.188\""),
               Same("1/2\" NPT\rAir Exhaust"),
               kAirDriveInlet,
               Same("1/4\" superpressure\rGas Inlet Port"),
               Same("1/4\" superpressure\rGas Outlet Port\rat rear side"),
               kFixings2,
               Same("Net weight 20 kg\rBoxed weight 24 kg\rBox size 80 x 42 x 50 cm")} +
         Narrow() + FixingPlan25();
}

// The 1" NPT inlet callout is listed twice because the drawing writes it twice; removing the
// repeat would leave the expected list two lines short.
Items KVD1_5() {
  return Items{Dim("  395 mm", "  15.5625\""),
               Dim("  136 mm", "  5.375\""),
               Dim("  192 mm", "  7.563\""),
               Dim("  198 mm", "  7.813\""),
               Dim("     235 mm", "  9.3125\""),
               Dim("  365 mm", "  14.375\""),
               Dim("     106 mm", "  4.1875\""),
               kAirDriveInlet,
               Same("3/4\" NPT\rGas Outlet Port\rrear side"),
               Same("1\" NPT\rGas Inlet Port"),
               Same("1\" NPT\rGas Inlet Port"),
               kFixings2,
               Same("Net weight 14 kg\rBoxed weight 18 kg\rBox size 67 x 41 x 50 cm")} +
         Wide() + FixingPlan25();
}

// This table has no width group. 179 mm and 33 mm each occur twice with different leading blanks:
// "     179 mm" and " 179 mm" here, "      33 mm" here and " 33 mm" from the fixing plan. The
// KVT-4 test uses those blanks to find the right one, so they must not be tidied.
Items KVD4() {
  return Items{Dim("  240 mm", "  9.4375\""),
               Dim("     179 mm", "  7.06\""),
               Dim("     421 mm", "  16.5625\""),
               Dim("  286 mm", " 11.28\""),
               Dim("  143 mm", " 5.64\""),
               Dim(" 446 mm", "  17.5625\""),
               kAirDriveInlet,
               Same("3/8\" NPT\rGas Inlet Port"),
               Same("3/8\" NPT\rGas Outlet Port"),
               kMuffler,
               Same("Fixings\r6 slots\r11 mm (7/16\")"),
               Same("Net weight 14 kg\rBoxed weight 18 kg\rBox size\r67 x 41 x 50 cm"),
               Dim(" 179 mm", " 7.06\""),
               Dim("51 mm", " 2.0\""),
               Dim("      33 mm", "1.31\"")} +
         FixingPlan33();
}

// Overall length, port note and weight note are what vary between models 10, 11, 12 and 15; the
// rest of the table is common to them.
Items KVD7(Item overall, const char* portNote, const char* weight) {
  return Items{overall,
               Dim(" 235 mm", "  9.3125\""),
               Dim("  233 mm", "  9.125\""),
               kAirDriveInlet,
               Same("Gas Inlet Port"),
               Same("Gas Outlet Port"),
               Same("Air Exhaust Tube"),
               kMuffler,
               kFixings1} +
         Wide() + Items{Same(portNote), Same(weight)} + FixingPlan25();
}

// `notes` carries the port notes and the weight note together, since their number varies: two
// items for models 13 and 14, three for model 16.
Items KVD32(Items notes) {
  return Items{Dim("  790 mm", "  31.0\""),
               Dim(" 235 mm", "9.3125\""),
               Dim("  394 mm", " 15.5\""),
               kAirDriveInlet,
               Same("Gas Inlet Port"),
               Same("Gas Outlet Port"),
               Same("Air Exhaust Tube"),
               kMuffler,
               kFixings1} +
         Wide() + notes + FixingPlan25();
}

// The two stage labels lead the table and the overall length follows them directly. The stage
// label test counts on this when it reads the text after the right label to see that the font has
// been restored.
Items KVT7(const char* left, const char* right, Item overall, Items portNotes, const char* weight) {
  return Items{Same(left),
               Same(right),
               overall,
               Dim("  235 mm", "  9.3125\""),
               Dim("  233 mm", "  9.125\""),
               kAirDriveInlet,
               Same("Gas Inlet Port"),
               Same("Gas Outlet Port"),
               Same("Intercooler"),
               kMuffler,
               kFixings1} +
         Wide() + portNotes + Items{Same(weight)} + FixingPlan25();
}

Items KVT14(bool reliefValve, const char* left, const char* right, Item feet, Items portNotes, const char* weight) {
  Items items;
  // When present, the valve callout is written before everything else, so the left stage label
  // moves from record 0 to record 1.
  if (reliefValve) items.push_back(Same("Relief valve"));
  return items +
         Items{Same(left),
               Same(right),
               Dim("  791 mm", "  31.125\""),
               Dim(" 235 mm", "9.3125\""),
               feet,
               kAirDriveInlet,
               Same("Gas Inlet Port"),
               Same("Gas Outlet Port"),
               Same("Intercooler"),
               kMuffler,
               Same("Fixings 4 slots 11 mm (7/16\")")} +
         Wide() + portNotes + Items{Same(weight)} + FixingPlan25();
}

const char* const kKVD15Ports = "Inlet / Outlet Gas Ports: 2 each\rinterchangeable 3/8\" SAE or 1/4\" Superpressure";
const char* const kKVD30Weight = "Net weight 17 kg\rBoxed weight 20 kg\rBox size 66 x 41 x 50 cm";
const char* const kKVT15Weight = "Net weight 17 kg\rBoxed weight 19 kg\rBox size 66 x 41 x 50 cm";
const char* const kKVT7Inlet = "Inlet Gas Port: 3/8\" NPT";
const char* const kKVT7Outlet = "Outlet Gas Port:\rinterchangeable 3/8\" SAE or 1/4\" Superpressure";
const char* const kKVT620Weight = "Net weight 22 kg\rBoxed weight 25 kg\rBox size 91 x 51 x 40 cm";
const char* const kKVT152Weight = "Net weight 23 kg\rBoxed weight 26 kg\rBox size 91 x 51 x 40 cm";
// The outlet note precedes the inlet note in writing order, although it stands lower on the
// picture (y 390 for model 26).
const Items kKVT152Notes{Same("Outlet Gas Port: 1/4\" Superpressure"),
                         Same("Inlet Gas Port:\rinterchangeable 3/8\" SAE or 1/4\" Superpressure")};

// Every element each model's drawing writes, in table order, the title excepted.
Items ExpectedItems(int model) {
  // Models are grouped by the table they share, not by number: 9 and 17 have identical texts, and
  // so do 12 and 15. The title, which tells such models apart, is added by the test itself.
  switch (model) {
    case 1:
      return KV15("Net weight 11 kg\rBoxed weight 13 kg\rBox size 51 x 39 x 40 cm");
    case 2:
    case 4:
      return KV15("Net weight 12 kg\rBoxed weight 13 kg\rBox size 51 x 39 x 40 cm");
    case 3:
      return KV62(false);
    case 5:
      return KV62(true);
    case 6:
      return KV233();
    case 7:
      return KV303();
    case 8:
      return KVD1_5();
    case 9:
    case 17:
      return KVD4();
    case 10:
      return KVD7(Dim("  605 mm", "  23.75\""), "Inlet / Outlet Gas Ports: 3/8\" NPT  2 each",
                  "Net weight 16 kg\rBoxed weight 19 kg\rBox size 66 x 42 x 50 cm");
    case 11:
      return KVD7(Dim("  635 mm", "  25.0\""), kKVD15Ports,
                  "Net weight 16 kg\rBoxed weight 18 kg\rBox size 67 x 41 x 50 cm");
    case 12:
    case 15:
      return KVD7(Dim("  635 mm", "  25.0\""), kKVD15Ports, kKVD30Weight);
    case 13:
    case 14:
      return KVD32({Same("Inlet / Outlet Gas Ports:  2 each\rinterchangeable 3/8\" SAE or 1/4\" Superpressure"),
                    Same("Net weight 23 kg\rBoxed weight 27 kg\rBox size 91 x 52 x 39 cm")});
    case 16:
      return KVD32({Same("Outlet Gas Ports: 1/4\" Superpressure  2 each"),
                    Same("Inlet Gas Ports:  2 each\rinterchangeable 3/8\" SAE or 1/4\" Superpressure"),
                    Same("Net weight 23 kg\rBoxed weight 26 kg\rBox size 91 x 60 x 40 cm")});
    case 18:
      return KVT7("-15", "-7", Dim("  615 mm", "  24.25\""), {Same(kKVT7Inlet), Same(kKVT7Outlet)},
                  "Net weight 17.5 kg\rBoxed weight 19.5 kg\rBox size 66 x 41 x 50 cm");
    case 19:
      return KVT7("-30", "-7", Dim("  620 mm", "  24.375\""), {Same(kKVT7Inlet), Same(kKVT7Outlet)},
                  "Net weight 18.5 kg\rBoxed weight 20.5 kg\rBox size 66 x 41 x 50 cm");
    case 21:
      return KVT7("-30", "-15", Dim("  620 mm", "  24.375\""), {kInterchangeable}, kKVT15Weight);
    case 22:
      return KVT7("-75", "-15", Dim("  620 mm", "  24.375\""), {kInterchangeable}, kKVT15Weight);
    case 24:
      return KVT7("-75", "-30", Dim("  620 mm", "  24.375\""), {kInterchangeable}, kKVT15Weight);
    case 20:
      return KVT14(false, "-62", "-14", Dim("  398 mm", " 15.66\""),
                   {Same(kKVT7Outlet), Same("Inlet Gas Port: 3/8\" NPT female")}, kKVT620Weight);
    case 23:
      return KVT14(false, "-62", "-32", Dim("  391 mm", " 15.375\""), {kInterchangeable}, kKVT620Weight);
    case 25:
      return KVT14(true, "-152", "-32", Dim("  391 mm", " 15.375\""), kKVT152Notes, kKVT152Weight);
    case 26:
      return KVT14(true, "-152", "-62", Dim("  391 mm", " 15.375\""), kKVT152Notes, kKVT152Weight);
  }
  // A number outside 1 to 26 gives an empty list. A model dropped from the switch would therefore
  // show up as a mismatch, since its drawing still writes texts.
  return {};
}

// The lines the canvas writes for those elements: callouts and notes line by line.
std::vector<std::string> ExpectedLines(int model, bool metric) {
  std::vector<std::string> lines;
  // "Exhaust\rMuffler" becomes the two entries "Exhaust" and "Muffler"; an empty piece, as two
  // adjacent '\r' would give, is skipped. Blanks at the start of a line are kept.
  for (const Item& item : ExpectedItems(model))
    for (const QString& line : (metric ? item.Mm : item.Inch).split(QLatin1Char('\r')))
      if (!line.isEmpty()) lines.push_back(line.toStdString());
  return lines;
}

// The drawing code takes its model and unit from the global Shared, so that is reset both before
// and after each test to keep one test's model from reaching the next.
struct KvDrawingFixture : ::testing::Test {
  KvDrawingFixture() : picture(kWidth, kHeight) {
    InitialiseSharedState();
    // The picture keeps a pointer to the vector, so the log must stay this same object; tests copy
    // it when they need to keep it.
    picture.TextLog = &texts;
  }
  ~KvDrawingFixture() override { InitialiseSharedState(); }

  // Model `model`'s drawing as the screens paint it, in millimetres or inches.
  void Draw(int model, bool metric) {
    // The log would otherwise still hold the previous drawing's records, and lookups by text or
    // index would hit the wrong ones.
    texts.clear();
    // Model and display state must both be set before painting, because DrawModelDrawing gets
    // nothing but the picture as an argument.
    LoadModel(model);
    Shared.DisplayState = metric ? kDisplayDrawingMm : kDisplayDrawingInches;
    DrawModelDrawing(picture);
  }
  // Returns the first record whose whole text matches, leading blanks included, or null if there
  // is none. The pointer leads into `texts` and is stale after the next Draw.
  const TextRecord* Find(const QString& text) const {
    for (const TextRecord& r : texts)
      if (r.Text == text) return &r;
    return nullptr;
  }

  // Declared before `picture`, so it is destroyed after it and the picture's log pointer stays
  // valid for the picture's whole life.
  std::vector<TextRecord> texts;
  Picture picture;
};

}  // namespace

TEST_F(KvDrawingFixture, EveryModelWritesItsTableTextsInTableOrderThenItsTitle) {
  for (int model = 1; model <= 26; ++model) {
    for (const bool metric : {true, false}) {
      SCOPED_TRACE(testing::Message() << "model " << model << (metric ? " in millimetres" : " in inches"));
      Draw(model, metric);
      std::vector<std::string> drawn;
      // Collecting plain strings lets one comparison cover the complete sequence: a missing,
      // extra, repeated or misplaced line fails, and the message prints both lists.
      for (const TextRecord& r : texts) drawn.push_back(r.Text.toStdString());
      std::vector<std::string> expected = ExpectedLines(model, metric);
      // Taken from the record that Draw has just loaded, so this has to come after Draw. The title
      // is expected as the last text.
      expected.push_back((Shared.CurrentModel.Series + Shared.CurrentModel.Suffix).toStdString());
      EXPECT_EQ(drawn, expected);
    }
  }
}

TEST_F(KvDrawingFixture, EveryTextLiesWhollyOnThePictureAndNoTwoOverlap) {
  for (int model = 1; model <= 26; ++model)
    for (const bool metric : {true, false}) {
      // Both units are needed because the millimetre and inch texts differ in length, so one may
      // fit where the other collides or runs off the edge.
      Draw(model, metric);
      EXPECT_TRUE(drawing_layout::TextLayoutIsClean(texts, kWidth, kHeight))
          << "model " << model << (metric ? " in millimetres" : " in inches");
    }
}

TEST_F(KvDrawingFixture, NotesAndTitleStandAtTheirPlacesOnYellow) {
  struct Placed {
    const char* Text;
    int X, Y;
  };
  // Each place names one logged line, not a whole note. For model 1 the box size is the third line
  // of the weight note, hence y = 4 + 2 * 15 = 34.
  struct Case {
    int Model;
    std::vector<Placed> Places;
  };
  // Weight note lines 15 pixels apart from (10, 4); port notes at x 300; the width group's note.
  const Case cases[] = {
      {1, {{"Net weight 11 kg", 10, 4}, {"Box size 51 x 39 x 40 cm", 10, 34}, {"Inlet / Outlet Gas Ports:", 300, 325}}},
      {2, {{"Net weight 12 kg", 10, 4}, {"Ctr   Line", 501, 56}}},
      {3, {{"Inlet / Outlet Gas Ports:", 300, 325}, {"interchangeable 3/8\" SAE or 1/4\" Superpressure", 300, 340}}},
      {5, {{"Outlet Gas Port: 1/4\" Superpressure", 300, 325}, {"Inlet Gas Port:", 300, 345}}},
      {6, {{"Outlet Gas Port: 1/4\" Superpressure", 300, 325}, {"Inlet Gas Port:", 300, 345}}},
      {7, {{"Net weight 20 kg", 10, 4}, {"Ctr   Line", 501, 56}}},
      {9, {{"Box size", 10, 34}, {"67 x 41 x 50 cm", 10, 49}}},
      {10, {{"Inlet / Outlet Gas Ports: 3/8\" NPT  2 each", 300, 350}}},
      {16, {{"Outlet Gas Ports: 1/4\" Superpressure  2 each", 300, 390}, {"Inlet Gas Ports:  2 each", 300, 350}}},
      {18, {{"Inlet Gas Port: 3/8\" NPT", 300, 350}, {"Outlet Gas Port:", 300, 370}}},
      {20, {{"Outlet Gas Port:", 300, 370}, {"Inlet Gas Port: 3/8\" NPT female", 300, 350}}},
      {26, {{"Outlet Gas Port: 1/4\" Superpressure", 300, 390}, {"Net weight 23 kg", 10, 4}}},
  };
  for (const Case& c : cases) {
    // Millimetres are enough here, since the notes looked up read the same in both units.
    Draw(c.Model, true);
    for (const Placed& p : c.Places) {
      SCOPED_TRACE(testing::Message() << "model " << c.Model << ": " << p.Text);
      const TextRecord* r = Find(QString::fromLatin1(p.Text));
      // Stops the test before the null pointer would be used in the checks below.
      ASSERT_NE(r, nullptr);
      EXPECT_EQ(QPoint(r->X, r->Y), QPoint(p.X, p.Y));
      EXPECT_EQ(r->Background, kYellow);
    }
  }
  // Every note of every model comes after a dimension or callout, so on yellow; so is the title.
  for (int model = 1; model <= 26; ++model) {
    // Even models are drawn in millimetres and odd ones in inches, which covers both units without
    // painting each model twice.
    Draw(model, model % 2 == 0);
    for (const TextRecord& r : texts) {
      // Notes are recognised by position, as their wording varies. Four lines fit the range, at y
      // 4, 19, 34 and 49 (model 9 uses all four); a fifth would start at 64.
      const bool weightNote = r.X == 10 && r.Y < 64;
      const bool portNote = r.X == 300 && r.Y >= 325;
      if (weightNote || portNote || r.Text == "Ctr   Line") {
        EXPECT_EQ(r.Background, kYellow) << model << ": " << r.Text.toStdString();
      }
    }
    EXPECT_EQ(QPoint(texts.back().X, texts.back().Y), QPoint(500, 430));
    EXPECT_EQ(texts.back().Background, kYellow) << model;
  }
}

TEST_F(KvDrawingFixture, TheCentreExtensionLineCrossesTheGapInCtrLine) {
  // Model 1 has the narrow width group, models 8 and 26 the wide one; the centre line is at x 523
  // in both.
  for (const int model : {1, 8, 26}) {
    Draw(model, false);
    const TextRecord* note = Find("Ctr   Line");
    ASSERT_NE(note, nullptr);
    platform::Canvas c(picture);
    // The widths must be measured in the font the note was written in, otherwise the computed gap
    // would not match the painted one.
    c.CanvasFont() = note->TextFont;
    // The gap is the three blanks between the words. With the note at x 501, "Ctr" has to be
    // narrower than 22 pixels and "Ctr   " wider than 22 for the line at 523 to miss the letters
    // on both sides.
    const int gapStart = note->X + c.TextWidth("Ctr");
    const int gapEnd = note->X + c.TextWidth("Ctr   ");
    EXPECT_LT(gapStart, 523);
    EXPECT_GT(gapEnd, 523);
    // Drawn after the note, the line (from 5 above to 15 below the split at y 50) runs on
    // through the note's yellow cell...
    for (int y = 45; y < 65; ++y) EXPECT_EQ(picture.Image.pixelColor(523, y), kBlack) << y;
    // ...between two yellow blanks.
    EXPECT_EQ(picture.Image.pixelColor(521, note->Y + 7), kYellow);
    // Two pixels to either side of the line, so together with x 521 this shows a thin line and not
    // a black block.
    EXPECT_EQ(picture.Image.pixelColor(525, note->Y + 7), kYellow);
  }
}

TEST_F(KvDrawingFixture, StageLabelsAreBoldTwelvePointOnTheBitmapAndTheFontComesBack) {
  struct Case {
    int Model;
    const char* Left;
    const char* Right;
    QPoint LeftAt, RightAt;
  };
  const Case cases[] = {{21, "-30", "-15", {155, 200}, {450, 200}},
                        {18, "-15", "-7", {155, 200}, {450, 200}},
                        {23, "-62", "-32", {120, 200}, {521, 200}},
                        {25, "-152", "-32", {120, 200}, {521, 200}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "model " << c.Model);
    Draw(c.Model, true);
    // The label is searched for because its index varies: 0 for most of these cases, but 1 for
    // model 25, whose valve callout comes first.
    std::size_t left = 0;
    while (left < texts.size() && texts[left].Text != c.Left) ++left;
    // Covers two failures at once: a label that was not found leaves `left` at the size of the
    // log, and a log that ends too early has no right label or following text to read.
    ASSERT_LT(left + 2, texts.size());
    const TextRecord& l = texts[left];
    const TextRecord& r = texts[left + 1];
    EXPECT_EQ(r.Text, c.Right);
    EXPECT_EQ(QPoint(l.X, l.Y), c.LeftAt);
    EXPECT_EQ(QPoint(r.X, r.Y), c.RightAt);
    for (const TextRecord* label : {&l, &r}) {
      EXPECT_TRUE(label->TextFont.Bold);
      EXPECT_EQ(label->TextFont.Size, 12);
      EXPECT_FALSE(label->Background.has_value());  // transparent on the bitmap
    }
    // The next text, the overall length, is back in the regular 10-point font.
    EXPECT_EQ(texts[left + 2].TextFont.Size, 10);
    // The stage labels switch to bold, so a font that was not put back would show here and in
    // every later text.
    EXPECT_FALSE(texts[left + 2].TextFont.Bold);
    EXPECT_FALSE(texts[left + 2].TextFont.Underline);
  }
}

TEST_F(KvDrawingFixture, OnlyTheTwoHighPressureTwoStageModelsShowTheReliefValve) {
  // The same bitmap the drawing should paste serves as the pattern, and the null check keeps a
  // failed load from making the pixel count meaningless.
  const QImage valve = GasBoostDrgImagesForm().Bitmap("KVTreliefValveImage");
  ASSERT_FALSE(valve.isNull());
  for (const int model : {20, 23, 25, 26}) {
    Draw(model, true);
    // Among the four models tried, 25 and 26 are those with a valve. The other two must lack both
    // the callout and the bitmap.
    const bool shown = model >= 25;
    EXPECT_EQ(Find("Relief valve") != nullptr, shown) << model;
    // The valve bitmap stands at (x + 359, y) of the elevation at (70, 125).
    int same = 0;
    // Counts the pixels that agree with the bitmap, each true comparison adding 1. More than nine
    // tenths must agree when the valve is shown, and no more than that when it is not; an exact
    // match is impossible because the callout is painted on top.
    for (int y = 0; y < valve.height(); ++y)
      for (int x = 0; x < valve.width(); ++x) same += picture.Image.pixel(429 + x, 125 + y) == valve.pixel(x, y);
    // The callout's arrowhead covers a little of the valve.
    EXPECT_EQ(same > valve.width() * valve.height() * 9 / 10, shown) << model << ": " << same;
  }
}

TEST_F(KvDrawingFixture, TheKVT4DrawingIsTheKVD4DrawingWithTheThirtyThreeMillimetreFixingPlan) {
  for (const bool metric : {true, false}) {
    Draw(9, metric);
    // A deep copy, as the next Draw paints over the same image; the log is copied below for the
    // same reason.
    const QImage kvd4 = picture.Image.copy();
    const std::vector<TextRecord> kvd4Texts = texts;
    Draw(17, metric);
    ASSERT_EQ(texts.size(), kvd4Texts.size());
    // Stops one short of the end to leave out the title, the one text that is meant to differ
    // between the two models.
    for (std::size_t i = 0; i + 1 < texts.size(); ++i) {
      EXPECT_EQ(texts[i].Text, kvd4Texts[i].Text);
      EXPECT_EQ(QPoint(texts[i].X, texts[i].Y), QPoint(kvd4Texts[i].X, kvd4Texts[i].Y));
    }
    EXPECT_EQ(texts.back().Text, "KVT-4  ");
    // Pixel for pixel the same, the title apart.
    const QRect title(500, 430, 119, 31);
    // The excluded rectangle reaches exactly to the picture's corner, 500 + 119 = 619 and 430 + 31
    // = 461, so the frame inside it is not compared either.
    int differing = 0;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x)
        if (!title.contains(x, y)) differing += picture.Image.pixel(x, y) != kvd4.pixel(x, y);
    EXPECT_EQ(differing, 0);
    // The fixing plan reads 33 mm / 1.31" at the right of the plan at (30, 390); the hole spacing
    // above it is the dimension at (38, 370), 125 pixels long.
    const TextRecord* spacing = Find(metric ? " 33 mm" : " 1.31\"");
    ASSERT_NE(spacing, nullptr);
    EXPECT_EQ(spacing->X, 204);
    // One leading blank in millimetres and in inches selects the dimension over the plan; the
    // elevation's own 179 mm text has more blanks and is written earlier.
    const TextRecord* holes = Find(metric ? " 179 mm" : " 7.06\"");
    ASSERT_NE(holes, nullptr);
    // The text is centred on the 125-pixel dimension: a text 45 pixels wide would start at 38 +
    // (125 - 45) / 2 = 78. Below, its bottom edge ends one pixel above the dimension line.
    EXPECT_EQ(holes->X, 38 + (125 - holes->Width) / 2);
    EXPECT_EQ(holes->Y, 370 - holes->Height - 1);
  }
}

TEST_F(KvDrawingFixture, KV15IsDrawnExactlyAsItsTableSays) {
  // The table of the KV-15 drawing, element by element, against what the routine paints.
  for (const int model : {1, 2}) {
    for (const bool metric : {true, false}) {
      Draw(model, metric);
      // The expected picture is built from the drawing primitives called with literal numbers, so
      // a changed offset, text or order in the routine shows up as a pixel difference.
      Picture reference(kWidth, kHeight);
      reference.State = platform::CanvasState{};
      {
        platform::Canvas c(reference);
        c.CanvasBrush().Color = Qt::white;
        c.FillRect(0, 0, kWidth, kHeight);
        // The frame takes its colour from the brush, so the brush turns black for it and goes back
        // to white before anything else is painted.
        c.CanvasBrush().Color = Qt::black;
        c.FrameRect(0, 0, kWidth, kHeight);
        c.CanvasBrush().Color = Qt::white;
        c.CanvasFont() = platform::Font{"arial", 10, QColor(0, 0, 255), false, false};
        c.Draw(150, 125, GasBoostDrgImagesForm().Bitmap("KV15topImage"));
        c.Draw(270, 125, GasBoostDrgImagesForm().Bitmap("KV15btmImage"));
      }
      // Origin of the elevation; the offsets below are relative to it. The first dimension, for
      // example, starts at (152, 95). The notes, width group, fixing plan and title have fixed
      // places instead.
      const int x = 150, y = 125;
      DrawHorizontalDimension(reference, x + 2, y - 30, 267, 2, "  406 mm", "  16.0\"", 0, metric, 1, -5, 30, -5, 85,
                              kHighlightColour);
      DrawVerticalDimension(reference, x - 35, y + 1, 153, 5, "   235 mm", "  9.3125\"", -10, metric, 4, 32, -5, 32, -5,
                            kHighlightColour);
      DrawHorizontalDimension(reference, x + 6, y + 180, 162, 2, "  233 mm", "  9.125\"", 0, metric, 1, 5, -33, 2, -33,
                              kHighlightColour);
      DrawCallout(reference, x + 133, y + 74, -60, -70, "1/2\" NPT\rAir Drive Inlet", 1, kHighlightColour, 0);
      DrawCallout(reference, x + 251, y + 89, 50, 60, "3/8\" SAE\rGas Inlet Port", 2, kHighlightColour, 0);
      DrawCallout(reference, x + 261, y + 85, 70, -60, "3/8\" SAE\rGas Outlet Port\rat rear side", 1, kHighlightColour,
                  0);
      DrawCallout(reference, x + 200, y + 30, 30, -40, "Exhaust\rMuffler", 1, kHighlightColour, 0);
      DrawCallout(reference, x + 4, y + 155, -35, 45, "Fixings\r4 slots 11 mm (7/16\")", 7, kHighlightColour, 0);
      DrawTextLines(reference, 300, 325, "Inlet / Outlet Gas Ports:\rinterchangeable 3/8\" SAE or 1/4\" Superpressure");
      // Must come before the dimensions below. Painted later, the note's yellow background would
      // cover the extension line that runs through its gap.
      DrawTextLines(reference, 501, 56, "Ctr   Line");
      // The full width of 151 pixels is the sum of the two parts below, 93 + 58, so all three
      // share the ends 430 and 581.
      DrawHorizontalDimension(reference, 430, 30, 151, 2, "Width  242 mm", "Width 9.5\"", 0, metric, 1, -5, 25, -5, 25,
                              kHighlightColour);
      // Ends at 430 + 93 = 523, where the two parts meet. Its last two arguments, -5 and 15, give
      // the centre line from y 45 down to 65, which the Ctr Line test looks for.
      DrawHorizontalDimension(reference, 430, 50, 93, 2, "150 mm", "5.875\"", 0, metric, 1, 0, 0, -5, 15,
                              kHighlightColour);
      DrawHorizontalDimension(reference, 523, 50, 58, 2, " 92 mm", " 3.625\"", 0, metric, 1, 0, 0, 0, 0,
                              kHighlightColour);
      // The weight note and the title are the two things that differ between models 1 and 2.
      DrawTextLines(reference, 10, 4,
                    model == 1 ? "Net weight 11 kg\rBoxed weight 13 kg\rBox size 51 x 39 x 40 cm"
                               : "Net weight 12 kg\rBoxed weight 13 kg\rBox size 51 x 39 x 40 cm");
      DrawFixingPlan25(reference, 30, 370, metric);
      // The title is written as a literal here, so a wrong series or suffix in the loaded record
      // would also fail the comparison.
      DrawDrawingTitle(reference, model == 1 ? "KV-15 " : "KV-30 ");
      EXPECT_TRUE(picture.Image == reference.Image) << "model " << model << (metric ? " mm" : " inches");
    }
  }
}
