// The stored cycle curve tables and efficiency corrections against the
// published tables, typed here as published: rows by cycle-rate fraction,
// columns by air drive pressure.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "performance/cycle_tables.h"

namespace {

// A table as it is read on the page: Rows[r][j] goes by fraction first, then by pressure. The
// stored table is turned the other way, one column per air pressure, so the test swaps the
// indices. Each row must be as long as Air.
struct PublishedCurves {
  const char* Family;
  PistonFamily Id;
  std::vector<double> Air;                // column headings, psig
  std::vector<std::vector<double>> Rows;  // stall-equivalent air pressures at fractions 0.1 .. 1.1
};

// clang-format off
const PublishedCurves kCurves[] = {
    {"KV", PistonFamily::KV,
     {  40,    55,    70,    85,   100,   115,   130,   145},
     {{ 39.0,  53.5,  68.8,  83.2,  98.2, 112.6, 126.8, 141.3},   // 0.1
      { 37.3,  51.5,  66.5,  80.8,  95.5, 110.0, 123.0, 137.0},   // 0.2
      { 34.2,  48.7,  63.4,  77.8,  91.8, 106.3, 118.7, 132.3},   // 0.3
      { 29.8,  43.5,  58.9,  72.5,  87.0, 101.5, 113.0, 126.8},   // 0.4
      { 23.9,  37.0,  52.0,  67.0,  81.3,  95.7, 105.5, 120.2},   // 0.5
      { 17.2,  28.9,  43.5,  59.0,  73.0,  88.0,  97.8, 112.0},   // 0.6
      {  8.5,  19.7,  32.5,  47.5,  62.2,  76.0,  86.7, 101.0},   // 0.7
      { -2.0,   8.8,  19.6,  33.2,  47.0,  60.8,  72.5,  87.0},   // 0.8
      {-12.5,  -2.8,   3.8,  15.5,  27.5,  42.0,  54.0,  67.3},   // 0.9
      {-24.5, -12.8, -12.0,  -5.5,   0.5,  18.7,  28.8,  39.5},   // 1.0
      {-36.5, -22.8, -27.8, -27.0, -22.5, -12.0,  -7.8,  -5.0}}}, // 1.1
    {"8KV", PistonFamily::EightKV,
     {  40,    55,    70,    85,   100,   115,   130},
     {{ 38.0,  53.5,  68.7,  83.5,  99.0, 114.0, 128.5},   // 0.1
      { 35.5,  51.2,  66.8,  81.5,  97.0, 112.3, 126.0},   // 0.2
      { 31.0,  48.0,  63.8,  78.5,  93.9, 109.2, 123.0},   // 0.3
      { 24.5,  42.5,  58.8,  74.2,  90.0, 105.0, 119.3},   // 0.4
      { 17.0,  35.0,  51.7,  68.5,  83.5,  98.7, 112.7},   // 0.5
      {  9.5,  25.0,  43.8,  60.5,  75.5,  90.1, 102.8},   // 0.6
      {  1.0,  13.2,  32.5,  49.2,  65.0,  78.4,  90.2},   // 0.7
      { -8.5,  -1.0,  17.5,  33.8,  50.5,  63.8,  74.4},   // 0.8
      {-18.0, -15.2,   0.8,  15.0,  29.7,  42.0,  54.2},   // 0.9
      {-27.5, -29.4, -17.0,  -7.0,   0.0,  10.8,  22.0},   // 1.0
      {-37.0, -43.6, -34.8, -29.0, -30.0, -25.0, -20.0}}}, // 1.1
    {"14KV", PistonFamily::FourteenKV,
     {  40,    60,    80,   100,   125,   130},
     {{ 37.6,  59.6,  76.8,  94.4, 109.6, 111.0},   // 0.1
      { 35.4,  57.8,  73.6,  90.4, 106.4, 107.6},   // 0.2
      { 32.0,  55.6,  69.6,  86.0, 102.2, 103.6},   // 0.3
      { 28.0,  51.2,  64.4,  81.2,  97.2,  98.6},   // 0.4
      { 22.4,  45.0,  59.2,  75.2,  92.0,  93.2},   // 0.5
      { 13.6,  35.6,  50.8,  68.0,  84.4,  86.0},   // 0.6
      {  2.4,  24.0,  40.0,  57.6,  74.4,  76.0},   // 0.7
      { -8.0,   7.6,  23.0,  41.4,  61.6,  64.0},   // 0.8
      {-18.4, -14.4,   0.4,  20.0,  43.2,  45.6},   // 0.9
      {-28.8, -32.0, -16.0,  -4.0,  20.8,  23.4},   // 1.0
      {-40.0, -49.6, -32.0, -23.2,  -8.0,  -4.0}}}, // 1.1
};
// clang-format on

TEST(PublishedTables, CycleCurvesOfTheThreeFamilies) {
  for (const PublishedCurves& p : kCurves) {
    SCOPED_TRACE(p.Family);
    // The ASSERT lines guard the indexing below; a failed one ends the whole test, so the families
    // after it go unchecked. Eleven rows are the fractions 0.1 to 1.1 in steps of 0.1.
    ASSERT_EQ(p.Rows.size(), 11u);
    const CycleCurveTable& stored = CycleCurves(p.Id);
    ASSERT_EQ(stored.Columns, static_cast<int>(p.Air.size()));
    for (size_t j = 0; j < p.Air.size(); ++j) {
      const auto& column = stored.Column[j];
      // Slot 0 of a stored column holds its heading pressure, so the curve values start at slot 1.
      EXPECT_EQ(column[0], p.Air[j]) << "column " << j;
      for (size_t row = 0; row < p.Rows.size(); ++row) {
        ASSERT_EQ(p.Rows[row].size(), p.Air.size());
        // Compared exactly, with no tolerance: a stored value that was rounded or recomputed
        // differently fails. For KV with j = 2 and row = 4, column[5] is held against Rows[4][2],
        // which is 52.0, and reported as fraction 0.5 at 70 psig.
        EXPECT_EQ(column[row + 1], p.Rows[row][j]) << "fraction " << (row + 1) / 10.0 << " at " << p.Air[j] << " psig";
      }
    }
  }
}

TEST(PublishedTables, EfficiencyCorrectionsByModelNumber) {
  // Models not listed have none.
  const std::map<int, double> published = {
      {5, 0.975},  {6, 0.817},  {8, 1.045},  {13, 0.975}, {14, 0.955}, {16, 0.975}, {17, 0.965}, {18, 0.975},
      {19, 1.025}, {23, 0.945}, {24, 0.955}, {25, 0.965}, {26, 0.965}, {42, 0.915}, {43, 0.842}, {44, 0.945},
  };
  // Runs past both ends of the listed models, 5 to 44, so that gaps and edges are checked too: 7
  // is not in the map and must give 1.0, while 6 must give 0.817.
  for (int n = -1; n <= 46; ++n) {
    const auto it = published.find(n);
    EXPECT_EQ(EfficiencyCorrection(n), it == published.end() ? 1.0 : it->second) << "model " << n;
  }
  // Numbers this far out would show up a lookup that indexes an array without a range check. 1 <<
  // 30 still fits a 32-bit int, and so does its negative.
  EXPECT_EQ(EfficiencyCorrection(1 << 30), 1.0);
  EXPECT_EQ(EfficiencyCorrection(-(1 << 30)), 1.0);
}

}  // namespace
