#pragma once
// The three piston families, their cycle curve tables and the per-model
// corrections of the volumetric efficiency.
#include <array>
#include <cstdint>

#include "catalogue/pump_record.h"

// Chosen by the first character of Series: 'K' KV, KVD, KVT; '8' 8KVD, 8KVT; '1' 14KVD, 14KVT.
enum class PistonFamily : std::uint8_t { KV, EightKV, FourteenKV };

// A column holds its air drive pressure (psig) as element 0, then the
// stall-equivalent air pressures at cycle fractions 0.1 .. 1.1, so element k
// belongs to the fraction k / 10.
inline constexpr int kCycleColumnSize = 12;
inline constexpr int kMaxCycleColumns = 8;

struct CycleCurveTable {
  int Columns = 0;
  std::array<std::array<double, kCycleColumnSize>, kMaxCycleColumns> Column{};
};

// The family of `model`; a record without a known first character (an empty
// record, say) counts as the KV family, so every lookup has a table.
PistonFamily FamilyOf(const TPumpRecord& model);

const CycleCurveTable& CycleCurves(PistonFamily family);

// Multiplier of the volumetric efficiency for model number `modelIndex`;
// 1 for the models without a correction and for any number outside 1..44.
double EfficiencyCorrection(int modelIndex);
