/*
 * Turns one pump record into the display texts of the model data dialog, and those texts into
 * heading and value rows. ModelDataTextOf does the unit conversion, rounding and choice of
 * formula; ModelDataRows works only from its result, so both show the same figures.
 * FixedInletLimit carries the choice between a fixed and an air-dependent inlet limit from one to
 * the other. ModelTypeLines stands apart and reads the record directly.
 */
#include "graphs/model_data_text.h"

#include "catalogue/numeric_entry.h"

namespace {

constexpr double kMinimumAirPressure = 40;

// Pressures come in as psig and are divided down to bar here, so callers pass the record's value
// unconverted; 40 psig shows as about 2.8 barg.
QString BarText(double psig) { return FormatFixed(psig / kPsiPerBar, 5, 1) + QStringLiteral(" barg"); }
QString PsigText(double psig) { return QStringLiteral("( ") + FormatFixed(psig, 5, 0) + QStringLiteral(" psig )"); }

}  // namespace

ModelDataText ModelDataTextOf(const TPumpRecord& m) {
  ModelDataText t;
  t.Model = m.Series + m.Suffix;
  t.MinAirBar = BarText(kMinimumAirPressure);
  t.MinAirPsi = PsigText(kMinimumAirPressure);
  t.MaxAirBar = BarText(m.MaxAirPressure);
  t.MaxAirPsi = PsigText(m.MaxAirPressure);
  t.MinInletBar = BarText(m.MinInlet);
  t.MinInletPsi = PsigText(m.MinInlet);
  // A MaxInlet of zero or below means the record has no fixed limit. Only one side of this choice
  // is filled and the other side's texts stay empty, so readers must test FixedInletLimit before
  // using either.
  t.FixedInletLimit = m.MaxInlet > 0;
  if (t.FixedInletLimit) {
    t.MaxInletBar = BarText(m.MaxInlet);
    t.MaxInletPsi = PsigText(m.MaxInlet);
  } else {
    t.InterstageFormula =
        QStringLiteral("less than ") + FormatFixed(m.InterstageRatio, 5, 1) + QStringLiteral(" x pAir");
  }
  t.MaxOutletBar = BarText(m.MaxOutlet);
  t.MaxOutletPsi = PsigText(m.MaxOutlet);
  t.CompressionRatio = FormatFixed(m.MaxCompressionRatio, 5, 0) + QStringLiteral(" : 1");
  t.DisplacementLitre = FormatFixed(m.Displacement / kCubicInchesPerLitre, 5, 3) + QStringLiteral(" litre");
  t.DisplacementCuIn = QStringLiteral("( ") + FormatFixed(m.Displacement, 5, 2) + QStringLiteral(" cu. inch )");
  const QString airTerm = FormatFixed(m.AreaRatio, 5, 1) + QStringLiteral(" x pAir");
  // The supply term appears only for a positive SupplyFactor. With AreaRatio 30 and SupplyFactor 1
  // the two lines read, spacing aside, ( 30.0 x pAir ) and + ( 1.0 x pSupply ); with SupplyFactor
  // 0 the first line is 30.0 x pAir without brackets and the second stays empty.
  if (m.SupplyFactor > 0) {
    t.StallFormula1 = QStringLiteral("( ") + airTerm + QStringLiteral(" )");
    t.StallFormula2 = QStringLiteral("+  ( ") + FormatFixed(m.SupplyFactor, 5, 1) + QStringLiteral(" x pSupply )");
  } else {
    t.StallFormula1 = airTerm;
  }
  return t;
}

// Gives nine rows for every model, because the inlet limit takes one row whichever form it has.
std::vector<std::pair<QString, QString>> ModelDataRows(const ModelDataText& t) {
  const auto both = [](const QString& bar, const QString& psi) { return bar.trimmed() + QStringLiteral("  ") + psi; };
  std::vector<std::pair<QString, QString>> rows = {
      {QStringLiteral("Model number"), t.Model.trimmed()},
      {QStringLiteral("Min air drive pressure"), both(t.MinAirBar, t.MinAirPsi)},
      {QStringLiteral("Max air drive pressure"), both(t.MaxAirBar, t.MaxAirPsi)},
      {QStringLiteral("Min inlet gas pressure"), both(t.MinInletBar, t.MinInletPsi)},
  };
  if (t.FixedInletLimit)
    rows.emplace_back(QStringLiteral("Max inlet gas pressure"), both(t.MaxInletBar, t.MaxInletPsi));
  else
    rows.emplace_back(QStringLiteral("Max inlet gas pressure to avoid Interstage stall"),
                      QStringLiteral("Dependent on air drive pressure: ") + t.InterstageFormula);
  rows.emplace_back(QStringLiteral("Max outlet gas pressure"), both(t.MaxOutletBar, t.MaxOutletPsi));
  rows.emplace_back(QStringLiteral("Max compression ratio"), t.CompressionRatio.trimmed());
  rows.emplace_back(QStringLiteral("Piston displacement / cycle"), both(t.DisplacementLitre, t.DisplacementCuIn));
  // An empty second part is left out together with its separator, so a formula without a supply
  // term doesn't end in two blanks.
  rows.emplace_back(QStringLiteral("Stall pressure formula"),
                    t.StallFormula2.isEmpty() ? t.StallFormula1 : t.StallFormula1 + QStringLiteral("  ") + t.StallFormula2);
  return rows;
}

// Gives zero to three lines. An unknown construction code or a head count outside 1 to 3 adds
// nothing instead of failing, so a line's position doesn't tell what it describes: without a known
// construction the air head line comes first.
QStringList ModelTypeLines(const TPumpRecord& model) {
  QStringList lines;
  if (model.Construction == QLatin1String("SA")) {
    lines << QStringLiteral("  Single acting") << QStringLiteral("  Single stage");
  } else if (model.Construction == QLatin1String("DA")) {
    lines << QStringLiteral("  Double acting") << QStringLiteral("  Single stage");
  } else if (model.Construction == QLatin1String("TS")) {
    lines << QStringLiteral("  Double acting") << QStringLiteral("  Two stage");
  }
  switch (model.AirHeads) {
    case 1:
      lines << QStringLiteral("  Single air head");
      break;
    case 2:
      lines << QStringLiteral("  Double air head");
      break;
    case 3:
      lines << QStringLiteral("  Triple air head");
      break;
    default:
      break;
  }
  return lines;
}
