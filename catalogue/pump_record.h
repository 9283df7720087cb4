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

// The highest gas inlet pressure of `model` at an air drive pressure (psig): MaxInlet, or for an
// air-dependent limit (MaxInlet -k) k x airDrive x airFactor. Each user applies its own factor, and
// they must stay different (at 90 psig air and k = 6): the Adjust dialog 0.75 (offers 405), the
// graph's operating point 0.8 (draws up to 432), the selection searches 0.95 (accept up to 513).
double MaxInletAt(const TPumpRecord& model, double airDrive, double airFactor);

// Series immediately followed by Suffix, trailing blanks kept.
QString Designation(const TPumpRecord& model);
// The designation without trailing blanks.
QString TrimmedDesignation(const TPumpRecord& model);
// The number of the model whose designation (trailing blanks ignored) is `text`, else 0.
int FindModelByDesignation(const QString& text);
