#include "report/running_cost.h"

#include "catalogue/numeric_entry.h"
#include "selection/offer_fields.h"

namespace {
constexpr double kMinutesPerHour = 60;
// Nm3/min in scfm, as the program converts normal and standard volumes.
constexpr double kScfmPerNm3PerMinute = 1000 / kLitresPerCubicFoot;
}  // namespace

QString CurrencyFault(const QString& currency) {
  const QList<uint> characters = currency.toUcs4();
  if (characters.size() > kMostCurrencyCharacters)
    return QStringLiteral("is longer than %1 characters").arg(kMostCurrencyCharacters);
  for (const uint c : characters)
    if (BreaksPrintedLine(c) || QChar::category(char32_t(c)) == QChar::Separator_Space)
      return QStringLiteral("holds %1, which is no letter, digit or symbol").arg(CodePoint(c));
  return QString();
}

double KilowattsPer100Scfm(const EnergyTariff& tariff) {
  return tariff.PerNormalCubicMetre ? tariff.SpecificPower * 100 / kScfmPerNm3PerMinute : tariff.SpecificPower;
}

EnergyTariff InUnitsOf(const EnergyTariff& tariff, bool metric) {
  EnergyTariff t = tariff;
  const double per100Scfm = KilowattsPer100Scfm(tariff);
  t.PerNormalCubicMetre = metric;
  t.SpecificPower = metric ? per100Scfm * kScfmPerNm3PerMinute / 100 : per100Scfm;
  return t;
}

RunningCost ComputeRunningCost(const SelectionDuty& duty, const SelectionResult& result,
                               const std::optional<EnergyTariff>& tariff) {
  RunningCost cost;
  cost.PerFill = duty.Type != kAppFlow;
  // A fill uses its total air; an hour of continuous running sixty minutes of its air flow.
  cost.AirScf = cost.PerFill ? result.TotalAir : result.AirUsed * kMinutesPerHour;
  cost.AirNm3 = cost.AirScf * kLitresPerCubicFoot / 1000;
  if (tariff) {
    // Compressing 100 scf each minute takes the specific power: the air over 100 scf is minutes at that power.
    cost.EnergyKWh = KilowattsPer100Scfm(*tariff) * cost.AirScf / 100 / kMinutesPerHour;
    cost.Cost = *cost.EnergyKWh * tariff->PricePerKWh;
  }
  return cost;
}
