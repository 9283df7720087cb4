/*
 * Keeps the report settings as key=value lines in one user file and turns the typed figures into
 * an EnergyTariff. Loading starts from the defaults and overwrites the fields whose keys it finds;
 * saving writes all six keys. Both use the same key constants, so renaming one leaves values
 * already saved under the old key unread. The figures pass through load and save as typed text and
 * are parsed and range-checked only when TariffOf needs them.
 */
#include "report/report_settings.h"

#include <QStringList>
#include <cmath>

#include "platform/app_paths.h"
#include "platform/echoed_text.h"
#include "platform/input_file.h"
#include "platform/numbers.h"
#include "platform/output_file.h"

namespace {

// One "key=value" line each; unknown keys are ignored, so a later program may add some.
constexpr const char* kEnergy = "energy-cost";
constexpr const char* kPower = "specific-power";
constexpr const char* kPowerUnit = "specific-power-unit";
constexpr const char* kPrice = "price-per-kwh";
constexpr const char* kCurrency = "currency";
constexpr const char* kEngineer = "engineer";
constexpr const char* kPerNm3 = "kW per Nm3/min";

// A figure from 0 up to `most`.
std::optional<double> FigureUpTo(const QString& text, double most) {
  const std::optional<double> value = platform::ParseDecimal(text.trimmed().toStdString());
  // The finite test is needed for NaN, which compares false with both limits and would otherwise
  // pass. Zero and `most` itself are accepted.
  if (!value || !std::isfinite(*value) || *value < 0 || *value > most) return std::nullopt;
  return value;
}

}  // namespace

ReportSettings LoadReportSettings() {
  ReportSettings settings;
  // The few settings lines; anything else under the name is passed over.
  const platform::FileBytes file = platform::ReadRegularFile(platform::UserFile(kReportSettingsFile), 64 * 1024, {});
  if (!file.Error.isEmpty()) return settings;
  const QStringList lines = QString::fromUtf8(file.Bytes).split(QLatin1Char('\n'));
  for (const QString& line : lines) {
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    // Skips lines with no '=' or nothing before it. The split is at the first '=', so
    // "currency=a=b" gives the value "a=b". When a key is repeated, the last line wins.
    if (eq <= 0) continue;
    const QString key = line.left(eq).trimmed();
    const QString value = line.mid(eq + 1).trimmed();
    if (key == QLatin1String(kEnergy)) settings.EnergyCost = value == QLatin1String("yes");
    if (key == QLatin1String(kPower)) settings.SpecificPower = value;
    if (key == QLatin1String(kPowerUnit)) settings.PerNormalCubicMetre = value == QLatin1String(kPerNm3);
    if (key == QLatin1String(kPrice)) settings.Price = value;
    if (key == QLatin1String(kCurrency)) settings.Currency = value;
    if (key == QLatin1String(kEngineer)) settings.Engineer = value;
  }
  return settings;
}

QString SaveReportSettings(const ReportSettings& settings) {
  platform::MakeUserFileFolder();
  const auto line = [](const char* key, const QString& value) {
    QString v = value;
    // A line break inside a value would be read back as a new line, cutting the value short and
    // perhaps setting another key.
    v.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return QString::fromLatin1(key) + QLatin1Char('=') + v + QLatin1Char('\n');
  };
  const QString text = line(kEnergy, settings.EnergyCost ? QStringLiteral("yes") : QStringLiteral("no")) +
                       line(kPower, settings.SpecificPower) +
                       line(kPowerUnit, settings.PerNormalCubicMetre ? QString::fromLatin1(kPerNm3)
                                                                     : QStringLiteral("kW per 100 scfm")) +
                       line(kPrice, settings.Price) + line(kCurrency, settings.Currency) +
                       line(kEngineer, settings.Engineer);
  platform::OutputFile file(platform::UserFile(kReportSettingsFile));
  if (!file.Open()) return file.ErrorString();
  file.Device().write(text.toUtf8());
  if (!file.Commit()) return file.ErrorString();
  return QString();
}

std::optional<EnergyTariff> TariffOf(const ReportSettings& settings, QString* error, EntryEcho echo) {
  // Leaves `error` untouched, so a caller can tell "not wanted" from a bad entry by whether a
  // message was written.
  if (!settings.EnergyCost) return std::nullopt;
  const std::optional<double> power = FigureUpTo(settings.SpecificPower, kMostSpecificPower);
  const std::optional<double> price = FigureUpTo(settings.Price, kMostEnergyPrice);
  if (!power || !price) {
    if (error) {
      // Only one entry is reported, the power first: with power "abc" and an empty price the
      // message is "abc is not valid value".
      const QString bad = (!power ? settings.SpecificPower : settings.Price).trimmed();
      const QString shown = echo == EntryEcho::Whole ? bad : platform::EchoedText(bad);
      *error =
          bad.isEmpty() ? QStringLiteral("Null is not valid value") : shown + QStringLiteral(" is not valid value");
    }
    return std::nullopt;
  }
  return EnergyTariff{*power, settings.PerNormalCubicMetre, *price, settings.Currency.trimmed()};
}
