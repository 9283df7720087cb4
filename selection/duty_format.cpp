/*
 * Converts a duty between the texts a user typed and its stored forms, a versioned JSON object and
 * the rows of a table. JSON goes from bytes through ReadDutyJson to ReadDutyObject, which fills a
 * TypedDuty field by field and stops at the first refused one; a table goes through FromHeader
 * once and then through ReadRow for each row. Writing runs the other way through WriteDutyJson, on
 * which DutyJson and WriteDutyFile build. Readers and writers take their names from the same
 * tables, so a name changed there changes in both directions.
 */
#include "selection/duty_format.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <algorithm>
#include <cmath>

#include "catalogue/gas_compressibility.h"
#include "catalogue/numeric_entry.h"
#include "platform/echoed_text.h"
#include "platform/input_file.h"
#include "platform/json_writer.h"
#include "platform/numbers.h"
#include "platform/output_file.h"

namespace {

using E = SelectionEntry;

// One row ties an entry to its option name and its opening text. The rows stand in screen order
// while Entry holds the enum value, so a row's position must not be used as an index into
// TypedDuty::Entries.
struct EntryName {
  SelectionEntry Entry;
  const char* Option;
  const char* Default;  // as the screen shows it on opening, in psig, scfm and ft3
};
// In the screen's keyboard order.
constexpr EntryName kEntryNames[kSelectionEntryCount] = {
    {E::AirDrive, "air", "90"},
    {E::AirAvailable, "air-available", "250"},
    {E::Inlet, "inlet", "100"},
    {E::SupplyStart, "supply-start", "1000"},
    {E::SupplyMin, "supply-min", "100"},
    {E::SupplyCapacity, "supply-capacity", "5.0"},
    {E::Outlet, "outlet", "200"},
    {E::FlowRequired, "flow", "10.00"},
    {E::ReceiverStart, "receiver-start", "100"},
    {E::ReceiverFinal, "receiver-final", "1000"},
    {E::ReceiverCapacity, "receiver-capacity", "1.00"},
};

const EntryName& NameOf(SelectionEntry entry) {
  for (const EntryName& n : kEntryNames)
    if (n.Entry == entry) return n;
  // A value without a row gets the first one, so the returned reference is valid in that case too.
  return kEntryNames[0];
}

// Indexed by application type, so the order must follow kAppFlow to kAppEmptyCyl;
// ApplicationTypeNamed walks the same range to get from a name back to a type.
constexpr const char* kTypeNames[] = {"flow", "fill", "transfer", "empty"};

// A duty file is a few hundred bytes; anything far larger is not one.
constexpr qint64 kMaxDutyFileBytes = 1 << 20;

// A reading holds either a duty and an empty message or, as here, no duty and the reason.
DutyReading Refused(const QString& message) { return {std::nullopt, message}; }

// A file's text in a message: a long one is cut short, as every echoed value is.
QString Quoted(const QString& text) { return QLatin1Char('"') + platform::EchoedText(text) + QLatin1Char('"'); }

// A JSON value as the message shows it.
QString Shown(const QJsonValue& value) {
  if (value.isString()) return Quoted(value.toString());
  // Seventeen significant digits tell any two doubles apart, so a version of 1.0000000000000002 is
  // not shown as a plain 1.
  if (value.isDouble()) return QString::number(value.toDouble(), 'g', 17);
  if (value.isBool()) return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
  if (value.isNull()) return QStringLiteral("null");
  return value.isArray() ? QStringLiteral("an array") : QStringLiteral("an object");
}

QString GasChoices() {
  return QStringLiteral("give 0..%1 or one of %2").arg(kGasCount - 1).arg(GasNames().join(QStringLiteral(", ")));
}

// Reads the gas of a text (an index or a name); the message names `field`.
std::optional<int> GasOfText(const QString& text, const QString& field, QString& message) {
  const int gas = FindGas(text);
  // A negative index means that no gas was found. The message is written in that case alone; on
  // success the caller's text stays as it was.
  if (gas < 0) {
    message = QStringLiteral("%1 %2 is not a gas: %3").arg(field, Quoted(text), GasChoices());
    return std::nullopt;
  }
  return gas;
}

std::optional<std::uint8_t> TypeOfText(const QString& text, const QString& field, QString& message) {
  const std::optional<std::uint8_t> type = ApplicationTypeNamed(text);
  if (!type)
    message =
        QStringLiteral("%1 %2 is not an application type: give flow, fill, transfer or empty").arg(field, Quoted(text));
  return type;
}

// Each field of a duty object is read by one of these; false with the message set when refused.
bool ReadFlag(const QJsonObject& o, const char* key, bool& flag, QString& message) {
  const QJsonValue v = o.value(QLatin1String(key));
  // An absent field is no error: the flag keeps the value the caller gave it, which in a fresh
  // TypedDuty is false.
  if (v.isUndefined()) return true;
  // JSON's own true and false are taken here; 1 or "yes" is refused, although a table cell accepts
  // both.
  if (!v.isBool()) {
    message = QStringLiteral("\"%1\" must be true or false, not %2").arg(QLatin1String(key), Shown(v));
    return false;
  }
  flag = v.toBool();
  return true;
}

// Format and version are checked before the other fields, so a foreign object is refused as such
// and not for some field inside it. The rest is looked up by name on a duty that already holds its
// defaults, which is why absent fields need no code and unknown ones go unnoticed.
DutyReading ReadDutyObject(const QJsonObject& o) {
  const QJsonValue format = o.value(QLatin1String("format"));
  if (format != QJsonValue(kDutyFormatName))
    return Refused(QStringLiteral("not a duty: \"format\" must be \"%1\"").arg(kDutyFormatName));
  const QJsonValue version = o.value(QLatin1String("version"));
  // A whole number equals its own floor: 1.5 is refused here, while 2 passes and is refused below
  // as a version that is not read.
  if (!version.isDouble() || version.toDouble() != std::floor(version.toDouble()))
    return Refused(QStringLiteral("\"version\" must be a whole number, not %1").arg(Shown(version)));
  if (version.toDouble() != kDutyFormatVersion)
    return Refused(QStringLiteral("\"version\" %1 is not one this program reads: it reads version %2")
                       .arg(Shown(version))
                       .arg(kDutyFormatVersion));

  TypedDuty duty;
  QString message;
  if (const QJsonValue type = o.value(QLatin1String("type")); !type.isUndefined()) {
    if (!type.isString()) return Refused(QStringLiteral("\"type\" must be text, not %1").arg(Shown(type)));
    const std::optional<std::uint8_t> t = TypeOfText(type.toString(), QStringLiteral("\"type\""), message);
    if (!t) return Refused(message);
    duty.Type = *t;
  }
  // The || stops at the first refused flag, so the message returned is the one for that flag.
  if (!ReadFlag(o, "metric", duty.Metric, message) || !ReadFlag(o, "ignoreAir", duty.IgnoreAir, message) ||
      !ReadFlag(o, "ignoreFlow", duty.IgnoreFlow, message))
    return Refused(message);

  if (const QJsonValue entries = o.value(QLatin1String("entries")); !entries.isUndefined()) {
    if (!entries.isObject())
      return Refused(QStringLiteral("\"entries\" must be an object of texts, not %1").arg(Shown(entries)));
    const QJsonObject e = entries.toObject();
    // The loop runs over the known names and not over the object's keys, so a misspelt entry
    // raises no message and its default text applies.
    for (const EntryName& n : kEntryNames) {
      const QJsonValue text = e.value(QLatin1String(n.Option));
      if (text.isUndefined()) continue;
      // The entries are what a user typed: a number would lose how it was written.
      if (!text.isString())
        return Refused(
            QStringLiteral("entry \"%1\" must be text, as typed, not %2").arg(QLatin1String(n.Option), Shown(text)));
      duty.Entries[static_cast<size_t>(n.Entry)] = text.toString();
    }
  }

  if (const QJsonValue gas = o.value(QLatin1String("gas")); !gas.isUndefined()) {
    if (gas.isString()) {
      const std::optional<int> g = GasOfText(gas.toString(), QStringLiteral("\"gas\""), message);
      if (!g) return Refused(message);
      duty.GasType = *g;
    } else if (gas.isDouble() && gas.toDouble() == std::floor(gas.toDouble()) && gas.toDouble() >= 0 &&
               gas.toDouble() < kGasCount) {
      // The tests above leave only whole numbers from 0 to kGasCount - 1, so the cast loses
      // nothing; 2.5 or -1 goes to the refusal below.
      duty.GasType = static_cast<int>(gas.toDouble());
    } else {
      return Refused(QStringLiteral("\"gas\" %1 is not a gas: %2").arg(Shown(gas), GasChoices()));
    }
  }

  if (const QJsonValue answers = o.value(QLatin1String("answers")); !answers.isUndefined()) {
    // This comparison is exact, unlike that of type names and table cells: "Yes" is refused, and
    // so is true.
    if (answers != QJsonValue(QStringLiteral("yes")) && answers != QJsonValue(QStringLiteral("no")))
      return Refused(QStringLiteral("\"answers\" must be \"yes\" or \"no\", not %1").arg(Shown(answers)));
    duty.AnswerYes = answers.toString() == QLatin1String("yes");
  }
  return {duty, QString()};
}

// A flag of a table's cell.
std::optional<bool> FlagOfText(const QString& text) {
  // With blanks and case removed first, " YES " counts as yes. A text outside the six words gives
  // no value, and ReadRow refuses the cell.
  const QString t = text.trimmed().toLower();
  if (t == QLatin1String("true") || t == QLatin1String("yes") || t == QLatin1String("1")) return true;
  if (t == QLatin1String("false") || t == QLatin1String("no") || t == QLatin1String("0")) return false;
  return std::nullopt;
}

// The fields of a table's columns: the eleven entries first, in kEntryNames' order.
enum TableField { kTableType = kSelectionEntryCount, kTableMetric, kTableGas, kTableIgnoreAir, kTableIgnoreFlow };
// A name's place here plus kSelectionEntryCount must equal its TableField value: after eleven
// entries, "type" is 11 and "ignore-flow" 15. "yes" comes out as 16 without an enumerator, and
// ReadRow takes it as the flag left over.
constexpr const char* kTableNames[] = {"type", "metric", "gas", "ignore-air", "ignore-flow", "yes"};

}  // namespace

QString TypedDuty::EntryText(SelectionEntry entry) const {
  const std::optional<QString>& text = Entries[static_cast<size_t>(entry)];
  // The default is worked out when it is asked for, so it follows the final value of Metric in
  // whatever order the fields were read.
  return text ? *text : DefaultEntryText(entry, Metric);
}

QString ApplicationTypeName(std::uint8_t type) {
  // A type beyond the last one is named as flow, which keeps the index inside the table.
  return QLatin1String(type <= kAppEmptyCyl ? kTypeNames[type] : kTypeNames[kAppFlow]);
}

std::optional<std::uint8_t> ApplicationTypeNamed(const QString& name) {
  const QString wanted = name.trimmed().toLower();
  for (std::uint8_t t = kAppFlow; t <= kAppEmptyCyl; ++t)
    if (wanted == QLatin1String(kTypeNames[t])) return t;
  return std::nullopt;
}

QString EntryOptionName(SelectionEntry entry) { return QLatin1String(NameOf(entry).Option); }

std::optional<SelectionEntry> EntryNamed(const QString& name) {
  const QString wanted = name.trimmed().toLower();
  for (const EntryName& n : kEntryNames)
    if (wanted == QLatin1String(n.Option)) return n.Entry;
  return std::nullopt;
}

const std::array<SelectionEntry, kSelectionEntryCount>& EntriesInScreenOrder() {
  // Built from kEntryNames on the first call and kept for the run, so the order is written down
  // once and the returned reference stays valid.
  static const std::array<SelectionEntry, kSelectionEntryCount> order = [] {
    std::array<SelectionEntry, kSelectionEntryCount> o{};
    for (size_t i = 0; i < o.size(); ++i) o[i] = kEntryNames[i].Entry;
    return o;
  }();
  return order;
}

QString DefaultEntryText(SelectionEntry entry, bool metric) {
  const QString imperial = QLatin1String(NameOf(entry).Default);
  if (!metric) return imperial;
  // As the unit switch converts the opening texts: one decimal in the metric units.
  const double value = platform::ParseDecimal(imperial.toStdString()).value_or(0);
  // Pressures are divided by psi per bar, the other entries by cubic feet per litre: at about 14.5
  // psi to the bar, 90 psig becomes 6.2 barg. The :: names the function that formats a number, not
  // the TypedDuty member that looks up a text.
  return ::EntryText(value / (KindOf(entry) == EntryKind::Pressure ? kPsiPerBar : kCubicFeetPerLitre), 1);
}

DutyReading ReadDutyJson(const QByteArray& json) {
  QJsonParseError error{};
  const QJsonDocument document = QJsonDocument::fromJson(json, &error);
  if (error.error != QJsonParseError::NoError)
    return Refused(QStringLiteral("not JSON: %1 at character %2").arg(error.errorString()).arg(error.offset));
  // An array is valid JSON too and gets its own message here, as object() would turn it into an
  // empty object.
  if (!document.isObject()) return Refused(QStringLiteral("not a duty: the JSON is not an object"));
  return ReadDutyObject(document.object());
}

// Texts typed for entries the type does not use are left out and missing ones are written as their
// defaults, so the duty read back need not equal the one written.
void WriteDutyJson(platform::JsonWriter& json, const TypedDuty& duty) {
  json.BeginObject()
      .Field("format", kDutyFormatName)
      .Field("version", kDutyFormatVersion)
      .Field("type", ApplicationTypeName(duty.Type))
      .Field("metric", duty.Metric)
      .Key("entries")
      .BeginObject();
  const std::vector<SelectionEntry>& used = EntriesRead(duty.Type);
  for (SelectionEntry e : EntriesInScreenOrder())
    if (std::find(used.begin(), used.end(), e) != used.end()) json.Field(EntryOptionName(e), duty.EntryText(e));
  json.EndObject().Field("gas", duty.GasType).Field("ignoreAir", duty.IgnoreAir).Field("ignoreFlow", duty.IgnoreFlow);
  // Left out, the field reads back as no, so it is written for yes alone.
  if (duty.AnswerYes) json.Field("answers", QStringLiteral("yes"));
  json.EndObject();
}

std::string DutyJson(const TypedDuty& duty) {
  platform::JsonWriter json;
  WriteDutyJson(json, duty);
  return json.Text();
}

DutyReading ReadDutyFile(const QString& path) {
  const platform::FileBytes file =
      platform::ReadRegularFile(path, kMaxDutyFileBytes, QStringLiteral("the file is too large to be a duty"));
  if (!file.Error.isEmpty()) return Refused(file.Error);
  return ReadDutyJson(file.Bytes);
}

QString WriteDutyFile(const TypedDuty& duty, const QString& path) {
  return platform::WriteFileBytes(QByteArray::fromStdString(DutyJson(duty) + '\n'), path);
}

// A name's position in this list is the field number that FromHeader stores and ReadRow acts on:
// "inlet" is 2 and "type" is 11. The entries must therefore come first.
QStringList DutyTableColumns::FieldNames() {
  QStringList names;
  for (const EntryName& n : kEntryNames) names << QLatin1String(n.Option);
  for (const char* name : kTableNames) names << QLatin1String(name);
  return names;
}

DutyTableColumns DutyTableColumns::FromHeader(const QStringList& names, QString& message) {
  const QStringList known = FieldNames();
  DutyTableColumns columns;
  bool any = false;
  for (const QString& name : names) {
    // An unknown name gives -1 and still takes its place in fields_, so the later columns stay
    // lined up with their cells: the header "note, air" becomes {-1, 0}.
    const int field = static_cast<int>(known.indexOf(name.trimmed().toLower()));
    // Repeats are looked for among known fields, so two columns called "note" may stand in one
    // header.
    if (field >= 0 && std::find(columns.fields_.begin(), columns.fields_.end(), field) != columns.fields_.end()) {
      message = QStringLiteral("the header names the column %1 twice").arg(Quoted(known[field]));
      return {};
    }
    any = any || field >= 0;
    columns.fields_.push_back(field);
  }
  if (!any) {
    message = QStringLiteral("the header names no field of a duty: give columns such as %1")
                  .arg(known.join(QStringLiteral(", ")));
    return {};
  }
  return columns;
}

DutyReading DutyTableColumns::ReadRow(const QStringList& cells) const {
  // Cells past the header's columns are refused unless empty (a trailing separator).
  for (qsizetype i = static_cast<qsizetype>(fields_.size()); i < cells.size(); ++i)
    if (!cells[i].isEmpty())
      return Refused(QStringLiteral("the row has %1 cells, the header %2").arg(cells.size()).arg(fields_.size()));
  const QStringList names = FieldNames();
  TypedDuty duty;
  QString message;
  // A row shorter than the header is accepted; the fields of its missing cells keep their
  // defaults.
  const size_t count = std::min(fields_.size(), static_cast<size_t>(cells.size()));
  for (size_t i = 0; i < count; ++i) {
    const int field = fields_[i];
    const QString& cell = cells[static_cast<qsizetype>(i)];
    if (field < 0 || cell.trimmed().isEmpty()) continue;
    const QString column = QStringLiteral("column ") + Quoted(names[field]);
    if (field < kSelectionEntryCount) {
      // The field number is a place in screen order while Entries is indexed by enum value, so
      // kEntryNames translates between them. The cell is stored untrimmed, as typed.
      duty.Entries[static_cast<size_t>(kEntryNames[field].Entry)] = cell;
    } else if (field == kTableType) {
      const std::optional<std::uint8_t> type = TypeOfText(cell, column, message);
      if (!type) return Refused(message);
      duty.Type = *type;
    } else if (field == kTableGas) {
      const std::optional<int> gas = GasOfText(cell, column, message);
      if (!gas) return Refused(message);
      duty.GasType = *gas;
    } else {
      // Entries, type and gas are dealt with above, so what is left is one of the four flags; the
      // last arm of the choice below is "yes".
      const std::optional<bool> flag = FlagOfText(cell);
      if (!flag) return Refused(QStringLiteral("%1 %2 is not a flag: give true or false").arg(column, Quoted(cell)));
      bool& target = field == kTableMetric       ? duty.Metric
                     : field == kTableIgnoreAir  ? duty.IgnoreAir
                     : field == kTableIgnoreFlow ? duty.IgnoreFlow
                                                 : duty.AnswerYes;
      target = *flag;
    }
  }
  return {duty, QString()};
}
