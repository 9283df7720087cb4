/*
 * Holds the measured cycle curves and efficiency corrections as constants and picks the right one
 * for a pump. The first character of a record's series gives its family, and the family gives the
 * curve table, which the flow model interpolates between columns and then along the rows. The
 * efficiency correction is separate and goes by model number. Nothing here changes at run time.
 */
#include "performance/cycle_tables.h"

namespace {

// clang-format off
constexpr CycleCurveTable kKvTable{8, {{
  //  air    0.1    0.2    0.3    0.4    0.5    0.6    0.7    0.8    0.9    1.0    1.1
  { 40.0,  39.0,  37.3,  34.2,  29.8,  23.9,  17.2,   8.5,  -2.0, -12.5, -24.5, -36.5},
  { 55.0,  53.5,  51.5,  48.7,  43.5,  37.0,  28.9,  19.7,   8.8,  -2.8, -12.8, -22.8},
  { 70.0,  68.8,  66.5,  63.4,  58.9,  52.0,  43.5,  32.5,  19.6,   3.8, -12.0, -27.8},
  { 85.0,  83.2,  80.8,  77.8,  72.5,  67.0,  59.0,  47.5,  33.2,  15.5,  -5.5, -27.0},
  {100.0,  98.2,  95.5,  91.8,  87.0,  81.3,  73.0,  62.2,  47.0,  27.5,   0.5, -22.5},
  {115.0, 112.6, 110.0, 106.3, 101.5,  95.7,  88.0,  76.0,  60.8,  42.0,  18.7, -12.0},
  {130.0, 126.8, 123.0, 118.7, 113.0, 105.5,  97.8,  86.7,  72.5,  54.0,  28.8,  -7.8},
  {145.0, 141.3, 137.0, 132.3, 126.8, 120.2, 112.0, 101.0,  87.0,  67.3,  39.5,  -5.0},
}}};

// Only seven of the eight columns are filled and the last stays zero, so loops must stop at
// Columns. Air pressures must rise from column to column and values must fall down each column,
// because the flow model divides by the differences between neighbours. At 92.5 psig, halfway
// between the 85 and 100 columns, the value for fraction 0.1 is (83.5 + 99.0) / 2 = 91.25.
constexpr CycleCurveTable kEightKvTable{7, {{
  { 40.0,  38.0,  35.5,  31.0,  24.5,  17.0,   9.5,   1.0,  -8.5, -18.0, -27.5, -37.0},
  { 55.0,  53.5,  51.2,  48.0,  42.5,  35.0,  25.0,  13.2,  -1.0, -15.2, -29.4, -43.6},
  { 70.0,  68.7,  66.8,  63.8,  58.8,  51.7,  43.8,  32.5,  17.5,   0.8, -17.0, -34.8},
  { 85.0,  83.5,  81.5,  78.5,  74.2,  68.5,  60.5,  49.2,  33.8,  15.0,  -7.0, -29.0},
  {100.0,  99.0,  97.0,  93.9,  90.0,  83.5,  75.5,  65.0,  50.5,  29.7,   0.0, -30.0},
  {115.0, 114.0, 112.3, 109.2, 105.0,  98.7,  90.1,  78.4,  63.8,  42.0,  10.8, -25.0},
  {130.0, 128.5, 126.0, 123.0, 119.3, 112.7, 102.8,  90.2,  74.4,  54.2,  22.0, -20.0},
}}};

// The values stand as measured, the step from 125 to 109.6 and the 130 psig
// column close to the 125 psig one included.
constexpr CycleCurveTable kFourteenKvTable{6, {{
  { 40.0,  37.6,  35.4,  32.0,  28.0,  22.4,  13.6,   2.4,  -8.0, -18.4, -28.8, -40.0},
  { 60.0,  59.6,  57.8,  55.6,  51.2,  45.0,  35.6,  24.0,   7.6, -14.4, -32.0, -49.6},
  { 80.0,  76.8,  73.6,  69.6,  64.4,  59.2,  50.8,  40.0,  23.0,   0.4, -16.0, -32.0},
  {100.0,  94.4,  90.4,  86.0,  81.2,  75.2,  68.0,  57.6,  41.4,  20.0,  -4.0, -23.2},
  {125.0, 109.6, 106.4, 102.2,  97.2,  92.0,  84.4,  74.4,  61.6,  43.2,  20.8,  -8.0},
  {130.0, 111.0, 107.6, 103.6,  98.6,  93.2,  86.0,  76.0,  64.0,  45.6,  23.4,  -4.0},
}}};

// Indexed by model number; 1 where a model has no correction.
constexpr std::array<double, kModelCount + 1> kEfficiencyCorrection = {
  1,
  1,     1,     1,     1,     0.975, 0.817, 1,     1.045, 1,     1,      //  1..10
  1,     1,     0.975, 0.955, 1,     0.975, 0.965, 0.975, 1.025, 1,      // 11..20
  1,     1,     0.945, 0.955, 0.965, 0.965, 1,     1,     1,     1,      // 21..30
  1,     1,     1,     1,     1,     1,     1,     1,     1,     1,      // 31..40
  1,     0.915, 0.842, 0.945,                                            // 41..44
};
// clang-format on

}  // namespace

PistonFamily FamilyOf(const TPumpRecord& model) {
  // Must come first, as front() may not be called on an empty string.
  if (model.Series.isEmpty()) return PistonFamily::KV;
  switch (model.Series.front().unicode()) {
    case u'8':
      return PistonFamily::EightKV;
    case u'1':
      return PistonFamily::FourteenKV;
    default:
      return PistonFamily::KV;
  }
}

const CycleCurveTable& CycleCurves(PistonFamily family) {
  switch (family) {
    case PistonFamily::EightKV:
      return kEightKvTable;
    case PistonFamily::FourteenKV:
      return kFourteenKvTable;
    case PistonFamily::KV:
      break;
  }
  // Reached for KV and also for a value outside the enumeration, so the caller gets a valid table
  // in either case. The tables are constants, so the reference may be kept.
  return kKvTable;
}

double EfficiencyCorrection(int modelIndex) {
  // Tested before the cast, which would turn a negative number into a huge index. Element 0 is
  // only a filler that lets model numbers index directly: model 6 gets 0.817, which lowers an
  // efficiency of 0.8 to about 0.654.
  if (modelIndex < 1 || modelIndex > kModelCount) return 1.0;
  return kEfficiencyCorrection[static_cast<size_t>(modelIndex)];
}
