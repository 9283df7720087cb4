#pragma once
// What running the chosen booster costs in drive air, and in energy when the
// user says what the air supply's compressor takes: per hour of running for a
// continuous flow, per fill (or transfer, or emptying) for the vessel duties.
#include <QString>
#include <optional>

#include "selection/selection_search.h"

// The air supply's specific power and the price of its electricity.
struct EnergyTariff {
  double SpecificPower = 0;  // kW per 100 scfm, or kW per Nm3/min when PerNormalCubicMetre
  bool PerNormalCubicMetre = false;
  double PricePerKWh = 0;
  QString Currency;  // as the user writes it: "EUR", "£", "USD"
};

// kW per 100 scfm of a tariff, whichever way it was given.
double KilowattsPer100Scfm(const EnergyTariff& tariff);
// The same tariff with its specific power given per Nm3/min (metric) or per 100 scfm.
EnergyTariff InUnitsOf(const EnergyTariff& tariff, bool metric);

struct RunningCost {
  bool PerFill = false;  // vessel duties: per fill; flow: per hour of running
  double AirScf = 0;     // drive air, standard cubic feet
  double AirNm3 = 0;     // the same in normal cubic metres, as the program converts them
  std::optional<double> EnergyKWh;  // with a tariff only
  std::optional<double> Cost;       // in the tariff's currency
};

RunningCost ComputeRunningCost(const SelectionDuty& duty, const SelectionResult& result,
                               const std::optional<EnergyTariff>& tariff);
