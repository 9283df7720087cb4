#pragma once
// A duty's figures as texts in its units (psig, scfm, scf or barg, nl/min, n.m3),
// with at most the decimals given and no trailing zeros: what the advice, the
// arrangements and the comparison say in words.
#include <QString>

namespace unit_text {

// A number with at most `decimals` decimals, trailing zeros dropped: 200, 89.5.
QString Figure(double value, int decimals);
// "200 psig", "13.8 barg"; the number alone.
QString Pressure(double psig, bool metric);
QString PressureNumber(double psig, bool metric);
QString PressureUnit(bool metric);  // "psig", "barg"
// A gas flow's number ("25.5", "0.31"; nl/min whole) and its unit ("scfm", "nl/min").
QString GasFlowNumber(double scfm, bool metric);
QString GasFlowUnit(bool metric);
QString GasFlow(double scfm, bool metric);
// Drive air: a rate ("46 scfm", "1.3 n.m3/min") and a quantity ("876 scf", "24.8 n.m3").
QString AirRate(double scfm, bool metric);
QString AirQuantity(double scf, bool metric);
// A fraction as a percentage with one decimal at most: "155.4%".
QString Percent(double fraction);

}  // namespace unit_text
