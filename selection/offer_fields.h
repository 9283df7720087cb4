#pragma once
// Who a duty report is for, as a technical offer is headed: the offer's reference
// and revision, the customer, the customer's project or enquiry reference, the
// engineer who made the offer and the date it is valid until. Each is optional; a
// duty carries them in its "offer" object, the command line and the web take them
// as options, the report dialog as entries. Every one is bounded in length and
// may hold letters, digits, marks, punctuation, symbols and blanks, never a line
// break, a control or a direction character, so it prints as given on one line
// or wraps; the date is a calendar date written YYYY-MM-DD.
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

enum class OfferField : std::uint8_t { Reference, Revision, Customer, Project, Engineer, ValidUntil };
inline constexpr int kOfferFieldCount = 6;
// In the order they head a report.
const std::array<OfferField, kOfferFieldCount>& OfferFieldsInOrder();

struct OfferFields {
  QString Reference;
  QString Revision;
  QString Customer;
  QString Project;  // the customer's project or enquiry reference
  QString Engineer;
  QString ValidUntil;  // YYYY-MM-DD

  QString& Field(OfferField field);
  const QString& Field(OfferField field) const;
  bool Empty() const;
  bool operator==(const OfferFields&) const = default;
};

// The option of a field without its dashes ("valid-until"), its key in a duty's
// "offer" object ("validUntil") and its label on a report and in the dialog.
QString OfferOptionName(OfferField field);
QString OfferKey(OfferField field);
QString OfferLabel(OfferField field);
// The most characters a field may hold.
int OfferFieldLength(OfferField field);

// Why a field's text (blanks around it ignored) cannot be taken, without the
// field's name: "is longer than 40 characters", "holds U+000A, ...", "\"2026-02-30\"
// is not a date: give YYYY-MM-DD". Empty when it can; an empty text always can.
QString OfferFieldProblem(OfferField field, const QString& text);

// A field that cannot be taken, and why (as OfferFieldProblem words it).
struct OfferFault {
  OfferField Field = OfferField::Reference;
  QString Problem;
};
// The first field of `offer` that cannot be taken, in the report's order.
std::optional<OfferFault> CheckOffer(const OfferFields& offer);

// Whether a character would break a printed line, reorder it or print as nothing:
// a control, a format character (the direction marks and overrides among them), a
// line or paragraph separator, a surrogate, a private-use or unassigned one.
bool BreaksPrintedLine(uint c);
// "U+000A".
QString CodePoint(uint c);

// The fields with the blanks around each removed.
OfferFields Trimmed(const OfferFields& offer);
