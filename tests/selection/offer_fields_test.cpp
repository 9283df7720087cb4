// The offer's fields: what each takes, what it refuses and how the refusal reads.
#include "selection/offer_fields.h"

#include <gtest/gtest.h>

namespace {

using F = OfferField;

// Each row goes through OfferFieldProblem, and an empty Problem means the text is taken. The
// limits are pinned from both sides: 40 characters of Reference pass and 41 are refused, so moving
// a limit by one fails a row.
TEST(OfferFields, EachFieldTakesTextUpToItsLengthAndRefusesWhatCannotBePrinted) {
  const QString tab = QStringLiteral("A\tB");
  const QString lineBreak = QStringLiteral("Acme\nGas");
  const QString rightToLeft = QString::fromUtf8("Acme \u202Egas");
  const struct {
    F Field;
    QString Text;
    QString Problem;  // empty: taken
  } cases[] = {
      {F::Reference, QString(40, QLatin1Char('R')), ""},
      {F::Reference, QString(41, QLatin1Char('R')), "is longer than 40 characters"},
      {F::Revision, "B2", ""},
      {F::Revision, "123456789", "is longer than 8 characters"},
      {F::Customer, QString(160, QLatin1Char('c')), ""},
      {F::Customer, QString(161, QLatin1Char('c')), "is longer than 160 characters"},
      // Counted in characters, not in UTF-16 units: 160 of a letter outside the first plane fit.
      {F::Customer, QString::fromUtf8("\U0001D400").repeated(160), ""},
      {F::Customer, QString::fromUtf8("Müller & Söhne GmbH, Zürich"), ""},
      {F::Project, QString(80, QLatin1Char('p')), ""},
      {F::Project, QString(81, QLatin1Char('p')), "is longer than 80 characters"},
      {F::Engineer, QString(60, QLatin1Char('e')), ""},
      {F::Engineer, QString(61, QLatin1Char('e')), "is longer than 60 characters"},
      // Blanks around a text do not count; an empty field is no field.
      {F::Engineer, "  " + QString(60, QLatin1Char('e')) + "  ", ""},
      {F::Customer, "", ""},
      {F::Customer, "   ", ""},
      {F::Customer, tab, "holds U+0009, which cannot be printed on a line"},
      {F::Customer, lineBreak, "holds U+000A, which cannot be printed on a line"},
      {F::Project, rightToLeft, "holds U+202E, which cannot be printed on a line"},
      {F::ValidUntil, "2027-03-31", ""},
      {F::ValidUntil, "2028-02-29", ""},
      {F::ValidUntil, "2027-02-29", R"("2027-02-29" is not a date: give YYYY-MM-DD)"},
      {F::ValidUntil, "2027-13-01", R"("2027-13-01" is not a date: give YYYY-MM-DD)"},
      {F::ValidUntil, "2027-3-31", R"("2027-3-31" is not a date: give YYYY-MM-DD)"},
      {F::ValidUntil, "31/03/2027", R"("31/03/2027" is not a date: give YYYY-MM-DD)"},
      {F::ValidUntil, "2027-03-31T00", R"("2027-03-31T00" is not a date: give YYYY-MM-DD)"},
      {F::ValidUntil, QString::fromUtf8("２０２７-03-31"),
       QString::fromUtf8("\"２０２７-03-31\" is not a date: give YYYY-MM-DD")},
  };
  for (const auto& c : cases) {
    // The trace gives the field's key and the first 20 characters, enough to find the row without
    // printing a text of 161.
    SCOPED_TRACE(OfferKey(c.Field).toStdString() + " " + c.Text.left(20).toStdString());
    EXPECT_EQ(OfferFieldProblem(c.Field, c.Text), c.Problem);
  }
}

// Two fields are faulty at once here. Engineer is reported first although ValidUntil was filled in
// before it, so the order of the fields decides and not the order of entry.
TEST(OfferFields, TheFirstFaultyFieldIsNamedInTheReportsOrder) {
  OfferFields offer;
  EXPECT_TRUE(offer.Empty());
  EXPECT_FALSE(CheckOffer(offer));
  offer.Customer = "Acme";
  offer.ValidUntil = "tomorrow";
  offer.Engineer = QString(61, QLatin1Char('e'));
  EXPECT_FALSE(offer.Empty());
  const std::optional<OfferFault> fault = CheckOffer(offer);
  // A fatal check, because the next lines read through the optional.
  ASSERT_TRUE(fault);
  EXPECT_EQ(fault->Field, F::Engineer);
  EXPECT_EQ(fault->Problem, "is longer than 60 characters");
  offer.Engineer = " A. Engineer ";
  // Blanks around the engineer's name are no fault, so the check moves on to the date.
  EXPECT_EQ(CheckOffer(offer)->Field, F::ValidUntil);
  // The blanks that the check let pass are taken off by Trimmed.
  EXPECT_EQ(Trimmed(offer).Engineer, "A. Engineer");
  // The names each front end words its refusals with.
  EXPECT_EQ(OfferOptionName(F::ValidUntil), "valid-until");
  // The same field has a different name as an option, as a key and as a label, so a change to one
  // must not leak into the others.
  EXPECT_EQ(OfferKey(F::ValidUntil), "validUntil");
  EXPECT_EQ(OfferLabel(F::Project), "Project / enquiry");
}

}  // namespace
