#pragma once
// The process-wide state through which screens and calculations exchange the
// current model, operating conditions, last results and settings.
#include <QString>
#include <array>
#include <cstdint>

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

inline std::uint8_t ApplicationType = 0;
inline std::uint8_t DisplayState = 0;
inline TPumpRecord CurrentModel;
inline std::int32_t EmptyEntryCount = 0;
inline bool EntryValid = false;
inline std::int32_t ModelIndex = 1;
inline double OutletPressure = 0;
inline double InletPressure = 0;
inline double AirDrivePressure = 0;
inline double AirAvailable = 0;
inline double StallAirPressure = 0;
inline double CycleFraction = 0;
inline double CompressionRatio = 0;
inline double VolumetricEfficiency = 0;
inline double GasFlow = 0;
inline double AirUsed = 0;
inline double GraphAirSetting = 90.0;
inline double GraphInletScale = 1.0;
inline double GraphMaxInlet = 0;
inline double FlowRequired = 0;
inline double SupplyStartPressure = 0;
inline double SupplyMinPressure = 0;
inline double SupplyCapacity = 0;
inline double ReceiverStartPressure = 0;
inline double ReceiverFinalPressure = 0;
inline double ReceiverCapacity = 0;
inline double SupplyEndPressure = 0;
inline bool AirLimited = false;
inline bool ShowDuty = false;
inline std::array<TAddressData, kOfficeCount> Offices;
inline std::int32_t OfficeIndex = 1;
inline std::array<std::array<double, kFlowTablePoints>, kModelCount> FlowTable{};
inline bool MetricUnits = false;
inline std::uint8_t GasType = 0;
inline double GasFactor = 0;
inline std::array<double, 31> CompressibilityTable{};

// Copies the stored row of `number` into CurrentModel; any number outside
// 1..44 leaves CurrentModel as it was.
void LoadModel(std::int32_t number);

// Returns every shared variable to the value it has before start-up
// (zero, false, empty), so a test or a new run starts clean.
void ClearSharedState();

// Start-up initialisation, without the office table (which the offices area fills):
// model 1 current, graph defaults, Flow, imperial units, the perfect gas.
void InitialiseSharedState();

// The office at OfficeIndex, or an empty office when the index lies outside the table.
const TAddressData& SelectedOffice();
