#pragma once
// The duty as a user gives it, in one format everywhere: the selection screen's
// saved .qduty files, `select --duty`, the rows of `select batch` and the web
// API's body. A small versioned JSON object:
//   {"format": "quorin-duty", "version": 1, "type": "flow", "metric": false,
//    "entries": {"air": "90", "air-available": "250", "inlet": "100", "outlet": "200", "flow": "10"},
//    "gas": 0, "ignoreAir": false, "ignoreFlow": false,
//    "offer": {"reference": "Q-2026-0147", "customer": "Northwind Gas"}}
// Entries are the texts as typed, named as the `select` options; they are read by
// the screen's rules only when the duty is run (duty_run.h). The optional "offer"
// says who the enquiry is from (offer_fields.h): any of "reference", "revision",
// "customer", "project", "engineer" and "validUntil", each a text held to its
// field's bounds. A field the format does not know is ignored (another program's
// note), unless it is a slip for one it knows ("ignoreflow", "air_available",
// "valid_until") or one on the wrong level (an entry beside "entries", a field of
// the duty in "offer"): that is refused, naming the field meant. An offer's field
// beside "offer" is a note, as older files may hold one. A key given twice, a missing
// version, and a field of the wrong type or value are refused with a message that names it;
// a missing entry takes the screen's default text.
#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/shared_state.h"
#include "platform/request_declaration.h"
#include "selection/offer_fields.h"
#include "selection/selection_search.h"

namespace platform {
class JsonWriter;
}

inline const QString kDutyFormatName = QStringLiteral("quorin-duty");
inline constexpr int kDutyFormatVersion = 1;
inline const QString kDutyFileSuffix = QStringLiteral("qduty");

struct TypedDuty {
  std::uint8_t Type = kAppFlow;  // kAppFlow, kAppFillCyl, kAppTransfer, kAppEmptyCyl
  bool Metric = false;           // entries typed in barg, nl/min and litres
  // The entries as typed, by SelectionEntry; none: the screen's default text.
  std::array<std::optional<QString>, kSelectionEntryCount> Entries;
  int GasType = 0;  // 0..kGasCount-1
  bool IgnoreAir = false;
  bool IgnoreFlow = false;
  bool AnswerYes = false;  // "answers": "yes": every question of the search is confirmed
  OfferFields Offer;       // "offer", trimmed; empty when none was given

  // The text of an entry: as given, or the screen's default in the duty's units.
  QString EntryText(SelectionEntry entry) const;
  bool operator==(const TypedDuty&) const = default;
};

// "flow", "fill", "transfer", "empty"; and back (blanks around and case ignored).
QString ApplicationTypeName(std::uint8_t type);
std::optional<std::uint8_t> ApplicationTypeNamed(const QString& name);

// The `select` option of an entry without its dashes ("air-available"), and back.
QString EntryOptionName(SelectionEntry entry);
std::optional<SelectionEntry> EntryNamed(const QString& name);
// The entries as the screen lays them out for the keyboard: supply side, then outlet side.
const std::array<SelectionEntry, kSelectionEntryCount>& EntriesInScreenOrder();
// The text an entry shows when the screen opens, or after switching units at once.
QString DefaultEntryText(SelectionEntry entry, bool metric);

struct DutyReading {
  std::optional<TypedDuty> Duty;
  QString Message;  // why not, naming the field
  QString Field{};  // the field, entry or column refused, when it is one ("gas", "outlet")
};

// A duty object in JSON text (a .qduty file, a request body).
DutyReading ReadDutyJson(const QByteArray& json);
// The same for row `row` of a JSONL file; JSON that is no object is "row N is not a duty object".
DutyReading ReadDutyRow(const QByteArray& json, int row);
// The duty as one line of JSON (no newline): the entries the type uses, in the
// screen's order, with their default texts where none was given.
std::string DutyJson(const TypedDuty& duty);
// The same object written as the next value of `json`.
void WriteDutyJson(platform::JsonWriter& json, const TypedDuty& duty);

// The format as a JSON schema (of OpenAPI 3.0's dialect): each field, entry and offer
// field with its type, bounds and meaning, as the reader above takes them.
QJsonObject DutyJsonSchema();

// .qduty files. Reading says which file and why in its message; writing goes
// through platform::OutputFile and gives the reason when it fails, else empty.
DutyReading ReadDutyFile(const QString& path);
QString WriteDutyFile(const TypedDuty& duty, const QString& path);

// The duty's fields as options, as `select` takes them and a table of duties names its
// columns: the entries (each with the types that read it), metric, gas, ignore-air,
// ignore-flow and yes.
const std::vector<platform::OptionDeclaration>& DutyOptions();

// A table of duties, one a row (the CSV of `select batch`): a header of the
// duty's field names — the entries' option names and "type", "metric", "gas",
// "ignore-air", "ignore-flow", "yes" — then the rows. An empty cell is a field
// not given; one of blanks is given, as typed (an entry of blanks is refused when
// the duty runs, as the screen refuses it); flags read true/false, yes/no or 1/0.
class DutyTableColumns {
 public:
  // From the header's names (blanks around and case ignored). Empty with a message
  // when a column is no field (naming the nearest field), one is named twice, or
  // none names a field (a file without its header).
  static DutyTableColumns FromHeader(const QStringList& names, QString& message);
  // A row has a cell for every column (more only when empty); fewer or more is refused.
  DutyReading ReadRow(const QStringList& cells) const;
  // The header the table's columns are known by.
  static QStringList FieldNames();

 private:
  std::vector<int> fields_;  // per column: the field's index in FieldNames()
};
