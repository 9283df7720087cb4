#include "performance/flow_model.h"

#include "platform/numbers.h"

namespace {
constexpr double kAtmosphere = 14.5;  // psi added to gauge pressures
constexpr double kCubicInchesPerFoot = 1728;
constexpr double kLastFraction = 1.1;           // the tables' last row
constexpr int kLastRow = kCycleColumnSize - 1;  // 11
}  // namespace

CycleColumnValues CycleColumnAt(const TPumpRecord& model, double airDrive) {
  const CycleCurveTable& table = CycleCurves(FamilyOf(model));
  const int last = table.Columns - 1;
  // The first column from the second on whose air pressure reaches airDrive.
  // Below the first column this takes the first two, beyond the last one the
  // last two: both extrapolate the neighbouring interval linearly.
  int j = 1;
  while (j < last && table.Column[static_cast<size_t>(j)][0] < airDrive) ++j;
  const auto& lo = table.Column[static_cast<size_t>(j - 1)];
  const auto& hi = table.Column[static_cast<size_t>(j)];
  const double t = (airDrive - lo[0]) / (hi[0] - lo[0]);
  CycleColumnValues s;
  for (size_t k = 0; k < kCycleColumnSize; ++k) s[k] = lo[k] + t * (hi[k] - lo[k]);
  return s;
}

double CycleFractionAgainst(const CycleColumnValues& s, double p) {
  if (!(s[0] > s[1]) && p >= s[0]) {
    // Far below the table (the KV family under about 10 psig) the column no
    // longer falls from S0 to S1: at and above its stall pressure the booster
    // stands still.
    return (s[0] - p) / 10;
  }
  int k = 1;
  while (k <= kLastRow && !(s[static_cast<size_t>(k)] <= p)) ++k;
  if (k <= kLastRow) {
    const size_t ki = static_cast<size_t>(k);
    return (static_cast<double>(k) - (p - s[ki]) / (s[ki - 1] - s[ki])) / 10;
  }
  if (p < s[kLastRow]) return kLastFraction;  // faster than the last row: held at 1.1 of the rated rate
  return 0;                                   // no comparable stall pressure (not a number)
}

FlowPoint ComputeFlow(const TPumpRecord& model, double outlet, double inlet, double airDrive, double gasFactor,
                      CycleColumnValues* column) {
  return ComputeFlowCorrectedAs(model.ModelNumber, model, outlet, inlet, airDrive, gasFactor, column);
}

FlowPoint ComputeFlowCorrectedAs(int correctionModel, const TPumpRecord& m, double outlet, double inlet,
                                 double airDrive, double gasFactor, CycleColumnValues* column) {
  FlowPoint point;
  point.StallAirPressure = (outlet - m.SupplyFactor * inlet) / m.AreaRatio;
  if (m.Stages == 2) {
    const double first = inlet / m.InterstageRatio;
    const double second = outlet / m.SecondStageRatio;
    const double floor = first < second ? first : second;
    if (floor > point.StallAirPressure) point.StallAirPressure = floor;
  }
  const CycleColumnValues s = CycleColumnAt(m, airDrive);
  if (column) *column = s;
  const double f = CycleFractionAgainst(s, point.StallAirPressure);
  point.CycleFraction = f;

  const double r = CompressionRatioOf(outlet, inlet);
  point.CompressionRatio = r;

  double e = 1 - r / m.EfficiencyRatio;
  if (m.Construction == QLatin1String("DA")) e = 1 - (r - 0.25) / m.EfficiencyRatio;
  if (m.EfficiencyRatio < 0) e = 1 - (r - 1.8) / (-m.EfficiencyRatio);
  e = e * EfficiencyCorrection(correctionModel);
  point.VolumetricEfficiency = e;

  const double q = (inlet + kAtmosphere) * (f * e * m.DisplacementRate) / kAtmosphere / kCubicInchesPerFoot * gasFactor;
  // Beyond stall, beyond the compression capability, or an inlet below
  // absolute vacuum: no delivery.
  point.GasFlow = (!(f >= 0) || !(e >= 0) || !(q >= 0)) ? 0.001 : q + 0.0;  // no negative zero
  point.AirUsed = AirConsumptionAt(FamilyOf(m), airDrive, f);
  return point;
}

double CompressionRatioOf(double outlet, double inlet) {
  const double r = (outlet + kAtmosphere) / (inlet + kAtmosphere);
  return r >= 1.0 ? r : 1.0;
}

FlowPoint ComputeFlow(const TPumpRecord& model, const CompressibilityTable& gas, double outlet, double inlet,
                      double airDrive) {
  return ComputeFlow(model, outlet, inlet, airDrive, CompressibilityFactorAt(gas, inlet));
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

double AirConsumptionAt(PistonFamily family, double airDrive, double fraction) {
  if (!(fraction >= 0.03)) return 0;
  const double air = AirByFamily(family, airDrive, fraction);
  // Only an air drive below 0 psig can make the formulas negative: no air is used then.
  return air > 0 ? air : 0;
}

AirTableValues AirConsumptionTableAt(PistonFamily family, double airDrive) {
  AirTableValues table;
  for (size_t k = 0; k < table.size(); ++k) table[k] = AirConsumptionAt(family, airDrive, static_cast<double>(k) / 10);
  return table;
}

double OutletForAir(const TPumpRecord& m, const CycleColumnValues& s, const AirTableValues& a, double air,
                    double inlet) {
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

double CompressibilityFactorAt(const CompressibilityTable& gas, double pressure) {
  int i = platform::Div(platform::TruncToInt(pressure), 1000);
  if (i < 0) i = 0;
  constexpr int kLast = kCompressibilityEntries - 1;  // 30
  if (i >= kLast) return gas[kLast];
  const double zi = gas[static_cast<size_t>(i)];
  const double zNext = gas[static_cast<size_t>(i) + 1];
  return zi - (zi - zNext) * (pressure / 1000 - i);
}
