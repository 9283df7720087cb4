#pragma once
// The 44 booster models and the record that holds one of them.
#include <QString>

// The data of one model; field order and meaning as the catalogue table gives them.
struct TPumpRecord {
  int ModelNumber = 0;
  QString Series;
  QString Suffix;        // trailing blanks kept, as stored
  QString Construction;  // "SA", "DA" or "TS"
  int AirHeads = 0;
  int Stages = 0;
  double MaxAirPressure = 0;       // psig
  double SupplyFactor = 0;         // supply coefficient of the stall outlet pressure
  double AreaRatio = 0;            // air drive coefficient of the stall outlet pressure
  double InterstageRatio = 0;      // two-stage: inlet limit per psi of air drive
  double SecondStageRatio = 0;     // two-stage: outlet per psi of air above the interstage limit
  double Displacement = 0;         // cu in per cycle
  double MaxCycleRate = 0;         // cycles/min at a cycle fraction of 1
  double DisplacementRate = 0;     // cu in/min, stored
  double EfficiencyRatio = 0;      // volumetric-efficiency constant; negative for 14KVD
  double MaxCompressionRatio = 0;  // absolute outlet / absolute inlet
  double MinInlet = 0;             // psig
  double MaxInlet = 0;             // psig; -k: k times the air drive (two-stage)
  double MaxOutlet = 0;            // psig
  double GraphInletPressure = 0;   // psig

  bool operator==(const TPumpRecord&) const = default;
};

constexpr int kModelCount = 44;

// The stored row of model `number` (1..kModelCount); nullptr for any other number.
const TPumpRecord* CatalogueRow(int number);

// Series immediately followed by Suffix, trailing blanks kept.
QString Designation(const TPumpRecord& model);
// The designation without trailing blanks.
QString TrimmedDesignation(const TPumpRecord& model);
// The number of the model whose designation (trailing blanks ignored) is `text`, else 0.
int FindModelByDesignation(const QString& text);
