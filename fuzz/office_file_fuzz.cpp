// The office address file beside the program, whatever its bytes: the table keeps
// its twelve entries and its line length, and the chosen office is a listed one.
#include <cstdint>

#include "catalogue/shared_state.h"
#include "fuzz/fuzz_support.h"
#include "offices/offices.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  SilentDialogs& dialogs = Silent();
  WriteScratchFile(kOfficeFileName, reinterpret_cast<const char*>(data), size);
  FillBuiltInOffices();
  dialogs.Clear();
  LoadOfficeFile();

  bool anyListed = false;
  for (int i = 0; i < kOfficeCount; ++i) anyListed = anyListed || IsListedOffice(i);
  FUZZ_CHECK(anyListed ? IsListedOffice(Shared.OfficeIndex) : Shared.OfficeIndex == 0);
  for (const TAddressData& office : Shared.Offices)
    for (const QString& line : office.Lines) FUZZ_CHECK(line.size() <= kMaxOfficeLineLength);
  // At most a stop on a bad index line and one warning listing the corrections.
  FUZZ_CHECK(dialogs.Errors <= 1 && dialogs.Messages <= 2);
  return 0;
}
