// The office index file, whatever its bytes and whatever the table: the chosen
// office ends up a listed one (0 when none is), a stored listed office is taken,
// and what the Close button writes reads back as the same office.
// The first byte sets the scene: bit 0 unlists every other region, bit 1 every
// region, bit 2 leaves the index file out; the rest give the office chosen before
// reading. The other bytes are the file.
#include <QFile>
#include <QtEndian>
#include <cstdint>

#include "catalogue/shared_state.h"
#include "fuzz/fuzz_support.h"
#include "offices/offices.h"

namespace {
bool AnyListed() {
  for (int i = 0; i < kOfficeCount; ++i)
    if (IsListedOffice(i)) return true;
  return false;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  SilentDialogs& dialogs = Silent();
  const uint8_t scene = size > 0 ? data[0] : 0;
  const char* file = size > 0 ? reinterpret_cast<const char*>(data + 1) : "";
  const size_t fileSize = size > 0 ? size - 1 : 0;
  const bool noFile = (scene & 4) != 0;

  FillBuiltInOffices();
  if (scene & 1)
    for (size_t i = 0; i < Shared.Offices.size(); i += 2) Shared.Offices[i][0].clear();
  if (scene & 2) Shared.Offices = {};
  Shared.OfficeIndex = (scene >> 3) - 8;  // -8..23
  const int before = Shared.OfficeIndex;
  if (noFile)
    QFile::remove(QDir(ScratchExecutableDir()).filePath(kOfficeIndexFileName));
  else
    WriteScratchFile(kOfficeIndexFileName, file, fileSize);

  dialogs.Clear();
  ReadOfficeIndexFile();
  FUZZ_CHECK(AnyListed() ? IsListedOffice(Shared.OfficeIndex) : Shared.OfficeIndex == 0);
  if (!noFile && fileSize >= 4) {
    const std::int32_t stored = qFromLittleEndian<std::int32_t>(file);
    if (IsListedOffice(stored)) FUZZ_CHECK(Shared.OfficeIndex == stored);
    FUZZ_CHECK(dialogs.Messages == 0);
  } else if (!noFile) {
    FUZZ_CHECK(dialogs.Errors == 1);  // too short: reported, the office kept
    if (IsListedOffice(before)) FUZZ_CHECK(Shared.OfficeIndex == before);
  } else {
    FUZZ_CHECK(dialogs.Messages == 0);
    if (IsListedOffice(before)) FUZZ_CHECK(Shared.OfficeIndex == before);
  }

  const int chosen = Shared.OfficeIndex;
  FUZZ_CHECK(WriteOfficeIndexFile());
  Shared.OfficeIndex = -1;
  ReadOfficeIndexFile();
  FUZZ_CHECK(Shared.OfficeIndex == chosen);
  return 0;
}
