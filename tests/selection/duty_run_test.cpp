// A duty's texts through the check and the search to its outcome, and the JSON it is told in.
#include "selection/duty_run.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "catalogue/numeric_entry.h"
#include "selection/selection_json.h"

namespace {

using E = SelectionEntry;

// Sets only the entries listed, each in the slot its enum value indexes, and leaves the rest as a
// default TypedDuty has them. An entry left out is therefore not the same as one given as "": the
// check reads the first as the screen's opening text, so a case needs to name only the entries it
// is about.
TypedDuty Typed(std::uint8_t type, std::initializer_list<std::pair<E, const char*>> entries) {
  TypedDuty duty;
  duty.Type = type;
  for (const auto& [entry, text] : entries) duty.Entries[static_cast<size_t>(entry)] = QString::fromUtf8(text);
  return duty;
}

// WriteDutyRunFields writes members only, so the object is opened and closed around it here.
// Parsing the text back lets the tests look members up by key. QJsonObject keeps its keys sorted,
// which is why the expected key lists below are alphabetical and say nothing of the order written.
// `duty` may be null.
QJsonObject RunFields(const TypedDuty* duty, const DutyRun& run) {
  platform::JsonWriter json;
  json.BeginObject();
  WriteDutyRunFields(json, duty, run);
  json.EndObject();
  return QJsonDocument::fromJson(QByteArray::fromStdString(json.Text())).object();
}

TEST(DutyRun, TheEntriesAreReadInTheScreensOrderWithItsMessagesNamingThem) {
  // A flow search reads the outlet before the inlet.
  EXPECT_EQ(CheckDuty(Typed(kAppFlow, {{E::Inlet, ""}, {E::Outlet, "2OO"}})).Message, "outlet: 2OO is not valid value");
  // The outlet is read first but was left out, so its opening text passes and the blank inlet is
  // the first to fail. A text of spaces is reported as Null, not quoted.
  EXPECT_EQ(CheckDuty(Typed(kAppFlow, {{E::Inlet, " "}})).Message, "inlet: Null is not valid value");
  EXPECT_EQ(CheckDuty(Typed(kAppFillCyl, {{E::ReceiverCapacity, "-1"}})).Message,
            "receiver-capacity: -1 is not valid value");
  EXPECT_EQ(CheckDuty(Typed(kAppTransfer, {{E::SupplyMin, "12x"}})).Message, "supply-min: 12x is not valid value");
  // Entries the type does not read are never looked at.
  EXPECT_TRUE(CheckDuty(Typed(kAppEmptyCyl, {{E::Inlet, "x"}, {E::FlowRequired, ""}})).Duty);

  // Entries are in the duty's own units and the checked duty is in psi, so 10 here is 10 bar and
  // must come out multiplied by kPsiPerBar.
  TypedDuty metric = Typed(kAppFlow, {{E::Outlet, "10"}});
  metric.Metric = true;
  metric.GasType = 4;
  metric.IgnoreAir = true;
  const DutyCheck check = CheckDuty(metric);
  ASSERT_TRUE(check.Duty);
  EXPECT_DOUBLE_EQ(check.Duty->Outlet, 10 * kPsiPerBar);
  EXPECT_DOUBLE_EQ(check.Duty->AirDrive, 6.2 * kPsiPerBar);  // the opening text in barg
  EXPECT_EQ(check.Duty->GasType, 4);
  EXPECT_TRUE(check.Duty->IgnoreAirAvailable);
  // Only IgnoreAir was set; the two flags must not be carried over into each other.
  EXPECT_FALSE(check.Duty->IgnoreFlowRate);
}

// A refusal names the entry it is about when it is about one alone: what the web's
// refusal puts in its "field".
TEST(DutyRun, ARefusalNamesTheOneEntryItConcerns) {
  const TextMeasure measure = ListFontMeasure();
  // An empty Field means the refusal is about no single entry. Each duty gives just the entries
  // that cause it: an inlet of 300 is refused against the outlet's opening text, which the case
  // doesn't spell out.
  const struct {
    TypedDuty Duty;
    const char* Field;
  } cases[] = {
      {Typed(kAppFlow, {{E::Outlet, "2OO"}}), "outlet"},
      {Typed(kAppFlow, {{E::AirDrive, "150.1"}}), "air"},
      {Typed(kAppFillCyl, {{E::AirDrive, "30"}}), "air"},
      {Typed(kAppFlow, {{E::FlowRequired, "0"}}), "flow"},
      {Typed(kAppTransfer, {{E::SupplyCapacity, "0"}, {E::ReceiverCapacity, "0"}, {E::ReceiverStart, "1000"}}),
       "supply-capacity"},
      // Two entries at odds: neither alone.
      {Typed(kAppFlow, {{E::Inlet, "300"}}), ""},
      {Typed(kAppEmptyCyl, {{E::SupplyMin, "2000"}, {E::Outlet, "5000"}}), ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Field);
    const DutyRun run = RunDuty(c.Duty, measure);
    // The message is printed on failure because the last two cases have an empty trace and could
    // not be told apart by it.
    ASSERT_EQ(run.Outcome, DutyOutcome::Refused) << run.Message.toStdString();
    EXPECT_EQ(run.Field, c.Field) << run.Message.toStdString();
  }
}

TEST(DutyRun, EachOutcomeWithItsMessageAndResults) {
  const TextMeasure measure = ListFontMeasure();
  const TypedDuty typical = Typed(kAppFlow, {{E::Outlet, "200"}, {E::FlowRequired, "10"}});
  const DutyRun listed = RunDuty(typical, measure);
  ASSERT_EQ(listed.Outcome, DutyOutcome::Listed);
  // A null QString equals an empty one, so this asks only that a listed run has nothing to say.
  EXPECT_EQ(listed.Message, QString());
  // The very search the screen runs for the same duty.
  const SearchOutcome direct = RunSelection(
      *CheckDuty(typical).Duty, [](const QString&, platform::MessageButtons) { return false; }, measure);
  // The direct search above answers no to any question, which cannot change its list: a flow
  // search asks none.
  ASSERT_TRUE(listed.Search);
  EXPECT_EQ(listed.Search->Lines(), direct.Lines());

  // A flow out of reach is not a refusal: the duty is valid and the search runs, but lists no
  // model.
  const DutyRun none = RunDuty(Typed(kAppFlow, {{E::FlowRequired, "1000"}}), measure);
  EXPECT_EQ(none.Outcome, DutyOutcome::None);
  EXPECT_EQ(none.Message, "No selections");

  const DutyRun refused = RunDuty(Typed(kAppFlow, {{E::FlowRequired, "0"}}), measure);
  EXPECT_EQ(refused.Outcome, DutyOutcome::Refused);
  EXPECT_EQ(refused.Message, "Flow rate cannot be zero!\nNo booster needed.");
  // A refused run carries no search, so Search has to be tested before it is dereferenced.
  EXPECT_FALSE(refused.Search);

  // The fill's receiver starts below the inlet: the equalise question.
  TypedDuty fill = Typed(kAppFillCyl, {{E::Inlet, "1000"}, {E::ReceiverStart, "100"}, {E::ReceiverFinal, "3000"}});
  // AnswerYes is still unset, so the run stops at the question and hands its text back as the
  // message. To go on, the caller sets AnswerYes and runs the whole duty again.
  const DutyRun asked = RunDuty(fill, measure);
  EXPECT_EQ(asked.Outcome, DutyOutcome::Question);
  // The line break is a line feed here, where the screen's message box gets a carriage return in
  // the same text.
  EXPECT_EQ(asked.Message,
            "Initial outlet pressure is lower than supply pressure!\nequalise pressures before starting booster.");
  fill.AnswerYes = true;
  const DutyRun answered = RunDuty(fill, measure);
  EXPECT_EQ(answered.Outcome, DutyOutcome::Listed);
  ASSERT_TRUE(answered.Search);
  // Agreeing to equalise raises the receiver's start from 100 to the inlet's 1000, so the duty
  // searched is no longer the one typed.
  EXPECT_DOUBLE_EQ(answered.Search->Duty.ReceiverStart, 1000);
}

// What a report says of the enquiry: the duty as given, and each question with its answer, in order.
TEST(DutyRun, TheSearchKeepsTheDutyAsGivenAndTheQuestionsItAsked) {
  const TextMeasure measure = ListFontMeasure();
  TypedDuty transfer = Typed(kAppTransfer, {{E::SupplyStart, "2200"},
                                            {E::SupplyMin, "50"},
                                            {E::SupplyCapacity, "7.5"},
                                            {E::ReceiverStart, "200"},
                                            {E::ReceiverFinal, "2500"},
                                            {E::ReceiverCapacity, "1"}});
  // One answer serves each question the run asks, here both of them.
  transfer.AnswerYes = true;
  const DutyRun run = RunDuty(transfer, measure);
  ASSERT_TRUE(run.Search) << run.Message.toStdString();
  const SearchOutcome& o = *run.Search;
  EXPECT_DOUBLE_EQ(o.Entered.SupplyStart, 2200);
  EXPECT_DOUBLE_EQ(o.Entered.ReceiverStart, 200);
  // The pressures average by capacity: (2200 x 7.5 + 200 x 1) / 8.5 = 1964.7. Entered keeps the
  // 2200 and 200 as given, while Duty holds what the search worked with.
  EXPECT_NEAR(o.Duty.SupplyStart, 1965, 0.5);  // equalised
  ASSERT_EQ(o.Questions.size(), 2u);
  EXPECT_TRUE(o.Questions[0].Text.startsWith("Initial outlet pressure is lower than supply pressure!"));
  EXPECT_EQ(o.Questions[0].Buttons, platform::MessageButtons::OkCancel);
  // The supply minimum of 50 psig is below 7 bar, about 101.5 psi. This question comes second,
  // after the one on equalising.
  EXPECT_TRUE(o.Questions[1].Text.startsWith("Minimum inlet pressure is lower than 7 bar"));
  EXPECT_EQ(o.Questions[1].Buttons, platform::MessageButtons::YesNo);
  // Confirmed covers both kinds of button: OK for the first question and Yes for the second.
  for (const AskedQuestion& q : o.Questions) EXPECT_TRUE(q.Confirmed);
  // A question declined is kept with its answer; a flow search asks none.
  transfer.AnswerYes = false;
  const SearchOutcome declined = RunSelection(
      *CheckDuty(transfer).Duty, [](const QString&, platform::MessageButtons) { return false; }, measure);
  EXPECT_EQ(declined.End, SearchEnd::Declined);
  // The first no ends the search, so the question on the minimum inlet is never reached and only
  // one is kept.
  ASSERT_EQ(declined.Questions.size(), 1u);
  EXPECT_FALSE(declined.Questions[0].Confirmed);
  EXPECT_TRUE(RunDuty(Typed(kAppFlow, {}), measure).Search->Questions.empty());
}

TEST(DutyRun, TheRecordsFieldsTellTheDutyOutcomeAndFigures) {
  const TextMeasure measure = ListFontMeasure();
  TypedDuty transfer = Typed(kAppTransfer, {{E::SupplyStart, "2000"},
                                            {E::SupplyMin, "500"},
                                            {E::SupplyCapacity, "14.5"},
                                            {E::ReceiverStart, "0"},
                                            {E::ReceiverFinal, "1500"},
                                            {E::ReceiverCapacity, "14.5"}});
  transfer.AnswerYes = true;
  const DutyRun run = RunDuty(transfer, measure);
  ASSERT_EQ(run.Outcome, DutyOutcome::Listed);
  const QJsonObject o = RunFields(&transfer, run);
  EXPECT_EQ(o.keys(), QStringList({"duty", "message", "outcome", "results", "supply_end_pressure"}));
  EXPECT_EQ(o["outcome"].toString(), "listed");
  EXPECT_EQ(o["duty"].toObject()["answers"].toString(), "yes");
  // With equal capacities the supply loses what the receiver gains: 1500 psi from 2000 leaves 500.
  EXPECT_DOUBLE_EQ(o["supply_end_pressure"].toDouble(), 500);
  // The results are select --json's.
  const QJsonObject select = QJsonDocument::fromJson(QByteArray::fromStdString(SelectionJson(*run.Search))).object();
  EXPECT_EQ(o["results"], select["results"]);
  EXPECT_EQ(select["type"].toString(), "transfer");

  // A transfer that lists nothing has no supply end pressure, in the record as in select --json.
  TypedDuty starved = transfer;
  // One unit of drive air is too little for any model, so the same transfer now lists nothing. Its
  // search is still kept, and SelectionJson reads it below.
  starved.Entries[static_cast<size_t>(E::AirAvailable)] = QStringLiteral("1");
  const DutyRun none = RunDuty(starved, measure);
  ASSERT_EQ(none.Outcome, DutyOutcome::None);
  EXPECT_EQ(RunFields(&starved, none).keys(), QStringList({"duty", "message", "outcome", "results"}));
  EXPECT_EQ(QJsonDocument::fromJson(QByteArray::fromStdString(SelectionJson(*none.Search))).object().keys(),
            QStringList({"lines", "near_misses", "recommendation", "results", "type"}));

  // A text that could not be read as JSON gives a run with neither a duty nor a search, and the
  // record must still be written from it.
  const DutyRun unread{DutyOutcome::Refused, QStringLiteral("not JSON: illegal value at character 1"), std::nullopt};
  const QJsonObject refused = RunFields(nullptr, unread);
  // isNull is false for a missing key, so this also shows that "duty" is written, as null.
  EXPECT_TRUE(refused["duty"].isNull());
  EXPECT_EQ(refused["outcome"].toString(), "refused");
  EXPECT_EQ(refused["results"].toArray().size(), 0);
  EXPECT_FALSE(refused.contains("supply_end_pressure"));
}

}  // namespace
