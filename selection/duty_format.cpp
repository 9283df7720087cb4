/*
 * Turns duties into text and back, and describes the format they take. JSON goes through
 * ReadDutyText, which rejects bad syntax, values that are no object and repeated keys, and then
 * through ReadDutyObject, which checks keys and values and fills a TypedDuty. A table goes through
 * DutyTableColumns: FromHeader turns the header into field numbers, and ReadRow uses them to place
 * each row's cells. The writer, the JSON schema and the command-line options draw on the same
 * table of entries, kEntryNames, so names and defaults agree everywhere. A refused reading carries
 * no duty but a message and, where there is one, the name of the field concerned.
 */
#include "selection/duty_format.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <vector>

#include "catalogue/gas_compressibility.h"
#include "catalogue/numeric_entry.h"
#include "catalogue/option_values.h"
#include "platform/echoed_text.h"
#include "platform/input_file.h"
#include "platform/json_writer.h"
#include "platform/numbers.h"
#include "platform/output_file.h"

namespace {

using E = SelectionEntry;

// Option serves as the JSON key, the command-line option and the column heading at once, so
// changing one makes existing files unreadable under the old name. It has to be lower case,
// because EntryNamed and FromHeader lower the case of what they are given before they compare.
struct EntryName {
  SelectionEntry Entry;
  const char* Option;
  const char* Default;  // as the screen shows it on opening, in psig, scfm and ft3
  const char* Value;    // its placeholder in the help: a pressure P, a flow Q, a volume V
  const char* Help;
};
// In the screen's keyboard order.
constexpr EntryName kEntryNames[kSelectionEntryCount] = {
    {E::AirDrive, "air", "90", "P", "air drive pressure"},
    {E::AirAvailable, "air-available", "250", "Q", "drive air available"},
    {E::Inlet, "inlet", "100", "P", "gas inlet pressure"},
    {E::SupplyStart, "supply-start", "1000", "P", "the supply cylinder's initial pressure"},
    {E::SupplyMin, "supply-min", "100", "P", "the supply cylinder's minimum pressure"},
    {E::SupplyCapacity, "supply-capacity", "5.0", "V", "the supply cylinder's capacity"},
    {E::Outlet, "outlet", "200", "P", "outlet pressure"},
    {E::FlowRequired, "flow", "10.00", "Q", "gas flow required"},
    {E::ReceiverStart, "receiver-start", "100", "P", "the receiver's initial pressure"},
    {E::ReceiverFinal, "receiver-final", "1000", "P", "the receiver's final pressure"},
    {E::ReceiverCapacity, "receiver-capacity", "1.00", "V", "the receiver's capacity"},
};

// An entry missing from the table yields the first row, so the reference is valid for any
// argument.
const EntryName& NameOf(SelectionEntry entry) {
  for (const EntryName& n : kEntryNames)
    if (n.Entry == entry) return n;
  return kEntryNames[0];
}

// Indexed by the application type's number, so the order has to follow the constants from kAppFlow
// to kAppEmptyCyl.
constexpr const char* kTypeNames[] = {"flow", "fill", "transfer", "empty"};

// A duty file is a few hundred bytes; anything far larger is not one.
constexpr qint64 kMaxDutyFileBytes = 1 << 20;

// `field`: the field or entry the refusal concerns, when it is one.
DutyReading Refused(const QString& message, const QString& field = QString()) { return {std::nullopt, message, field}; }

// A file's text in a message: a long one is cut short, as every echoed value is.
QString Quoted(const QString& text) { return QLatin1Char('"') + platform::EchoedText(text) + QLatin1Char('"'); }

// A JSON value as the message shows it.
QString Shown(const QJsonValue& value) {
  if (value.isString()) return Quoted(value.toString());
  // Seventeen significant digits tell any two doubles apart, so a number refused for a tiny
  // fraction is not shown as the whole number it nearly is.
  if (value.isDouble()) return QString::number(value.toDouble(), 'g', 17);
  if (value.isBool()) return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
  if (value.isNull()) return QStringLiteral("null");
  // An undefined value would also end here as "an object"; callers deal with a missing field
  // before they ask for its text.
  return value.isArray() ? QStringLiteral("an array") : QStringLiteral("an object");
}

// A name as a near miss is judged: case, blanks, '_' and '-' do not count.
QString Folded(const QString& name) {
  // "ignore_air" and "ignoreAir" both become "ignoreair", so they count as zero edits apart.
  QString folded;
  for (const QChar c : name)
    if (c != QLatin1Char('_') && c != QLatin1Char('-') && !c.isSpace()) folded += c.toLower();
  return folded;
}

// The edits (a letter inserted, removed, changed, or two neighbours swapped) from a to b.
int EditDistance(const QString& a, const QString& b) {
  // Only three rows of the distance table are kept: `before` for i - 2 letters of a, `previous`
  // for i - 1 and `current` for i. The oldest is needed for swapped neighbours alone.
  const qsizetype n = b.size();
  std::vector<int> before(static_cast<size_t>(n + 1)), previous(before.size()), current(before.size());
  // Row 0: reaching the first j letters of b from nothing takes j insertions. With an empty a this
  // row is already the answer, the length of b.
  for (qsizetype j = 0; j <= n; ++j) previous[static_cast<size_t>(j)] = static_cast<int>(j);
  for (qsizetype i = 1; i <= a.size(); ++i) {
    current[0] = static_cast<int>(i);
    for (qsizetype j = 1; j <= n; ++j) {
      const size_t k = static_cast<size_t>(j);
      const int change = a[i - 1] == b[j - 1] ? 0 : 1;
      current[k] = std::min({previous[k] + 1, current[k - 1] + 1, previous[k - 1] + change});
      // Two swapped neighbours cost one edit on top of the row two back. For "flwo" and "flow" at
      // i = j = 4 this gives before[2] + 1 = 1, where the plain steps would give 2. The tests on i
      // and j also keep the indexes from going below zero.
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
        current[k] = std::min(current[k], before[k - 2] + 1);
    }
    // The two swaps rotate the rows without copying: the finished row becomes `previous`, the one
    // before it `before`, and the oldest is left to be overwritten. That is why the result is read
    // from `previous` after the loop.
    std::swap(before, previous);
    std::swap(previous, current);
  }
  return previous[static_cast<size_t>(n)];
}

// The known name `name` is a slip for: the same but for case, '_' or '-', or one
// edit away (two from five letters on, three from seven: "entry" for "entries").
// None when no known name is that near.
std::optional<QString> NearestName(const QString& name, const QStringList& known) {
  const QString folded = Folded(name);
  constexpr qsizetype kLongestSlip = 64;  // a longer text is no misspelt name
  // The work grows with the product of both lengths, and a key from a file can be very long, so
  // the limit is applied before any comparison.
  if (folded.isEmpty() || folded.size() > kLongestSlip) return std::nullopt;
  std::optional<QString> nearest;
  int nearestEdits = 0;
  for (const QString& k : known) {
    const QString target = Folded(k);
    const int edits = EditDistance(folded, target);
    // "offer" came after files were written with notes such as "order" or "other": one edit only.
    const int slip = target.size() < 5 || k == QLatin1String("offer") ? 1 : target.size() < 7 ? 2 : 3;
    // The strict comparison keeps the earlier name when two are equally near, so the order of
    // `known` decides ties.
    if (edits <= slip && (!nearest || edits < nearestEdits)) {
      nearest = k;
      nearestEdits = edits;
    }
  }
  return nearest;
}

// The keys of a duty object, of its "entries" and of its "offer".
const QStringList& DutyKeys() {
  // These have to match the keys ReadDutyObject reads. A key it reads that is absent here could be
  // refused as a slip for another before its value is looked at.
  static const QStringList keys = {"format", "version", "type",      "metric",     "entries",
                                   "gas",    "answers", "ignoreAir", "ignoreFlow", "offer"};
  return keys;
}
// Keeps the order of kEntryNames. FieldNames begins with this list and ReadRow uses a position in
// it as an index into kEntryNames, so the order must not be changed here alone.
const QStringList& EntryNames() {
  static const QStringList names = [] {
    QStringList n;
    for (const EntryName& e : kEntryNames) n << QLatin1String(e.Option);
    return n;
  }();
  return names;
}
const QStringList& OfferKeys() {
  static const QStringList keys = [] {
    QStringList k;
    for (const OfferField f : OfferFieldsInOrder()) k << OfferKey(f);
    return k;
  }();
  return keys;
}

// The objects of a duty whose keys the format knows.
enum class Level : std::uint8_t { Duty, Entries, Offer };
const QStringList& KeysOf(Level level) {
  return level == Level::Entries ? EntryNames() : level == Level::Offer ? OfferKeys() : DutyKeys();
}

// Why a key a duty object (or its "entries" or "offer") does not know is refused: it
// is a slip for one it knows, or belongs on another level. Empty for a key that is
// neither, which the format leaves for other programs' notes.
QString UnknownKeyMessage(const QString& key, Level level) {
  // The match is exact, case included. "Air" in "entries" is therefore not taken as "air" but
  // falls through to the near misses and is refused with that suggestion.
  if (KeysOf(level).contains(key)) return QString();
  const QString shown = platform::EchoedText(key);
  const QString none = level == Level::Entries ? QStringLiteral(": no such entry; ")
                       : level == Level::Offer ? QStringLiteral(": no such field of the offer; ")
                                               : QStringLiteral(": no such field; ");
  // The object's own keys come first, so a slip that could be meant for either level is explained
  // as one of this level.
  if (const std::optional<QString> meant = NearestName(key, KeysOf(level)))
    return shown + none + QStringLiteral("did you mean %1?").arg(*meant);
  // Only a duty's or an entry's key is looked for elsewhere: the offer's came later, and
  // beside "offer" or in "entries" may be an older file's note ("customer").
  for (const Level other : {Level::Duty, Level::Entries}) {
    if (other == level) continue;
    // Names of the other level are matched with the same tolerance. "outlet" beside "format" is
    // near no duty key but is an entry, so the message says that it goes in "entries".
    const std::optional<QString> meant = NearestName(key, KeysOf(other));
    if (!meant) continue;
    if (other == Level::Entries) return shown + none + QStringLiteral("the entry %1 goes in \"entries\"").arg(*meant);
    return shown + none +
           QStringLiteral("%1 is a field of the duty, beside \"%2\"")
               .arg(*meant, level == Level::Entries ? QStringLiteral("entries") : QStringLiteral("offer"));
  }
  // An empty message means that the key is let through and its value ignored.
  return QString();
}

// The first key an object of `json` (JSON already found valid) gives twice, and the
// key of the object it is in (empty for the outermost).
struct RepeatedKey {
  QString Key;
  QString Within;
};
// Walks the bytes with a stack of open objects and arrays, gathering each object's keys. For
// {"entries":{"air":"90","air":"80"}} it returns "air" within "entries". Going byte by byte works
// for UTF-8, as no part of a longer character has the value of a quote, bracket or backslash.
std::optional<RepeatedKey> FirstRepeatedKey(QByteArrayView json) {
  // One open object or array. LastKey is the key whose value is being read, and it becomes the
  // name of an object or array opened next.
  struct Level {
    bool Object;
    QString Name;  // the key this object or array is the value of
    QString LastKey;
    QSet<QString> Keys;
  };
  std::vector<Level> levels;
  for (qsizetype i = 0; i < json.size(); ++i) {
    const char c = json[i];
    if (c == '{' || c == '[') {
      // An array has no keys of its own, so what opens inside it takes the array's name: a
      // repeated key in an object of a list is reported under the key that holds the list.
      const QString name = levels.empty()         ? QString()
                           : levels.back().Object ? levels.back().LastKey
                                                  : levels.back().Name;
      levels.push_back({c == '{', name, QString(), {}});
    } else if (c == '}' || c == ']') {
      if (!levels.empty()) levels.pop_back();
    } else if (c == '"') {
      const qsizetype start = i;
      bool escaped = false;
      // Runs to the closing quote, stepping over the character after each backslash so that an
      // escaped quote does not end the text. Brackets and braces inside a text are passed over
      // here and never touch the stack.
      for (++i; i < json.size() && json[i] != '"'; ++i)
        if (json[i] == '\\') {
          escaped = true;
          ++i;
        }
      qsizetype after = i + 1;
      while (after < json.size() &&
             (json[after] == ' ' || json[after] == '\t' || json[after] == '\n' || json[after] == '\r'))
        ++after;
      // Only a text directly in an object and followed by a colon is a key. For values and array
      // members the scan simply goes on from the closing quote.
      if (levels.empty() || !levels.back().Object || after >= json.size() || json[after] != ':') continue;
      const QByteArrayView token = json.sliced(start, i + 1 - start);
      const QString key = escaped ? QJsonDocument::fromJson("[" + token.toByteArray() + "]").array().at(0).toString()
                                  : QString::fromUtf8(token.sliced(1, token.size() - 2));
      Level& level = levels.back();
      // Keys are compared only within their own object, so the same name may appear on different
      // levels.
      if (level.Keys.contains(key)) return RepeatedKey{key, level.Name};
      level.Keys.insert(key);
      level.LastKey = key;
    }
  }
  return std::nullopt;
}

// Reads the gas of a text (an index or a name); the message names `field`.
std::optional<int> GasOfText(const QString& text, const QString& field, QString& message) {
  // `message` is written only on failure, so a caller has to look at the returned value and not at
  // the message. TypeOfText works the same way.
  const std::optional<int> gas = ParseGasOption(text);
  if (!gas) message = field + QLatin1Char(' ') + NotAGasMessage(Quoted(text));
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
  // A missing flag is no error and leaves `flag` at the value the caller gave it. A present one
  // has to be a JSON boolean: 1 or "true" is refused, though a table's cell may say either.
  if (v.isUndefined()) return true;
  if (!v.isBool()) {
    message = QStringLiteral("\"%1\" must be true or false, not %2").arg(QLatin1String(key), Shown(v));
    return false;
  }
  flag = v.toBool();
  return true;
}

// Stops at the first refusal, and the partly filled duty is dropped with it. Keys are judged
// before any value, so "fromat" is answered with "did you mean format?" and not with the less
// helpful message that this is not a duty.
DutyReading ReadDutyObject(const QJsonObject& o) {
  for (auto i = o.begin(); i != o.end(); ++i)
    if (const QString message = UnknownKeyMessage(i.key(), Level::Duty); !message.isEmpty())
      return Refused(message, i.key());
  const QString formatKey = QStringLiteral("format"), versionKey = QStringLiteral("version");
  const QJsonValue format = o.value(formatKey);
  // A missing "format" is an undefined value, which differs from the name too, so it gets the same
  // refusal.
  if (format != QJsonValue(kDutyFormatName))
    return Refused(QStringLiteral("not a duty: \"format\" must be \"%1\"").arg(kDutyFormatName), formatKey);
  const QJsonValue version = o.value(versionKey);
  if (version.isUndefined())
    return Refused(QStringLiteral("\"version\" is missing: this program reads version %1").arg(kDutyFormatVersion),
                   versionKey);
  // JSON does not tell 1 from 1.0, so the fraction is tested rather than the spelling. 1.5 is
  // refused here, while a whole number of another version goes on to the next check and its own
  // message.
  if (!version.isDouble() || version.toDouble() != std::floor(version.toDouble()))
    return Refused(QStringLiteral("\"version\" must be a whole number, not %1").arg(Shown(version)), versionKey);
  if (version.toDouble() != kDutyFormatVersion)
    return Refused(QStringLiteral("\"version\" %1 is not one this program reads: it reads version %2")
                       .arg(Shown(version))
                       .arg(kDutyFormatVersion),
                   versionKey);

  // Starts with TypedDuty's own defaults; each field below is optional and changes its member only
  // when given.
  TypedDuty duty;
  QString message;
  const QString typeKey = QStringLiteral("type");
  if (const QJsonValue type = o.value(typeKey); !type.isUndefined()) {
    if (!type.isString()) return Refused(QStringLiteral("\"type\" must be text, not %1").arg(Shown(type)), typeKey);
    const std::optional<std::uint8_t> t = TypeOfText(type.toString(), QStringLiteral("\"type\""), message);
    if (!t) return Refused(message, typeKey);
    duty.Type = *t;
  }
  for (const auto& [key, flag] : {std::pair{"metric", &duty.Metric}, std::pair{"ignoreAir", &duty.IgnoreAir},
                                  std::pair{"ignoreFlow", &duty.IgnoreFlow}})
    if (!ReadFlag(o, key, *flag, message)) return Refused(message, QLatin1String(key));

  const QString entriesKey = QStringLiteral("entries");
  if (const QJsonValue entries = o.value(entriesKey); !entries.isUndefined()) {
    if (!entries.isObject())
      return Refused(QStringLiteral("\"entries\" must be an object of texts, not %1").arg(Shown(entries)), entriesKey);
    // Held in a variable because begin() and end() have to belong to the same object, which two
    // separate calls of toObject() would not give.
    const QJsonObject e = entries.toObject();
    for (auto i = e.begin(); i != e.end(); ++i)
      if (const QString message = UnknownKeyMessage(i.key(), Level::Entries); !message.isEmpty())
        return Refused(message, i.key());
    for (const EntryName& n : kEntryNames) {
      const QJsonValue text = e.value(QLatin1String(n.Option));
      // A missing entry stays unset, and TypedDuty::EntryText later supplies the default. An entry
      // given as "" is set to an empty text and gets no default.
      if (text.isUndefined()) continue;
      // The entries are what a user typed: a number would lose how it was written.
      if (!text.isString())
        return Refused(
            QStringLiteral("entry \"%1\" must be text, as typed, not %2").arg(QLatin1String(n.Option), Shown(text)),
            QLatin1String(n.Option));
      // The array is indexed by the enum's value, not by the row's place in kEntryNames; the two
      // orders need not agree.
      duty.Entries[static_cast<size_t>(n.Entry)] = text.toString();
    }
  }

  const QString gasKey = QStringLiteral("gas");
  if (const QJsonValue gas = o.value(gasKey); !gas.isUndefined()) {
    if (gas.isString()) {
      const std::optional<int> g = GasOfText(gas.toString(), QStringLiteral("\"gas\""), message);
      if (!g) return Refused(message, gasKey);
      duty.GasType = *g;
    } else if (gas.isDouble() && gas.toDouble() == std::floor(gas.toDouble()) && gas.toDouble() >= 0 &&
               gas.toDouble() < kGasCount) {
      // The range was tested on the double before this cast, since converting something like 1e300
      // to int is undefined. Values such as 2.5, -1 or kGasCount itself go to the refusal below.
      duty.GasType = static_cast<int>(gas.toDouble());
    } else {
      return Refused(QStringLiteral("\"gas\" ") + NotAGasMessage(Shown(gas)), gasKey);
    }
  }

  const QString answersKey = QStringLiteral("answers");
  if (const QJsonValue answers = o.value(answersKey); !answers.isUndefined()) {
    // The comparison covers both type and case, so true and "Yes" are refused as well.
    if (answers != QJsonValue(QStringLiteral("yes")) && answers != QJsonValue(QStringLiteral("no")))
      return Refused(QStringLiteral("\"answers\" must be \"yes\" or \"no\", not %1").arg(Shown(answers)), answersKey);
    duty.AnswerYes = answers.toString() == QLatin1String("yes");
  }

  // A refusal within the offer names its field as the offer does ("validUntil").
  const QString offerKey = QStringLiteral("offer");
  if (const QJsonValue offer = o.value(offerKey); !offer.isUndefined()) {
    if (!offer.isObject())
      return Refused(QStringLiteral("\"offer\" must be an object of texts, not %1").arg(Shown(offer)), offerKey);
    const QJsonObject fields = offer.toObject();
    for (auto i = fields.begin(); i != fields.end(); ++i)
      if (const QString message = UnknownKeyMessage(i.key(), Level::Offer); !message.isEmpty())
        return Refused(message, offerKey);
    for (const OfferField f : OfferFieldsInOrder()) {
      const QJsonValue text = fields.value(OfferKey(f));
      if (text.isUndefined()) continue;
      if (!text.isString())
        return Refused(QStringLiteral("\"offer\" \"%1\" must be text, not %2").arg(OfferKey(f), Shown(text)),
                       OfferKey(f));
      // The text is judged as given and trimmed only when stored, so OfferFieldProblem also sees
      // blanks at its ends.
      if (const QString problem = OfferFieldProblem(f, text.toString()); !problem.isEmpty())
        return Refused(QStringLiteral("\"offer\" \"%1\" %2").arg(OfferKey(f), problem), OfferKey(f));
      duty.Offer.Field(f) = text.toString().trimmed();
    }
  }
  return {duty, QString(), QString()};
}

// A flag of a table's cell.
std::optional<bool> FlagOfText(const QString& text) {
  // More lenient than ReadFlag, since a cell holds only text: " Yes " and "1" are both true.
  // Anything else, an empty text included, is no flag.
  const QString t = text.trimmed().toLower();
  if (t == QLatin1String("true") || t == QLatin1String("yes") || t == QLatin1String("1")) return true;
  if (t == QLatin1String("false") || t == QLatin1String("no") || t == QLatin1String("0")) return false;
  return std::nullopt;
}

// A table's column beside the entries and the duty's options: the application type.
const QString kTypeColumn = QStringLiteral("type");

}  // namespace

// The default follows the duty's units, so a missing entry of a metric duty comes back already
// converted.
QString TypedDuty::EntryText(SelectionEntry entry) const {
  const std::optional<QString>& text = Entries[static_cast<size_t>(entry)];
  return text ? *text : DefaultEntryText(entry, Metric);
}

QString ApplicationTypeName(std::uint8_t type) {
  // The type is unsigned, so the upper bound is the only one needed to stay inside kTypeNames. A
  // number beyond the last type is named as flow.
  return QLatin1String(type <= kAppEmptyCyl ? kTypeNames[type] : kTypeNames[kAppFlow]);
}

// Forgives case and outer blanks but no misspelling. The loop's bounds make each index into
// kTypeNames a valid type number as well.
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
  static const std::array<SelectionEntry, kSelectionEntryCount> order = [] {
    std::array<SelectionEntry, kSelectionEntryCount> o{};
    for (size_t i = 0; i < o.size(); ++i) o[i] = kEntryNames[i].Entry;
    return o;
  }();
  return order;
}

QString DefaultEntryText(SelectionEntry entry, bool metric) {
  const QString imperial = QLatin1String(NameOf(entry).Default);
  // The imperial text is returned just as the table has it, so "10.00" keeps both decimals.
  if (!metric) return imperial;
  // As the unit switch converts the opening texts: one decimal in the metric units.
  const double value = platform::ParseDecimal(imperial.toStdString()).value_or(0);
  // Flows and volumes share one factor because the minute is the same on both sides. At about 14.5
  // psi to the bar, the outlet's 200 psig becomes 13.8.
  return ::EntryText(value / (KindOf(entry) == EntryKind::Pressure ? kPsiPerBar : kCubicFeetPerLitre), 1);
}

namespace {

// A duty object's JSON text; `notAnObject` is the message for JSON that is none.
DutyReading ReadDutyText(const QByteArray& json, const QString& notAnObject) {
  // The checks have to run in this order: the scan for repeated keys relies on text that has
  // already parsed, and the fields are read only once no key is in doubt.
  QJsonParseError error{};
  const QJsonDocument document = QJsonDocument::fromJson(json, &error);
  if (error.error != QJsonParseError::NoError) {
    // A number, text, true, false or null is JSON too, which the document does not take alone.
    QJsonParseError inArray{};
    // The array must hold exactly one value. 5 becomes [5] and is called no object, while "1,2"
    // gives two values and empty input gives none, so both are reported as not JSON. The left side
    // also has to run first, as it fills the error the right side tests.
    if (QJsonDocument::fromJson('[' + json + ']', &inArray).array().size() == 1 &&
        inArray.error == QJsonParseError::NoError)
      return Refused(notAnObject);
    // The offset comes from the first parse, so it counts in the text as given and not in the
    // bracketed copy.
    return Refused(QStringLiteral("not JSON: %1 at character %2").arg(error.errorString()).arg(error.offset));
  }
  if (!document.isObject()) return Refused(notAnObject);
  // The document keeps only the last of a repeated key: which one was meant is not known.
  if (const std::optional<RepeatedKey> repeated = FirstRepeatedKey(json))
    return Refused(repeated->Within.isEmpty()
                       ? QStringLiteral("\"%1\" is given twice").arg(platform::EchoedText(repeated->Key))
                       : QStringLiteral("\"%1\" is given twice in \"%2\"")
                             .arg(platform::EchoedText(repeated->Key), platform::EchoedText(repeated->Within)),
                   repeated->Key);
  return ReadDutyObject(document.object());
}

}  // namespace

DutyReading ReadDutyJson(const QByteArray& json) {
  return ReadDutyText(json, QStringLiteral("not a duty: the JSON is not an object"));
}

// The row number appears only in the message for JSON that is no object; other refusals read the
// same as those of ReadDutyJson.
DutyReading ReadDutyRow(const QByteArray& json, int row) {
  return ReadDutyText(json, QStringLiteral("row %1 is not a duty object").arg(row));
}

// Writes the version, the units and the type's entries in full even where they equal the defaults,
// so reading the text back does not depend on what those defaults are at the time.
void WriteDutyJson(platform::JsonWriter& json, const TypedDuty& duty) {
  json.BeginObject()
      .Field("format", kDutyFormatName)
      .Field("version", kDutyFormatVersion)
      .Field("type", ApplicationTypeName(duty.Type))
      .Field("metric", duty.Metric)
      .Key("entries")
      .BeginObject();
  // Entries that the duty's type does not read are left out, even if the user typed them; on
  // reading back they are unset.
  const std::vector<SelectionEntry>& used = EntriesRead(duty.Type);
  // Walks the screen's order and not that of `used`, so the keys appear in the same order whatever
  // the type.
  for (SelectionEntry e : EntriesInScreenOrder())
    if (std::find(used.begin(), used.end(), e) != used.end()) json.Field(EntryOptionName(e), duty.EntryText(e));
  json.EndObject().Field("gas", duty.GasType).Field("ignoreAir", duty.IgnoreAir).Field("ignoreFlow", duty.IgnoreFlow);
  // Only a yes is written; otherwise the key is absent and the reader keeps TypedDuty's default.
  if (duty.AnswerYes) json.Field("answers", QStringLiteral("yes"));
  if (!duty.Offer.Empty()) {
    json.Key("offer").BeginObject();
    // A field of nothing but blanks counts as not given and is left out.
    for (const OfferField f : OfferFieldsInOrder())
      if (const QString text = duty.Offer.Field(f).trimmed(); !text.isEmpty()) json.Field(OfferKey(f), text);
    json.EndObject();
  }
  json.EndObject();
}

std::string DutyJson(const TypedDuty& duty) {
  platform::JsonWriter json;
  WriteDutyJson(json, duty);
  return json.Text();
}

// Entries, offer fields and types come from the tables the reader uses, so a new one appears here
// by itself. The top-level properties are spelt out by hand and have to be kept in step with
// DutyKeys and ReadDutyObject.
QJsonObject DutyJsonSchema() {
  // Takes the schema by value, so the shared `text` and `flag` below can be described many times
  // without keeping an earlier description.
  const auto described = [](QJsonObject schema, const QString& description) {
    schema.insert(QStringLiteral("description"), description);
    return schema;
  };
  const QJsonObject text{{"type", "string"}};
  const QJsonObject flag{{"type", "boolean"}};
  QJsonObject entries;
  for (const EntryName& n : kEntryNames) {
    QStringList types;
    // EntriesRead gives the entries of a type; this turns it round to list the types that read
    // this entry.
    for (std::uint8_t t = kAppFlow; t <= kAppEmptyCyl; ++t) {
      const std::vector<SelectionEntry>& read = EntriesRead(t);
      if (std::find(read.begin(), read.end(), n.Entry) != read.end()) types << ApplicationTypeName(t);
    }
    entries.insert(QLatin1String(n.Option),
                   described(text, QStringLiteral("%1, as typed; read by %2; default \"%3\", metric \"%4\"")
                                       .arg(QLatin1String(n.Help), types.join(QStringLiteral(", ")),
                                            DefaultEntryText(n.Entry, false), DefaultEntryText(n.Entry, true))));
  }
  QJsonObject offer;
  for (const OfferField f : OfferFieldsInOrder()) {
    QJsonObject field{{"type", "string"}, {"maxLength", OfferFieldLength(f)}};
    if (f == OfferField::ValidUntil) field.insert(QStringLiteral("format"), QStringLiteral("date"));
    offer.insert(OfferKey(f), described(field, QStringLiteral("the report's \"%1\"").arg(OfferLabel(f))));
  }
  QJsonArray types;
  for (const char* t : kTypeNames) types.append(QLatin1String(t));
  // The maximum is kGasCount - 1 because the reader accepts whole numbers below kGasCount.
  const QJsonObject gasIndex{{"type", "integer"}, {"minimum", 0}, {"maximum", kGasCount - 1}};
  const QJsonObject properties{
      {"format", QJsonObject{{"type", "string"}, {"enum", QJsonArray{kDutyFormatName}}}},
      {"version", QJsonObject{{"type", "integer"}, {"enum", QJsonArray{kDutyFormatVersion}}}},
      {"type", described(QJsonObject{{"type", "string"}, {"enum", types}}, QStringLiteral("the application type"))},
      {"metric", described(flag, QStringLiteral("the entries are in barg, nl/min and litres"))},
      {"entries", described(QJsonObject{{"type", "object"}, {"properties", entries}},
                            QStringLiteral("the entries as typed; a missing one takes the screen's default"))},
      {"gas", described(QJsonObject{{"oneOf", QJsonArray{gasIndex, text}}},
                        QStringLiteral("a gas index or name: %1").arg(GasNames().join(QStringLiteral(", "))))},
      {"ignoreAir", described(flag, QStringLiteral("Ignore Air Available"))},
      {"ignoreFlow", described(flag, QStringLiteral("Ignore Flow Rate (flow only)"))},
      {"answers", described(QJsonObject{{"type", "string"}, {"enum", QJsonArray{"yes", "no"}}},
                            QStringLiteral("\"yes\" answers every question of the search OK or Yes"))},
      {"offer", described(QJsonObject{{"type", "object"}, {"properties", offer}},
                          QStringLiteral("who the enquiry is from: the head of its report"))},
  };
  // Further properties are not forbidden, so a document with a misspelt key can satisfy the schema
  // and still be refused by the reader.
  return {{"type", "object"},
          {"required", QJsonArray{"format", "version"}},
          {"properties", properties},
          {"description", QStringLiteral("A duty, as a .qduty file holds it. A field the format does not know is a "
                                         "note and is ignored, unless it is a slip for one it knows.")}};
}

DutyReading ReadDutyFile(const QString& path) {
  const platform::FileBytes file =
      platform::ReadRegularFile(path, kMaxDutyFileBytes, QStringLiteral("the file is too large to be a duty"));
  // Has to come before the parsing, or a file that could not be read would be reported as bad JSON
  // instead of with its real error.
  if (!file.Error.isEmpty()) return Refused(file.Error);
  return ReadDutyJson(file.Bytes);
}

QString WriteDutyFile(const TypedDuty& duty, const QString& path) {
  // DutyJson ends without a newline, so one is added here; the reader passes over it as white
  // space.
  return platform::WriteFileBytes(QByteArray::fromStdString(DutyJson(duty) + '\n'), path);
}

// Built once, at the first call. The names are also the column names of a table, through
// FieldNames, so an option added here becomes a column too and needs its own case in ReadRow.
const std::vector<platform::OptionDeclaration>& DutyOptions() {
  using platform::OptionKind;
  static const std::vector<platform::OptionDeclaration> options = [] {
    std::vector<platform::OptionDeclaration> o;
    for (const EntryName& n : kEntryNames) {
      QStringList types;
      for (std::uint8_t t = kAppFlow; t <= kAppEmptyCyl; ++t) {
        const std::vector<SelectionEntry>& read = EntriesRead(t);
        if (std::find(read.begin(), read.end(), n.Entry) != read.end()) types << ApplicationTypeName(t);
      }
      o.push_back({.Name = QLatin1String(n.Option),
                   .Kind = OptionKind::Entry,
                   .Value = QLatin1String(n.Value),
                   .Help = QLatin1String(n.Help),
                   .Default = QLatin1String(n.Default),
                   .Types = types,
                   .OwnLine = false});
    }
    o.push_back({.Name = QStringLiteral("metric"),
                 .Kind = OptionKind::Switch,
                 .Help = QStringLiteral("entries and list lines in barg, nl/min and litres")});
    o.push_back(platform::WithHelp(
        GasOption(), QStringLiteral("0..%1 or a gas name (%2)").arg(kGasCount - 1).arg(GasNames().join(", "))));
    o.push_back({.Name = QStringLiteral("ignore-air"),
                 .Kind = OptionKind::Switch,
                 .Help = QStringLiteral("ignore the air available")});
    o.push_back({.Name = QStringLiteral("ignore-flow"),
                 .Kind = OptionKind::Switch,
                 .Help = QStringLiteral("ignore the flow rate (select flow only)"),
                 .Types = {ApplicationTypeName(kAppFlow)}});
    o.push_back({.Name = QStringLiteral("yes"),
                 .Kind = OptionKind::Switch,
                 .Help = QStringLiteral(
                     "answer every question of the search OK or Yes (without it a question ends with exit 3)")});
    return o;
  }();
  return options;
}

// A name's position here is the field number kept in fields_: 0 to 10 are the entries, 11 is the
// type and the remaining options follow. FromHeader and ReadRow both depend on this order.
QStringList DutyTableColumns::FieldNames() {
  QStringList names = EntryNames();
  names << kTypeColumn;
  for (const platform::OptionDeclaration& option : DutyOptions())
    if (option.Kind != platform::OptionKind::Entry) names << option.Name;
  return names;
}

// Returns no columns and sets `message` when the header is refused. A header "Type, AIR ,outlet"
// gives the numbers 11, 0 and 6, as case and outer blanks do not matter.
DutyTableColumns DutyTableColumns::FromHeader(const QStringList& names, QString& message) {
  const QStringList known = FieldNames();
  DutyTableColumns columns;
  // Empty names at the line's end are separators there, no columns.
  qsizetype count = names.size();
  while (count > 0 && names[count - 1].trimmed().isEmpty()) --count;
  // An unknown name is stored as -1 for now, so that a first line which is no header at all gets
  // its own message before single columns are examined.
  for (qsizetype i = 0; i < count; ++i)
    columns.fields_.push_back(static_cast<int>(known.indexOf(names[i].trimmed().toLower())));
  // A first line that names no field, or holds a number (a duty's row: "flow,90,250"), is no header.
  bool named = false, values = false;
  for (qsizetype i = 0; i < count; ++i) {
    named = named || columns.fields_[static_cast<size_t>(i)] >= 0;
    // Numbers are looked for separately because "flow" is an entry's name as well as a type: the
    // row "flow,90,250" does name a field, and only its values show that it is no header.
    values = values || platform::ParseDecimal(names[i].trimmed().toStdString()).has_value();
  }
  if (!named || values) {
    message = QStringLiteral(
        "its first line is no header (it names no field of a duty, or holds values): begin the file with a line "
        "of the fields' names, such as type,air,air-available,inlet,outlet,flow");
    return {};
  }
  for (size_t i = 0; i < columns.fields_.size(); ++i) {
    const int field = columns.fields_[i];
    const QString name = names[static_cast<qsizetype>(i)].trimmed();
    // Searches only the columns before this one, so the second mention is the one reported.
    // Unknown names all hold -1 and are kept out of the test, or two of them would pass for a
    // repeated column.
    if (field >= 0 && std::find(columns.fields_.begin(), columns.fields_.begin() + static_cast<std::ptrdiff_t>(i),
                                field) != columns.fields_.begin() + static_cast<std::ptrdiff_t>(i)) {
      message = QStringLiteral("the header names the column %1 twice").arg(Quoted(known[field]));
      return {};
    }
    // Any column that gets past here is unknown and ends in a refusal, so the columns returned
    // hold no -1.
    if (field >= 0) continue;
    // A column that is no field would be read as nothing, whatever the rows say in it.
    if (name.isEmpty())
      message = QStringLiteral("column %1 of the header has no name").arg(i + 1);
    else if (const std::optional<QString> meant = NearestName(name, known))
      message = QStringLiteral("%1: no such column; did you mean %2?").arg(platform::EchoedText(name), *meant);
    else
      message = QStringLiteral("%1: no such column; a duty's columns are %2")
                    .arg(platform::EchoedText(name), known.join(QStringLiteral(", ")));
    return {};
  }
  return columns;
}

DutyReading DutyTableColumns::ReadRow(const QStringList& cells) const {
  // Every column has its cell; past them only empty ones (a trailing separator).
  const qsizetype columns = static_cast<qsizetype>(fields_.size());
  bool fits = cells.size() >= columns;
  // A cell past the header has to be truly empty; one of blanks counts as content. With three
  // columns, four cells pass if the last is empty, while two cells are refused.
  for (qsizetype i = columns; fits && i < cells.size(); ++i) fits = cells[i].isEmpty();
  if (!fits) return Refused(QStringLiteral("the row has %1 cells, the header %2").arg(cells.size()).arg(columns));
  const QStringList names = FieldNames();
  TypedDuty duty;
  QString message;
  for (qsizetype i = 0; i < columns; ++i) {
    const int field = fields_[static_cast<size_t>(i)];
    const QString& cell = cells[i];
    // An empty cell is a field not given; one of blanks is given, as an empty entry is in a duty object.
    if (cell.isEmpty()) continue;
    // `field` can be used as an index unchecked, because FromHeader lets no unknown column
    // through.
    const QString& name = names[field];
    const QString column = QStringLiteral("column ") + Quoted(name);
    // Works because FieldNames begins with the entries in the order of kEntryNames. The cell is
    // kept as typed, blanks included, and is not checked to be a number here.
    if (field < kSelectionEntryCount) {
      duty.Entries[static_cast<size_t>(kEntryNames[field].Entry)] = cell;
    } else if (name == kTypeColumn) {
      const std::optional<std::uint8_t> type = TypeOfText(cell, column, message);
      if (!type) return Refused(message, name);
      duty.Type = *type;
    } else if (name == QLatin1String("gas")) {
      const std::optional<int> gas = GasOfText(cell, column, message);
      if (!gas) return Refused(message, name);
      duty.GasType = *gas;
    } else {
      const std::optional<bool> flag = FlagOfText(cell);
      if (!flag)
        return Refused(QStringLiteral("%1 %2 is not a flag: give true or false").arg(column, Quoted(cell)), name);
      // Picks the member to set by the column's name. Whatever is not one of the three named goes
      // to AnswerYes, which is right for "yes" only, so a new switch has to be added to this
      // chain.
      bool& target = name == QLatin1String("metric")        ? duty.Metric
                     : name == QLatin1String("ignore-air")  ? duty.IgnoreAir
                     : name == QLatin1String("ignore-flow") ? duty.IgnoreFlow
                                                            : duty.AnswerYes;
      target = *flag;
    }
  }
  // A table has no columns for the offer, so a duty from a row keeps the offer it was constructed
  // with.
  return {duty, QString(), QString()};
}
