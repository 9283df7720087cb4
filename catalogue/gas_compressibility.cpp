/*
 * Expands a gas's 15 anchors into a table with an entry for every 1000 psi. CompressibilityTableOf
 * computes it without touching shared state, while BuildCompressibilityTable and SelectGasType
 * store their result in Shared for the rest of the program. FindGas turns typed text into the
 * index that the others take.
 */
#include "catalogue/gas_compressibility.h"

#include "catalogue/shared_state.h"

namespace {
// clang-format off
constexpr std::array<GasAnchors, kGasCount> kAnchors = {{
  // 0     1      2     3     4     5     6     7     8     9     10    15    20    25    30
  {1,     1,     1,    1,    1,    1,    1,    1,    1,    1,    1,    1,    1,    1,    1},     // Perfect gas
  {1,     1,     1,    1,    1,    0.91, 0.9,  0.83, 0.79, 0.73, 0.71, 0.56, 0.47, 0.41, 0.35},  // Argon
  {1,     2.014, 2.8,  2.17, 1.75, 1.46, 1.26, 1.12, 1.01, 0.92, 0.84, 0.58, 0.45, 0.37, 0.32},  // CO2
  {1,     1,     1,    1,    1,    0.91, 0.85, 0.83, 0.79, 0.77, 0.75, 0.69, 0.62, 0.57, 0.52},  // Helium
  {1,     1,     1,    1,    1,    0.91, 0.85, 0.83, 0.76, 0.72, 0.7,  0.6,  0.52, 0.47, 0.43},  // Hydrogen
  {1,     1.25,  1.45, 1.3,  1.16, 1.01, 0.92, 0.83, 0.77, 0.71, 0.67, 0.49, 0.41, 0.35, 0.31},  // Natural gas
  {1,     1,     1,    1,    1,    0.9,  0.84, 0.76, 0.72, 0.67, 0.63, 0.48, 0.41, 0.35, 0.31},  // Nitrogen
}};
// clang-format on
}  // namespace

const QStringList& GasNames() {
  // The order must match the rows of kAnchors, since a position here is used as the gas index
  // there.
  static const QStringList names = {"Perfect gas", "Argon",       "CO2",     "Helium",
                                    "Hydrogen",    "Natural gas", "Nitrogen"};
  return names;
}

const GasAnchors& AnchorsOf(int gas) {
  return (gas >= 1 && gas < kGasCount) ? kAnchors[static_cast<size_t>(gas)] : kAnchors[0];
}

CompressibilityTable CompressibilityTableOf(int gas) {
  const GasAnchors& a = AnchorsOf(gas);
  CompressibilityTable table{};
  for (size_t i = 0; i <= 10; ++i) table[i] = a[i];
  // Four segments of five entries, each started from its own anchor.
  for (size_t segment = 0; segment < 4; ++segment) {
    // For argon the first segment runs from 0.71 to 0.56 with base 10, so entry 11 is 0.68 and
    // entry 15 is 0.56. The last segment has base 25 and ends at entry 30, the end of the table.
    const double from = a[10 + segment];
    const double to = a[11 + segment];
    const size_t base = 10 + 5 * segment;
    for (size_t step = 1; step <= 5; ++step) table[base + step] = from + (to - from) / 5 * static_cast<double>(step);
  }
  return table;
}

void BuildCompressibilityTable(int gas) { Shared.CompressibilityTable = CompressibilityTableOf(gas); }

void SelectGasType(int itemIndex) {
  // The type is settled before the table is built from it, so the two agree even for an index out
  // of range, which selects gas 0.
  Shared.GasType = static_cast<std::uint8_t>((itemIndex >= 1 && itemIndex < kGasCount) ? itemIndex : 0);
  BuildCompressibilityTable(Shared.GasType);
}

int FindGas(const QString& text) {
  auto squeeze = [](QString s) { return s.remove(QLatin1Char(' ')).toLower(); };
  const QString wanted = squeeze(text);
  bool isNumber = false;
  const int number = wanted.toInt(&isNumber);
  // A number is final: "7" gives -1 and is not tried as a name.
  if (isNumber) return (number >= 0 && number < kGasCount) ? number : -1;
  // Both sides are squeezed, so "NATURALGAS" finds "Natural gas". Empty text matches no name and
  // gives -1.
  for (int i = 0; i < kGasCount; ++i)
    if (squeeze(GasNames()[i]) == wanted) return i;
  return -1;
}
