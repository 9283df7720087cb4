#pragma once
// A duty from its texts to its outcome: the entries read by the screen's rules
// in the order the screen reads them, the search of its type, and what came of
// it. The command-line program, the batch and the web API all run duties so.
#include <QString>
#include <array>
#include <optional>

#include "selection/duty_format.h"
#include "selection/selection_search.h"

struct DutyCheck {
  std::optional<SelectionDuty> Duty;
  QString Message;  // the first refused entry's name and the screen's message: "outlet: 12x is not valid value"
  QString Field{};  // that entry's name: "outlet"
};
// The entries the type reads, each read as the screen reads its edit; the first
// refused one ends the check. Outside the screen a long refused text is cut short.
DutyCheck CheckDuty(const TypedDuty& duty, EntryEcho echo = EntryEcho::Abbreviated);

enum class DutyOutcome : std::uint8_t {
  Listed,    // models listed
  None,      // the search ran and nothing qualifies: "No selections"
  Refused,   // an entry, a duty error or a warning stopped it: Message says which
  Question,  // a question of the search was left unanswered: Message is its text
};

struct DutyRun {
  DutyOutcome Outcome = DutyOutcome::Refused;
  QString Message;                      // line breaks as "\n"; empty when listed
  std::optional<SearchOutcome> Search;  // Listed and None: what the search found
  QString Field{};                      // Refused: the entry it concerns, when one alone
};

// Runs a checked duty's search; every question is confirmed when `answerYes`, else
// the first ends the search as the outcome Question.
DutyRun RunCheckedDuty(const SelectionDuty& duty, bool answerYes, const TextMeasure& measure);
// Checks and runs a duty; its AnswerYes answers the questions.
DutyRun RunDuty(const TypedDuty& duty, const TextMeasure& measure);

// The entries' texts as the screen shows them once the search is over: as typed (trimmed),
// with the search's corrections; an empty correction of the receiver's initial pressure
// copies the inlet's text, as the screen does. What the printed list and the report show.
std::array<QString, kSelectionEntryCount> CorrectedEntryTexts(const TypedDuty& duty, const SearchOutcome& outcome);

// The names of the outcomes in JSON: "listed", "none", "refused", "question".
QString DutyOutcomeName(DutyOutcome outcome);
