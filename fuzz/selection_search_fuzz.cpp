// The four selection searches over typed duties. The first line names the type and
// the options ("transfer metric ignore-air yes gas=3"; unknown words are ignored);
// each following line is the text of one entry, in the order the type reads them.
// An entry the screen would refuse ends the run there, as it ends the search.
// Whatever the duty, the figures of a listed model are finite and sensible and its
// line is one the list and the printout can read back.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cmath>
#include <cstdint>

#include "catalogue/shared_state.h"
#include "fuzz/fuzz_support.h"
#include "platform/numbers.h"
#include "selection/selection_search.h"

namespace {

constexpr double kStalledFlow = 0.0015;  // a stalled model computes 0.001 scfm

SelectionDuty DutyOptions(const QString& line, bool& yes) {
  SelectionDuty duty;
  yes = false;
  const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
  for (const QString& word : words) {
    if (word == QLatin1String("fill")) duty.Type = kAppFillCyl;
    if (word == QLatin1String("transfer")) duty.Type = kAppTransfer;
    if (word == QLatin1String("empty")) duty.Type = kAppEmptyCyl;
    if (word == QLatin1String("metric")) duty.Metric = true;
    if (word == QLatin1String("ignore-air")) duty.IgnoreAirAvailable = true;
    if (word == QLatin1String("ignore-flow")) duty.IgnoreFlowRate = true;
    if (word == QLatin1String("yes")) yes = true;
    if (word.startsWith(QLatin1String("gas=")) && word.size() == 5 && word[4] >= QLatin1Char('0') &&
        word[4] <= QLatin1Char('6'))
      duty.GasType = word[4].digitValue();
  }
  return duty;
}

bool ReadsAsNumber(const QString& text) {
  const QString lower = text.toLower();
  return !lower.contains(QLatin1String("inf")) && !lower.contains(QLatin1String("nan"));
}

void CheckLine(const SelectionResult& r) {
  FUZZ_CHECK(r.Line.count(QLatin1Char('\t')) == 6);
  FUZZ_CHECK(r.Line.startsWith(QLatin1Char('\t') + r.Designation + QLatin1Char('\t')));
  FUZZ_CHECK(ModelOfLine(r.Line) == r.Model);
  FUZZ_CHECK(ReadsAsNumber(r.Line));
}

void CheckFlowResult(const SelectionResult& r) {
  FUZZ_CHECK(std::isfinite(r.GasFlow) && r.GasFlow >= kStalledFlow);
  FUZZ_CHECK(std::isfinite(r.AirUsed) && r.AirUsed >= 0);
  FUZZ_CHECK(std::isfinite(r.CyclesPerMinute) && r.CyclesPerMinute >= 0);
}

void CheckVesselResult(const SearchOutcome& o, const SelectionResult& r) {
  FUZZ_CHECK(std::isfinite(r.Time) && r.Time > 0.033);
  FUZZ_CHECK(r.Minutes >= 1 && r.Minutes == platform::TruncToInt(r.Time + 0.98));
  FUZZ_CHECK(std::isfinite(r.TotalAir) && r.TotalAir >= 0);
  FUZZ_CHECK(std::isfinite(r.AverageAir) && r.AverageAir >= 0);
  FUZZ_CHECK(std::isfinite(r.AverageCycles) && r.AverageCycles >= 0);  // a booster never runs backwards
  const auto& row = o.FlowRows[static_cast<size_t>(r.Model - 1)];
  FUZZ_CHECK(row.has_value());
  bool moves = false;
  for (const double f : *row) {
    FUZZ_CHECK(std::isfinite(f) && f > 0);
    moves = moves || f >= kStalledFlow;
  }
  FUZZ_CHECK(moves);  // a model standing still at every step is not listed
}

void CheckOutcome(const SearchOutcome& o) {
  const bool vessel = o.Duty.Type != kAppFlow;
  const QStringList lines = o.Lines();
  switch (o.End) {
    case SearchEnd::Refused:
      FUZZ_CHECK(!o.Message.isEmpty());
      [[fallthrough]];
    case SearchEnd::Declined:
      FUZZ_CHECK(o.Results.empty());
      return;
    case SearchEnd::Listed:
      break;
  }
  FUZZ_CHECK(lines.size() == static_cast<qsizetype>(std::max<size_t>(o.Results.size(), 1)));
  if (o.Results.empty()) FUZZ_CHECK(lines == QStringList{kNoSelections});
  int previous = 0;
  for (const SelectionResult& r : o.Results) {
    FUZZ_CHECK(r.Model > previous && r.Model <= kModelCount);  // catalogue order, each model once
    previous = r.Model;
    CheckLine(r);
    if (vessel)
      CheckVesselResult(o, r);
    else
      CheckFlowResult(r);
  }
  if (o.Duty.Type == kAppTransfer && !o.Results.empty()) {
    FUZZ_CHECK(std::isfinite(o.SupplyEndPressure));
    FUZZ_CHECK(o.TransferNote.endsWith(QLatin1String("after this transfer.")) && ReadsAsNumber(o.TransferNote));
  }
}

// Corrected entries are written for the screen to read back; a number near the
// largest double may round past it, so only ordinary duties are held to it.
void CheckCorrections(const SearchOutcome& o, double largestEntry) {
  if (largestEntry > 1e300) return;
  for (const EntryCorrection& c : o.Corrections) {
    if (c.Text.isEmpty()) {
      FUZZ_CHECK(o.Duty.Type == kAppFillCyl && c.Entry == SelectionEntry::ReceiverStart);  // copies the inlet's text
      continue;
    }
    FUZZ_CHECK(platform::ParseDecimal(c.Text.toStdString()).has_value());
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  platform::SetDecimalSeparator(QLatin1Char('.'));
  const QStringList lines =
      QString::fromUtf8(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)))
          .split(QLatin1Char('\n'));
  bool yes = false;
  SelectionDuty duty = DutyOptions(lines.value(0), yes);
  double largest = 0;
  const std::vector<SelectionEntry>& entries = EntriesRead(duty.Type);
  for (size_t i = 0; i < entries.size(); ++i) {
    const EntryReading reading =
        ReadEntryText(lines.value(static_cast<qsizetype>(i) + 1), KindOf(entries[i]), duty.Metric);
    if (!reading.Value) return 0;
    DutyValue(duty, entries[i]) = *reading.Value;
    largest = std::max(largest, *reading.Value);
  }

  int questions = 0;
  const SelectionQuestion ask = [&](const QString& text, platform::MessageButtons) {
    FUZZ_CHECK(!text.isEmpty());
    ++questions;
    return yes;
  };
  // Eight pixels a character: the searches' padding, without a font to measure with.
  const TextMeasure measure = [](const QString& text) { return 8 * static_cast<int>(text.size()); };
  const SearchOutcome outcome = RunSelection(duty, ask, measure);
  FUZZ_CHECK(questions <= 3);
  if (outcome.End == SearchEnd::Declined) FUZZ_CHECK(!yes && questions > 0);
  CheckOutcome(outcome);
  CheckCorrections(outcome, largest);
  return 0;
}
