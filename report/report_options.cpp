/*
 * Checks the texts of a report's options and then builds the report from them, in two separate
 * steps. The refusal functions run first and give the first problem they find as a value; the
 * builders afterwards read the same texts again, falling back on empty texts or 0 instead of
 * reporting a bad one. Both steps go through the same helpers for the tariff and the arrangement's
 * number, so what is checked is read the same way later. The offer's options are declared, checked
 * and read by loops over one list of fields.
 */
#include "report/report_options.h"

#include <tuple>

#include "catalogue/option_values.h"
#include "catalogue/pump_record.h"
#include "performance/graph_drawing.h"
#include "performance/graph_settings.h"
#include "platform/echoed_text.h"
#include "platform/numbers.h"
#include "report/report_settings.h"

namespace {

// The tariff of the cost options; none when they are not given.
std::optional<EnergyTariff> Tariff(const platform::OptionTexts& options, bool metric, QString& error) {
  // One of the two is enough to go on: the other is then an empty text for TariffOf to judge.
  // TariffOptionsRefusal turns such a half-given pair away before it calls this.
  if (!options.Has("specific-power") && !options.Has("energy-price")) return std::nullopt;
  ReportSettings settings;
  settings.EnergyCost = true;
  settings.SpecificPower = options.Value("specific-power").value_or(QString());
  // The duty's units decide what the power figure is per: Nm3/min for a metric duty, 100 scfm
  // otherwise. The figure itself is passed on as typed, not converted.
  settings.PerNormalCubicMetre = metric;
  settings.Price = options.Value("energy-price").value_or(QString());
  settings.Currency = options.Value("currency").value_or(QString());
  return TariffOf(settings, &error, EntryEcho::Abbreviated);
}

// What every report of the options holds besides its model or arrangement.
void FillBasis(ReportBasis& report, const platform::OptionTexts& options, const SearchOutcome& outcome,
               const std::array<QString, kSelectionEntryCount>& entryTexts, const TAddressData& office,
               const QString& date, const OfferFields& dutyOffer) {
  report.Outcome = outcome;
  report.EntryTexts = entryTexts;
  report.Office = office;
  report.Date = date;
  QString error;
  // The error text is dropped because the options are to be checked beforehand; a tariff that does
  // not read leaves the report without one.
  report.Tariff = Tariff(options, outcome.Duty.Metric, error);
  report.Offer = OfferOf(options, dutyOffer);
}

// --arrangement K: a whole number from 1.
std::optional<int> ArrangementNumber(const platform::OptionTexts& options) {
  const QString text = options.Value("arrangement").value_or(QString()).trimmed();
  bool ok = false;
  const int number = text.toInt(&ok);
  // toInt takes a leading plus sign, so "+3" needs its own test. An empty text, "2.5" and a number
  // too large for an int fail in toInt; "0" and "-1" fail the lower bound.
  if (!ok || number < 1 || text.startsWith(QLatin1Char('+'))) return std::nullopt;
  return number;
}

}  // namespace

const std::vector<platform::OptionDeclaration>& ReportOptions() {
  using platform::OptionKind;
  // Built at the first call and kept for the program's life, so the reference returned stays
  // valid.
  static const std::vector<platform::OptionDeclaration> options = {
      [] {
        // A changed copy of the shared model option: the help and the Required flag differ for
        // reports.
        platform::OptionDeclaration model = platform::WithHelp(
            ModelOption(),
            QStringLiteral("the listed model the report is of (its number or designation); or an arrangement"));
        model.Required = false;  // an arrangement's report names none
        return model;
      }(),
      {.Name = QStringLiteral("specific-power"),
       .Kind = OptionKind::Number,
       .Value = QStringLiteral("KW"),
       .Help = QStringLiteral("the air supply's kW per 100 scfm (per Nm3/min with --metric)"),
       .Lowest = 0,
       .Highest = kMostSpecificPower},
      {.Name = QStringLiteral("energy-price"),
       .Kind = OptionKind::Number,
       .Value = QStringLiteral("P"),
       .Help = QStringLiteral("with --specific-power: the price of a kWh, for the report's energy cost estimate"),
       .Lowest = 0,
       .Highest = kMostEnergyPrice},
      {.Name = QStringLiteral("currency"),
       .Kind = OptionKind::Text,
       .Value = QStringLiteral("TEXT"),
       .Help = QStringLiteral("with --energy-price: the price's currency as it is to be printed (at most %1 "
                              "characters)")
                   .arg(kMostCurrencyCharacters),
       .Longest = static_cast<int>(kMostCurrencyCharacters)},
  };
  return options;
}

// No highest value is declared, because the length of the list depends on the search;
// ArrangementReportOf compares the number with it.
platform::OptionDeclaration ArrangementOption() {
  return {.Name = QStringLiteral("arrangement"),
          .Kind = platform::OptionKind::WholeNumber,
          .Value = QStringLiteral("K"),
          .Help = QStringLiteral("the arrangement the report is of: its place in the arrangements' list, from 1, "
                                 "with the same max-units"),
          .Lowest = 1};
}

const std::vector<platform::OptionDeclaration>& OfferOptions() {
  static const std::vector<platform::OptionDeclaration> options = [] {
    std::vector<platform::OptionDeclaration> o;
    // The same field list drives OfferOptionsRefusal and OfferOf, so a field added to it is
    // declared, checked and read without a change here.
    for (const OfferField f : OfferFieldsInOrder()) {
      // The date differs in its placeholder and help alone; it is still declared as Text, so its
      // form is not part of the declaration.
      const bool date = f == OfferField::ValidUntil;
      o.push_back({.Name = OfferOptionName(f),
                   .Kind = platform::OptionKind::Text,
                   .Value = date ? QStringLiteral("YYYY-MM-DD") : QStringLiteral("TEXT"),
                   .Help = QStringLiteral("the report's \"%1\"%2, at most %3 characters")
                               .arg(OfferLabel(f), date ? QStringLiteral(", a date") : QString())
                               .arg(OfferFieldLength(f)),
                   .Longest = OfferFieldLength(f)});
    }
    return o;
  }();
  return options;
}

std::optional<platform::Refusal> ReportOptionsRefusal(const platform::OptionTexts& options) {
  platform::Refusal refusal;
  // ReadModelOption fills `refusal` when it returns false. The model goes first, so with a bad
  // model and a bad tariff the user hears about the model.
  if (!ReadModelOption(options, refusal)) return refusal;
  return TariffOptionsRefusal(options);
}

std::optional<platform::Refusal> TariffOptionsRefusal(const platform::OptionTexts& options) {
  using platform::Refusal;
  // Unequal means exactly one of the pair was given; both or neither pass.
  if (options.Has("specific-power") != options.Has("energy-price"))
    return Refusal::Together(QStringLiteral("specific-power"), QStringLiteral("energy-price"));
  // Once the pair is known to be complete or absent, a price present here means the power is
  // present too.
  if (options.Has("currency") && !options.Has("energy-price"))
    return Refusal::GoesWith(QStringLiteral("currency"), {QStringLiteral("energy-price")});
  // A figure beyond its range (a number all the same) is named with the range; what is no
  // number at all gets the screen's message below.
  for (const auto& [name, most, unit] : {std::tuple{"specific-power", kMostSpecificPower, "kW"},
                                         std::tuple{"energy-price", kMostEnergyPrice, "per kWh"}}) {
    const std::optional<QString> text = options.Value(QString::fromLatin1(name));
    if (!text) continue;
    // A text that is no number gives no value and falls through, as does a negative one; TariffOf
    // judges both further down.
    const std::optional<double> value = platform::ParseDecimal(text->trimmed().toStdString());
    // The upper bound itself is accepted. An infinite value is caught here, while a NaN fails the
    // first comparison and is left to TariffOf.
    if (value && *value >= 0 && !(*value <= most))
      return Refusal::Value(
          QString::fromLatin1(name),
          QStringLiteral("\"%1\" is beyond 0..%2 %3")
              .arg(platform::EchoedText(text->trimmed()), QString::number(most, 'f', 0), QString::fromLatin1(unit)));
  }
  if (const std::optional<QString> currency = options.Value("currency")) {
    if (const QString fault = CurrencyFault(currency->trimmed()); !fault.isEmpty())
      return Refusal::Value(QStringLiteral("currency"), fault);
  }
  QString error;
  // Without cost options Tariff gives neither a tariff nor an error, so an empty error has to
  // count as acceptance. The duty's units are not known from the options; false fills the place,
  // and the tariff made here is thrown away.
  if (Tariff(options, false, error) || error.isEmpty()) return std::nullopt;
  // The screen's message names no entry: the figure it refused is the power's, unless that one reads.
  QString powerError;
  ReportSettings power;
  power.EnergyCost = true;
  power.SpecificPower = options.Value("specific-power").value_or(QString());
  // The power is tried again beside a price of "0", so that a failure points at the power. With
  // power "abc" and price "0.2" this fails and specific-power is named; with power "18" and price
  // "x" it reads and energy-price is named. If both are bad, the power is named.
  power.Price = QStringLiteral("0");
  const bool powerReads = TariffOf(power, &powerError, EntryEcho::Abbreviated).has_value();
  return Refusal::Screen(error, powerReads ? QStringLiteral("energy-price") : QStringLiteral("specific-power"));
}

DutyReport DutyReportOf(const platform::OptionTexts& options, const SearchOutcome& outcome,
                        const std::array<QString, kSelectionEntryCount>& entryTexts, const TAddressData& office,
                        const QString& date, const OfferFields& dutyOffer) {
  DutyReport report;
  FillBasis(report, options, outcome, entryTexts, office, date, dutyOffer);
  // A missing or unreadable model becomes 0 instead of stopping the report here.
  report.Model = ParseModelOption(options.Value("model").value_or(QString())).value_or(0);
  return report;
}

std::optional<platform::Refusal> OfferOptionsRefusal(const platform::OptionTexts& options) {
  for (const OfferField f : OfferFieldsInOrder()) {
    const std::optional<QString> text = options.Value(OfferOptionName(f));
    // Options not given are skipped, so values that come from the duty's own offer are not checked
    // here.
    if (!text) continue;
    if (const QString problem = OfferFieldProblem(f, *text); !problem.isEmpty())
      return platform::Refusal::Value(OfferOptionName(f), problem);
  }
  return std::nullopt;
}

OfferFields OfferOf(const platform::OptionTexts& options, const OfferFields& dutyOffer) {
  OfferFields offer = Trimmed(dutyOffer);
  // An option replaces the duty's field even when its text trims to nothing, so a text of blanks
  // clears that field.
  for (const OfferField f : OfferFieldsInOrder())
    if (const std::optional<QString> text = options.Value(OfferOptionName(f))) offer.Field(f) = text->trimmed();
  return offer;
}

std::optional<platform::Refusal> ArrangementOptionsRefusal(const platform::OptionTexts& options) {
  const QString arrangement = QStringLiteral("arrangement");
  // Tested before the number, so naming both a model and an arrangement is refused as a conflict
  // whatever the number is.
  if (options.Has("model")) return platform::Refusal::Apart(QStringLiteral("model"), arrangement);
  // A missing arrangement is refused here as well, with an empty text between the quotes.
  if (!ArrangementNumber(options))
    return platform::Refusal::Value(
        arrangement, QStringLiteral("\"%1\" is not a whole number from 1")
                         .arg(platform::EchoedText(options.Value(arrangement).value_or(QString()).trimmed())));
  return TariffOptionsRefusal(options);
}

ArrangementReportRequest ArrangementReportOf(const platform::OptionTexts& options, const SearchOutcome& outcome,
                                             const std::array<QString, kSelectionEntryCount>& entryTexts, int maxUnits,
                                             const TAddressData& office, const QString& date,
                                             const OfferFields& dutyOffer) {
  // An unreadable number becomes 0, which the range test below refuses.
  const int number = ArrangementNumber(options).value_or(0);
  // The list is made again for `maxUnits`, and the number is a place in that list; it may mean
  // another arrangement under another limit.
  const ArrangementList list = FindArrangements(outcome, maxUnits);
  const size_t listed = list.Listed.size();
  const QString arrangement = QStringLiteral("arrangement");
  // An empty list is answered first, since the range message would otherwise offer "1 to 0".
  if (listed == 0)
    return {std::nullopt,
            platform::Refusal::Said(QStringLiteral("no arrangement of up to %1 units does this duty").arg(maxUnits),
                                    arrangement)};
  // The test for less than 1 comes before the cast, which would turn a negative number into a huge
  // unsigned one. With 5 listed, 6 is refused and 5 is taken.
  if (number < 1 || static_cast<size_t>(number) > listed)
    return {std::nullopt,
            platform::Refusal::Value(arrangement, QStringLiteral("%1 is not listed: give 1 to %2, as the arrangements "
                                                                 "of up to %3 units are listed")
                                                      .arg(number)
                                                      .arg(listed)
                                                      .arg(maxUnits))};
  ArrangementReport report;
  FillBasis(report, options, outcome, entryTexts, office, date, dutyOffer);
  // Places count from 1 and the list from 0: arrangement 5 is element 4.
  report.Chosen = list.Listed[static_cast<size_t>(number - 1)];
  return {std::move(report), std::nullopt};
}

platform::Refusal ReportNotListed(const DutyReport& report) {
  // A model found in the catalogue is named by its designation even though the search did not list
  // it; any other is named by its bare number.
  const TPumpRecord* model = CatalogueRow(report.Model);
  return platform::Refusal::Said(NotListedMessage(model ? TrimmedDesignation(*model) : QString::number(report.Model)),
                                 QStringLiteral("model"));
}

PaintedPicture DutyGraphPicture(const SearchOutcome& outcome, const SelectionResult& chosen, PictureFormat format) {
  // Computed once and used for both the raster and the repaint, so the two show the same graph.
  GraphContent content = ComputeGraphContent(ReportGraphSettings(outcome, chosen));
  PaintedPicture painted;
  if (format == PictureFormat::Png) {
    painted.Raster = platform::Picture(kGraphImageWidth, kGraphImageHeight);
    PaintGraph(painted.Raster, content);
  }
  // The content is moved away here, so this has to stay after PaintGraph, which still reads it.
  painted.Repaint = GraphRepaint(std::move(content));
  return painted;
}
