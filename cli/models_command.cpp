/*
 * Lists the whole catalogue, either as a JSON array or as a text table with one line per model.
 * Both forms walk the model numbers from 1 to kModelCount and read the same records. They differ
 * in detail: the JSON keeps the series and the suffix as separate keys, while the table joins them
 * in one designation column.
 */
#include "catalogue/pump_record.h"
#include "cli/arguments.h"
#include "cli/commands.h"
#include "cli/exit_codes.h"
#include "platform/json_writer.h"

namespace {

constexpr const char* kModelsHelp =
    "usage: quorin-booster models [--json]\n"
    "Lists the 44 models of the catalogue with every field of the model record.";

// The keys repeat the member names of the record exactly, and the fields come out in the order of
// this chain. Renaming a key changes the output for whatever reads it.
void WriteModel(platform::JsonWriter& json, const TPumpRecord& m) {
  json.BeginObject()
      .Field("ModelNumber", m.ModelNumber)
      .Field("Series", m.Series)
      .Field("Suffix", m.Suffix)
      .Field("Construction", m.Construction)
      .Field("AirHeads", m.AirHeads)
      .Field("Stages", m.Stages)
      .Field("MaxAirPressure", m.MaxAirPressure)
      .Field("SupplyFactor", m.SupplyFactor)
      .Field("AreaRatio", m.AreaRatio)
      .Field("InterstageRatio", m.InterstageRatio)
      .Field("SecondStageRatio", m.SecondStageRatio)
      .Field("Displacement", m.Displacement)
      .Field("MaxCycleRate", m.MaxCycleRate)
      .Field("DisplacementRate", m.DisplacementRate)
      .Field("EfficiencyRatio", m.EfficiencyRatio)
      .Field("MaxCompressionRatio", m.MaxCompressionRatio)
      .Field("MinInlet", m.MinInlet)
      .Field("MaxInlet", m.MaxInlet)
      .Field("MaxOutlet", m.MaxOutlet)
      .Field("GraphInletPressure", m.GraphInletPressure)
      .EndObject();
}

}  // namespace

int RunModelsCommand(const QStringList& args) {
  Arguments options({}, {"json"});
  if (const std::optional<int> exitCode = ParseCommandOptions(options, args, kModelsHelp)) return *exitCode;
  if (options.Flag("json")) {
    platform::JsonWriter json;
    json.BeginArray();
    // Model numbers start at 1, so the last one is kModelCount itself. The row is dereferenced
    // without a test, which holds only while n stays in that range.
    for (int n = 1; n <= kModelCount; ++n) WriteModel(json, *CatalogueRow(n));
    json.EndArray();
    PrintOut(json.Text());
    return kExitSuccess;
  }
  // These widths must match those of the row format below, column by column, or the headings drift
  // away from their values.
  PrintOut(QString::asprintf("%-3s %-14s %-4s %2s %2s %6s %6s %6s %6s %6s %9s %6s %9s %7s %5s %6s %7s %7s %7s", "No",
                             "Model", "Type", "AH", "St", "MaxAir", "Supply", "Area", "Inter", "2nd", "Displ", "MaxCyc",
                             "DisplRate", "EffRat", "MaxCR", "MinIn", "MaxIn", "MaxOut", "GraphIn")
               .toStdString());
  for (int n = 1; n <= kModelCount; ++n) {
    const TPumpRecord& m = *CatalogueRow(n);
    // %g keeps six significant digits and drops trailing zeros: 90.0 prints as 90 and 1234.567 as
    // 1234.57. The toUtf8() temporaries live until the whole call is done, so their constData()
    // pointers stay valid inside asprintf.
    PrintOut(QString::asprintf("%-3d %-14s %-4s %2d %2d %6g %6g %6g %6g %6g %9g %6g %9g %7g %5g %6g %7g %7g %7g",
                               m.ModelNumber, TrimmedDesignation(m).toUtf8().constData(),
                               m.Construction.toUtf8().constData(), m.AirHeads, m.Stages, m.MaxAirPressure,
                               m.SupplyFactor, m.AreaRatio, m.InterstageRatio, m.SecondStageRatio, m.Displacement,
                               m.MaxCycleRate, m.DisplacementRate, m.EfficiencyRatio, m.MaxCompressionRatio, m.MinInlet,
                               m.MaxInlet, m.MaxOutlet, m.GraphInletPressure)
                 .toStdString());
  }
  return kExitSuccess;
}
