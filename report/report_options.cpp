#include "report/report_options.h"

#include "catalogue/option_values.h"
#include "catalogue/pump_record.h"
#include "performance/graph_drawing.h"
#include "performance/graph_settings.h"
#include "platform/echoed_text.h"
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

}  // namespace

QString ReportOptionsRefusal(const platform::OptionTexts& options) {
  const std::optional<QString> model = options.Value("model");
  if (!model) return kCommand + QStringLiteral("--report needs --model M, one of the listed models");
  if (!ParseModelOption(*model))
    return kCommand + NotAModelMessage(*model);
  if (options.Has("specific-power") != options.Has("energy-price"))
    return kCommand + QStringLiteral("--specific-power and --energy-price go together");
  if (options.Has("currency") && !options.Has("energy-price"))
    return kCommand + QStringLiteral("--currency goes with --energy-price");
  QString error;
  Tariff(options, false, error);
  return error;
}

DutyReport DutyReportOf(const platform::OptionTexts& options, const SearchOutcome& outcome,
                        const std::array<QString, kSelectionEntryCount>& entryTexts, const TAddressData& office,
                        const QString& date) {
  DutyReport report;
  report.Outcome = outcome;
  report.EntryTexts = entryTexts;
  report.Model = ParseModelOption(options.Value("model").value_or(QString())).value_or(0);
  report.Office = office;
  report.Date = date;
  QString error;
  report.Tariff = Tariff(options, outcome.Duty.Metric, error);
  return report;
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
