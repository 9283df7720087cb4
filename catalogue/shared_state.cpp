#include "catalogue/shared_state.h"

#include "catalogue/gas_compressibility.h"

void LoadModel(std::int32_t number) {
  if (const TPumpRecord* row = CatalogueRow(number)) CurrentModel = *row;
}

void ClearSharedState() {
  ApplicationType = 0;
  DisplayState = 0;
  CurrentModel = TPumpRecord{};
  EmptyEntryCount = 0;
  EntryValid = false;
  ModelIndex = 0;
  OutletPressure = InletPressure = AirDrivePressure = AirAvailable = 0;
  StallAirPressure = CycleFraction = CompressionRatio = VolumetricEfficiency = 0;
  GasFlow = AirUsed = 0;
  GraphAirSetting = GraphInletScale = GraphMaxInlet = 0;
  FlowRequired = 0;
  SupplyStartPressure = SupplyMinPressure = SupplyCapacity = 0;
  ReceiverStartPressure = ReceiverFinalPressure = ReceiverCapacity = 0;
  SupplyEndPressure = 0;
  AirLimited = false;
  ShowDuty = false;
  Offices = {};
  OfficeIndex = 0;
  FlowTable = {};
  MetricUnits = false;
  GasType = 0;
  GasFactor = 0;
  CompressibilityTable = {};
}

void InitialiseSharedState() {
  ModelIndex = 1;
  LoadModel(ModelIndex);
  GraphAirSetting = 90.0;
  GraphInletScale = 1.0;
  OfficeIndex = 1;
  ApplicationType = 0;
  MetricUnits = false;
  GasType = 0;
  BuildCompressibilityTable(GasType);
}

const TAddressData& SelectedOffice() {
  static const TAddressData kNoOffice;
  if (OfficeIndex < 0 || OfficeIndex >= kOfficeCount) return kNoOffice;
  return Offices[static_cast<size_t>(OfficeIndex)];
}
