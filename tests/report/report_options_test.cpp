// The options that ask for a report, as the command line and the web will give them:
// the offer's fields and an arrangement instead of a model.
#include "report/report_options.h"

#include <gtest/gtest.h>

#include <QMap>

#include "tests/report/report_test_support.h"

namespace {

// An in-memory source of options, built from name and value pairs in braces. Value returns nullopt
// for a name that was not given, so an option given with empty text stays distinct from one left
// out.
class Options : public platform::OptionTexts {
 public:
  Options(std::initializer_list<std::pair<const char*, QString>> values) {
    for (const auto& [name, value] : values) values_.insert(QString::fromLatin1(name), value);
  }
  std::optional<QString> Value(const QString& name) const override {
    if (!values_.contains(name)) return std::nullopt;
    return values_.value(name);
  }
  bool Flag(const QString&) const override { return false; }
  // The key that sorts first, so it tells which option was given only when there is exactly one;
  // the map must not be empty.
  QString Named() const { return values_.firstKey(); }

 private:
  QMap<QString, QString> values_;
};

// A refusal as the command line words it, options with their dashes; empty for none.
QString Said(const std::optional<platform::Refusal>& refusal) {
  if (!refusal) return QString();
  return platform::Worded(*refusal, [](const QString& name) { return QStringLiteral("--") + name; });
}

// The overlong texts are one character over their limit, such as 161 for a customer of 160, so a
// limit raised by one shows.
TEST(ReportOptions, EachOfferFieldIsCheckedAndNamedByItsOption) {
  EXPECT_EQ(OfferOptionsRefusal(Options{{"reference", "Q-1"}, {"valid-until", "2027-03-31"}}), std::nullopt);
  const struct {
    // Each case gives a single option, which Named relies on to tell the field the refusal should
    // carry.
    Options Given;
    const char* Refusal;
  } cases[] = {
      {{{"customer", QString(161, QLatin1Char('c'))}}, "--customer is longer than 160 characters"},
      {{{"reference", QString(41, QLatin1Char('r'))}}, "--reference is longer than 40 characters"},
      {{{"revision", "123456789"}}, "--revision is longer than 8 characters"},
      {{{"project", "line\nbreak"}}, "--project holds U+000A, which cannot be printed on a line"},
      {{{"engineer", QString(61, QLatin1Char('e'))}}, "--engineer is longer than 60 characters"},
      {{{"valid-until", "31/03/2027"}}, R"(--valid-until "31/03/2027" is not a date: give YYYY-MM-DD)"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Said(OfferOptionsRefusal(c.Given)), QString::fromUtf8(c.Refusal));
    EXPECT_EQ(OfferOptionsRefusal(c.Given)->Field, c.Given.Named());
  }
}

TEST(ReportOptions, TheOfferOptionsGoOverTheDutysOwnOffer) {
  OfferFields fromDuty;
  fromDuty.Customer = "Acme";
  fromDuty.Reference = "Q-1";
  // The reference stands in both, so the option wins, with its outer blanks trimmed; the customer
  // has no option and stays the duty's.
  const OfferFields offer = OfferOf(Options{{"reference", " Q-2 "}, {"engineer", "A. Engineer"}}, fromDuty);
  EXPECT_EQ(offer.Customer, "Acme");
  EXPECT_EQ(offer.Reference, "Q-2");
  EXPECT_EQ(offer.Engineer, "A. Engineer");
  // And so into the report of a model.
  InitialiseSharedState();
  const ReportBasis basis = BasisOf(ScreenDefaultDuty(kAppFlow));
  const DutyReport report = DutyReportOf(Options{{"model", "KVD-4"}, {"customer", "Northwind"}}, basis.Outcome,
                                         basis.EntryTexts, basis.Office, basis.Date, fromDuty);
  // The report holds the model as a number: KVD-4 is the ninth row of the chart, found here
  // without the blanks the chart writes around the hyphen.
  EXPECT_EQ(report.Model, 9);
  EXPECT_EQ(report.Offer.Customer, "Northwind");
  EXPECT_EQ(report.Offer.Reference, "Q-1");
}

TEST(ReportOptions, AnArrangementIsAskedForByItsPlaceInTheList) {
  InitialiseSharedState();
  EXPECT_EQ(ArrangementOptionsRefusal(Options{{"arrangement", "2"}}), std::nullopt);
  EXPECT_EQ(Said(ArrangementOptionsRefusal(Options{{"arrangement", "2"}, {"model", "KVD-4"}})),
            "--model and --arrangement do not go together");
  // Empty text counts as given and is refused, not taken for absent; "+1" is refused although its
  // value would be in range.
  for (const char* bad : {"0", "-1", "two", "1.5", "+1", ""})
    EXPECT_EQ(Said(ArrangementOptionsRefusal(Options{{"arrangement", bad}})),
              QStringLiteral("--arrangement \"%1\" is not a whole number from 1").arg(bad));
  // The place is valid and no model is given, so the price without its specific power is what
  // brings the refusal.
  EXPECT_EQ(Said(ArrangementOptionsRefusal(Options{{"arrangement", "1"}, {"energy-price", "0.2"}})),
            "--specific-power and --energy-price go together");

  const ReportBasis basis = BasisOf(FlowDutyOf(90, 2500, 100, 200, 200));
  // The same limit of 3 units goes to ArrangementReportOf below, as a place means the same
  // arrangement only in the same list.
  const ArrangementList list = FindArrangements(basis.Outcome, 3);
  // Listed[1] is read below, so a shorter list has to end the test here.
  ASSERT_GE(list.Listed.size(), 2u);
  const ArrangementReportRequest second =
      ArrangementReportOf(Options{{"arrangement", "2"}, {"customer", "Acme"}}, basis.Outcome, basis.EntryTexts, 3,
                          basis.Office, basis.Date);
  ASSERT_TRUE(second.Report) << Said(second.Refusal).toStdString();
  EXPECT_EQ(second.Report->Chosen.Name(), list.Listed[1].Name());
  EXPECT_EQ(second.Report->Offer.Customer, "Acme");
  // One place past the end: with 5 listed it asks for 6, and the refusal offers 1 to 5.
  const ArrangementReportRequest beyond =
      ArrangementReportOf(Options{{"arrangement", QString::number(list.Listed.size() + 1)}}, basis.Outcome,
                          basis.EntryTexts, 3, basis.Office, basis.Date);
  EXPECT_FALSE(beyond.Report);
  EXPECT_EQ(
      Said(beyond.Refusal),
      QStringLiteral("--arrangement %1 is not listed: give 1 to %2, as the arrangements of up to 3 units are listed")
          .arg(list.Listed.size() + 1)
          .arg(list.Listed.size()));
  const ReportBasis single = BasisOf(FlowDutyOf(90, 250, 100, 60000, 10));  // an outlet no booster reaches
  // An empty list has a refusal of its own, as a range of "1 to 0" would offer nothing to choose.
  EXPECT_EQ(Said(ArrangementReportOf(Options{{"arrangement", "1"}}, single.Outcome, single.EntryTexts, 4, single.Office,
                                     single.Date)
                     .Refusal),
            "no arrangement of up to 4 units does this duty");
}

}  // namespace
