/*
 * Turns a typed duty into an outcome in two stages. CheckDuty converts the entry texts to numbers
 * and stops at the first refusal; RunCheckedDuty hands the result to the search and maps how it
 * ended to an outcome and a message. RunDuty chains the two, so a refused entry never reaches the
 * search. CorrectedEntryTexts works afterwards, from the typed duty and the finished search
 * together.
 */
#include "selection/duty_run.h"

namespace {

QString Printable(QString text) { return text.replace(QLatin1Char('\r'), QLatin1Char('\n')); }

}  // namespace

DutyCheck CheckDuty(const TypedDuty& typed, EntryEcho echo) {
  SelectionDuty duty;
  duty.Type = typed.Type;
  duty.Metric = typed.Metric;
  duty.GasType = typed.GasType;
  duty.IgnoreAirAvailable = typed.IgnoreAir;
  duty.IgnoreFlowRate = typed.IgnoreFlow;
  // Only entries this type reads are checked, so a bad text in another entry does not refuse the
  // duty.
  for (SelectionEntry e : EntriesRead(duty.Type)) {
    const EntryReading reading = ReadEntryText(typed.EntryText(e), KindOf(e), duty.Metric, echo);
    // Away from the screen, whose message box stands beside the edit, the message names the entry.
    if (!reading.Value)
      return {std::nullopt, EntryOptionName(e) + QStringLiteral(": ") + reading.Message, EntryOptionName(e)};
    DutyValue(duty, e) = *reading.Value;
  }
  return {duty, QString(), QString()};
}

DutyRun RunCheckedDuty(const SelectionDuty& duty, bool answerYes, const TextMeasure& measure) {
  QString unanswered;
  // Answering no also keeps the question's text, which becomes the message when the search ends as
  // Declined.
  const SelectionQuestion ask = [&](const QString& question, platform::MessageButtons) {
    if (!answerYes) unanswered = question;
    return answerYes;
  };
  DutyRun run;
  SearchOutcome outcome = RunSelection(duty, ask, measure);
  switch (outcome.End) {
    case SearchEnd::Declined:
      run.Outcome = DutyOutcome::Question;
      run.Message = Printable(unanswered);
      return run;
    case SearchEnd::Refused:
      run.Outcome = DutyOutcome::Refused;
      run.Message = Printable(outcome.Message);
      if (outcome.RefusedEntry) run.Field = EntryOptionName(*outcome.RefusedEntry);
      return run;
    case SearchEnd::Listed:
      break;
  }
  run.Outcome = outcome.Results.empty() ? DutyOutcome::None : DutyOutcome::Listed;
  if (outcome.Results.empty()) run.Message = kNoSelections;
  // Moved last, because the lines above still read the results.
  run.Search = std::move(outcome);
  return run;
}

DutyRun RunDuty(const TypedDuty& duty, const TextMeasure& measure) {
  const DutyCheck check = CheckDuty(duty);
  if (!check.Duty) return {DutyOutcome::Refused, Printable(check.Message), std::nullopt, check.Field};
  return RunCheckedDuty(*check.Duty, duty.AnswerYes, measure);
}

QString DutyOutcomeName(DutyOutcome outcome) {
  switch (outcome) {
    case DutyOutcome::Listed:
      return QStringLiteral("listed");
    case DutyOutcome::None:
      return QStringLiteral("none");
    case DutyOutcome::Refused:
      return QStringLiteral("refused");
    case DutyOutcome::Question:
      return QStringLiteral("question");
  }
  return QStringLiteral("refused");
}

std::array<QString, kSelectionEntryCount> CorrectedEntryTexts(const TypedDuty& duty, const SearchOutcome& outcome) {
  std::array<QString, kSelectionEntryCount> texts;
  for (SelectionEntry e : EntriesRead(duty.Type)) texts[static_cast<size_t>(e)] = duty.EntryText(e).trimmed();
  // Corrections go over the typed texts in their order, so an empty one copies the inlet's text as
  // it stands by then, with any earlier correction to it.
  for (const EntryCorrection& c : outcome.Corrections)
    texts[static_cast<size_t>(c.Entry)] = c.Text.isEmpty() ? texts[static_cast<size_t>(SelectionEntry::Inlet)] : c.Text;
  return texts;
}
