#pragma once
// The texts of the Model Selection Data dialog for one model, apart from its
// labels, so a printout can list them too.
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

#include "catalogue/pump_record.h"

struct ModelDataText {
  QString Model;  // Series + Suffix
  QString MinAirBar, MinAirPsi;
  QString MaxAirBar, MaxAirPsi;
  QString MinInletBar, MinInletPsi;
  bool FixedInletLimit = true;        // else the air-dependent limit of a two-stage model
  QString MaxInletBar, MaxInletPsi;   // when FixedInletLimit
  QString InterstageFormula;          // otherwise: "less than 6.0 x pAir"
  QString MaxOutletBar, MaxOutletPsi;
  QString CompressionRatio;
  QString DisplacementLitre, DisplacementCuIn;
  QString StallFormula1, StallFormula2;  // the second empty for models without a supply term
};

// The model type lines of the Dimensions & Graphs screen's memo: construction, stages, air heads.
QStringList ModelTypeLines(const TPumpRecord& model);

ModelDataText ModelDataTextOf(const TPumpRecord& model);

// The dialog's rows as a heading and its values, in the dialog's order.
std::vector<std::pair<QString, QString>> ModelDataRows(const ModelDataText& text);
