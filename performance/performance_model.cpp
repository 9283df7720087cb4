#include "performance/performance_model.h"

#include "catalogue/shared_state.h"
#include "performance/cycle_tables.h"
#include "platform/numbers.h"

namespace {
constexpr double kAtmosphere = 14.5;             // psi added to gauge pressures
constexpr double kCubicInchesPerFoot = 1728;
constexpr double kLastFraction = 1.1;            // the tables' last row
constexpr int kLastRow = kCycleColumnSize - 1;   // 11
}  // namespace

double CycleRate(double airDrive) {
  const CycleCurveTable& table = CycleCurves(FamilyOf(Shared.CurrentModel));
  const int last = table.Columns - 1;
  // The first column from the second on whose air pressure reaches airDrive.
  // Below the first column this takes the first two, beyond the last one the
  // last two: both extrapolate the neighbouring interval linearly.
  int j = 1;
  while (j < last && table.Column[static_cast<size_t>(j)][0] < airDrive) ++j;
  const auto& lo = table.Column[static_cast<size_t>(j - 1)];
  const auto& hi = table.Column[static_cast<size_t>(j)];
  const double t = (airDrive - lo[0]) / (hi[0] - lo[0]);
  double* s = CycleColumn.data();
  for (size_t k = 0; k < kCycleColumnSize; ++k) s[k] = lo[k] + t * (hi[k] - lo[k]);

  const double p = Shared.StallAirPressure;
  double f;
  if (!(s[0] > s[1]) && p >= s[0]) {
    // Far below the table (the KV family under about 10 psig) the column no
    // longer falls from S0 to S1: at and above its stall pressure the booster
    // stands still.
    f = (s[0] - p) / 10;
  } else {
    int k = 1;
    while (k <= kLastRow && !(s[k] <= p)) ++k;
    if (k <= kLastRow) {
      f = (static_cast<double>(k) - (p - s[k]) / (s[k - 1] - s[k])) / 10;
    } else if (p < s[kLastRow]) {
      // Faster than the table's last row: the rate is held at 1.1 of the rated one.
      f = kLastFraction;
    } else {
      f = 0;  // no comparable stall pressure (not a number)
    }
  }
  Shared.CycleFraction = f;
  return f;
}

double GasFlowRate(double outlet, double inlet, double airDrive) {
  const TPumpRecord& m = Shared.CurrentModel;
  Shared.StallAirPressure = (outlet - m.SupplyFactor * inlet) / m.AreaRatio;
  if (m.Stages == 2) {
    const double first = inlet / m.InterstageRatio;
    const double second = outlet / m.SecondStageRatio;
    const double floor = first < second ? first : second;
    if (floor > Shared.StallAirPressure) Shared.StallAirPressure = floor;
  }
  CycleRate(airDrive);
  const double f = Shared.CycleFraction;

  double r = (outlet + kAtmosphere) / (inlet + kAtmosphere);
  if (!(r >= 1.0)) r = 1.0;
  Shared.CompressionRatio = r;

  double e = 1 - r / m.EfficiencyRatio;
  if (m.Construction == QLatin1String("DA")) e = 1 - (r - 0.25) / m.EfficiencyRatio;
  if (m.EfficiencyRatio < 0) e = 1 - (r - 1.8) / (-m.EfficiencyRatio);
  e = e * EfficiencyCorrection(Shared.ModelIndex);
  Shared.VolumetricEfficiency = e;

  const double q =
      (inlet + kAtmosphere) * (f * e * m.DisplacementRate) / kAtmosphere / kCubicInchesPerFoot * Shared.GasFactor;
  // Beyond stall, beyond the compression capability, or an inlet below
  // absolute vacuum: no delivery.
  if (!(f >= 0) || !(e >= 0) || !(q >= 0)) return 0.001;
  return q + 0.0;  // no negative zero
}

namespace {

double AirByFamily(PistonFamily family, double a, double f) {
  switch (family) {
    case PistonFamily::KV: {
      const double b = a * 10 / 35 + 1;
      if (f < 0.3) return (b - 5) * f / 0.3 + 5;
      if (f < 0.85) return (f - 0.3) * 75 + b;
      return (f - 0.85) * 46 + (b + 41.25);
    }
    case PistonFamily::EightKV: {
      double g = a * 170 / 110 - 70;
      if (g < 10) g = 10;
      const double knee = 0.315 * a / 110 + 0.535;
      if (f < 0.4) return (g - 5) * f / 0.4 + 5;
      if (f < knee) return (f - 0.4) * 191 + g;
      const double h = (knee - 0.4) * 191 + g;
      return (f - knee) * 20 + h;
    }
    case PistonFamily::FourteenKV: {
      const double g = a * 85 / 110 + 27;
      const double knee = 0.179 * a / 110 + 0.561;
      if (f < 0.4) return (g - 5) * f / 0.4 + 5;
      if (f < knee) return (f - 0.4) * 265 + g;
      const double h = (knee - 0.4) * 265 + g;
      return (f - knee) * 48 + h;
    }
  }
  return 0;
}

}  // namespace

double AirConsumption(double airDrive, double fraction) {
  if (!(fraction >= 0.03)) return 0;
  const double air = AirByFamily(FamilyOf(Shared.CurrentModel), airDrive, fraction);
  // Only an air drive below 0 psig can make the formulas negative: no air is used then.
  return air > 0 ? air : 0;
}

void TabulateAirConsumption() {
  for (size_t k = 0; k < AirConsumptionTable.size(); ++k)
    AirConsumptionTable[k] = AirConsumption(Shared.AirDrivePressure, static_cast<double>(k) / 10);
}

double OutletForAirConsumption(double air, double inlet) {
  const TPumpRecord& m = Shared.CurrentModel;
  const auto& a = AirConsumptionTable;
  const auto& s = CycleColumn;
  // The first Ak <= air from k = 10 down; an air below A0 (negative) is read at A0.
  int k = 10;
  while (k > 0 && !(a[static_cast<size_t>(k)] <= air)) --k;
  const double q = (k == 0 && !(a[0] <= air)) ? a[0] : air;
  const size_t ki = static_cast<size_t>(k);
  const double t = (static_cast<double>(k) + (q - a[ki]) / (a[ki + 1] - a[ki])) / 10;

  const int n = platform::TruncToInt(t * 10);
  if (n > 10) return 0;
  // Below fraction 0 (an air table that falls) the first interval is extended.
  const size_t ni = static_cast<size_t>(n < 0 ? 0 : n);
  const double stall = platform::TruncToInt(s[ni] - (s[ni] - s[ni + 1]) * (t * 10 - static_cast<double>(ni)));

  double outlet = stall * m.AreaRatio + inlet * m.SupplyFactor;
  if (m.Stages == 2 && inlet / m.InterstageRatio > stall) outlet = stall * m.SecondStageRatio;
  return outlet;
}

double CompressibilityFactor(double pressure) {
  int i = platform::Div(platform::TruncToInt(pressure), 1000);
  if (i < 0) i = 0;
  constexpr int kLast = static_cast<int>(Shared.CompressibilityTable.size()) - 1;  // 30
  if (i >= kLast) return Shared.CompressibilityTable[kLast];
  const double zi = Shared.CompressibilityTable[static_cast<size_t>(i)];
  const double zNext = Shared.CompressibilityTable[static_cast<size_t>(i) + 1];
  return zi - (zi - zNext) * (pressure / 1000 - i);
}
