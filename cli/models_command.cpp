/*
 * Lists the pump catalogue either as one JSON text or as a table of fixed-width columns with a
 * heading line. The table is built a line at a time from the catalogue rows, taken by model
 * number, and both forms go out through PrintOut.
 */
#include "catalogue/catalogue_json.h"
#include "catalogue/pump_record.h"
#include "cli/arguments.h"
#include "cli/commands.h"
#include "cli/exit_codes.h"

const platform::RequestDeclaration& ModelsCommandDeclaration() {
  static const platform::RequestDeclaration declaration = {
      .Command = QStringLiteral("models"),
      .Summary = QStringLiteral("the catalogue of 44 models"),
      .Intro = QStringLiteral("Lists the 44 models of the catalogue with every field of the model record."),
      .Options = {{.Name = QStringLiteral("json"),
                   .Kind = platform::OptionKind::Switch,
                   .Help = QStringLiteral("an array of 44 objects whose keys are the record's field names")}},
  };
  return declaration;
}

int RunModelsCommand(const QStringList& args) {
  Arguments options(ModelsCommandDeclaration());
  if (const std::optional<int> exitCode = ParseCommandOptions(options, args)) return *exitCode;
  // Returns before the heading is printed, so the output holds the JSON and nothing else.
  if (options.Flag("json")) {
    PrintOut(CatalogueJson());
    return kExitSuccess;
  }
  // The widths and alignments here repeat those of the row format below; a column changed in one
  // must be changed in the other or the headings drift off their figures.
  PrintOut(QString::asprintf("%-3s %-14s %-4s %2s %2s %6s %6s %6s %6s %6s %9s %6s %9s %7s %5s %6s %7s %7s %7s", "No",
                             "Model", "Type", "AH", "St", "MaxAir", "Supply", "Area", "Inter", "2nd", "Displ", "MaxCyc",
                             "DisplRate", "EffRat", "MaxCR", "MinIn", "MaxIn", "MaxOut", "GraphIn")
               .toStdString());
  // Model numbers start at 1 and the last one is included. The result is dereferenced at once, so
  // CatalogueRow has to have a row for every number in this range.
  for (int n = 1; n <= kModelCount; ++n) {
    const TPumpRecord& m = *CatalogueRow(n);
    // The toUtf8() temporaries live until the whole call ends, long enough for asprintf to read
    // them; pointers kept from them in variables would dangle. %g drops trailing zeros, so 1.50
    // shows as 1.5.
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
