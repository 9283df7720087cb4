#pragma once
// The duty report's settings that belong to the engineer rather than the enquiry:
// the engineer's name and the running-cost settings, kept between runs in a small
// text file where the program keeps the user's files (platform::UserFile): a test
// or a copied program folder moves it with the executable's folder.
#include <QString>
#include <optional>

#include "report/running_cost.h"
#include "selection/selection_search.h"

struct ReportSettings {
  bool EnergyCost = false;           // include the energy and its cost
  QString SpecificPower;             // as typed
  bool PerNormalCubicMetre = false;  // the unit it was typed in: kW per Nm3/min, else per 100 scfm
  QString Price;                     // per kWh, as typed
  QString Currency;
  QString Engineer;  // who makes the offers
};

inline const QString kReportSettingsFile = QStringLiteral("QuorinReportSettings.txt");

// The settings last saved, or the defaults when there are none or the file cannot be read.
ReportSettings LoadReportSettings();
// Empty when saved, else why not.
QString SaveReportSettings(const ReportSettings& settings);

// The tariff the settings give; empty when the energy cost is not wanted. `error`
// says which entry is not a positive number ("abc is not valid value").
std::optional<EnergyTariff> TariffOf(const ReportSettings& settings, QString* error = nullptr,
                                     EntryEcho echo = EntryEcho::Whole);
