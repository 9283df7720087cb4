/*
 * Draws the dimension drawings of the KV, KVD and KVT models onto a caller's picture. A model
 * routine first assembles its elevation from one or more named bitmaps, then lays dimensions,
 * leaders and notes over it, so the pieces have to be drawn before the marks. Small local wrappers
 * fix the colour, arrowheads and label place, and pass the work on to the shared dimension
 * primitives. Marks on the elevation are pixel offsets from (x, y), while notes, the width group
 * and the fixing plan stand at fixed places in the picture. The metric flag picks between the two
 * texts of a dimension, and the model number picks texts, and in one routine an extra bitmap,
 * never the position of a line.
 */
#include "drawings/kv_drawings.h"

#include <QString>

#include "drawings/dimension_primitives.h"
#include "drawings/drawing_bitmaps.h"

using platform::Canvas;
using platform::Picture;

namespace {

// Label places: column (before, centred, after) and row (above, on, below) about the line or point.
enum : int {
  // The value is 3 * row + column, so 7 is row 2 (below), column 1 (centred). By the same sum 1
  // lies in the row above the point, whatever its name suggests, and 4 is the place right on it.
  // The numbers go to the drawing primitives as plain ints, so they can't be renumbered here
  // alone.
  kBeforeAbove = 0,
  kCentredOn = 1,
  kAfterAbove = 2,
  kBeforeCentre = 3,
  kCentre = 4,
  kAfterCentre = 5,
  kBeforeBelow = 6,
  kCentredBelow = 7,
  kAfterBelow = 8
};

// Converts byte for byte, so the leading spaces that pad many labels and the \r between lines
// reach the drawing routines unchanged. A character outside Latin-1 would come out wrong.
QString Text(const char* text) { return QString::fromLatin1(text); }

// (x, y) is the top-left corner of the bitmap. The canvas lives only for this one draw, so no
// canvas is held open when the next primitive draws on the same picture.
void Piece(Picture& image, int x, int y, const char* name) {
  Canvas c(image);
  c.Draw(x, y, GasBoostDrgImagesForm().Bitmap(Text(name)));
}

// A horizontal dimension as the model drawings draw them: arrowheads at both ends and the
// label centred above the line; the offsets place the two extension lines.
void Across(Picture& image, int x, int y, int length, const char* mm, const char* inch, bool metric, int a1, int a2,
            int b1, int b2, int textShift = 0, int arrowMode = kArrowLeftRight) {
  // The extension offsets are measured from the dimension line, not from the picture: with the
  // line at y - 30, the pair -5, 30 runs from y - 35 down to y. Moving a line therefore means
  // changing its offsets by the same amount.
  DrawHorizontalDimension(image, x, y, length, arrowMode, Text(mm), Text(inch), textShift, metric, kCentredOn, a1, a2,
                          b1, b2, kHighlightColour);
}

// A vertical dimension: arrowheads at both ends, the label centred on the line.
void Upright(Picture& image, int x, int y, int length, const char* mm, const char* inch, bool metric, int a1, int a2,
             int b1, int b2, int textShift = 0) {
  // Here the offsets run sideways from the line: at x - 35, the pair 32, -5 spans x - 3 to x - 40.
  DrawVerticalDimension(image, x, y, length, kArrowTopBottom, Text(mm), Text(inch), textShift, metric, kCentre, a1, a2,
                        b1, b2, kHighlightColour);
}

// The leader points at (x, y) and its label stands at (x + dx, y + dy), with labelPlace choosing
// the side of that end point.
void Leader(Picture& image, int x, int y, int dx, int dy, const char* text, int labelPlace, int textShiftX = 0) {
  DrawCallout(image, x, y, dx, dy, Text(text), labelPlace, kHighlightColour, textShiftX);
}

void Note(Picture& image, int x, int y, const char* text) { DrawTextLines(image, x, y, Text(text)); }

const char* const kAirDriveInlet = "1/2\" NPT\rAir Drive Inlet";
const char* const kExhaustMuffler = "Exhaust\rMuffler";
const char* const kFixingsTwoLines = "Fixings\r4 slots 11 mm (7/16\")";
const char* const kFixingsOneLine = "Fixings 4 slots 11 mm (7/16\")";
const char* const kInterchangeablePorts = "Inlet / Outlet Gas Ports:\rinterchangeable 3/8\" SAE or 1/4\" Superpressure";

}  // namespace

void DrawWidthGroup(Picture& image, bool metric, WidthGroup variant) {
  // The variant changes the texts only. Both widths are drawn with the same 151 pixels, so the
  // group is not to scale between them.
  const bool wide = variant == WidthGroup::Wide;
  // The note goes first: the centre extension line of the split passes through its gap.
  Note(image, 501, 56, "Ctr   Line");
  // The two outer extension lines run from y = 25 to 55 and so also close off the split row at y =
  // 50.
  Across(image, 430, 30, 151, wide ? "Width  270 mm" : "Width  242 mm", wide ? "Width 10.625\"" : "Width 9.5\"", metric,
         -5, 25, -5, 25);
  // The split adds up to the line above: 93 + 58 = 151 pixels. Only the inner end, at x = 523,
  // needs its own extension line, from y = 45 to 65; the pair 0, 0 leaves the left end to the
  // overall dimension.
  Across(image, 430, 50, 93, "150 mm", "5.875\"", metric, 0, 0, -5, 15);
  // Both ends already have extension lines, the centre one from the left half and the outer one
  // from the overall width, so all four offsets are zero.
  Across(image, 523, 50, 58, wide ? " 121 mm" : " 92 mm", wide ? " 4.75\"" : " 3.625\"", metric, 0, 0, 0, 0);
}

void DrawKV15(Picture& image, int x, int y, bool metric, int model) {
  Piece(image, x, y, "KV15topImage");
  // The right-hand piece starts at column 120. The longer models put 106-pixel centre sections in
  // between and move everything to the right of them by as much.
  Piece(image, x + 120, y, "KV15btmImage");
  Across(image, x + 2, y - 30, 267, "  406 mm", "  16.0\"", metric, -5, 30, -5, 85);
  Upright(image, x - 35, y + 1, 153, "   235 mm", "  9.3125\"", metric, 32, -5, 32, -5, -10);
  Across(image, x + 6, y + 180, 162, "  233 mm", "  9.125\"", metric, 5, -33, 2, -33);
  Leader(image, x + 133, y + 74, -60, -70, kAirDriveInlet, kCentredOn);
  Leader(image, x + 251, y + 89, 50, 60, "3/8\" SAE\rGas Inlet Port", kAfterAbove);
  Leader(image, x + 261, y + 85, 70, -60, "3/8\" SAE\rGas Outlet Port\rat rear side", kCentredOn);
  Leader(image, x + 200, y + 30, 30, -40, kExhaustMuffler, kCentredOn);
  Leader(image, x + 4, y + 155, -35, 45, kFixingsTwoLines, kCentredBelow);
  Note(image, 300, 325, kInterchangeablePorts);
  DrawWidthGroup(image, metric, WidthGroup::Narrow);
  // The model changes nothing but the net weight in this routine.
  Note(image, 10, 4,
       model == 1 ? "Net weight 11 kg\rBoxed weight 13 kg\rBox size 51 x 39 x 40 cm"
                  : "Net weight 12 kg\rBoxed weight 13 kg\rBox size 51 x 39 x 40 cm");
  // Drawings with the narrow width group put the fixing plan at y = 370, those with the wide one
  // at 390.
  DrawFixingPlan25(image, 30, 370, metric);
}

void DrawKV62(Picture& image, int x, int y, bool metric, int model) {
  Piece(image, x, y, "KV15topImage");
  // One centre section moves the right-hand piece from 120 to 226. The marks on it follow: the air
  // drive inlet goes from x + 133 in DrawKV15 to x + 239, the muffler from x + 200 to x + 306, and
  // the slot spacing from 162 to 268 pixels.
  Piece(image, x + 120, y, "KV62ctrImage");
  Piece(image, x + 226, y, "KV15btmImage");
  Across(image, x + 1, y - 45, 374, "  565 mm", "  22.25\"", metric, -5, 47, -5, 101);
  Upright(image, x - 35, y + 1, 153, "   235 mm", "  9.3125\"", metric, 36, -5, 35, -5, -10);
  Across(image, x + 6, y + 180, 268, "  394 mm", "  15.5\"", metric, 5, -34, 5, -34);
  Leader(image, x + 239, y + 74, -60, -95, kAirDriveInlet, kCentredOn);
  Leader(image, x + 357, y + 89, 40, 60, "3/8\" SAE\rGas Inlet Port", kAfterAbove);
  Leader(image, x + 367, y + 85, 70, -50, "Gas Outlet Port\rat rear side", kCentredOn);
  Leader(image, x + 306, y + 30, 30, -45, kExhaustMuffler, kCentredOn);
  Leader(image, x + 4, y + 155, -10, 45, kFixingsTwoLines, kCentredBelow);
  DrawWidthGroup(image, metric, WidthGroup::Narrow);
  Note(image, 10, 4, "Net weight 15 kg\rBoxed weight 18 kg\rBox size 67 x 42 x 50 cm");
  // Model 5 has different outlet and inlet connections, so the shared note is split in two, the
  // second 20 pixels lower.
  if (model == 5) {
    Note(image, 300, 325, "Outlet Gas Port: 1/4\" Superpressure");
    Note(image, 300, 345, "Inlet Gas Port:\rinterchangeable 3/8\" SAE or 1/4\" Superpressure");
  } else {
    Note(image, 300, 325, kInterchangeablePorts);
  }
  DrawFixingPlan25(image, 30, 370, metric);
}

void DrawKV233(Picture& image, int x, int y, bool metric, int model) {
  Piece(image, x, y, "KV15topImage");
  Piece(image, x + 120, y, "KV62ctrImage");
  // A second centre section adds another 106 pixels: the right-hand piece goes from 226 to 332,
  // the overall length from 374 to 480 and the slot spacing from 268 to 374.
  Piece(image, x + 226, y, "KV62ctrImage");
  Piece(image, x + 332, y, "KV15btmImage");
  Across(image, x + 1, y - 45, 480, "  724 mm", "  28.5\"", metric, -5, 47, -5, 101);
  Upright(image, x - 25, y + 1, 153, "235 mm", "9.3125\"", metric, 26, -5, 25, -5);
  Across(image, x + 6, y + 180, 374, "  553 mm", "  21.75\"", metric, 5, -34, 5, -34);
  Leader(image, x + 345, y + 74, -60, -95, kAirDriveInlet, kCentredOn);
  Leader(image, x + 463, y + 89, -10, 65, "3/8\" SAE\rGas Inlet Port", kCentredBelow);
  Leader(image, x + 465, y + 73, 40, -55, "Gas Outlet Port\rat rear side", kCentredOn);
  Leader(image, x + 412, y + 30, 30, -45, kExhaustMuffler, kCentredOn);
  Leader(image, x + 4, y + 155, -20, 45, kFixingsTwoLines, kAfterBelow);
  Note(image, 10, 4, "Net weight 18 kg\rBoxed weight 22 kg\rBox size 80 x 42 x 50 cm");
  DrawWidthGroup(image, metric, WidthGroup::Narrow);
  if (model == 6) {
    Note(image, 300, 325, "Outlet Gas Port: 1/4\" Superpressure");
    Note(image, 300, 345, "Inlet Gas Port:\rinterchangeable 3/8\" SAE or 1/4\" Superpressure");
  }
  DrawFixingPlan25(image, 30, 370, metric);
}

void DrawKV303(Picture& image, int x, int y, bool metric, int /*model*/) {
  Piece(image, x, y, "KV15topImage");
  // The first centre section starts at column 106, 14 pixels sooner than in DrawKV233, so the
  // offsets of that routine can't be reused to the right of it.
  Piece(image, x + 106, y, "KV62ctrImage");
  Piece(image, x + 212, y, "KV62ctrImage");
  Piece(image, x + 318, y, "KV303btmImage");
  // The midpoint of this line is x + 272, and the air drive inlet leader ends close by at x + 281,
  // y - 30 with its label above that. The shift of 80 moves the dimension's text out of its way.
  Across(image, x + 1, y - 45, 542, "  709 mm", "  27.9\"", metric, -5, 47, -5, 80, 80);
  Upright(image, x - 25, y + 1, 153, "235 mm", "9.3125\"", metric, 26, -5, 25, -5);
  Across(image, x + 6, y + 180, 360, "  394 mm", "  15.5\"", metric, 5, -34, 5, -34);
  // This row lies 25 pixels below the slot spacing because the two overlap: that one runs from x +
  // 6 to x + 366, this one from x + 318 to x + 543.
  Across(image, x + 318, y + 205, 225, "  301 mm", "  11.875\"", metric, 5, -60, 5, -86);
  // The gap between the right foot's slot and the end face, dimensioned from outside. The texts
  // given for it disagree (40 mm against 0.563"); the millimetre label is the inch text's
  // length, 0.563" = 14.3 mm. The drawn 17-pixel gap, about 22 mm at this drawing's scale,
  // settles neither.
  Across(image, x + 543, y + 180, 22, "", "", metric, -60, 5, 0, 0, 0, kArrowLeft);
  // The negative length runs the line from x + 526 back to x + 486, outside the gap, so that its
  // arrow and the previous one face each other across the 17 pixels from 526 to 543. The label is
  // shifted to stand over the tail.
  Across(image, x + 526, y + 180, -40, "14 mm", "0.563\"", metric, 0, 0, 5, -26, -20, kArrowRight);
  // Measures from y + 77, halfway up the 153-pixel height, to the base at y + 154. The line stands
  // inside the elevation, so its upper extension line has to run 264 pixels right, to x + 544, to
  // reach past the right end face at x + 543.
  Upright(image, x + 280, y + 77, 77, "106 mm", "4.188\"", metric, 0, 264, 0, 75);
  // The label stands just under the 394 mm line, clear of it.
  Leader(image, x + 331, y + 117, -50, 82, "1/2\" NPT\rAir Exhaust", kCentredOn);
  Leader(image, x + 331, y + 45, -50, -75, kAirDriveInlet, kCentredOn);
  Leader(image, x + 517, y + 96, -72, 29, "1/4\" superpressure\rGas Inlet Port", kCentredBelow);
  Leader(image, x + 517, y + 58, -62, -55, "1/4\" superpressure\rGas Outlet Port\rat rear side", kCentredOn);
  Leader(image, x + 4, y + 155, -20, 45, kFixingsTwoLines, kAfterBelow);
  Note(image, 10, 4, "Net weight 20 kg\rBoxed weight 24 kg\rBox size 80 x 42 x 50 cm");
  DrawWidthGroup(image, metric, WidthGroup::Narrow);
  DrawFixingPlan25(image, 30, 370, metric);
}

void DrawKVD1_5(Picture& image, int x, int y, bool metric, int /*model*/) {
  Piece(image, x, y, "KV15topImage");
  Piece(image, x + 120, y, "KVD1btmImage");
  // Four lengths are stacked above the elevation, all from x + 1, with the shortest nearest to it,
  // so that no extension line cuts through a shorter dimension. Each left offset is the row's
  // height plus one (71, 11, 31, 51), which ends all four at y + 1; a row that is moved needs new
  // offsets at both ends.
  Across(image, x + 1, y - 70, 313, "  395 mm", "  15.5625\"", metric, -5, 71, -5, 110);
  Across(image, x + 1, y - 10, 119, "  136 mm", "  5.375\"", metric, -5, 11, -5, 11);
  Across(image, x + 1, y - 30, 155, "  192 mm", "  7.563\"", metric, -5, 31, -5, 61);
  Across(image, x + 1, y - 50, 167, "  198 mm", "  7.813\"", metric, -5, 51, -5, 90);
  Upright(image, x - 35, y + 1, 153, "     235 mm", "  9.3125\"", metric, 36, -5, 35, -5);
  Across(image, x + 6, y + 180, 291, "  365 mm", "  14.375\"", metric, 5, -34, 5, -34);
  // Drawn to the right of the body, so the offsets towards it are negative: -46 reaches back to x
  // + 314, the right end of the overall length.
  Upright(image, x + 360, y + 77, 77, "     106 mm", "  4.1875\"", metric, -46, 5, -50, 5);
  // The label stands just under the 365 mm line, clear of it.
  Leader(image, x + 133, y + 84, -50, 115, kAirDriveInlet, kCentredOn);
  Leader(image, x + 162, y + 36, 60, -50, "3/4\" NPT\rGas Outlet Port\rrear side", kCentredOn);
  Leader(image, x + 156, y + 125, 55, 80, "1\" NPT\rGas Inlet Port", kCentredOn);
  Leader(image, x + 297, y + 70, 65, -75, "1\" NPT\rGas Inlet Port", kCentredOn);
  Leader(image, x + 4, y + 155, -30, 45, kFixingsTwoLines, kCentredBelow);
  Note(image, 10, 4, "Net weight 14 kg\rBoxed weight 18 kg\rBox size 67 x 41 x 50 cm");
  DrawWidthGroup(image, metric, WidthGroup::Wide);
  DrawFixingPlan25(image, 30, 390, metric);
}

void DrawKVD4(Picture& image, int x, int y, bool metric, int /*model*/) {
  // One bitmap holds both views, so the marks for the two share a single origin.
  Piece(image, x, y, "KVD4compImage");
  Across(image, x + 12, y - 5, 146, "  240 mm", "  9.4375\"", metric, -5, 118, -5, 118);
  // This height and the next both start at y + 16. Their upper extension lines end at the same
  // column, -20 + 95 and -95 + 170 both giving x + 75, so the two lie on one another.
  Upright(image, x - 20, y + 16, 112, "     179 mm", "  7.06\"", metric, 95, -5, 32, -5);
  Upright(image, x - 95, y + 16, 264, "     421 mm", "  16.5625\"", metric, 170, -5, 101, -5);
  // The midpoint is about x + 305, where the extension line of the muffler dimensions comes down
  // through this row. The shift of 52 sets the text clear of it.
  Across(image, x + 216, y - 9, 177, "  286 mm", " 11.28\"", metric, -5, 275, -5, 275, 52);
  // Half of the overall width above: 88 of 177 pixels and 143 of 286 mm, ending at the same right
  // edge, x + 393.
  Across(image, x + 305, y + 298, 88, "  143 mm", " 5.64\"", metric, 5, -19, 5, -19, 10);
  Upright(image, x + 425, y, 280, " 446 mm", "  17.5625\"", metric, -140, 5, -32, 5);
  // The leader ends at x + 180, y - 47, and the muffler label ends at x + 245 a little lower. The
  // text shift of -30 keeps the two labels apart.
  Leader(image, x + 163, y + 114, 17, -161, kAirDriveInlet, kCentredOn, -30);
  Leader(image, x + 271, y + 246, -36, 59, "3/8\" NPT\rGas Inlet Port", kCentredBelow);
  Leader(image, x + 339, y + 246, -9, 61, "3/8\" NPT\rGas Outlet Port", kCentredBelow);
  Leader(image, x + 264, y, -19, -30, kExhaustMuffler, kBeforeAbove);
  Leader(image, x + 216, y + 273, -75, 20, "Fixings\r6 slots\r11 mm (7/16\")", kCentredBelow);
  Note(image, 10, 4, "Net weight 14 kg\rBoxed weight 18 kg\rBox size\r67 x 41 x 50 cm");
  // Belongs to the fixing plan drawn last at (30, 390), not to the elevation, which is why it
  // doesn't use x and y. The two have to be moved together.
  Across(image, 38, 370, 125, " 179 mm", " 7.06\"", metric, -5, 40, -5, 40);
  // The muffler's place across the end view: 51 mm left of the axis, 33 mm to the gas head's face.
  Across(image, x + 305, y - 35, -32, "51 mm", " 2.0\"", metric, -5, 35, -5, 51, -8);
  // Continues from the axis at x + 305 to the other side, so the pair 0, 0 leaves that end to the
  // extension line of the 51 mm dimension.
  Across(image, x + 305, y - 35, 21, "      33 mm", "1.31\"", metric, 0, 0, -5, 69, 4);
  DrawFixingPlan33(image, 30, 390, metric);
}

void DrawKVD7(Picture& image, int x, int y, bool metric, int model) {
  Piece(image, x, y, "KVD7LeftImage");
  Piece(image, x + 259, y, "KVD7RightImage");
  // The line is 414 pixels long for both lengths, 605 and 635 mm; the label alone tells the models
  // apart.
  Across(image, x, y - 47, 414, model == 10 ? "  605 mm" : "  635 mm", model == 10 ? "  23.75\"" : "  25.0\"", metric,
         -3, 117, -3, 117);
  // The line stands 70 pixels out, and the offset of 174 brings both extension lines to x + 104.
  // DrawKVD32 reaches the same column with -40 + 144.
  Upright(image, x - 70, y + 1, 153, " 235 mm", "  9.3125\"", metric, 174, -5, 174, -5);
  Across(image, x + 116, y + 180, 155, "  233 mm", "  9.125\"", metric, 5, -34, 5, -34);
  Leader(image, x + 116, y + 35, -10, -60, kAirDriveInlet, kCentredOn);
  Leader(image, x + 411, y + 84, 0, 60, "Gas Inlet Port", kCentredOn);
  Leader(image, x + 3, y + 84, -20, 60, "Gas Outlet Port", kCentredOn);
  Leader(image, x + 150, y + 145, 0, 55, "Air Exhaust Tube", kCentredBelow);
  Leader(image, x + 26, y + 20, 8, -45, kExhaustMuffler, kCentredOn);
  Leader(image, x + 108, y + 155, -40, 45, kFixingsOneLine, kBeforeBelow);
  DrawWidthGroup(image, metric, WidthGroup::Wide);
  Note(image, 300, 350,
       model == 10 ? "Inlet / Outlet Gas Ports: 3/8\" NPT  2 each"
                   : "Inlet / Outlet Gas Ports: 2 each\rinterchangeable 3/8\" SAE or 1/4\" Superpressure");
  Note(image, 10, 4,
       model == 10   ? "Net weight 16 kg\rBoxed weight 19 kg\rBox size 66 x 42 x 50 cm"
       : model == 11 ? "Net weight 16 kg\rBoxed weight 18 kg\rBox size 67 x 41 x 50 cm"
                     : "Net weight 17 kg\rBoxed weight 20 kg\rBox size 66 x 41 x 50 cm");
  DrawFixingPlan25(image, 30, 390, metric);
}

void DrawKVD32(Picture& image, int x, int y, bool metric, int model) {
  const bool high = model == 16;
  Piece(image, x, y, "KVD7LeftImage");
  // The centre section takes the place of the right-hand piece at 259 and pushes it to 365. The
  // overall length grows by the same 106 pixels, from 414 to 520, and the fixing spacing from 155
  // to 261.
  Piece(image, x + 259, y, "KVD32ctrImage");
  Piece(image, x + 365, y, "KVD7RightImage");
  Across(image, x, y - 47, 520, "  790 mm", "  31.0\"", metric, -3, 117, -3, 117);
  Upright(image, x - 40, y + 1, 153, " 235 mm", "9.3125\"", metric, 144, -5, 144, -5);
  Across(image, x + 116, y + 180, 261, "  394 mm", " 15.5\"", metric, 5, -34, 5, -34);
  Leader(image, x + 116, y + 35, -10, -60, kAirDriveInlet, kCentredOn);
  Leader(image, x + 517, y + 84, -30, 55, "Gas Inlet Port", kCentre);
  Leader(image, x + 3, y + 84, -20, 55, "Gas Outlet Port", kAfterCentre);
  Leader(image, x + 200, y + 145, 0, 55, "Air Exhaust Tube", kCentredBelow);
  Leader(image, x + 26, y + 20, 8, -45, kExhaustMuffler, kCentredOn);
  Leader(image, x + 124, y + 155, -16, 45, kFixingsOneLine, kBeforeBelow);
  DrawWidthGroup(image, metric, WidthGroup::Wide);
  if (high) {
    // The outlet note stands 40 pixels below the inlet note because that one takes two lines. The
    // fixed y values set the order on the drawing, not the order of the calls.
    Note(image, 300, 390, "Outlet Gas Ports: 1/4\" Superpressure  2 each");
    Note(image, 300, 350, "Inlet Gas Ports:  2 each\rinterchangeable 3/8\" SAE or 1/4\" Superpressure");
    Note(image, 10, 4, "Net weight 23 kg\rBoxed weight 26 kg\rBox size 91 x 60 x 40 cm");
  } else {
    Note(image, 300, 350, "Inlet / Outlet Gas Ports:  2 each\rinterchangeable 3/8\" SAE or 1/4\" Superpressure");
    Note(image, 10, 4, "Net weight 23 kg\rBoxed weight 27 kg\rBox size 91 x 52 x 39 cm");
  }
  DrawFixingPlan25(image, 30, 390, metric);
}

void DrawKVT7(Picture& image, int x, int y, bool metric, int model) {
  Piece(image, x, y, "KVT7LeftImage");
  Piece(image, x + 259, y, "KVT7RightImage");
  // The two choices together give -15 and -7 for model 18, -30 and -7 for 19, -30 and -15 for 21,
  // and -75 and -30 for 24. Any other number falls through to -75 and -15, so a new model needs
  // its own case in both lines.
  const char* left = model == 18 ? "-15" : model == 19 || model == 21 ? "-30" : "-75";
  const char* right = model == 18 || model == 19 ? "-7" : model == 24 ? "-30" : "-15";
  DrawStageLabel(image, x + 50, y + 75, Text(left));
  DrawStageLabel(image, x + 345, y + 75, Text(right));
  Across(image, x, y - 47, 414, model == 18 ? "  615 mm" : "  620 mm", model == 18 ? "  24.25\"" : "  24.375\"", metric,
         -3, 117, -3, 117);
  Upright(image, x - 70, y + 1, 153, "  235 mm", "  9.3125\"", metric, 174, -5, 174, -5);
  Across(image, x + 116, y + 180, 155, "  233 mm", "  9.125\"", metric, 5, -34, 5, -34);
  Leader(image, x + 116, y + 35, -10, -60, kAirDriveInlet, kCentredOn);
  Leader(image, x + 411, y + 84, 0, 60, "Gas Inlet Port", kCentredOn);
  Leader(image, x + 3, y + 84, -20, 60, "Gas Outlet Port", kCentredOn);
  Leader(image, x + 69, y + 124, 0, 35, "Intercooler", kCentredBelow);
  Leader(image, x + 26, y + 20, 8, -45, kExhaustMuffler, kCentredOn);
  Leader(image, x + 120, y + 155, -45, 55, kFixingsOneLine, kCentredBelow);
  DrawWidthGroup(image, metric, WidthGroup::Wide);
  // These two models have a plain NPT inlet and need separate notes; the rest share one connection
  // for both ports.
  if (model == 18 || model == 19) {
    Note(image, 300, 350, "Inlet Gas Port: 3/8\" NPT");
    Note(image, 300, 370, "Outlet Gas Port:\rinterchangeable 3/8\" SAE or 1/4\" Superpressure");
  } else {
    Note(image, 300, 350, "Inlet / Outlet Gas Ports:\rinterchangeable 3/8\" SAE or 1/4\" Superpressure");
  }
  Note(image, 10, 4,
       model == 18   ? "Net weight 17.5 kg\rBoxed weight 19.5 kg\rBox size 66 x 41 x 50 cm"
       : model == 19 ? "Net weight 18.5 kg\rBoxed weight 20.5 kg\rBox size 66 x 41 x 50 cm"
                     : "Net weight 17 kg\rBoxed weight 19 kg\rBox size 66 x 41 x 50 cm");
  DrawFixingPlan25(image, 30, 390, metric);
}

void DrawKVT14(Picture& image, int x, int y, bool metric, int model) {
  Piece(image, x, y, "KVT7LeftImage");
  Piece(image, x + 259, y, "KVD32ctrImage");
  Piece(image, x + 365, y, "KVT7RightImage");
  if (model == 25 || model == 26) {
    // Has to follow the right-hand piece: the valve starts at x + 359 and reaches into the columns
    // from x + 365 on, where that piece would otherwise be drawn over it.
    Piece(image, x + 359, y, "KVTreliefValveImage");
    Leader(image, x + 365, y + 5, 0, -35, "Relief valve", kAfterCentre);
  }
  // Model 20 gets -62 and -14, 23 gets -62 and -32, 25 gets -152 and -32, and 26 gets -152 and
  // -62. An unlisted number would be labelled like 25, but without the relief valve.
  const char* left = model == 20 || model == 23 ? "-62" : "-152";
  const char* right = model == 20 ? "-14" : model == 26 ? "-62" : "-32";
  DrawStageLabel(image, x + 50, y + 75, Text(left));
  // The right label moves with its piece: 345 in DrawKVT7 plus the 106-pixel centre section gives
  // 451.
  DrawStageLabel(image, x + 451, y + 75, Text(right));
  Across(image, x, y - 47, 520, "  791 mm", "  31.125\"", metric, -3, 117, -3, 117);
  Upright(image, x - 40, y + 1, 153, " 235 mm", "9.3125\"", metric, 144, -5, 144, -5);
  Across(image, x + 116, y + 180, 261, model == 20 ? "  398 mm" : "  391 mm", model == 20 ? " 15.66\"" : " 15.375\"",
         metric, 5, -34, 5, -34);
  Leader(image, x + 116, y + 35, -10, -60, kAirDriveInlet, kCentredOn);
  Leader(image, x + 517, y + 84, -30, 55, "Gas Inlet Port", kCentre);
  // The outlet label ends left of the intercooler's leader, which runs down past it.
  Leader(image, x + 3, y + 84, -35, 55, "Gas Outlet Port", kAfterCentre);
  Leader(image, x + 69, y + 124, 0, 35, "Intercooler", kCentredBelow);
  Leader(image, x + 26, y + 20, 8, -45, kExhaustMuffler, kCentredOn);
  Leader(image, x + 120, y + 155, -45, 55, kFixingsOneLine, kCentredBelow);
  DrawWidthGroup(image, metric, WidthGroup::Wide);
  // Three port layouts: model 20 has an NPT inlet, 23 takes either connection at both ports, and
  // the remaining models have a fixed outlet with an interchangeable inlet.
  if (model == 20) {
    Note(image, 300, 370, "Outlet Gas Port:\rinterchangeable 3/8\" SAE or 1/4\" Superpressure");
    Note(image, 300, 350, "Inlet Gas Port: 3/8\" NPT female");
  } else if (model == 23) {
    Note(image, 300, 350, kInterchangeablePorts);
  } else {
    Note(image, 300, 390, "Outlet Gas Port: 1/4\" Superpressure");
    Note(image, 300, 350, "Inlet Gas Port:\rinterchangeable 3/8\" SAE or 1/4\" Superpressure");
  }
  Note(image, 10, 4,
       model == 20 || model == 23 ? "Net weight 22 kg\rBoxed weight 25 kg\rBox size 91 x 51 x 40 cm"
                                  : "Net weight 23 kg\rBoxed weight 26 kg\rBox size 91 x 51 x 40 cm");
  DrawFixingPlan25(image, 30, 390, metric);
}
