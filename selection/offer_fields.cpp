/*
 * Keeps one table row for each offer field and takes from it the report order, the option, key and
 * label texts and the length limit. CheckOffer walks the fields in that order, asks
 * OfferFieldProblem about each and stops at the first complaint, so the table order also decides
 * which fault is told first. The checks look at trimmed text but change nothing; a caller who
 * wants the blanks gone takes the copy that Trimmed returns.
 */
#include "selection/offer_fields.h"

#include <QDate>
#include <QList>

#include "platform/echoed_text.h"

namespace {

struct FieldName {
  OfferField Field;
  const char* Option;
  const char* Key;
  const char* Label;
  // Counted in Unicode code points of the trimmed text, so a character that needs two QChars
  // counts once.
  int Length;
};
// A reference and a revision are short codes; a customer's name with its site may run to two lines.
constexpr FieldName kFieldNames[kOfferFieldCount] = {
    {OfferField::Reference, "reference", "reference", "Our reference", 40},
    {OfferField::Revision, "revision", "revision", "Revision", 8},
    {OfferField::Customer, "customer", "customer", "Customer", 160},
    {OfferField::Project, "project", "project", "Project / enquiry", 80},
    {OfferField::Engineer, "engineer", "engineer", "Engineer", 60},
    {OfferField::ValidUntil, "valid-until", "validUntil", "Valid until", 10},
};

const FieldName& NameOf(OfferField field) {
  for (const FieldName& n : kFieldNames)
    if (n.Field == field) return n;
  // A value outside the enumeration gets the first row, so the reference returned is valid for any
  // input.
  return kFieldNames[0];
}

}  // namespace

// An inner tab is a control and is refused too, while a plain or a no-break space is
// Separator_Space and passes.
bool BreaksPrintedLine(uint c) {
  switch (QChar::category(char32_t(c))) {
    case QChar::Other_Control:
    case QChar::Other_Format:  // the direction marks and overrides among them
    case QChar::Other_Surrogate:
    case QChar::Other_PrivateUse:
    case QChar::Other_NotAssigned:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
      return true;
    default:
      return false;
  }
}

QString CodePoint(uint c) {
  // Four digits at least, more when needed: 10 gives U+000A, 0x1F600 gives U+1F600.
  return QStringLiteral("U+%1").arg(QString::number(c, 16).toUpper().rightJustified(4, QLatin1Char('0')));
}

namespace {

bool IsDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// A calendar date written YYYY-MM-DD.
bool IsIsoDate(const QString& text) {
  // The size is tested first, so the fixed positions read below exist.
  if (text.size() != 10 || text[4] != QLatin1Char('-') || text[7] != QLatin1Char('-')) return false;
  for (const qsizetype i : {0, 1, 2, 3, 5, 6, 8, 9})
    if (!IsDigit(text[i])) return false;
  // Ten well-placed digits may still name no day: 2026-02-30 gets this far and fails here.
  return QDate(text.left(4).toInt(), text.mid(5, 2).toInt(), text.mid(8, 2).toInt()).isValid();
}

}  // namespace

const std::array<OfferField, kOfferFieldCount>& OfferFieldsInOrder() {
  static const std::array<OfferField, kOfferFieldCount> order = [] {
    std::array<OfferField, kOfferFieldCount> o{};
    for (size_t i = 0; i < o.size(); ++i) o[i] = kFieldNames[i].Field;
    return o;
  }();
  return order;
}

QString& OfferFields::Field(OfferField field) {
  // Shares the switch of the const overload; the cast is sound because this object is itself not
  // const.
  return const_cast<QString&>(static_cast<const OfferFields&>(*this).Field(field));
}

const QString& OfferFields::Field(OfferField field) const {
  switch (field) {
    case OfferField::Revision:
      return Revision;
    case OfferField::Customer:
      return Customer;
    case OfferField::Project:
      return Project;
    case OfferField::Engineer:
      return Engineer;
    case OfferField::ValidUntil:
      return ValidUntil;
    case OfferField::Reference:
      break;
  }
  return Reference;
}

bool OfferFields::Empty() const {
  for (const OfferField f : OfferFieldsInOrder())
    if (!Field(f).trimmed().isEmpty()) return false;
  return true;
}

QString OfferOptionName(OfferField field) { return QLatin1String(NameOf(field).Option); }
QString OfferKey(OfferField field) { return QLatin1String(NameOf(field).Key); }
QString OfferLabel(OfferField field) { return QLatin1String(NameOf(field).Label); }
int OfferFieldLength(OfferField field) { return NameOf(field).Length; }

// The order of the tests picks the message. An overlong date fails as a date, before its length is
// looked at, and a text of exactly the permitted length passes.
QString OfferFieldProblem(OfferField field, const QString& text) {
  const QString t = text.trimmed();
  if (t.isEmpty()) return QString();
  const QList<uint> characters = t.toUcs4();
  for (const uint c : characters)
    if (BreaksPrintedLine(c)) return QStringLiteral("holds %1, which cannot be printed on a line").arg(CodePoint(c));
  if (field == OfferField::ValidUntil && !IsIsoDate(t))
    return QStringLiteral("\"%1\" is not a date: give YYYY-MM-DD").arg(platform::EchoedText(t));
  if (characters.size() > OfferFieldLength(field))
    return QStringLiteral("is longer than %1 characters").arg(OfferFieldLength(field));
  return QString();
}

std::optional<OfferFault> CheckOffer(const OfferFields& offer) {
  for (const OfferField f : OfferFieldsInOrder())
    if (QString problem = OfferFieldProblem(f, offer.Field(f)); !problem.isEmpty()) return OfferFault{f, problem};
  return std::nullopt;
}

OfferFields Trimmed(const OfferFields& offer) {
  OfferFields t;
  for (const OfferField f : OfferFieldsInOrder()) t.Field(f) = offer.Field(f).trimmed();
  return t;
}
