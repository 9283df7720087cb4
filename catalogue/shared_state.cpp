/*
 * Loads, resets and reads the shared state, checking each number before it indexes a table.
 */
#include "catalogue/shared_state.h"

#include "catalogue/gas_compressibility.h"

void LoadModel(std::int32_t number) {
  if (const TPumpRecord* row = CatalogueRow(number)) Shared.CurrentModel = *row;
}

void InitialiseSharedState() { Shared = TSharedState{}; }

const TAddressData& SelectedOffice() {
  // Static, so the returned reference outlives the call.
  static const TAddressData kNoOffice;
  if (Shared.OfficeIndex < 0 || Shared.OfficeIndex >= kOfficeCount) return kNoOffice;
  return Shared.Offices[static_cast<size_t>(Shared.OfficeIndex)];
}
