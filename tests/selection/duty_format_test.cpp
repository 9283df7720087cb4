// The duty format: what is written, what reads back, and what is refused with which message.
#include "selection/duty_format.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

using E = SelectionEntry;

// A duty of each type with every entry it uses typed, in odd ways a user might type them.
TypedDuty TypedOf(std::uint8_t type, bool metric) {
  // Entries the type does not read stay unset. DutyJson leaves those out, so a text put there
  // would be lost on the way and the comparison of whole duties would fail.
  TypedDuty duty;
  duty.Type = type;
  duty.Metric = metric;
  // Numbers the entries so that each gets its own text, " 7.5 ", " 14.5 ", " 21.5 " and so on. Two
  // entries swapped by the writer or the reader would then show up. The blanks on both sides must
  // survive too, since a duty keeps what was typed rather than a number.
  int n = 0;
  for (SelectionEntry e : EntriesRead(type))
    duty.Entries[static_cast<size_t>(e)] = QStringLiteral(" %1.5 ").arg(++n * 7);
  // The reader takes gases 0 to 6 and refuses 7, so this sum can be read back just as long as the
  // type's number is no more than 3. A further application type would need another formula here.
  duty.GasType = 3 + type;
  // The flags vary with the type and the unit system, so across the test's passes each of them is
  // written and read back both as true and as false.
  duty.IgnoreAir = type % 2 == 0;
  duty.IgnoreFlow = type == kAppFlow;
  duty.AnswerYes = metric;
  return duty;
}

// Each duty makes the trip twice, first as text in memory and then through a file, so a failure in
// the second half alone points at the file handling and not at the format. Whole duties are
// compared, which also covers a field added to TypedDuty later, provided its equality includes it
// and TypedOf sets it.
TEST(DutyFormat, EveryTypeInBothUnitSystemsReadsBackAsWritten) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // Counts from the first type to the last inclusive, which relies on the type constants being
  // consecutive with kAppFlow lowest and kAppEmptyCyl highest.
  for (std::uint8_t type = kAppFlow; type <= kAppEmptyCyl; ++type) {
    for (bool metric : {false, true}) {
      SCOPED_TRACE(ApplicationTypeName(type).toStdString() + (metric ? " metric" : " imperial"));
      const TypedDuty duty = TypedOf(type, metric);
      const DutyReading text = ReadDutyJson(QByteArray::fromStdString(DutyJson(duty)));
      // Has to be an ASSERT, because the next line dereferences the optional. The reader's message
      // is streamed so that a failure tells why the text was refused.
      ASSERT_TRUE(text.Duty) << text.Message.toStdString();
      EXPECT_EQ(*text.Duty, duty);

      // Type and unit system in the name give each pass its own file, so a reading cannot pick up
      // what an earlier pass left behind.
      const QString path = dir.filePath(QStringLiteral("duty-%1-%2.qduty").arg(type).arg(metric));
      // WriteDutyFile returns the text of its failure, so a write that worked compares equal to a
      // null QString.
      ASSERT_EQ(WriteDutyFile(duty, path), QString());
      const DutyReading file = ReadDutyFile(path);
      ASSERT_TRUE(file.Duty) << file.Message.toStdString();
      EXPECT_EQ(*file.Duty, duty);
    }
  }
}

// The whole text is compared, which fixes the order of the fields and even the spacing. Any change
// in how DutyJson lays out its output has to be made here as well.
TEST(DutyFormat, WritesTheDocumentedObjectWithTheTypesEntriesInScreenOrder) {
  // A fresh duty is an imperial flow duty. Its unset entries are written with their opening texts,
  // which is where "90", "250" and "100" come from.
  TypedDuty duty;
  duty.Entries[static_cast<size_t>(E::Outlet)] = QStringLiteral("200");
  duty.Entries[static_cast<size_t>(E::FlowRequired)] = QStringLiteral("10");
  duty.Entries[static_cast<size_t>(E::ReceiverFinal)] = QStringLiteral("3000");  // not a flow entry
  EXPECT_EQ(DutyJson(duty),
            R"({"format": "quorin-duty", "version": 1, "type": "flow", "metric": false, )"
            R"("entries": {"air": "90", "air-available": "250", "inlet": "100", "outlet": "200", "flow": "10"}, )"
            R"("gas": 0, "ignoreAir": false, "ignoreFlow": false})");
  // The same object goes on as a transfer. Outlet and flow now drop out, and the receiver's final
  // pressure left out before appears. Untouched entries are written as their metric opening texts,
  // 90 becoming 6.2 and 250 becoming 7079.2, while the typed "3000" stays as it is: changing the
  // unit system does not convert typed text. "answers" is written here because AnswerYes is set;
  // the duty above, without it, has no such field.
  duty.Type = kAppTransfer;
  duty.Metric = true;
  duty.AnswerYes = true;
  EXPECT_EQ(DutyJson(duty),
            R"({"format": "quorin-duty", "version": 1, "type": "transfer", "metric": true, )"
            R"("entries": {"air": "6.2", "air-available": "7079.2", "supply-start": "68.9", "supply-min": "6.9", )"
            R"("supply-capacity": "141.6", "receiver-start": "6.9", "receiver-final": "3000", )"
            R"("receiver-capacity": "28.3"}, "gas": 0, "ignoreAir": false, "ignoreFlow": false, "answers": "yes"})");
}

TEST(DutyFormat, UnknownFieldsAreIgnoredAndMissingOnesTakeTheScreensOpeningValues) {
  // Fields that are no slip for a known one are other programs' notes.
  const DutyReading reading =
      ReadDutyJson(R"({"format": "quorin-duty", "version": 1, "type": "fill", "metric": true, "comment": "enquiry 42",)"
                   R"( "customer": {"name": "Acme", "name2": ""}, "time": "10:00",)"
                   R"( "entries": {"inlet": "70", "pressure": "9", "supply-min": "5"}, "gas": "natural gas"})");
  // Unknown fields are not checked for their kind either: "customer" holds an object here and
  // passes, although the field of that name within an offer must be text.
  ASSERT_TRUE(reading.Duty) << reading.Message.toStdString();
  const TypedDuty& duty = *reading.Duty;
  EXPECT_EQ(duty.Type, kAppFillCyl);
  EXPECT_TRUE(duty.Metric);
  // Gas names are matched without regard to case, and the number is the place in the list counted
  // from 0: Perfect gas 0, Argon 1, CO2 2, Helium 3, Hydrogen 4, Natural gas 5.
  EXPECT_EQ(duty.GasType, 5);
  EXPECT_EQ(duty.EntryText(E::Inlet), "70");
  // The opening texts, as the screen shows them after switching to metric.
  EXPECT_EQ(duty.EntryText(E::AirDrive), "6.2");
  EXPECT_EQ(duty.EntryText(E::ReceiverCapacity), "28.3");
  EXPECT_FALSE(duty.IgnoreAir);
  EXPECT_FALSE(duty.AnswerYes);

  // Format and version are the two fields a duty cannot do without. With nothing else given, the
  // result must equal a default-constructed duty, so reading must not mark the opening texts as
  // typed entries.
  const DutyReading least = ReadDutyJson(R"({"format": "quorin-duty", "version": 1})");
  ASSERT_TRUE(least.Duty);
  EXPECT_EQ(*least.Duty, TypedDuty());
  EXPECT_EQ(least.Duty->EntryText(E::FlowRequired), "10.00");
}

// A saved enquiry carries who it is from; an older file without it reads as ever.
TEST(DutyFormat, TheOfferRoundTripsAndADutyWithoutOneStillReads) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  TypedDuty duty = TypedOf(kAppTransfer, true);
  duty.Offer.Reference = "Q-2027-0147";
  duty.Offer.Revision = "C";
  // An umlaut and quotation marks in one text: the quotes must be escaped in the JSON and the
  // umlaut must come through the UTF-8 encoding in both directions.
  duty.Offer.Customer = QString::fromUtf8("Müller \"Gas\" GmbH");
  duty.Offer.Project = "Enquiry 7781";
  duty.Offer.Engineer = "A. Engineer";
  duty.Offer.ValidUntil = "2027-03-31";
  const std::string json = DutyJson(duty);
  // The opening brace directly before "reference" makes it the offer's first field, and the
  // closing brace directly after the date in the next check makes "validUntil" its last.
  EXPECT_NE(json.find(R"("offer": {"reference": "Q-2027-0147", "revision": "C", )"), std::string::npos) << json;
  EXPECT_NE(json.find(R"("validUntil": "2027-03-31"})"), std::string::npos) << json;
  const QString path = dir.filePath("offer.qduty");
  ASSERT_EQ(WriteDutyFile(duty, path), QString());
  const DutyReading file = ReadDutyFile(path);
  ASSERT_TRUE(file.Duty) << file.Message.toStdString();
  EXPECT_EQ(*file.Duty, duty);

  // Only the fields given are written; none at all writes no "offer".
  TypedDuty some = TypedOf(kAppFlow, false);
  some.Offer.Customer = "Acme";
  // The two closing braces belong to the offer and to the duty, so the offer stands last in the
  // document and the unset fields leave no empty texts behind.
  EXPECT_NE(DutyJson(some).find(R"("offer": {"customer": "Acme"}})"), std::string::npos) << DutyJson(some);
  EXPECT_EQ(DutyJson(TypedOf(kAppFlow, false)).find("offer"), std::string::npos);

  // Read trimmed; a version 1 file without it, or with notes an older program wrote, reads with no offer.
  const DutyReading trimmed = ReadDutyJson(
      R"({"format": "quorin-duty", "version": 1, "offer": {"customer": "  Acme  ", "remark": "call first"}})");
  ASSERT_TRUE(trimmed.Duty) << trimmed.Message.toStdString();
  EXPECT_EQ(trimmed.Duty->Offer.Customer, "Acme");
  // The second text has "order", "other" and "owner", each two letters away from "offer", which
  // must not be taken for slips of it. The third has names of offer fields at the top level: they
  // are read as notes, unlike an entry name such as "outlet" there, which is refused.
  for (const char* old : {R"({"format": "quorin-duty", "version": 1, "type": "fill"})",
                          R"({"format": "quorin-duty", "version": 1, "order": "4711", "other": "x", "owner": "y"})",
                          R"({"format": "quorin-duty", "version": 1, "customer": "Acme", "reference": "7"})"}) {
    const DutyReading reading = ReadDutyJson(old);
    ASSERT_TRUE(reading.Duty) << old << " " << reading.Message.toStdString();
    EXPECT_TRUE(reading.Duty->Offer.Empty()) << old;
  }
}

TEST(DutyFormat, InvalidFilesAreRefusedNamingTheField) {
  const struct {
    const char* Json;
    // The complete message, compared exactly. Positions count characters: the unfinished object is
    // 38 characters long, and its error is reported at 38, where the text breaks off after the
    // number.
    const char* Message;
  } cases[] = {
      {"duty: flow", "not JSON: illegal value at character 1"},
      {R"({"format": "quorin-duty", "version": 1)", "not JSON: invalid termination by number at character 38"},
      {"[1, 2]", "not a duty: the JSON is not an object"},
      {R"({"version": 1})", R"(not a duty: "format" must be "quorin-duty")"},
      {R"({"format": "quorin-duty", "version": 2})",
       R"("version" 2 is not one this program reads: it reads version 1)"},
      {R"({"format": "quorin-duty", "version": "1"})", R"("version" must be a whole number, not "1")"},
      {R"({"format": "quorin-duty", "version": 1.5})", R"("version" must be a whole number, not 1.5)"},
      {R"({"format": "quorin-duty", "version": 1, "type": "pump"})",
       R"("type" "pump" is not an application type: give flow, fill, transfer or empty)"},
      {R"({"format": "quorin-duty", "version": 1, "type": 2})", R"("type" must be text, not 2)"},
      {R"({"format": "quorin-duty", "version": 1, "metric": "yes"})", R"("metric" must be true or false, not "yes")"},
      {R"({"format": "quorin-duty", "version": 1, "ignoreFlow": 1})", R"("ignoreFlow" must be true or false, not 1)"},
      {R"({"format": "quorin-duty", "version": 1, "entries": ["90"]})",
       R"("entries" must be an object of texts, not an array)"},
      {R"({"format": "quorin-duty", "version": 1, "entries": {"outlet": 200}})",
       R"(entry "outlet" must be text, as typed, not 200)"},
      {R"({"format": "quorin-duty", "version": 1, "entries": {"flow": null}})",
       R"(entry "flow" must be text, as typed, not null)"},
      {R"({"format": "quorin-duty", "version": 1, "gas": "Xenon"})",
       R"("gas" "Xenon" is not a gas: give 0..6 or one of Perfect gas, Argon, CO2, Helium, Hydrogen, Natural gas, )"
       R"(Nitrogen)"},
      {R"({"format": "quorin-duty", "version": 1, "gas": 2.5})",
       R"("gas" 2.5 is not a gas: give 0..6 or one of Perfect gas, Argon, CO2, Helium, Hydrogen, Natural gas, )"
       R"(Nitrogen)"},
      {R"({"format": "quorin-duty", "version": 1, "gas": 7})",
       R"("gas" 7 is not a gas: give 0..6 or one of Perfect gas, Argon, CO2, Helium, Hydrogen, Natural gas, )"
       R"(Nitrogen)"},
      {R"({"format": "quorin-duty", "version": 1, "answers": true})", R"("answers" must be "yes" or "no", not true)"},
      {"42", "not a duty: the JSON is not an object"},
      {R"({"format": "quorin-duty"})", R"("version" is missing: this program reads version 1)"},
      // The document would keep the last of a repeated key: which was meant is not known.
      {R"({"format": "quorin-duty", "version": 1, "gas": 1, "gas": 2})", R"("gas" is given twice)"},
      {R"({"format": "quorin-duty", "version": 1, "\u0067as": 1, "gas": 2})", R"("gas" is given twice)"},
      {R"({"format": "quorin-duty", "version": 1, "entries": {"outlet": "1", "flow": "2", "outlet": "3"}})",
       R"("outlet" is given twice in "entries")"},
      // Slips of a known name, and names on the wrong level, are refused naming the one meant.
      {R"({"format": "quorin-duty", "version": 1, "ignoreflow": true})",
       "ignoreflow: no such field; did you mean ignoreFlow?"},
      {R"({"format": "quorin-duty", "version": 1, "IgnoreAir": true})",
       "IgnoreAir: no such field; did you mean ignoreAir?"},
      {R"({"format": "quorin-duty", "version": 1, "ignore_air": true})",
       "ignore_air: no such field; did you mean ignoreAir?"},
      {R"({"format": "quorin-duty", "version": 1, "Type": "fill"})", "Type: no such field; did you mean type?"},
      {R"({"format": "quorin-duty", "versoin": 1})", "versoin: no such field; did you mean version?"},
      {R"({"format": "quorin-duty", "version": 1, "entry": {"outlet": "200"}})",
       "entry: no such field; did you mean entries?"},
      {R"({"format": "quorin-duty", "version": 1, "entries": {"air_available": "200"}})",
       "air_available: no such entry; did you mean air-available?"},
      {R"({"format": "quorin-duty", "version": 1, "entries": {"Outlet": "200"}})",
       "Outlet: no such entry; did you mean outlet?"},
      {R"({"format": "quorin-duty", "version": 1, "outlet": "200"})",
       R"(outlet: no such field; the entry outlet goes in "entries")"},
      {R"({"format": "quorin-duty", "version": 1, "entries": {"gas": "CO2"}})",
       R"(gas: no such entry; gas is a field of the duty, beside "entries")"},
      // The offer: an object of texts, each within its field's bounds, its keys spelt right.
      {R"({"format": "quorin-duty", "version": 1, "offer": "Acme"})",
       R"("offer" must be an object of texts, not "Acme")"},
      {R"({"format": "quorin-duty", "version": 1, "offer": {"revision": 2}})",
       R"("offer" "revision" must be text, not 2)"},
      {R"({"format": "quorin-duty", "version": 1, "offer": {"validUntil": "2027-02-30"}})",
       R"("offer" "validUntil" "2027-02-30" is not a date: give YYYY-MM-DD)"},
      {R"({"format": "quorin-duty", "version": 1, "offer": {"reference": "Q-2027-0147-00000000000000000000000000000"}})",
       R"("offer" "reference" is longer than 40 characters)"},
      {R"({"format": "quorin-duty", "version": 1, "offer": {"customer": "Acme\u202Egas"}})",
       R"("offer" "customer" holds U+202E, which cannot be printed on a line)"},
      {R"({"format": "quorin-duty", "version": 1, "offer": {"valid_until": "2027-03-31"}})",
       "valid_until: no such field of the offer; did you mean validUntil?"},
      {R"({"format": "quorin-duty", "version": 1, "offer": {"Customer": "Acme"}})",
       "Customer: no such field of the offer; did you mean customer?"},
      {R"({"format": "quorin-duty", "version": 1, "offer": {"type": "fill"}})",
       R"(type: no such field of the offer; type is a field of the duty, beside "offer")"},
      {R"({"format": "quorin-duty", "version": 1, "ofer": {"customer": "Acme"}})",
       "ofer: no such field; did you mean offer?"},
      {R"({"format": "quorin-duty", "version": 1, "offer": {"customer": "A", "customer": "B"}})",
       R"("customer" is given twice in "offer")"},
      {R"({"format": "quorin-duty", "version": 1, "offer": {}, "offer": {}})", R"("offer" is given twice)"},
  };
  for (const auto& c : cases) {
    const DutyReading reading = ReadDutyJson(c.Json);
    // EXPECT rather than ASSERT, so one wrong row does not hide the rows after it. The JSON is
    // streamed because the rows have no names.
    EXPECT_FALSE(reading.Duty) << c.Json;
    EXPECT_EQ(reading.Message, QString::fromUtf8(c.Message)) << c.Json;
  }
}

TEST(DutyFormat, FilesThatCannotBeDutiesSayWhy) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // The message does not contain the path, so a caller that handles several files has to add it.
  EXPECT_EQ(ReadDutyFile(dir.filePath("missing.qduty")).Message, "No such file or directory");
  QFile big(dir.filePath("big.qduty"));
  ASSERT_TRUE(big.open(QIODevice::WriteOnly));
  // 2 << 20 is 2,097,152 bytes. The content is blanks, which is no JSON either, so the expected
  // message also shows that the size is judged before any parsing.
  big.write(QByteArray(2 << 20, ' '));
  // Closing flushes what QFile still buffers; without it the reader could find a shorter file.
  big.close();
  EXPECT_EQ(ReadDutyFile(big.fileName()).Message, "the file is too large to be a duty");
  // The writer does not create missing folders on the way to the file.
  EXPECT_EQ(WriteDutyFile(TypedDuty(), dir.filePath("no/such/folder.qduty")), "No such file or directory");
}

TEST(DutyTable, TheHeaderNamesTheColumnsAndEachRowIsADuty) {
  QString message;
  // Names are matched trimmed and without regard to case, so " Inlet " is the inlet column. The
  // two empty names at the end are dropped, which leaves nine columns, the number the rows below
  // are measured against.
  const DutyTableColumns columns = DutyTableColumns::FromHeader(
      {"type", " Inlet ", "outlet", "flow", "gas", "metric", "ignore-air", "ignore-flow", "yes", "", ""}, message);
  ASSERT_EQ(message, QString());

  // Cells are matched to columns by position. The flag cells use different spellings, "no", "1",
  // "TRUE" and "yes", and the gas is in lower case.
  const DutyReading flow = columns.ReadRow({"flow", "100", "200", "", "co2", "no", "1", "TRUE", "yes"});
  ASSERT_TRUE(flow.Duty) << flow.Message.toStdString();
  EXPECT_EQ(flow.Duty->Type, kAppFlow);
  EXPECT_EQ(flow.Duty->EntryText(E::Inlet), "100");
  EXPECT_EQ(flow.Duty->EntryText(E::FlowRequired), "10.00");  // an empty cell is not given
  EXPECT_EQ(flow.Duty->GasType, 2);
  EXPECT_FALSE(flow.Duty->Metric);
  EXPECT_TRUE(flow.Duty->IgnoreAir);
  EXPECT_TRUE(flow.Duty->IgnoreFlow);
  EXPECT_TRUE(flow.Duty->AnswerYes);

  // Cells of blanks are given as typed, as an entry of blanks in a duty object is; a
  // trailing separator is no cell.
  const DutyReading blank = columns.ReadRow({"fill", "  ", "", "", "", "", "", "", "", "", ""});
  ASSERT_TRUE(blank.Duty) << blank.Message.toStdString();
  // Looks at the stored entry itself rather than EntryText, to see the two blanks exactly as they
  // were kept.
  EXPECT_EQ(blank.Duty->Entries[static_cast<size_t>(E::Inlet)], "  ");
  // The row must give the same duty as the equivalent JSON. This also shows that the empty cells
  // for gas and flags leave the defaults alone.
  EXPECT_EQ(*blank.Duty, *ReadDutyJson(R"({"format": "quorin-duty", "version": 1, "type": "fill", )"
                                       R"("entries": {"inlet": "  "}})")
                              .Duty);

  // A type cell holding one blank is refused, whereas an empty cell would count as not given. Only
  // empty cells at the end are forgiven: in the row ending in "extra" the nine empty ones before
  // it count, giving 12 cells against 9.
  const struct {
    QStringList Cells;
    const char* Message;
  } refused[] = {
      {{"pump", "", "", "", "", "", "", "", ""},
       R"(column "type" "pump" is not an application type: give flow, fill, transfer or empty)"},
      {{" ", "", "", "", "", "", "", "", ""},
       R"(column "type" " " is not an application type: give flow, fill, transfer or empty)"},
      {{"flow", "", "", "", "Xenon", "", "", "", ""},
       R"(column "gas" "Xenon" is not a gas: give 0..6 or one of Perfect gas, Argon, CO2, Helium, Hydrogen, )"
       R"(Natural gas, Nitrogen)"},
      {{"flow", "", "", "", "", "maybe", "", "", ""}, R"(column "metric" "maybe" is not a flag: give true or false)"},
      {{"flow", "1", "", "", "", "", "", "", "", "", "", "extra"}, "the row has 12 cells, the header 9"},
      {{"Fill", "1000"}, "the row has 2 cells, the header 9"},  // short rows as long ones
  };
  for (const auto& r : refused) {
    const DutyReading reading = columns.ReadRow(r.Cells);
    EXPECT_FALSE(reading.Duty) << r.Message;
    EXPECT_EQ(reading.Message, QString::fromUtf8(r.Message));
  }
}

// Every column is a field: one that is none would be read as nothing, whatever its rows hold.
TEST(DutyTable, AHeaderNamingAColumnThatIsNoFieldIsRefusedNamingTheNearest) {
  // Expected when no name is a field, as with "name,price", and also when values stand among the
  // names. The row starting with "flow" needs the second rule, because "flow" is a type's name and
  // a column's name at once. One misspelt name beside a good one, as in "tpye,air", still counts
  // as a header and gets a suggestion.
  const QString noHeader =
      "its first line is no header (it names no field of a duty, or holds values): begin the file with a line of "
      "the fields' names, such as type,air,air-available,inlet,outlet,flow";
  // Follows the unknown name when no column is near enough to suggest. It lists the entries first
  // and then the other fields, so a new column changes this text too.
  const QString columns =
      "a duty's columns are air, air-available, inlet, supply-start, supply-min, supply-capacity, outlet, flow, "
      "receiver-start, receiver-final, receiver-capacity, type, metric, gas, ignore-air, ignore-flow, yes";
  // Swapped neighbours count as a single edit, which is why "tpye" is near enough to "type".
  // Longer names are allowed more: "suply-strat" has a missing letter and a swap, two edits, and
  // still finds "supply-start". Repeats are looked for after case is evened out, so "Inlet"
  // clashes with "inlet".
  const struct {
    QStringList Names;
    QString Message;
  } cases[] = {
      {{"type", "air_available"}, "air_available: no such column; did you mean air-available?"},
      {{"type", "Ignore_Flow"}, "Ignore_Flow: no such column; did you mean ignore-flow?"},
      {{"tpye", "air"}, "tpye: no such column; did you mean type?"},  // two letters swapped
      {{"type", "recever-final"}, "recever-final: no such column; did you mean receiver-final?"},
      {{"type", "gass"}, "gass: no such column; did you mean gas?"},
      {{"type", "suply-strat"}, "suply-strat: no such column; did you mean supply-start?"},
      {{"type", "notes"}, "notes: no such column; " + columns},
      {{"type", "time"}, "time: no such column; " + columns},  // two edits from "type": too far for a slip
      {{"type", "", "air"}, "column 2 of the header has no name"},
      {{"name", "price"}, noHeader},
      {{"flow", "90", "250", "100", "200", "10"}, noHeader},  // a duty's row where the header should be
      {{"type", "inlet", "Inlet"}, R"(the header names the column "inlet" twice)"},
  };
  for (const auto& c : cases) {
    // Declared inside the loop so that each header starts without a message and cannot pass on one
    // left by the header before. The returned columns are not used, as the message is what tells a
    // refusal.
    QString message;
    DutyTableColumns::FromHeader(c.Names, message);
    EXPECT_EQ(message, c.Message) << c.Names.join(',').toStdString();
  }
}

}  // namespace
