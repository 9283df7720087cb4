#pragma once
// What every duty report holds, whatever answers the duty (one model or an
// arrangement of several): the offer's fields, the enquiry as the customer gave
// it with the questions the search asked, a model's graph with its operating
// point and its data, its drawing, the pressures against time of a vessel duty
// and the running cost. The report's own texts give the duty's units first and
// the other system's at most in brackets, each unit spelt one way: psig, barg,
// scfm, nl/min, scf, Nm³, Nm³/min, ft³, litres.
#include <QString>
#include <array>
#include <optional>

#include "catalogue/pump_record.h"
#include "catalogue/shared_state.h"
#include "performance/graph_content.h"
#include "report/report_pages.h"
#include "report/running_cost.h"
#include "selection/offer_fields.h"
#include "selection/selection_search.h"

// The search a report answers, and who it is for.
struct ReportBasis {
  // The search as it ended: the duty (corrections applied) and as entered, the
  // questions it asked, the listed results with their steps, the flow rows and the
  // transfer note.
  SearchOutcome Outcome;
  // The entries' texts as the user typed them (as corrected), by SelectionEntry.
  std::array<QString, kSelectionEntryCount> EntryTexts;
  TAddressData Office;
  QString Date;
  std::optional<EnergyTariff> Tariff;  // for the energy and its cost
  OfferFields Offer;                   // checked before (CheckOffer)
};

// What heads every page of the report: the office, the date and the offer's reference.
PageHeading HeadingOf(const ReportBasis& report);

// Figures in the duty's units, spelt the report's way.
QString ReportPressure(double psig, bool metric);
QString ReportGasFlow(double scfm, bool metric);
QString ReportAirFlow(double scfm, bool metric);
QString ReportAirVolume(double scf, bool metric);
// A quantity of gas or air in the duty's units with the other system's in brackets.
QString ReportVolumeBoth(double scf, bool metric);
QString ReportFixed(double value, int decimals);
// "60 of its 120 maximum (50%)".
QString OfMaximum(const QString& value, const QString& maximum, double share);
QString ReportPercent(double fraction);  // "62%"
QString ReportRatio(double ratio);       // "1.9 : 1"
// A vessel duty's time: "Fill time" or "Emptying time", and "2 minutes  (1.08 min)".
QString TimeLabel(std::uint8_t type);
QString TimeText(int minutes, double time);
// "16.2 scfm delivered for the 10.0 scfm required:  62% in hand" (or "of ... short").
QString FlowInHandText(double delivered, double required, bool metric);
// What the air supply does: ignored, limiting (derated to it) or not.
QString AirSupplyText(const SelectionDuty& duty, bool limited);

// The offer's fields, heading the first page; nothing when none is given.
void OfferSection(ReportPages& p, const OfferFields& offer);
// The enquiry: the type and gas as the screen names them, the options, the entries
// as given in their units, and every question the search asked with its answer and
// what it changed.
void EnquirySection(ReportPages& p, const ReportBasis& r);
// What the drive air costs: per hour of running (flow) or per fill, with the energy
// estimate when there is a tariff. `air` holds the drive air: AirUsed (flow) or TotalAir.
void RunningCostSection(ReportPages& p, const ReportBasis& r, const SelectionResult& air);
// A model's performance graph with its operating point, and its Model Selection Data
// with the inlet limit at the duty's air drive.
void PerformanceSection(ReportPages& p, const QString& title, const GraphSettings& settings, const TPumpRecord& model,
                        double airDrive);
// A model's dimension drawing in the duty's units.
void DimensionsSection(ReportPages& p, const TPumpRecord& model, bool metric);
// The pressures against time through the steps of `run` (its Steps, Time and
// Designation), with the interstage pressure of each step when given.
void PressureTimeSection(ReportPages& p, const SelectionDuty& duty, const SelectionResult& run,
                         const std::optional<std::array<double, kFlowTablePoints>>& interstage = std::nullopt);

// The gas a vessel duty moves, scf: its ten steps' volume.
double GasMoved(const SearchOutcome& outcome);
// Mass of one Nm³ of a gas, kg (0 °C, 1.01325 bar); the perfect gas is taken as air.
double KilogramsPerNormalCubicMetre(int gas);
// The gas moved in both volumes and in kg of the duty's gas.
QString GasMovedText(const SearchOutcome& outcome);
