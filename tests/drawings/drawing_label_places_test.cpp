// Where every label of every drawing stands, in millimetres and in inches: a table per
// drawing routine of the first line of each dimension label, callout and note (further lines
// follow at the line height, as the primitives' tests check). Some places are fixed for every
// drawing of a kind: the width group, the fixing plans, the plan layout's end elevation and
// headings, the notes and stage labels, and the whole of KV-15. The others are the placements
// chosen for each picture and looked at; the table holds them still, so a slip in a routine's
// arithmetic or in its choice of variant moves a label away from its row.
#include <gtest/gtest.h>

#include <QString>
#include <algorithm>
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "catalogue/shared_state.h"
#include "drawings/model_drawing.h"

using platform::TextRecord;

namespace {

// One row of the table. Label() fills the fields by position, so their order must match its return
// statement; swapping XMm and Y here would still compile.
struct PlacedLabel {
  std::vector<int> Models;  // empty: every model the routine draws
  // Texts keep their leading and doubled spaces, since the comparison is character for character:
  // "  406 mm" and "406 mm" are different labels.
  QString Mm;
  // Each unit has an x of its own, as its text differs in length: on row 79 of DrawKV15 "  406 mm"
  // starts at 258 and "  16.0"" at 267.
  int XMm;
  QString Inch;
  int XInch;
  int Y;  // texts of both units stand on the same row
};
using Rows = std::vector<PlacedLabel>;

// Must stay empty: TableLabels takes an empty list as no restriction, so a number added here would
// limit every shared row to that model.
const std::vector<int> kAll;

// Braces in a call such as Label({2, 4}, ...) give a vector of the models 2 and 4, as the list
// constructor wins over the one taking a size and a value. The vector is taken by value and moved
// into the row, so passing kAll copies it and leaves it untouched.
PlacedLabel Label(std::vector<int> models, const char* mm, int xMm, const char* inch, int xInch, int y) {
  return {std::move(models), QString::fromLatin1(mm), xMm, QString::fromLatin1(inch), xInch, y};
}
// A callout or note: the same text at the same place in both units.
PlacedLabel Label(std::vector<int> models, const char* text, int x, int y) {
  return Label(std::move(models), text, x, text, x, y);
}

// The left operand is taken by value, so a chain of Rows{...} + NarrowWidthGroup() +
// FixingPlan(...) grows one list and moves it along. Nothing is merged: a label that stands in
// both operands would be expected twice. The order of the rows does not matter, as TableLabels
// sorts them.
Rows operator+(Rows a, const Rows& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The width group at the top right: 151, 93 and 58 pixels from x 430 and 523.
Rows NarrowWidthGroup() {
  // The two parts on row 34 add up to the total on row 14 in both units: 150 + 92 = 242 and 5.875
  // + 3.625 = 9.5. A change to one part therefore touches the total as well.
  return {Label(kAll, "Ctr   Line", 501, 56), Label(kAll, "Width  242 mm", 462, "Width 9.5\"", 476, 14),
          Label(kAll, "150 mm", 453, "5.875\"", 458, 34), Label(kAll, " 92 mm", 530, " 3.625\"", 531, 34)};
}
// The same four rows as the narrow group, of which only the total and the second part have other
// texts. Their x follows the length of the text: " 121 mm" starts at 526, the shorter " 92 mm" at
// 530.
Rows WideWidthGroup() {
  return {Label(kAll, "Ctr   Line", 501, 56), Label(kAll, "Width  270 mm", 462, "Width 10.625\"", 465, 14),
          Label(kAll, "150 mm", 453, "5.875\"", 458, 34), Label(kAll, " 121 mm", 526, " 4.75\"", 535, 34)};
}
// The fixing plan's two labels at x + 174, beside the plan at (30, 370) or (30, 390).
Rows FixingPlan(const char* mm, const char* inch, int top) {
  // The second label has the same text for every plan and stands 38 below the first, so a top of
  // 362 puts it at 400 and a top of 382 at 420. The top given is the label's own row, 8 above the
  // plan's 370 or 390.
  return {Label(kAll, mm, 204, inch, 204, top), Label(kAll, " 51 mm", 204, " 2.00\"", 204, top + 38)};
}
// The plan layout's fixed part: headings, the end elevation's callouts and height, the weight note.
Rows PlanEndElevation(bool twoStage) {
  // The flag moves a single callout, Gas Inlet, from (561, 31) to (553, 62). The Draw8KVT entries
  // of the table pass true and the Draw8KVD entries that use this layout pass false. A change to a
  // row here changes what all of those routines are expected to draw.
  return {Label(kAll, "TYPICAL END", 300, 10),
          Label(kAll, "PLAN", 370, 418),
          Label(kAll, "Air inlet", 321, 48),
          Label(kAll, "310 mm", 565, "12.2\"", 573, 109),
          twoStage ? Label(kAll, "Gas Inlet", 553, 62) : Label(kAll, "Gas Inlet", 561, 31),
          Label(kAll, "Gas Outlet", 307, 101),
          Label(kAll, "Net weight 54.5 kg", 10, 4)};
}

// The keys are the names in ModelDrawingTable, by which the test looks up a routine's rows. A
// label that varies between models has a row per variant: on row 62 DrawKVT7 expects "  615 mm"
// for model 18 and "  620 mm" for 19, 21, 22 and 24. A model missing from all the lists of such a
// label makes the test report it as drawn but not in the table.
const std::map<std::string, Rows>& LabelTable() {
  // Built on the first call and kept for the whole run, so every call returns the same map and
  // iterators from separate calls can be compared. Of two entries with the same key the map
  // silently keeps the first, which leaves the count short for the size check in the test.
  static const std::map<std::string, Rows> table = {
      {"DrawKV15",
       Rows{
           Label(kAll, "  406 mm", 258, "  16.0\"", 267, 79),
           Label(kAll, "   235 mm", 86, "  9.3125\"", 89, 185),
           Label(kAll, "  233 mm", 210, "  9.125\"", 215, 289),
           Label(kAll, "1/2\" NPT", 184, 114),
           Label(kAll, "3/8\" SAE", 455, 259),
           Label(kAll, "3/8\" SAE", 449, 135),
           Label(kAll, "Exhaust", 361, 100),
           Label(kAll, "Fixings", 58, 327),
           Label(kAll, "Inlet / Outlet Gas Ports:", 300, 325),
           Label({1}, "Net weight 11 kg", 10, 4),
           Label({2, 4}, "Net weight 12 kg", 10, 4),
       } + NarrowWidthGroup() +
           FixingPlan(" 25 mm", " 1.00\"", 362)},
      {"DrawKV62",
       Rows{
           Label(kAll, "  565 mm", 249, "  22.25\"", 254, 64),
           Label(kAll, "   235 mm", 24, "  9.3125\"", 27, 185),
           Label(kAll, "  394 mm", 201, "  15.5\"", 209, 289),
           Label(kAll, "1/2\" NPT", 228, 89),
           Label(kAll, "3/8\" SAE", 489, 259),
           Label(kAll, "Gas Outlet Port", 493, 145),
           Label(kAll, "Exhaust", 405, 95),
           Label(kAll, "Fixings", 21, 327),
           Label(kAll, "Net weight 15 kg", 10, 4),
           Label({3}, "Inlet / Outlet Gas Ports:", 300, 325),
           Label({5}, "Outlet Gas Port: 1/4\" Superpressure", 300, 325),
           Label({5}, "Inlet Gas Port:", 300, 345),
       } + NarrowWidthGroup() +
           FixingPlan(" 25 mm", " 1.00\"", 362)},
      {"DrawKV233",
       Rows{
           Label(kAll, "  724 mm", 264, "  28.5\"", 272, 64),
           Label(kAll, "235 mm", 2, "9.3125\"", 3, 195),
           Label(kAll, "  553 mm", 216, "  21.75\"", 221, 289),
           Label(kAll, "1/2\" NPT", 296, 89),
           Label(kAll, "3/8\" SAE", 464, 281),
           Label(kAll, "Gas Outlet Port", 523, 128),
           Label(kAll, "Exhaust", 473, 95),
           Label(kAll, "Fixings", 38, 327),
           Label(kAll, "Net weight 18 kg", 10, 4),
           Label(kAll, "Outlet Gas Port: 1/4\" Superpressure", 300, 325),
           Label(kAll, "Inlet Gas Port:", 300, 345),
       } + NarrowWidthGroup() +
           FixingPlan(" 25 mm", " 1.00\"", 362)},
      {"DrawKV303",
       Rows{
           Label(kAll, "  709 mm", 375, "  27.9\"", 383, 64),
           Label(kAll, "235 mm", 2, "9.3125\"", 3, 195),
           Label(kAll, "  394 mm", 209, "  15.5\"", 217, 289),
           Label(kAll, "  301 mm", 453, "  11.875\"", 454, 314),
           Label(kAll, "14 mm", 516, "0.563\"", 517, 289),
           Label(kAll, "106 mm", 307, "4.188\"", 312, 233),
           Label(kAll, "1/2\" NPT", 298, 309),
           Label(kAll, "1/2\" NPT", 292, 80),
           Label(kAll, "1/4\" superpressure", 456, 252),
           Label(kAll, "1/4\" superpressure", 473, 113),
           Label(kAll, "Fixings", 38, 327),
           Label(kAll, "Net weight 20 kg", 10, 4),
       } + NarrowWidthGroup() +
           FixingPlan(" 25 mm", " 1.00\"", 362)},
      {"DrawKVD1_5",
       Rows{
           Label(kAll, "  395 mm", 280, "  15.5625\"", 278, 59),
           Label(kAll, "  136 mm", 183, "  5.375\"", 188, 119),
           Label(kAll, "  192 mm", 201, "  7.563\"", 206, 99),
           Label(kAll, "  198 mm", 207, "  7.813\"", 212, 79),
           Label(kAll, "     235 mm", 83, "  9.3125\"", 89, 215),
           Label(kAll, "  365 mm", 274, "  14.375\"", 275, 309),
           Label(kAll, "     106 mm", 478, "  4.1875\"", 484, 253),
           Label(kAll, "1/2\" NPT", 194, 329),
           Label(kAll, "3/4\" NPT", 347, 116),
           Label(kAll, "1\" NPT", 322, 335),
           Label(kAll, "1\" NPT", 473, 125),
           Label(kAll, "Fixings", 63, 347),
           Label(kAll, "Net weight 14 kg", 10, 4),
       } + WideWidthGroup() +
           FixingPlan(" 25 mm", " 1.00\"", 382)},
      {"DrawKVD4",
       Rows{
           Label(kAll, "  240 mm", 208, "  9.4375\"", 209, 54),
           Label(kAll, "     179 mm", 98, "  7.06\"", 112, 139),
           Label(kAll, "     421 mm", 23, "  16.5625\"", 26, 215),
           Label(kAll, "  286 mm", 479, " 11.28\"", 486, 50),
           Label(kAll, "  143 mm", 482, " 5.64\"", 492, 357),
           Label(kAll, " 446 mm", 550, "  17.5625\"", 546, 207),
           Label(kAll, "1/2\" NPT", 261, 13),
           Label(kAll, "3/8\" NPT", 346, 382),
           Label(kAll, "3/8\" NPT", 435, 384),
           Label(kAll, "Exhaust", 352, 30),
           Label(kAll, "Fixings", 250, 370),
           Label(kAll, "Net weight 14 kg", 10, 4),
           Label(kAll, " 179 mm", 75, " 7.06\"", 84, 354),
           Label(kAll, "51 mm", 411, " 2.0\"", 418, 24),
           Label(kAll, "      33 mm", 439, "1.31\"", 455, 24),
       } + FixingPlan(" 33 mm", " 1.31\"", 382)},
      {"DrawKVD7",
       Rows{
           Label({10}, "  605 mm", 310, "  23.75\"", 315, 62),
           Label(kAll, " 235 mm", 35, "  9.3125\"", 34, 195),
           Label(kAll, "  233 mm", 296, "  9.125\"", 301, 289),
           Label(kAll, "1/2\" NPT", 197, 85),
           Label(kAll, "Gas Inlet Port", 502, 254),
           Label(kAll, "Gas Outlet Port", 68, 254),
           Label(kAll, "Air Exhaust Tube", 231, 327),
           Label(kAll, "Exhaust", 145, 85),
           Label(kAll, "Fixings 4 slots 11 mm (7/16\")", 26, 327),
           Label({10}, "Inlet / Outlet Gas Ports: 3/8\" NPT  2 each", 300, 350),
           Label({10, 11}, "Net weight 16 kg", 10, 4),
           Label({11, 12, 15}, "  635 mm", 310, "  25.0\"", 318, 62),
           Label({11, 12, 15}, "Inlet / Outlet Gas Ports: 2 each", 300, 350),
           Label({12, 15}, "Net weight 17 kg", 10, 4),
       } + WideWidthGroup() +
           FixingPlan(" 25 mm", " 1.00\"", 382)},
      {"DrawKVD32",
       Rows{
           Label(kAll, "  790 mm", 303, "  31.0\"", 311, 62),
           Label(kAll, " 235 mm", 5, "9.3125\"", 8, 195),
           Label(kAll, "  394 mm", 289, " 15.5\"", 300, 289),
           Label(kAll, "1/2\" NPT", 137, 85),
           Label(kAll, "Gas Inlet Port", 518, 257),
           Label(kAll, "Gas Outlet Port", 57, 257),
           Label(kAll, "Air Exhaust Tube", 221, 327),
           Label(kAll, "Exhaust", 85, 85),
           Label(kAll, "Fixings 4 slots 11 mm (7/16\")", 6, 327),
           Label({13, 14}, "Inlet / Outlet Gas Ports:  2 each", 300, 350),
           Label(kAll, "Net weight 23 kg", 10, 4),
           Label({16}, "Outlet Gas Ports: 1/4\" Superpressure  2 each", 300, 390),
           Label({16}, "Inlet Gas Ports:  2 each", 300, 350),
       } + WideWidthGroup() +
           FixingPlan(" 25 mm", " 1.00\"", 382)},
      {"DrawKVT7",
       Rows{
           Label({18}, "-15", 155, 200),
           Label({18, 19}, "-7", 450, 200),
           Label({18}, "  615 mm", 285, "  24.25\"", 290, 62),
           Label(kAll, "  235 mm", 8, "  9.3125\"", 9, 195),
           Label(kAll, "  233 mm", 271, "  9.125\"", 276, 289),
           Label(kAll, "1/2\" NPT", 172, 85),
           Label(kAll, "Gas Inlet Port", 477, 254),
           Label(kAll, "Gas Outlet Port", 43, 254),
           Label(kAll, "Intercooler", 144, 286),
           Label(kAll, "Exhaust", 120, 85),
           Label(kAll, "Fixings 4 slots 11 mm (7/16\")", 96, 337),
           Label({18, 19}, "Inlet Gas Port: 3/8\" NPT", 300, 350),
           Label({18, 19}, "Outlet Gas Port:", 300, 370),
           Label({18}, "Net weight 17.5 kg", 10, 4),
           Label({19, 21}, "-30", 155, 200),
           Label({19, 21, 22, 24}, "  620 mm", 285, "  24.375\"", 286, 62),
           Label({19}, "Net weight 18.5 kg", 10, 4),
           Label({21, 22}, "-15", 450, 200),
           Label({21, 22, 24}, "Inlet / Outlet Gas Ports:", 300, 350),
           Label({21, 22, 24}, "Net weight 17 kg", 10, 4),
           Label({22, 24}, "-75", 155, 200),
           Label({24}, "-30", 450, 200),
       } + WideWidthGroup() +
           FixingPlan(" 25 mm", " 1.00\"", 382)},
      {"DrawKVT14",
       Rows{
           Label({20, 23}, "-62", 120, 200),
           Label({20}, "-14", 521, 200),
           Label(kAll, "  791 mm", 303, "  31.125\"", 304, 62),
           Label(kAll, " 235 mm", 5, "9.3125\"", 8, 195),
           Label({20}, "  398 mm", 289, " 15.66\"", 296, 289),
           Label(kAll, "1/2\" NPT", 137, 85),
           Label(kAll, "Gas Inlet Port", 518, 257),
           Label(kAll, "Gas Outlet Port", 42, 257),
           Label(kAll, "Intercooler", 109, 286),
           Label(kAll, "Exhaust", 85, 85),
           Label(kAll, "Fixings 4 slots 11 mm (7/16\")", 61, 337),
           Label({20}, "Outlet Gas Port:", 300, 370),
           Label({20}, "Inlet Gas Port: 3/8\" NPT female", 300, 350),
           Label({20, 23}, "Net weight 22 kg", 10, 4),
           Label({23, 25}, "-32", 521, 200),
           Label({23, 25, 26}, "  391 mm", 289, " 15.375\"", 292, 289),
           Label({23}, "Inlet / Outlet Gas Ports:", 300, 350),
           Label({25, 26}, "Relief valve", 439, 88),
           Label({25, 26}, "-152", 120, 200),
           Label({25, 26}, "Outlet Gas Port: 1/4\" Superpressure", 300, 390),
           Label({25, 26}, "Inlet Gas Port:", 300, 350),
           Label({25, 26}, "Net weight 23 kg", 10, 4),
           Label({26}, "-62", 521, 200),
       } + WideWidthGroup() +
           FixingPlan(" 25 mm", " 1.00\"", 382)},
      {"Draw8KVD1",
       Rows{
           Label(kAll, " 278 mm", 45, "11.0\"", 55, 216),
           Label(kAll, "  288 mm", 260, " 11.4\"", 271, 346),
           Label(kAll, "  65 mm", 112, " 2.6\"", 122, 346),
           Label({27}, "  813 mm", 282, "  32.0\"", 290, 54),
           Label({27}, " 375 mm", 242, " 14.8\"", 251, 372),
           Label({27}, " 260 mm", 407, " 10.2\"", 416, 372),
           Label({27}, "  307 mm", 413, " 12.1\"", 423, 346),
           Label({27}, " 124 mm", 519, "4.9\"", 533, 258),
           Label(kAll, "Fixings 6 holes", 6, 301),
           Label({27, 28}, "Inlet Gas Ports: 3/4\" NPT (2ea.)", 202, 400),
           Label({27, 28}, "Outlet Gas Ports: 3/4\" NPT (2ea.)", 200, 420),
           Label(kAll, "Net weight 55 kg", 10, 4),
           Label({28, 29}, "  782 mm", 277, "  30.8\"", 286, 54),
           Label({28}, "  635 mm", 307, " 25.0\"", 317, 372),
           Label({28, 29}, "  283 mm", 408, " 11.1\"", 419, 346),
           Label({28}, " 124 mm", 510, "4.9\"", 524, 256),
           Label({29}, " 409 mm", 251, " 16.1\"", 260, 372),
           Label({29}, " 191 mm", 407, "7.5\"", 421, 372),
           Label({29}, " 124 mm", 510, "4.9\"", 524, 254),
           Label({29}, "Inlet Gas Ports: 1/2\" NPT (2ea.)", 202, 400),
           Label({29}, "Outlet Gas Ports: 1/2\" NPT (2ea.)", 200, 420),
       }},
      {"Draw8KVD5",
       Rows{
           Label(kAll, "178 mm", 5, "7.0\"", 17, 211),
           Label(kAll, "  406 mm", 230, " 16.0\"", 240, 144),
           Label(kAll, "  775 mm", 230, "  30.2\"", 238, 391),
           Label(kAll, " 362 mm", 563, "14.2\"", 573, 274),
           Label(kAll, "Fixings holes", 6, 114),
           Label(kAll, "Gas Inlet", 479, 298),
           Label(kAll, "Gas Outlet", 479, 220),
           Label(kAll, "Aftercooler", 69, 426),
           Label({30}, "Inlet Gas Port: 3/4\" NPT", 182, 424),
           Label({30, 31, 32}, "Outlet Gas Port: 1/4\" NPT", 180, 440),
           Label({31}, "Inlet Gas Port: 3/8\" NPT", 182, 424),
           Label({32, 33}, "Inlet Gas Port: 1/4\" NPT", 182, 424),
           Label({33}, "Outlet Gas Port: 1/4\" Superpressure", 180, 440),
       } + PlanEndElevation(false)},
      {"Draw8KVD150",
       Rows{
           Label(kAll, "178 mm", 6, "7.0\"", 18, 211),
           Label(kAll, "  295 mm", 228, " 11.62\"", 234, 144),
           Label(kAll, "  762 mm", 228, "  30.0\"", 237, 391),
           Label(kAll, " 410 mm", 564, "16.12\"", 571, 274),
           Label(kAll, "Fixings holes", 7, 114),
           Label(kAll, "Gas Inlet", 480, 298),
           Label(kAll, "Gas Outlet", 480, 220),
           Label(kAll, "Aftercooler", 70, 426),
           Label(kAll, "Inlet / Outlet Gas Ports: 1/4\" Superpressure", 182, 440),
       } + PlanEndElevation(false)},
      {"Draw8KVT5",
       Rows{
           Label(kAll, "178 mm", 5, "7.0\"", 17, 211),
           Label(kAll, "  406 mm", 246, " 16.0\"", 256, 144),
           Label({35}, "  775 mm", 227, "  30.2\"", 236, 391),
           Label(kAll, " 335 mm", 563, "13.2\"", 573, 274),
           Label(kAll, "Fixings holes", 2, 114),
           Label(kAll, "Gas Inlet", 479, 298),
           Label(kAll, "Gas Outlet", 479, 220),
           Label(kAll, "InterCooler /", 63, 426),
           Label({35}, "Inlet Gas Port: 1/2\" NPT", 182, 424),
           Label(kAll, "Outlet Gas Port: 1/4\" NPT", 180, 440),
           Label({35}, "-14", 120, 263),
           Label({35, 36}, "-5", 392, 265),
           Label({36, 37}, "  816 mm", 227, "  32.1\"", 236, 391),
           Label({36, 37}, "Inlet Gas Port: 3/8\" NPT", 182, 424),
           Label({36, 37}, "-30", 120, 263),
           Label({37}, "-14", 387, 267),
       } + PlanEndElevation(true)},
      {"Draw8KVT14",
       Rows{
           Label(kAll, "178 mm", 5, "7.0\"", 17, 211),
           Label(kAll, "  295 mm", 227, " 11.6\"", 237, 144),
           Label(kAll, "  816 mm", 227, "  32.1\"", 236, 391),
           Label(kAll, " 335 mm", 563, "13.2\"", 573, 274),
           Label(kAll, "Fixings holes", 6, 114),
           Label(kAll, "Gas Inlet", 479, 298),
           Label(kAll, "Gas Outlet", 479, 220),
           Label(kAll, "InterCooler /", 67, 426),
           Label({38}, "Inlet Gas Port: 3/8\" NPT", 182, 424),
           Label(kAll, "Outlet Gas Port: 1/4\" Superpressure", 180, 440),
           Label(kAll, "-60", 120, 263),
           Label({38}, "-14", 387, 267),
           Label({39}, "Inlet Gas Port: 1/4\" NPT", 182, 424),
           Label({39}, "-30", 387, 268),
       } + PlanEndElevation(true)},
      {"Draw8KVT30",
       Rows{
           Label(kAll, "178 mm", 5, "7.0\"", 17, 211),
           Label(kAll, "  295 mm", 227, " 11.6\"", 237, 144),
           Label({40}, "  816 mm", 227, "  32.1\"", 236, 391),
           Label(kAll, " 366 mm", 520, "14.42\"", 527, 246),
           Label(kAll, " 188 mm", 565, "7.4\"", 579, 327),
           Label(kAll, "Fixings holes", 6, 114),
           Label(kAll, "Gas Inlet", 479, 298),
           Label(kAll, "Gas Outlet", 479, 220),
           Label(kAll, "InterCooler /", 67, 430),
           Label(kAll, "Inlet Gas Port: 1/4\" NPT", 182, 424),
           Label(kAll, "Outlet Gas Port: 1/4\" Superpressure", 180, 440),
           Label(kAll, "-150", 120, 263),
           Label({40}, "-30", 387, 268),
           Label({41}, "  762 mm", 237, "  30.0\"", 246, 391),
           Label({41}, "-60", 387, 268),
       } + PlanEndElevation(true)},
      {"Draw14KVD",
       Rows{
           Label(kAll, "  1060 mm", 290, "  41.75\"", 298, 109),
           Label(kAll, "  524 mm", 194, "  20.625\"", 195, 129),
           Label(kAll, "  270 mm", 151, "  10.625\"", 152, 149),
           Label(kAll, "432 mm", 77, "17.0\"", 85, 237),
           Label(kAll, "  324 mm", 191, " 12.75\"", 198, 328),
           Label(kAll, "  321 mm", 308, " 12.625\"", 311, 328),
           Label(kAll, "Fixings holes", 12, 354),
           Label(kAll, "58317 Aftercooler", 486, 363),
           Label(kAll, "Inlet / Outlet Gas Port: 3/8\" Superpressure", 180, 440),
           Label(kAll, "Net weight 70 kg", 10, 4),
           Label(kAll, "Width  510 mm", 20, "Width  20.0\"", 20, 440),
       }},
      {"Draw14KVT",
       Rows{
           Label(kAll, "  1060 mm", 280, "  41.75\"", 289, 109),
           Label(kAll, "  524 mm", 189, "  20.625\"", 190, 129),
           Label(kAll, "  270 mm", 148, "  10.625\"", 149, 149),
           Label(kAll, "432 mm", 77, "17.0\"", 85, 237),
           Label(kAll, "  324 mm", 191, " 12.75\"", 198, 329),
           Label(kAll, "  321 mm", 308, " 12.625\"", 311, 329),
           Label(kAll, "Fixings holes", 12, 355),
           Label(kAll, "58317 Aftercooler", 472, 365),
           Label(kAll, "Inlet / Outlet Gas Port: 3/8\" Superpressure", 180, 440),
           Label(kAll, "Net weight 70 kg", 10, 4),
           Label(kAll, "Width  510 mm", 20, "Width  20.0\"", 20, 440),
       }},

  };
  return table;
}

// Makes one string that is both the key for the comparison and the line printed on failure, for
// example "Exhaust" at (361, 100). The right text one pixel off is therefore a different label.
std::string Place(const QString& text, int x, int y) {
  QString shown = text;
  // A raw carriage return could send a terminal back to the start of the line and hide what was
  // printed there. Written out as two characters it stays visible, and still tells a text that has
  // one from a text that has none.
  shown.replace(QLatin1Char('\r'), QLatin1String("\\r"));
  // Each arg() replaces the lowest-numbered marker left in the string, so the text goes in first,
  // then x and y. A label must not itself contain %1, %2 or the like, or a coordinate would land
  // inside it.
  return QStringLiteral("\"%1\" at (%2, %3)").arg(shown).arg(x).arg(y).toStdString();
}

// The first line of every label the drawing wrote, the title left out: a line written just
// below the one before, at the same x, in the same font and background, continues it.
std::vector<std::string> DrawnLabels(const std::vector<TextRecord>& texts) {
  std::vector<std::string> labels;
  // The bound leaves out the last record, the title. Written as i + 1 < size() it also holds for
  // an empty log, where size() - 1 would wrap round to a huge unsigned number.
  for (std::size_t i = 0; i + 1 < texts.size(); ++i) {
    const TextRecord& r = texts[i];
    if (i > 0) {
      // The comparison is with the record just before, not with the label's first line, so longer
      // labels are followed step by step: with a Height of 15, lines at y 325, 340 and 355 give
      // the one entry at 325.
      const TextRecord& p = texts[i - 1];
      // Place alone is not enough: a text of another size, weight or background that happens to
      // start right below the last one is a label of its own and must keep its entry.
      const bool sameLook = r.TextFont.Size == p.TextFont.Size && r.TextFont.Bold == p.TextFont.Bold &&
                            r.TextFont.Underline == p.TextFont.Underline && r.Background == p.Background;
      // Exact to the pixel: a second line that slips by one no longer counts as a continuation and
      // turns up as a label the table does not have, so the test still notices it.
      if (r.X == p.X && r.Y == p.Y + p.Height && sameLook) continue;
    }
    labels.push_back(Place(r.Text, r.X, r.Y));
  }
  // Drawing order need not be table order, and Missing relies on sorted input. Duplicates stay in,
  // so a label drawn twice does not equal one listed once.
  std::sort(labels.begin(), labels.end());
  return labels;
}

// The counterpart of DrawnLabels, with the same string form and sort order so that the two lists
// compare directly. For model 2 of DrawKV15 it gives 16 entries: nine rows shared by the routine's
// models, the 12 kg note, four of the width group and two of the fixing plan. The 11 kg note is
// passed over because its list holds only model 1.
std::vector<std::string> TableLabels(const Rows& rows, int model, bool metric) {
  std::vector<std::string> labels;
  // The empty list has to be accepted on its own, as a search in it finds nothing and the shared
  // rows would drop out for every model.
  for (const PlacedLabel& row : rows)
    if (row.Models.empty() || std::find(row.Models.begin(), row.Models.end(), model) != row.Models.end())
      labels.push_back(metric ? Place(row.Mm, row.XMm, row.Y) : Place(row.Inch, row.XInch, row.Y));
  std::sort(labels.begin(), labels.end());
  return labels;
}

// What one list holds and the other lacks, one per line.
std::string Missing(const std::vector<std::string>& from, const std::vector<std::string>& in) {
  std::vector<std::string> missing;
  // Both lists must be sorted the same way, which DrawnLabels and TableLabels see to. Repeats are
  // counted: an entry held twice in the first list and once in the second comes out once.
  std::set_difference(from.begin(), from.end(), in.begin(), in.end(), std::back_inserter(missing));
  std::string text;
  // Each entry brings its own line break, so the list hangs below its heading in the failure
  // message and an empty list adds nothing.
  for (const std::string& m : missing) text += "\n    " + m;
  return text;
}

}  // namespace

// Draws each model of each routine in both units into a single picture and compares the logged
// texts with the table in both directions. The walk follows ModelDrawingTable, so a model added
// there is tested at once, against the rows its routine has for every model until it is named in
// others.
TEST(DrawingLabelPlaces, EveryLabelOfEveryDrawingStandsWhereItsRoutinesTableSays) {
  InitialiseSharedState();
  platform::Picture picture(619, 461);
  std::vector<TextRecord> texts;
  // The picture holds the address of this vector, so the vector must stay alive and in place while
  // drawing goes on; clear() in the loop empties it without replacing it.
  picture.TextLog = &texts;
  // Together with the lookup below, equal counts expose a table entry whose name no drawing
  // routine has, which the lookup alone would never touch.
  ASSERT_EQ(LabelTable().size(), ModelDrawingTable().size());
  for (const ModelDrawingEntry& entry : ModelDrawingTable()) {
    const auto rows = LabelTable().find(entry.Name);
    // This has to be an ASSERT: rows is dereferenced below, and doing that with end() is undefined
    // behaviour.
    ASSERT_NE(rows, LabelTable().end()) << entry.Name;
    for (const int model : entry.Models)
      for (const bool metric : {true, false}) {
        // Each round must see only its own records. With older ones in front, an earlier title
        // would no longer be last and would be taken for a label.
        texts.clear();
        LoadModel(model);
        // DrawModelDrawing is given only the picture, so model and unit must both be set before
        // the call. The same flag picks the table's column below; if the two disagreed, labels
        // whose text depends on the unit would all be reported.
        Shared.DisplayState = metric ? kDisplayDrawingMm : kDisplayDrawingInches;
        DrawModelDrawing(picture);
        const std::vector<std::string> drawn = DrawnLabels(texts);
        const std::vector<std::string> expected = TableLabels(rows->second, model, metric);
        // Comparing inside EXPECT_TRUE keeps the two full lists out of the message, and the
        // Missing calls run only on a failure. A label that moved shows up in both parts: Exhaust
        // drawn at (362, 100) instead of (361, 100) is listed first at its new place, then at its
        // old one. As an EXPECT it lets the remaining models be checked too.
        EXPECT_TRUE(drawn == expected) << entry.Name << ", model " << model << (metric ? " in mm" : " in inches")
                                       << "\n  drawn where the table has no such label:" << Missing(drawn, expected)
                                       << "\n  in the table but not drawn there:" << Missing(expected, drawn);
      }
  }
  // The loop leaves the last model and the inch display in the global state; later tests in the
  // same program should not start from them.
  InitialiseSharedState();
}
