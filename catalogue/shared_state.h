#pragma once
// The process-wide state through which screens and calculations exchange the
// current model, operating conditions, last results and settings.
#include <QString>
#include <array>
#include <cstdint>

#include "catalogue/gas_compressibility.h"
#include "catalogue/pump_record.h"

// One regional office: line 0 region label, 1 company, 2..5 address,
// 6 telephone line, 7 fax line.
struct TAddressData {
  std::array<QString, 8> Lines;
  const QString& operator[](size_t i) const { return Lines[i]; }
  QString& operator[](size_t i) { return Lines[i]; }
};

constexpr int kOfficeCount = 12;
constexpr int kFlowTablePoints = 11;

// The table of the perfect gas: a factor of 1 at every pressure.
constexpr CompressibilityTable PerfectGasTable() {
  CompressibilityTable table{};
  for (double& factor : table) factor = 1.0;
  return table;
}

// Application types of the selection screen.
enum : std::uint8_t { kAppFlow = 0, kAppFillCyl = 1, kAppTransfer = 2, kAppEmptyCyl = 3 };

// What the Dimensions & Graphs picture shows.
enum : std::uint8_t {
  kDisplayNothing = 0,
  kDisplayDrawingInches = 1,
  kDisplayDrawingMm = 2,
  kDisplayGraphImperial = 4,
  kDisplayGraphMetric = 5
};

// The program's shared state: one instance, `Shared`, through which the screens and
// the thin wrappers of the computations exchange the current model, operating
// conditions, last results and settings. Every member starts at its start-up value,
// so a default-constructed state is the state the program starts with; only the office
// table starts empty, to be filled by the offices area (FillBuiltInOffices).
struct TSharedState {
  std::uint8_t ApplicationType = kAppFlow;
  std::uint8_t DisplayState = kDisplayNothing;
  TPumpRecord CurrentModel = *CatalogueRow(1);
  std::int32_t EmptyEntryCount = 0;
  bool EntryValid = false;
  std::int32_t ModelIndex = 1;  // the model CurrentModel was last loaded as
  double OutletPressure = 0;    // psig
  double InletPressure = 0;     // psig
  double AirDrivePressure = 0;  // psig
  double AirAvailable = 0;      // scfm
  double StallAirPressure = 0;  // results of the last flow computation
  double CycleFraction = 0;
  double CompressionRatio = 0;
  double VolumetricEfficiency = 0;
  double GasFlow = 0;  // scfm
  double AirUsed = 0;  // scfm
  double GraphAirSetting = 90.0;
  double GraphInletScale = 1.0;
  double GraphMaxInlet = 0;
  double FlowRequired = 0;
  double SupplyStartPressure = 0;
  double SupplyMinPressure = 0;
  double SupplyCapacity = 0;  // ft3
  double ReceiverStartPressure = 0;
  double ReceiverFinalPressure = 0;
  double ReceiverCapacity = 0;  // ft3
  double SupplyEndPressure = 0;
  bool AirLimited = false;
  bool IgnoreAirAvailable = false;  // the selection screen's two options at its last search
  bool IgnoreFlowRate = false;
  bool ShowDuty = false;
  std::array<TAddressData, kOfficeCount> Offices{};
  std::int32_t OfficeIndex = 1;
  std::array<std::array<double, kFlowTablePoints>, kModelCount> FlowTable{};
  bool MetricUnits = false;
  std::uint8_t GasType = 0;  // the perfect gas
  double GasFactor = 0;
  ::CompressibilityTable CompressibilityTable = PerfectGasTable();
};

inline TSharedState Shared;

// Copies the stored row of `number` into CurrentModel; any number outside
// 1..44 leaves CurrentModel as it was.
void LoadModel(std::int32_t number);

// Returns the shared state to its start-up values (the office table empty), so a
// run, a test or a benchmark starts from the same state the program does.
void InitialiseSharedState();

// The office at OfficeIndex, or an empty office when the index lies outside the table.
const TAddressData& SelectedOffice();
