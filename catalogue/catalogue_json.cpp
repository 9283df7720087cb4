/*
 * Walks the catalogue in model-number order and writes each record as one object of a single
 * array, held in one writer until its text is returned.
 */
#include "catalogue/catalogue_json.h"

#include "catalogue/pump_record.h"
#include "platform/json_writer.h"

namespace {

void WriteModel(platform::JsonWriter& json, const TPumpRecord& m) {
  // The keys are plain strings that the compiler does not tie to the fields: renaming a field
  // leaves its key as it was, and a new field appears only once it is added here.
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

std::string CatalogueJson() {
  platform::JsonWriter json;
  json.BeginArray();
  // Rows count from 1, and each is dereferenced unchecked, so every number up to kModelCount must
  // have one.
  for (int n = 1; n <= kModelCount; ++n) WriteModel(json, *CatalogueRow(n));
  json.EndArray();
  return json.Text();
}
