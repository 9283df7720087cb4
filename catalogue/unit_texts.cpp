/*
 * Turns figures held in psig and cubic feet into display texts, converting to bar or litres only
 * when `metric` is set. Each number passes through Figure, and its caller picks the decimals by
 * unit and size.
 */
#include "catalogue/unit_texts.h"

#include <cmath>

#include "catalogue/numeric_entry.h"
#include "platform/numbers.h"

namespace unit_text {

QString Figure(double value, int decimals) {
  QString text = FormatFixed(value, 12, decimals);
  const QChar separator = platform::DecimalSeparator();
  // Zeros are stripped only behind a separator: 200 at 0 decimals would otherwise shrink to 2. At
  // 2 decimals 89.50 becomes 89.5, and 200.00 loses its zeros, then the bare separator.
  if (decimals > 0 && text.contains(separator)) {
    while (text.endsWith(QLatin1Char('0'))) text.chop(1);
    if (text.endsWith(separator)) text.chop(1);
  }
  return text;
}

QString Pressure(double psig, bool metric) {
  return PressureNumber(psig, metric) + QLatin1Char(' ') + PressureUnit(metric);
}
QString PressureNumber(double psig, bool metric) { return metric ? Figure(psig / kPsiPerBar, 1) : Figure(psig, 0); }
QString PressureUnit(bool metric) { return metric ? QStringLiteral("barg") : QStringLiteral("psig"); }

QString GasFlowNumber(double scfm, bool metric) {
  if (metric) return Figure(scfm * kLitresPerCubicFoot, 0);
  // The unrounded flow picks the decimals: 0.31 keeps both digits, while 0.999 rounds to 1.00 and
  // reads 1.
  return Figure(scfm, std::abs(scfm) < 1 ? 2 : 1);
}
QString GasFlowUnit(bool metric) { return metric ? QStringLiteral("nl/min") : QStringLiteral("scfm"); }
QString GasFlow(double scfm, bool metric) {
  return GasFlowNumber(scfm, metric) + QLatin1Char(' ') + GasFlowUnit(metric);
}

namespace {

// Normal cubic metres, as in the selection list's air columns.
QString AirNumber(double scf, bool metric) {
  // Dividing by 1000 turns litres into cubic metres.
  return metric ? Figure(scf * kLitresPerCubicFoot / 1000, 1) : Figure(scf, 0);
}

}  // namespace

QString AirRate(double scfm, bool metric) {
  return AirNumber(scfm, metric) + (metric ? QStringLiteral(" Nm³/min") : QStringLiteral(" scfm"));
}
QString AirQuantity(double scf, bool metric) {
  return AirNumber(scf, metric) + (metric ? QStringLiteral(" Nm³") : QStringLiteral(" scf"));
}
QString Percent(double fraction) { return Figure(fraction * 100, 1) + QLatin1Char('%'); }

}  // namespace unit_text
