// Prints the words the bash completion offers for --model and --gas, one a
// line: "model <designation>" for each catalogue model, then "gas <name>" for
// each gas, from the same tables the options are read against.
#include <cstdio>

#include "catalogue/gas_compressibility.h"
#include "catalogue/pump_record.h"

int main() {
  for (int number = 1; number <= kModelCount; ++number)
    std::printf("model %s\n", TrimmedDesignation(*CatalogueRow(number)).toUtf8().constData());
  for (const QString& gas : GasNames()) std::printf("gas %s\n", gas.toUtf8().constData());
  return 0;
}
