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

const QString kCommand = QStringLiteral("select: ");

// The tariff of the cost options; none when they are not given.
std::optional<EnergyTariff> Tariff(const platform::OptionTexts& options, bool metric, QString& error) {
  if (!options.Has("specific-power") && !options.Has("energy-price")) return std::nullopt;
  ReportSettings settings;
  settings.EnergyCost = true;
  settings.SpecificPower = options.Value("specific-power").value_or(QString());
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
  report.Tariff = Tariff(options, outcome.Duty.Metric, error);
  report.Offer = OfferOf(options, dutyOffer);
}

// --arrangement K: a whole number from 1.
std::optional<int> ArrangementNumber(const platform::OptionTexts& options) {
  const QString text = options.Value("arrangement").value_or(QString()).trimmed();
  bool ok = false;
  const int number = text.toInt(&ok);
  if (!ok || number < 1 || text.startsWith(QLatin1Char('+'))) return std::nullopt;
  return number;
}

}  // namespace

QString ReportOptionsRefusal(const platform::OptionTexts& options) {
  const std::optional<QString> model = options.Value("model");
  if (!model) return kCommand + QStringLiteral("--report needs --model M, one of the listed models");
  if (!ParseModelOption(*model)) return kCommand + NotAModelMessage(*model);
  return TariffOptionsRefusal(options);
}

QString TariffOptionsRefusal(const platform::OptionTexts& options) {
  if (options.Has("specific-power") != options.Has("energy-price"))
    return kCommand + QStringLiteral("--specific-power and --energy-price go together");
  if (options.Has("currency") && !options.Has("energy-price"))
    return kCommand + QStringLiteral("--currency goes with --energy-price");
  // A figure beyond its range (a number all the same) is named with the range; what is no
  // number at all gets the screen's message below.
  for (const auto& [name, most, unit] : {std::tuple{"specific-power", kMostSpecificPower, "kW"},
                                         std::tuple{"energy-price", kMostEnergyPrice, "per kWh"}}) {
    const std::optional<QString> text = options.Value(QString::fromLatin1(name));
    if (!text) continue;
    const std::optional<double> value = platform::ParseDecimal(text->trimmed().toStdString());
    if (value && *value >= 0 && !(*value <= most))
      return kCommand + QStringLiteral("--%1 \"%2\" is beyond 0..%3 %4")
                            .arg(QString::fromLatin1(name), platform::EchoedText(text->trimmed()),
                                 QString::number(most, 'f', 0), QString::fromLatin1(unit));
  }
  if (const std::optional<QString> currency = options.Value("currency")) {
    if (const QString fault = CurrencyFault(currency->trimmed()); !fault.isEmpty())
      return kCommand + QStringLiteral("--currency ") + fault;
  }
  QString error;
  Tariff(options, false, error);
  return error;
}

DutyReport DutyReportOf(const platform::OptionTexts& options, const SearchOutcome& outcome,
                        const std::array<QString, kSelectionEntryCount>& entryTexts, const TAddressData& office,
                        const QString& date, const OfferFields& dutyOffer) {
  DutyReport report;
  FillBasis(report, options, outcome, entryTexts, office, date, dutyOffer);
  report.Model = ParseModelOption(options.Value("model").value_or(QString())).value_or(0);
  return report;
}

QString OfferOptionsRefusal(const platform::OptionTexts& options) {
  for (const OfferField f : OfferFieldsInOrder()) {
    const std::optional<QString> text = options.Value(OfferOptionName(f));
    if (!text) continue;
    if (const QString problem = OfferFieldProblem(f, *text); !problem.isEmpty())
      return kCommand + QStringLiteral("--%1 %2").arg(OfferOptionName(f), problem);
  }
  return QString();
}

OfferFields OfferOf(const platform::OptionTexts& options, const OfferFields& dutyOffer) {
  OfferFields offer = Trimmed(dutyOffer);
  for (const OfferField f : OfferFieldsInOrder())
    if (const std::optional<QString> text = options.Value(OfferOptionName(f))) offer.Field(f) = text->trimmed();
  return offer;
}

QString ArrangementOptionsRefusal(const platform::OptionTexts& options) {
  if (options.Has("model"))
    return kCommand + QStringLiteral("--model and --arrangement do not go together: a report is of one or the other");
  if (!ArrangementNumber(options))
    return kCommand + QStringLiteral("--arrangement \"%1\" is not a whole number from 1")
                          .arg(platform::EchoedText(options.Value("arrangement").value_or(QString()).trimmed()));
  return TariffOptionsRefusal(options);
}

ArrangementReportRequest ArrangementReportOf(const platform::OptionTexts& options, const SearchOutcome& outcome,
                                             const std::array<QString, kSelectionEntryCount>& entryTexts, int maxUnits,
                                             const TAddressData& office, const QString& date,
                                             const OfferFields& dutyOffer) {
  const int number = ArrangementNumber(options).value_or(0);
  const ArrangementList list = FindArrangements(outcome, maxUnits);
  const size_t listed = list.Listed.size();
  if (number < 1 || static_cast<size_t>(number) > listed)
    return {std::nullopt,
            listed == 0 ? kCommand + QStringLiteral("no arrangement of up to %1 units does this duty").arg(maxUnits)
                        : kCommand + QStringLiteral("arrangement %1 is not listed: give 1 to %2 (select --arrangements "
                                                    "lists them)")
                                         .arg(number)
                                         .arg(listed)};
  ArrangementReport report;
  FillBasis(report, options, outcome, entryTexts, office, date, dutyOffer);
  report.Chosen = list.Listed[static_cast<size_t>(number - 1)];
  return {std::move(report), QString()};
}

QString ReportNotListedMessage(const DutyReport& report) {
  const TPumpRecord* model = CatalogueRow(report.Model);
  return kCommand + NotListedMessage(model ? TrimmedDesignation(*model) : QString::number(report.Model));
}

PaintedPicture DutyGraphPicture(const SearchOutcome& outcome, const SelectionResult& chosen, PictureFormat format) {
  GraphContent content = ComputeGraphContent(ReportGraphSettings(outcome, chosen));
  PaintedPicture painted;
  if (format == PictureFormat::Png) {
    painted.Raster = platform::Picture(kGraphImageWidth, kGraphImageHeight);
    PaintGraph(painted.Raster, content);
  }
  painted.Repaint = GraphRepaint(std::move(content));
  return painted;
}
