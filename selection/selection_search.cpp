/*
 * Searches the catalogue for boosters that meet a duty. RunSelection picks one of four searches by
 * application type and records the questions asked on the way. Each search checks the duty, and
 * the vessel searches may also correct it with the user's consent; then every model is evaluated.
 * A flow duty needs one operating point, while a vessel duty is first tried at its end point and
 * then integrated step by step. Models that qualify become formatted result lines, and the outcome
 * also keeps the last model's figures. StoreInSharedState copies a finished outcome into the
 * shared variables, so the searches themselves leave those alone.
 */
#include "selection/selection_search.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <algorithm>
#include <cmath>

#include "catalogue/numeric_entry.h"
#include "performance/flow_model.h"
#include "platform/canvas.h"
#include "platform/echoed_text.h"
#include "platform/numbers.h"

namespace {

// In psi: added to a gauge pressure to make it absolute, and the divisor that turns pressure times
// volume into standard cubic feet.
constexpr double kAtmosphere = 14.5;
constexpr double kEndFlow = 0.3;          // scfm a vessel search's model must give at the end point
constexpr double kMostStartCycles = 200;  // a minute, at a vessel search's start
constexpr int kLineDigits = 7;            // significant digits of the result lines
constexpr int kEntryDigits = 10;          // and of the entries and the transfer note
constexpr int kPaddedWidth = 50;          // pixels

const QString kAirTooLow = QStringLiteral("Drive air pressure is too low!");
const QString kAirTooHigh = QStringLiteral("Drive air pressure is too high!");
const QString kEqualise = QStringLiteral(
    "Initial outlet pressure is lower than supply pressure!\requalise pressures before starting booster.");

QString Fixed(double value, int decimals) { return FormatFixed(value, kLineDigits, decimals); }

// A duty check's message and the entry it is about, when one alone; a later check's replaces it.
struct DutyFault {
  QString Message;
  std::optional<SelectionEntry> Entry;
  // Leaving out the entry clears the one set before, so a message about two entries never keeps
  // the entry of an earlier fault.
  void Set(const QString& message, std::optional<SelectionEntry> entry = std::nullopt) {
    Message = message;
    Entry = entry;
  }
  bool Found() const { return !Message.isEmpty(); }
};

// The checks every search makes of the air drive pressure, in their order.
void CheckAirDrive(double airDrive, DutyFault& fault) {
  // Both limits are themselves allowed: only a pressure strictly below the least or above the
  // greatest is a fault.
  if (airDrive < kMinAirDrive) fault.Set(kAirTooLow, SelectionEntry::AirDrive);
  if (airDrive > kMaxAirDrive) fault.Set(kAirTooHigh, SelectionEntry::AirDrive);
}

// The outcome comes in by value and goes back with what it had gathered, so corrections made
// before the refusal still reach the caller.
SearchOutcome Refusal(SearchOutcome outcome, const QString& text, platform::MessageKind kind,
                      std::optional<SelectionEntry> entry = std::nullopt) {
  outcome.End = SearchEnd::Refused;
  outcome.Message = text;
  outcome.MessageKind = kind;
  outcome.RefusedEntry = entry;
  return outcome;
}
SearchOutcome Refusal(SearchOutcome outcome, const DutyFault& fault) {
  return Refusal(std::move(outcome), fault.Message, platform::MessageKind::Error, fault.Entry);
}

SearchOutcome Declined(SearchOutcome outcome) {
  outcome.End = SearchEnd::Declined;
  return outcome;
}

// A pressure as the screen shows a corrected entry: bar with 2 decimals, or whole psig.
QString PressureEntryText(double psig, bool metric) {
  return metric ? EntryText(psig / kPsiPerBar, 2) : EntryText(psig, 0);
}

// Gas held in a vessel, in the absolute form: standard cubic feet.
double Content(const CompressibilityTable& gas, double p, double volume) {
  // One atmosphere is counted in, so a vessel at 0 psig still holds its own volume. With a factor
  // of 1, 2 cubic feet at 145 psig hold (145 + 14.5) x 2 / 14.5 = 22 standard cubic feet.
  return (p + kAtmosphere) * volume / kAtmosphere * CompressibilityFactorAt(gas, p);
}

// Gas moved between two gauge pressures of a vessel, in the gauge form.
double GaugeQuantity(const CompressibilityTable& gas, double high, double low, double volume) {
  // Each pressure takes its own factor before the difference is formed. With factors of 1, going
  // from 290 to 145 psig in 2 cubic feet moves 145 / 14.5 x 2 = 20 standard cubic feet.
  return (high * CompressibilityFactorAt(gas, high) - low * CompressibilityFactorAt(gas, low)) / kAtmosphere * volume;
}

// The model's state during a search, as the shared variables would hold it.
struct Evaluation {
  const TPumpRecord& Model;
  double GasFactor = 0;
  double CycleFraction = 0;
  double CompressionRatio = 0;
  double StallAir = 0;

  double Flow(double outlet, double inlet, double airDrive) {
    const FlowPoint p = ComputeFlow(Model, outlet, inlet, airDrive, GasFactor);
    CycleFraction = p.CycleFraction;
    CompressionRatio = p.CompressionRatio;
    StallAir = p.StallAirPressure;
    return p.GasFlow;
  }
  // Why a booster that gives no flow stands still: too little drive air for its
  // outlet, or else (too high a ratio, or derated to its stall point) `need`.
  void AddStall(double airDrive, double need, LimitMisses& misses) const {
    if (CycleFraction <= 0)
      misses.Add(Limit::DriveAir, StallAir, airDrive);
    else
      misses.Add(Limit::Stall, need, 0);
  }
  double Air(double airDrive) const { return AirConsumptionAt(FamilyOf(Model), airDrive, CycleFraction); }
  double Cycles() const { return CycleFraction * Model.MaxCycleRate; }
};

// The figures a model's evaluation leaves, which the outcome keeps of the last model.
void KeepLastModel(SearchOutcome& outcome, double gasFactor, double flow, double air, bool limited,
                   double cycleFraction, double compressionRatio) {
  outcome.GasFactor = gasFactor;
  outcome.GasFlow = flow;
  outcome.AirUsed = air;
  outcome.AirLimited = limited;
  outcome.CycleFraction = cycleFraction;
  outcome.CompressionRatio = compressionRatio;
}

// One infinity or NaN among the values is enough to make this false.
bool Finite(std::initializer_list<double> values) {
  return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

}  // namespace

// Decides which metric conversion ReadEntryText applies: flows and volumes are both divided by the
// litres in a cubic foot, pressures are multiplied by the psi in a bar.
EntryKind KindOf(SelectionEntry entry) {
  switch (entry) {
    case SelectionEntry::AirAvailable:
    case SelectionEntry::SupplyCapacity:
    case SelectionEntry::FlowRequired:
    case SelectionEntry::ReceiverCapacity:
      return EntryKind::FlowOrVolume;
    default:
      return EntryKind::Pressure;
  }
}

// Returns a reference into the caller's duty, so the same call serves to read and to set a value;
// it is valid only as long as that duty.
double& DutyValue(SelectionDuty& duty, SelectionEntry entry) {
  switch (entry) {
    case SelectionEntry::AirDrive:
      return duty.AirDrive;
    case SelectionEntry::AirAvailable:
      return duty.AirAvailable;
    case SelectionEntry::Inlet:
      return duty.Inlet;
    case SelectionEntry::SupplyStart:
      return duty.SupplyStart;
    case SelectionEntry::SupplyMin:
      return duty.SupplyMin;
    case SelectionEntry::SupplyCapacity:
      return duty.SupplyCapacity;
    case SelectionEntry::FlowRequired:
      return duty.FlowRequired;
    case SelectionEntry::Outlet:
      return duty.Outlet;
    case SelectionEntry::ReceiverStart:
      return duty.ReceiverStart;
    case SelectionEntry::ReceiverFinal:
      return duty.ReceiverFinal;
    case SelectionEntry::ReceiverCapacity:
      return duty.ReceiverCapacity;
  }
  return duty.AirDrive;
}

// The lists are static, so the returned reference stays valid for the whole run. An unknown type
// reads the flow entries, just as RunSelection falls back to the flow search.
const std::vector<SelectionEntry>& EntriesRead(std::uint8_t type) {
  using E = SelectionEntry;
  static const std::vector<SelectionEntry> kFlow = {E::AirDrive, E::AirAvailable, E::Outlet, E::Inlet, E::FlowRequired};
  static const std::vector<SelectionEntry> kFill = {E::AirDrive,      E::AirAvailable,  E::Inlet,
                                                    E::ReceiverStart, E::ReceiverFinal, E::ReceiverCapacity};
  static const std::vector<SelectionEntry> kTransfer = {E::AirDrive,      E::AirAvailable,    E::SupplyStart,
                                                        E::SupplyMin,     E::SupplyCapacity,  E::ReceiverStart,
                                                        E::ReceiverFinal, E::ReceiverCapacity};
  static const std::vector<SelectionEntry> kEmpty = {E::AirDrive,  E::AirAvailable,   E::SupplyStart,
                                                     E::SupplyMin, E::SupplyCapacity, E::Outlet};
  switch (type) {
    case kAppFillCyl:
      return kFill;
    case kAppTransfer:
      return kTransfer;
    case kAppEmptyCyl:
      return kEmpty;
    default:
      return kFlow;
  }
}

QString EntryText(double value, int decimals) {
  QString text = FormatFixed(value, kEntryDigits, decimals);
  const QChar separator = platform::DecimalSeparator();
  // Formatting may use the local separator; entry texts carry a point whatever the locale.
  if (separator != QLatin1Char('.')) text.replace(separator, QLatin1Char('.'));
  return text;
}

EntryReading ReadEntryText(const QString& text, EntryKind kind, bool metric, EntryEcho echo) {
  // Works on a copy: leading blanks go first, so a text of blanks alone is reported as empty, and
  // trailing ones are trimmed before the text is parsed or echoed in a message.
  QString t = text;
  while (t.startsWith(QLatin1Char(' '))) t.remove(0, 1);
  if (t.isEmpty()) return {std::nullopt, QStringLiteral("Null is not valid value")};
  TrimTrailingSpaces(t);
  const auto refused = [&] {
    return EntryReading{
        std::nullopt, (echo == EntryEcho::Whole ? t : platform::EchoedText(t)) + QStringLiteral(" is not valid value")};
  };
  const std::optional<double> value = platform::ParseDecimal(t.toStdString());
  // The sign is tested on the text as well as the value, because "-0" parses to a number that is
  // not below zero.
  if (!value || t.startsWith(QLatin1Char('-')) || *value < 0 || !std::isfinite(*value)) return refused();
  // Everything after this point is imperial: metric only affects how values are read here and how
  // results are shown.
  const double imperial = !metric                       ? *value
                          : kind == EntryKind::Pressure ? *value * kPsiPerBar
                                                        : *value / kLitresPerCubicFoot;
  // A pressure near the largest number overflows on its way from barg to psig.
  if (!std::isfinite(imperial)) return refused();
  return {imperial, {}};
}

std::array<QString, 5> ColumnHeadings(std::uint8_t type, bool metric) {
  std::array<QString, 5> h;
  h[0] = QStringLiteral("Model          Number      ");
  if (type == kAppFlow) {
    h[1] = metric ? QStringLiteral("Flow rate nl/min") : QStringLiteral("Flow rate Scfm");
    h[2] = metric ? QStringLiteral("Air used n.m3") : QStringLiteral("Air Used Scfm");
    h[3] = QStringLiteral("Cycles / Min");
    // The fifth heading stays empty: a flow duty has no total air.
    return h;
  }
  h[1] = type == kAppEmptyCyl ? QStringLiteral("Minutes to Empty") : QStringLiteral("Fill Time Minutes");
  h[2] = metric ? QStringLiteral("Average Air used n.m3") : QStringLiteral("Average Air Used Scfm");
  h[3] = QStringLiteral("Average    Cycles / Min");
  h[4] = metric ? QStringLiteral("Total Air     n.m3  ") : QStringLiteral("Total Air S.Cu.Ft");
  return h;
}

QStringList SearchOutcome::Lines() const {
  QStringList lines;
  for (const SelectionResult& r : Results) lines << r.Line;
  // The list is never empty: without results it holds this one line, from which ModelOfLine reads
  // no model.
  if (lines.isEmpty()) lines << kNoSelections;
  return lines;
}

TextMeasure ListFontMeasure() {
  // The fields are numbers and blanks, which the font does not kern: the sum of the
  // characters' advances is their width, and a search measures thousands of them.
  struct Advances {
    QFontMetricsF Metrics;
    QHash<char16_t, qreal> Known;
  };
  const QFont font =
      platform::QtFont(platform::Font{QStringLiteral("Arial"), 12, Qt::black, false, false}, platform::kScreenDpi);
  // The metrics and the widths found so far are held by a shared pointer, so copies of the
  // returned function fill and use one cache. Calls write to it, so they must not run at the same
  // time on two threads.
  const auto advances = std::make_shared<Advances>(Advances{QFontMetricsF(font), {}});
  return [advances](const QString& text) {
    qreal width = 0;
    for (const QChar c : text) {
      auto it = advances->Known.constFind(c.unicode());
      if (it == advances->Known.constEnd())
        it = advances->Known.insert(c.unicode(), advances->Metrics.horizontalAdvance(c));
      width += *it;
    }
    // Rounded once, after summing; rounding each character would let the errors add up along the
    // text.
    return static_cast<int>(std::lround(width));
  };
}

// Raises the outlet from the inlet pressure towards the stall pressure in fiftieths until the
// drive air needed fits the air available. The flow and air found there replace the caller's only
// when the flow is lower, so derating never raises a flow.
AirLimitedPoint LimitByAirSupply(const TPumpRecord& model, double gasFactor, double flow, double air,
                                 double cycleFraction, double inletPressure, double airPressure, double airAvailable) {
  AirLimitedPoint result{flow, air, false, cycleFraction};
  Evaluation e{model, gasFactor};
  const double stall = airPressure * model.AreaRatio + inletPressure * model.SupplyFactor;
  // With a drive of 100 psig, an area ratio of 10, an inlet of 100 and a supply factor of 1, stall
  // is 1100 and a step is 20.
  const double step = (stall - inletPressure) / 50;
  double f = e.Flow(inletPressure, inletPressure, airPressure);
  double a = e.Air(airPressure);
  int i = 0;
  // The first pass, with i at 0, repeats the point computed above, so being here at all means that
  // the air falls short even at an outlet equal to the inlet.
  while (a > airAvailable) {
    f = e.Flow(inletPressure + i * step, inletPressure, airPressure);
    a = e.Air(airPressure);
    ++i;
    result.Limited = true;
    // The last point tried is i = 50, the stall pressure itself; the count ends the loop there
    // even if the air never fits.
    if (i > 50) break;
  }
  // Otherwise the caller's flow is already as low as this point and its figures stand, though
  // Limited may still be true.
  if (f < flow) {
    result.Flow = f;
    result.Air = a;
    result.CycleFraction = e.CycleFraction;
  }
  // Without a limit the caller's cycle fraction is kept, whatever the trial point at the inlet
  // pressure gave.
  if (!result.Limited) result.CycleFraction = cycleFraction;
  return result;
}

// Turns a pressure worked out as for an ideal gas back into a real one, undoing the factor that
// Content multiplies by. Both the argument and the result are gauge pressures; the table lookup is
// absolute.
double RealGasPressure(const CompressibilityTable& gas, double p) {
  const double a = p + kAtmosphere;
  // Looks from the top for the highest entry, 1000 psi apart, whose pressure times factor lies
  // below a. If entries 2 and 3 were both 0.9, a = 2000 would pass over 2700 and stop at 1800,
  // giving 2000 / 0.9 - 14.5, about 2207.7 psig. The factor is not interpolated.
  int k = kCompressibilityEntries - 1;
  while (k > 0 && !(k * 1000 * gas[static_cast<size_t>(k)] < a)) --k;
  // Below the first entry's product the gas is treated as ideal and the pressure is returned as it
  // came.
  if (k == 0) return p;
  return a / gas[static_cast<size_t>(k)] - kAtmosphere;
}

void PadField(QString& text, const TextMeasure& measure) { PadToWidth(text, kPaddedWidth, measure); }

void PadToWidth(QString& text, int pixels, const TextMeasure& measure) {
  QString measured = text;
  // A closing tab stays in the text but is left out of the measuring, so only the visible part is
  // brought up to the width.
  if (measured.endsWith(QLatin1Char('\t'))) measured.chop(1);
  // At least 1, because the blank's width is a divisor below.
  const int blank = std::max(1, measure(QStringLiteral(" ")));
  int width = measure(measured);
  if (width >= pixels) return;
  // Blanks by their width first, then one at a time: text widths need not add up exactly.
  int blanks = (pixels - width) / blank;
  QString padding(blanks, QLatin1Char(' '));
  width = measure(padding + measured);
  while (width < pixels) {
    padding += QLatin1Char(' ');
    width = measure(padding + measured);
  }
  text.prepend(padding);
}

// What `first` and `air` mean depends on the type: a flow and an air rate for a flow duty, but the
// minutes and the total air for a vessel duty. Values come in imperial and are converted only
// here, for display.
QString FormatSelectionLine(std::uint8_t type, bool metric, int modelNumber, const QString& series,
                            const QString& suffix, double cycles, double air, double first,
                            const TextMeasure& measure) {
  const bool flow = type == kAppFlow;
  QString columns[4];
  if (flow) {
    columns[0] = metric ? Fixed(first * kLitresPerCubicFoot, 0) : Fixed(first, 1);
    columns[1] = metric ? Fixed(air * kLitresPerCubicFoot / 1000, 1) : Fixed(air, 0);
  } else {
    // The minutes must not be zero. A total of 120 over 8 minutes shows an average of 15 beside
    // the total of 120.
    const double average = air / first;
    columns[0] = Fixed(first, 0);
    columns[1] = metric ? Fixed(average * kLitresPerCubicFoot / 1000, 1) : Fixed(average, 0);
    columns[3] = metric ? Fixed(air * kLitresPerCubicFoot / 1000, 1) : Fixed(air, 0);
  }
  columns[2] = Fixed(cycles, 0);
  QString line = QStringLiteral("\t") + series + suffix + QStringLiteral("\t");
  // A flow duty's fourth column is empty but still gets its tab and padding. So each line has six
  // tabs, one in front, one after the designation and four here, and ModelOfLine finds the number
  // after the sixth.
  for (QString& column : columns) {
    column += QLatin1Char('\t');
    PadField(column, measure);
    line += column;
  }
  QString number = QString::number(modelNumber);
  PadField(number, measure);
  return line + number;
}

// Reads back the number that FormatSelectionLine puts at the end of a line; anything that is not
// such a line gives no model.
std::optional<int> ModelOfLine(const QString& line) {
  QString rest = line;
  for (int i = 0; i < 6; ++i) {
    const qsizetype tab = rest.indexOf(QLatin1Char('\t'));
    if (tab >= 0) rest.remove(0, tab + 1);
  }
  bool ok = false;
  const int number = rest.trimmed().toInt(&ok);
  // Only the text after a result line's sixth tab may be read: leading blanks allowed, nothing after.
  if (!ok || rest.isEmpty() || rest.back().isSpace() || rest.count(QLatin1Char('\t')) != 0) return std::nullopt;
  // The loop above passes over missing tabs silently, so a bare "12" would come this far as a
  // number; the count turns it away.
  if (line.count(QLatin1Char('\t')) < 6) return std::nullopt;
  return number;
}

FlowEvaluation EvaluateForFlow(const SelectionDuty& duty, const TPumpRecord& model, double gasFactor) {
  Evaluation e{model, gasFactor};
  FlowEvaluation x;
  x.Flow = e.Flow(duty.Outlet, duty.Inlet, duty.AirDrive);
  // Copied before derating, which overwrites the cycle fraction in e: the reason for a stall must
  // be judged from the model running freely at the duty.
  const Evaluation atDuty = e;
  x.CompressionRatio = e.CompressionRatio;
  x.Air = e.Air(duty.AirDrive);
  if (!duty.IgnoreAirAvailable) {
    const AirLimitedPoint d = LimitByAirSupply(model, gasFactor, x.Flow, x.Air, e.CycleFraction, duty.Inlet,
                                               duty.AirDrive, duty.AirAvailable);
    x.Flow = d.Flow;
    x.Air = d.Air;
    x.Limited = d.Limited;
    // Put back into e so that the cycle rate computed next belongs to the derated point.
    e.CycleFraction = d.CycleFraction;
  }
  x.Cycles = e.Cycles();
  x.GasFactor = e.GasFactor;
  x.CycleFraction = e.CycleFraction;
  // The flow must exceed what is required; an equal flow is a miss. The test is written as a
  // negation so that a NaN flow also counts as one.
  if (!(x.Flow > duty.FlowRequired || duty.IgnoreFlowRate)) x.Misses.Add(Limit::Flow, duty.FlowRequired, x.Flow);
  if (!(x.Flow >= kStalledFlow)) atDuty.AddStall(duty.AirDrive, duty.FlowRequired, x.Misses);
  AddPressureMisses(model, duty.AirDrive, {duty.Inlet, duty.Inlet, duty.Outlet, x.CompressionRatio}, x.Misses);
  x.Finite = Finite({x.Flow, x.Air, x.Cycles});
  return x;
}

SearchOutcome SelectForFlow(const SelectionDuty& duty, const TextMeasure& measure) {
  SearchOutcome outcome;
  outcome.Duty = duty;
  DutyFault fault;
  // The checks run on and the last fault found is the one reported: with no flow required and too
  // low an air drive, the user reads about the air drive.
  if (!(duty.FlowRequired > 0))
    fault.Set(QStringLiteral("Flow rate cannot be zero!\rNo booster needed."), SelectionEntry::FlowRequired);
  CheckAirDrive(duty.AirDrive, fault);
  if (duty.Outlet < duty.Inlet) fault.Set(QStringLiteral("Outlet pressure must be greater\rthan inlet pressure!"));
  if (fault.Found()) return Refusal(outcome, fault);

  // The inlet pressure is the same for every model, so one factor serves the whole search.
  const double gasFactor = CompressibilityFactorAt(CompressibilityTableOf(duty.GasType), duty.Inlet);
  for (int n = 1; n <= kModelCount; ++n) {
    const TPumpRecord& model = *CatalogueRow(n);
    const FlowEvaluation x = EvaluateForFlow(duty, model, gasFactor);
    // Must come before the test that skips a model, since the figures are kept for models that do
    // not qualify too.
    KeepLastModel(outcome, x.GasFactor, x.Flow, x.Air, x.Limited, x.CycleFraction, x.CompressionRatio);
    if (!x.Qualifies()) continue;
    SelectionResult r;
    r.Model = n;
    r.Designation = Designation(model);
    r.GasFlow = x.Flow;
    r.AirUsed = x.Air;
    r.CyclesPerMinute = x.Cycles;
    r.AirLimited = x.Limited;
    r.Line =
        FormatSelectionLine(kAppFlow, duty.Metric, n, model.Series, model.Suffix, x.Cycles, x.Air, x.Flow, measure);
    outcome.Results.push_back(std::move(r));
  }
  return outcome;
}

namespace {

// A model's derating to the air available through its run.
struct Derating {
  bool Limited = false;
  double Flow = 0;    // the derated flow of the latest derating
  double Air = 0;     // and its air: no later step of a derated model uses more
  double Cycles = 0;  // and its cycle rate: no later step of a derated draw runs faster
};

// Expects d.Flow and d.Air to hold the figures to be limited and e the cycle fraction that goes
// with the latest Flow call. Because the result goes back into d, repeated calls can only lower
// the flow.
void Derate(const SelectionDuty& duty, Evaluation& e, double inlet, Derating& d) {
  const AirLimitedPoint p =
      LimitByAirSupply(e.Model, e.GasFactor, d.Flow, d.Air, e.CycleFraction, inlet, duty.AirDrive, duty.AirAvailable);
  d.Flow = p.Flow;
  d.Air = p.Air;
  d.Limited = p.Limited;
  e.CycleFraction = p.CycleFraction;
  d.Cycles = e.Cycles();
}

// Step 0: the free-running point the first step integrates from, and the
// derating there unless the air available is ignored.
VesselPoint StartRun(const SelectionDuty& duty, const CompressibilityTable& gas, const VesselSteps& steps,
                     Evaluation& e, Derating& d, LimitMisses& misses) {
  // The evaluation arrives with the factor of the end point. A supply vessel starts at another
  // pressure and needs its own factor; a fill's inlet is constant and keeps the one it has.
  if (duty.Type != kAppFillCyl) e.GasFactor = CompressibilityFactorAt(gas, steps.In(0));
  VesselPoint start;
  start.Flow = e.Flow(steps.Out(0), steps.In(0), duty.AirDrive);
  start.Air = e.Air(duty.AirDrive);
  start.Cycles = e.Cycles();
  // Tested on the free-running rate, before derating can lower it.
  if (start.Cycles > kMostStartCycles) misses.Add(Limit::StartCycles, kMostStartCycles, start.Cycles);
  d = {false, start.Flow, start.Air, start.Cycles};
  if (!duty.IgnoreAirAvailable) Derate(duty, e, steps.In(0), d);
  // Only the cycle rate is replaced by the derated one: flow and air in the start point stay
  // free-running, and the step functions cap them later through Previous.
  start.Cycles = d.Cycles;
  return start;
}

// A fill's step s: the model at the step's receiver pressure; a derated model
// gives no more flow and uses no more air than at its derated start.
VesselPoint FillStep(const SelectionDuty& duty, const VesselSteps& steps, int s, Evaluation& e, const Derating& d,
                     VesselIntegration& run) {
  VesselPoint p;
  p.Flow = e.Flow(steps.Out(s), steps.In(s), duty.AirDrive);
  p.Air = e.Air(duty.AirDrive);
  p.Cycles = e.Cycles();
  // The previous point is capped along with the new one, as the run's first point was stored
  // free-running. This must happen before the step is added to the integration.
  if (d.Limited) {
    VesselPoint& previous = run.Previous();
    const double startFlow = run.Run().Flows[0];
    previous.Flow = std::min(previous.Flow, startFlow);
    p.Flow = std::min(p.Flow, startFlow);
    previous.Air = std::min(previous.Air, d.Air);
    p.Air = std::min(p.Air, d.Air);
  }
  return p;
}

// A transfer's or an emptying's step s: the model drawing from the step's supply
// pressure, derated again there, so that its flow and air only ever fall.
VesselPoint DrawStep(const SelectionDuty& duty, const CompressibilityTable& gas, const VesselSteps& steps, int s,
                     Evaluation& e, Derating& d, VesselIntegration& run) {
  const double startFlow = run.Run().Flows[0];
  // Here Limited still tells of the previous step's derating; the test further down uses the one
  // just made for this step.
  if (d.Limited) {
    VesselPoint& previous = run.Previous();
    previous.Flow = std::min(previous.Flow, startFlow);
    previous.Air = std::min(previous.Air, d.Air);
  }
  // Set before derating, which computes its trial points with this factor. The supply pressure
  // falls from step to step, so the factor must follow it.
  e.GasFactor = CompressibilityFactorAt(gas, steps.In(s));
  if (!duty.IgnoreAirAvailable) Derate(duty, e, steps.In(s), d);
  VesselPoint p;
  p.Flow = e.Flow(steps.Out(s), steps.In(s), duty.AirDrive);
  p.Air = e.Air(duty.AirDrive);
  p.Cycles = e.Cycles();
  // The free-running figures at this step may lie above what the air allows, so flow, air and
  // cycle rate are each held to the derated limits.
  if (d.Limited) {
    p.Flow = std::min(p.Flow, startFlow);
    p.Air = std::min(p.Air, d.Air);
    p.Cycles = std::min(p.Cycles, d.Cycles);
  }
  return p;
}

}  // namespace

VesselEvaluation EvaluateForVessel(const SelectionDuty& duty, const VesselSteps& steps, const TPumpRecord& model) {
  const CompressibilityTable gas = CompressibilityTableOf(duty.GasType);
  const bool fill = duty.Type == kAppFillCyl;
  // The factor belongs to the point evaluated first, the end point: a fill's constant inlet, or
  // the supply pressure at step 10.
  Evaluation e{model, CompressibilityFactorAt(gas, fill ? duty.Inlet : steps.In(10))};
  VesselEvaluation x;
  x.StepLargeEnough = steps.StepVolume > kSmallestStep;
  // The hardest point first: highest receiver, lowest supply pressure.
  x.EndFlow = e.Flow(steps.Out(10), steps.In(10), duty.AirDrive);
  x.Integrated = x.EndFlow >= kEndFlow;
  // A model too weak at the end point is not integrated; it keeps that point's figures and a miss
  // saying whether it stalls or merely gives too little.
  if (!x.Integrated) {
    x.GasFlow = x.EndFlow;
    x.AirUsed = e.Air(duty.AirDrive);
    if (!(x.EndFlow >= kStalledFlow))
      e.AddStall(duty.AirDrive, kEndFlow, x.Misses);
    else
      x.Misses.Add(Limit::EndFlow, kEndFlow, x.EndFlow);
  } else {
    Derating d;
    const VesselPoint start = StartRun(duty, gas, steps, e, d, x.Misses);
    // The derated flow is passed beside the free-running start, so the run can hold both until the
    // first step caps the start point.
    VesselIntegration integration(duty.Type, steps, start, d.Flow);
    // The step function is an argument of Add and so finishes before Add begins; that lets it
    // correct the previous point before the integration uses it.
    for (int s = 1; s <= kVesselSteps; ++s)
      integration.Add(
          s, fill ? FillStep(duty, steps, s, e, d, integration) : DrawStep(duty, gas, steps, s, e, d, integration));
    x.Run = integration.Run();
    // These are the figures of the latest derating, or of the free-running start when the air
    // available is ignored.
    x.GasFlow = d.Flow;
    x.AirUsed = d.Air;
    x.Limited = d.Limited;
    if (!x.Run.Passed) x.Misses.Add(Limit::StepTime, kLongestStep, x.Run.LongestStep);
    // A model derated to its stall point keeps the 0.001 scfm of a stalled booster at every
    // step: it moves no gas, however soon a small vessel's steps add up.
    const auto& flows = x.Run.Flows;
    if (std::none_of(flows.begin(), flows.end(), [](double f) { return f >= kStalledFlow; }))
      x.Misses.Add(Limit::Stall, kEndFlow, 0);
    if (!(x.Run.Time > kShortestTime)) x.Misses.Add(Limit::Time, kShortestTime, x.Run.Time);
    x.Finite = Finite({x.Run.Time, x.Run.TotalAir, x.Run.Cycles});
  }
  // The ratio is that of the last Flow call: the end point for a model not integrated, the last
  // step for one that was.
  AddPressureMisses(model, duty.AirDrive, {steps.InEnd, steps.InStart, steps.OutEnd, e.CompressionRatio}, x.Misses);
  x.GasFactor = e.GasFactor;
  x.CycleFraction = e.CycleFraction;
  x.CompressionRatio = e.CompressionRatio;
  return x;
}

namespace {

// The ten-step search shared by the three vessel types once the duty is checked.
void SearchVessels(SearchOutcome& outcome, const VesselSteps& steps, const TextMeasure& measure) {
  const SelectionDuty& duty = outcome.Duty;
  outcome.Steps = steps;
  for (int n = 1; n <= kModelCount; ++n) {
    const TPumpRecord& model = *CatalogueRow(n);
    const VesselEvaluation x = EvaluateForVessel(duty, steps, model);
    // Flows are kept for every model that was integrated, also for those that miss another limit;
    // the other rows stay unset.
    if (x.Integrated) outcome.FlowRows[static_cast<size_t>(n - 1)] = x.Run.Flows;
    KeepLastModel(outcome, x.GasFactor, x.GasFlow, x.AirUsed, x.Limited, x.CycleFraction, x.CompressionRatio);
    if (!x.Qualifies()) continue;
    const VesselRun& run = x.Run;
    SelectionResult r;
    r.Model = n;
    r.Designation = Designation(model);
    r.Time = run.Time;
    r.Minutes = MinutesShown(run.Time);
    r.TotalAir = run.TotalAir;
    // Divided by the minutes as shown, not the exact time, so that the average, the minutes and
    // the total in a line agree with one another.
    r.AverageAir = run.TotalAir / r.Minutes;
    // Stalled steps count cycle rates a rounding's width below 0; a booster never runs backwards.
    r.AverageCycles = std::max(0.0, run.Cycles / run.Time);
    r.Steps.assign(run.Steps.begin(), run.Steps.end());
    r.CyclesPerMinute = r.AverageCycles;
    r.AirLimited = x.Limited;
    r.GasFlow = x.GasFlow;
    r.AirUsed = x.AirUsed;
    r.Line = FormatSelectionLine(duty.Type, duty.Metric, n, model.Series, model.Suffix, r.AverageCycles, r.TotalAir,
                                 r.Minutes, measure);
    outcome.Results.push_back(std::move(r));
  }
}

double StepVolumeOf(double quantity) {
  // A tenth of the gas to be moved: 20 standard cubic feet give steps of 2. Zero, a negative
  // quantity and NaN all fail the comparison and take the small positive step instead.
  const double dV = quantity / 10;
  return dV > 0 ? dV : 0.001;
}

}  // namespace

SearchOutcome SelectForFill(const SelectionDuty& input, const SelectionQuestion& ask, const TextMeasure& measure) {
  SearchOutcome outcome;
  outcome.Duty = input;
  SelectionDuty& duty = outcome.Duty;
  // The correction comes before the checks, so they judge the duty as it will be run. A raised
  // start pressure can then turn out to be above the final one.
  if (duty.ReceiverStart < duty.Inlet) {
    if (!ask(kEqualise, platform::MessageButtons::OkCancel)) return Declined(outcome);
    duty.ReceiverStart = duty.Inlet;
    outcome.Corrections.push_back({SelectionEntry::ReceiverStart, QString()});  // the screen copies the inlet's text
  }
  DutyFault fault;
  CheckAirDrive(duty.AirDrive, fault);
  if (duty.ReceiverStart > duty.ReceiverFinal)
    fault.Set(QStringLiteral("Initial outlet pressure must be less than final outlet pressure!"));
  if (fault.Found()) return Refusal(outcome, fault);

  const CompressibilityTable gas = CompressibilityTableOf(duty.GasType);
  VesselSteps steps;
  // The source is at constant pressure, so both ends of the inlet are the same and only the
  // receiver's pressure changes over the steps.
  steps.InStart = steps.InEnd = duty.Inlet;
  steps.OutStart = duty.ReceiverStart;
  steps.OutEnd = duty.ReceiverFinal;
  steps.StepVolume = StepVolumeOf(GaugeQuantity(gas, duty.ReceiverFinal, duty.ReceiverStart, duty.ReceiverCapacity));
  SearchVessels(outcome, steps, measure);
  return outcome;
}

SearchOutcome SelectForTransfer(const SelectionDuty& input, const SelectionQuestion& ask, const TextMeasure& measure) {
  SearchOutcome outcome;
  outcome.Duty = input;
  SelectionDuty& duty = outcome.Duty;
  const CompressibilityTable gas = CompressibilityTableOf(duty.GasType);
  // Contents at the start, at the supply's minimum and at the receiver's final pressure. The gas
  // the receiver needs, rF - r0, must not exceed what the supply can give, s0 - sMin.
  const double s0 = Content(gas, duty.SupplyStart, duty.SupplyCapacity);
  const double r0 = Content(gas, duty.ReceiverStart, duty.ReceiverCapacity);
  const double sMin = Content(gas, duty.SupplyMin, duty.SupplyCapacity);
  const double rF = Content(gas, duty.ReceiverFinal, duty.ReceiverCapacity);
  if (rF - r0 > s0 - sMin)
    return Refusal(outcome,
                   QStringLiteral("There is not enough gas in the supply cylinder to fill\rthe outlet cylinder to the "
                                  "final pressure."),
                   platform::MessageKind::Warning);
  // An empty supply that passed the check has nothing to transfer, and its end pressure
  // would divide by the capacity; a receiver of no capacity goes on to the checks below.
  if (!(duty.SupplyCapacity > 0))
    return Refusal(outcome, QStringLiteral("Supply cylinder capacity cannot be zero!"), platform::MessageKind::Error,
                   SelectionEntry::SupplyCapacity);
  // What is left in the supply, turned back into a pressure. With factors of 1, 10 cubic feet at
  // 2900 psig and a receiver of 5 going from 145 to 1595, the contents are 2010, 55 and 555, which
  // leaves 1510, or 2175 psig. Only the sum s0 + r0 counts, so equalising the vessels below does
  // not change it.
  double pEnd = (s0 + r0 - rF) * kAtmosphere / duty.SupplyCapacity - kAtmosphere;
  // Gas type 0 keeps the ideal figure.
  if (duty.GasType != 0) pEnd = RealGasPressure(gas, pEnd);
  // An overflow can make the comparison above work on NaN, which is false and lets the duty
  // through; it is caught here, before any question is put.
  if (!Finite({s0, r0, sMin, rF, pEnd}))
    return Refusal(outcome, QStringLiteral("The cylinders' pressures and capacities are too large to compute."),
                   platform::MessageKind::Error);
  if (pEnd < 99 && !ask(QStringLiteral("Final inlet pressure will be lower than 7 bar (100 psi)\rProceed anyway."),
                        platform::MessageButtons::YesNo))
    return Declined(outcome);
  if (pEnd < duty.SupplyMin)
    outcome.Corrections.push_back({SelectionEntry::SupplyMin, PressureEntryText(pEnd, duty.Metric)});
  if (duty.ReceiverStart < duty.SupplyStart) {
    if (!ask(kEqualise, platform::MessageButtons::OkCancel)) return Declined(outcome);
    // All the gas spread over both capacities. With the figures above, (2010 + 55) / 15 x 14.5 -
    // 14.5 is about 1981.7 psig. The sum of the capacities cannot be zero, as the supply's was
    // checked.
    double pEq = (s0 + r0) / (duty.SupplyCapacity + duty.ReceiverCapacity) * kAtmosphere - kAtmosphere;
    if (duty.GasType != 0) pEq = RealGasPressure(gas, pEq);
    // The duty takes the exact pressure while the screen gets the rounded text.
    duty.SupplyStart = duty.ReceiverStart = pEq;
    const QString text = PressureEntryText(pEq, duty.Metric);
    outcome.Corrections.push_back({SelectionEntry::SupplyStart, text});
    outcome.Corrections.push_back({SelectionEntry::ReceiverStart, text});
  }
  DutyFault fault;
  CheckAirDrive(duty.AirDrive, fault);
  if (duty.ReceiverStart > duty.ReceiverFinal)
    fault.Set(QStringLiteral("Initial outlet pressure must be less than final outlet pressure!"));
  // Equalising may have lowered the supply's start below its minimum, which is why this is tested
  // only now.
  if (duty.SupplyMin > duty.SupplyStart)
    fault.Set(QStringLiteral("Minimum pressure must be lower than initial pressure!"));
  if (fault.Found()) return Refusal(outcome, fault);
  // Separate from the earlier question, which was about the computed end pressure; one search can
  // ask both.
  if (duty.SupplyMin < 99 &&
      !ask(QStringLiteral("Minimum inlet pressure is lower than 7 bar (100 psi)\rProceed anyway."),
           platform::MessageButtons::YesNo))
    return Declined(outcome);

  VesselSteps steps;
  steps.InStart = duty.SupplyStart;
  steps.InEnd = pEnd;
  steps.OutStart = duty.ReceiverStart;
  steps.OutEnd = duty.ReceiverFinal;
  // The supply is followed down to the computed end pressure, not to the minimum entered, and the
  // step is a tenth of what it gives up on the way.
  steps.StepVolume = StepVolumeOf(GaugeQuantity(gas, duty.SupplyStart, pEnd, duty.SupplyCapacity));
  SearchVessels(outcome, steps, measure);
  // The end pressure is told only when some model can do the transfer. The note doubles as the
  // sign for StoreInSharedState that the end pressure is set.
  if (!outcome.Results.empty()) {
    outcome.SupplyEndPressure = pEnd;
    outcome.TransferNote = QStringLiteral("The pressure in the supply cylinder will be reduced to ") +
                           (duty.Metric ? FormatFixed(pEnd / kPsiPerBar, kEntryDigits, 2) + QStringLiteral(" barg ")
                                        : FormatFixed(pEnd, kEntryDigits, 0) + QStringLiteral(" psig ")) +
                           QStringLiteral("after this transfer.");
  }
  return outcome;
}

SearchOutcome SelectForEmptying(const SelectionDuty& input, const SelectionQuestion& ask, const TextMeasure& measure) {
  SearchOutcome outcome;
  outcome.Duty = input;
  SelectionDuty& duty = outcome.Duty;
  // A supply above the outlet pressure is taken as let down to it first, so the run starts from
  // equal pressures.
  if (duty.Outlet < duty.SupplyStart) {
    if (!ask(QStringLiteral("Initial pressure is higher than outlet pressure!\rreduce initial pressure before "
                            "starting booster."),
             platform::MessageButtons::OkCancel))
      return Declined(outcome);
    duty.SupplyStart = duty.Outlet;
    outcome.Corrections.push_back({SelectionEntry::SupplyStart, PressureEntryText(duty.Outlet, duty.Metric)});
  }
  DutyFault fault;
  CheckAirDrive(duty.AirDrive, fault);
  // Tested after the correction: a start lowered to the outlet pressure may now lie below the
  // minimum.
  if (duty.SupplyMin > duty.SupplyStart)
    fault.Set(QStringLiteral("Minimum pressure must be lower than initial pressure!"));
  if (fault.Found()) return Refusal(outcome, fault);

  const CompressibilityTable gas = CompressibilityTableOf(duty.GasType);
  VesselSteps steps;
  steps.InStart = duty.SupplyStart;
  steps.InEnd = duty.SupplyMin;
  // The outlet is held constant; only the supply pressure falls, from its start to the minimum
  // entered.
  steps.OutStart = steps.OutEnd = duty.Outlet;
  steps.StepVolume = StepVolumeOf(GaugeQuantity(gas, duty.SupplyStart, duty.SupplyMin, duty.SupplyCapacity));
  SearchVessels(outcome, steps, measure);
  return outcome;
}

SearchOutcome RunSelection(const SelectionDuty& duty, const SelectionQuestion& ask, const TextMeasure& measure) {
  std::vector<AskedQuestion> asked;
  // Wraps the caller's question so that each text is kept with its answer, also when the answer
  // ends the search.
  const SelectionQuestion recorded = [&](const QString& text, platform::MessageButtons buttons) {
    const bool yes = ask(text, buttons);
    asked.push_back({text, buttons, yes});
    return yes;
  };
  SearchOutcome outcome;
  switch (duty.Type) {
    case kAppFillCyl:
      outcome = SelectForFill(duty, recorded, measure);
      break;
    case kAppTransfer:
      outcome = SelectForTransfer(duty, recorded, measure);
      break;
    case kAppEmptyCyl:
      outcome = SelectForEmptying(duty, recorded, measure);
      break;
    default:
      outcome = SelectForFlow(duty, measure);
      break;
  }
  // Set after the switch, because each search returns a new outcome that replaces this one.
  // Entered keeps the duty as it came in, while Duty may hold corrections.
  outcome.Entered = duty;
  outcome.Questions = std::move(asked);
  return outcome;
}

void StoreInSharedState(const SearchOutcome& outcome) {
  // The duty as corrected, not as entered. It is stored even when the search was refused or
  // declined; the results below are not.
  const SelectionDuty& d = outcome.Duty;
  Shared.ApplicationType = d.Type;
  Shared.MetricUnits = d.Metric;
  Shared.AirDrivePressure = d.AirDrive;
  Shared.AirAvailable = d.AirAvailable;
  Shared.InletPressure = d.Inlet;
  Shared.OutletPressure = d.Outlet;
  Shared.FlowRequired = d.FlowRequired;
  Shared.SupplyStartPressure = d.SupplyStart;
  Shared.SupplyMinPressure = d.SupplyMin;
  Shared.SupplyCapacity = d.SupplyCapacity;
  Shared.ReceiverStartPressure = d.ReceiverStart;
  Shared.ReceiverFinalPressure = d.ReceiverFinal;
  Shared.ReceiverCapacity = d.ReceiverCapacity;
  Shared.IgnoreAirAvailable = d.IgnoreAirAvailable;
  Shared.IgnoreFlowRate = d.IgnoreFlowRate;
  if (outcome.End != SearchEnd::Listed) return;
  // The figures kept in the outcome are those of the last catalogue row, so that model is made the
  // current one with them.
  Shared.ModelIndex = kModelCount;
  LoadModel(kModelCount);
  Shared.GasFactor = outcome.GasFactor;
  Shared.GasFlow = outcome.GasFlow;
  Shared.AirUsed = outcome.AirUsed;
  Shared.AirLimited = outcome.AirLimited;
  Shared.CycleFraction = outcome.CycleFraction;
  Shared.CompressionRatio = outcome.CompressionRatio;
  // Rows of models that were not integrated are skipped, and the shared table keeps there what it
  // held before.
  for (size_t n = 0; n < outcome.FlowRows.size(); ++n)
    if (outcome.FlowRows[n]) Shared.FlowTable[n] = *outcome.FlowRows[n];
  if (!outcome.TransferNote.isEmpty()) Shared.SupplyEndPressure = outcome.SupplyEndPressure;
}
