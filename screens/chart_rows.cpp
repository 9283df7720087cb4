/*
 * Holds the chart's rows as comma-separated text in psi and cubic inches, and makes tabbed list
 * lines from them. ChartLines takes each row through ChartLine, which splits it, has ChartField
 * convert each field for metric, and pads the field to its minimum width. Widths come from a
 * function passed in, so the padding follows whatever font the caller measures with.
 */
#include "screens/chart_rows.h"

#include <QFontMetrics>
#include <QHash>
#include <optional>

#include "catalogue/numeric_entry.h"
#include "platform/numbers.h"

namespace {

// Pressures of the chart convert with 14.5 psi per bar; displacements from
// cubic inches to litres through cubic centimetres.
std::optional<double> StoredNumber(const QString& text) {
  // Kept in a named variable because the view below points into its bytes, which must live until
  // the parse is done.
  const QByteArray bytes = text.toLatin1();
  return platform::ParseDecimal(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
}

QString Pressure(const QString& stored, int decimals) {
  // Text that is no number comes back as stored. 2250 psi over 14.5 is about 155.2, so it shows as
  // 155 without decimals.
  const std::optional<double> psig = StoredNumber(stored);
  return psig ? FormatFixed(*psig / kChartPsiPerBar, 7, decimals) : stored;
}

}  // namespace

const std::array<QString, kChartRowCount>& ChartRows() {
  // Built once, at the first call, and kept for the rest of the run, so the returned reference
  // stays valid. Each row needs nine fields in the order ChartField counts them, and no field may
  // hold a comma. The array size must follow the rows: too many do not compile, and too few leave
  // empty strings at the end.
  static const std::array<QString, kChartRowCount> rows = {
      QStringLiteral("KV - 15,2250,2250,15 Pa,6.2,50,2250,20:1,150"),
      QStringLiteral("KV - 30,4500,4500,30 Pa,3.1,100,4000,25:1,150"),
      QStringLiteral("KV - 62,9000,9000,60 Pa,3.1,200,9000,25:1,150"),
      QStringLiteral("KV - 75,11250,11250,75 Pa,1.2,250,11250,25:1,150"),
      QStringLiteral("KV - 152,20000,20000,150 Pa,1.2,250,20000,25:1,150"),
      QStringLiteral("KV - 233,22500,22500,225 Pa,1.2,250,22500,25:1,130"),
      QStringLiteral("KV - 303,39000,39000,300 Pa,0.89,500,39000,20:1,130"),
      QStringLiteral("KVD - 1.5,300,300,1.5 Pa + Ps,60.0,Atm,300,10:1,130"),
      QStringLiteral("KVD - 4,1250,1250,4 Pa + Ps,19.3,Atm,1250,10:1,150"),
      QStringLiteral("KVD - 7,2500,2500,7 Pa + Ps,26.4,25,2500,20:1,150"),
      QStringLiteral("KVD - 15,5000,5000,15 Pa + Ps,12.4,50,5000,20:1,150"),
      QStringLiteral("KVD - 30,9000,9000,30 Pa + Ps,6.2,100,9000,25:1,150"),
      QStringLiteral("KVD - 32,5000,5000,30 Pa + Ps,12.4,50,4500,20:1,150"),
      QStringLiteral("KVD - 62,9000,9000,60 Pa + Ps,6.2,200,9000,25:1,150"),
      QStringLiteral("KVD - 75,20000,20000,75 Pa + Ps,2.4,250,20000,25:1,150"),
      QStringLiteral("KVD - 152H,25000,25000,150 Pa + Ps,2.4,250,20000,25:1,150"),
      QStringLiteral("KVT - 4,1250,1250,4 Pa + Ps,10.0,1/4 Atm,1250,100:1,150"),
      QStringLiteral("KVT - 7/15,6 Pa,5000,15 Pa + 2 Ps,13.2,25,4000,50:1,150"),
      QStringLiteral("KVT - 7/30,2 Pa,9000,30 Pa + 4 Ps,13.2,25,5500,100:1,150"),
      QStringLiteral("KVT - 14/62,4 Pa,9000,60 Pa + 4 Ps,13.2,25,9000,100:1,150"),
      QStringLiteral("KVT - 15/30,15 Pa,9000,30 Pa + 2 Ps,6.2,50,8500,50:1,150"),
      QStringLiteral("KVT - 32/62,30 Pa,9000,60 Pa + 2 Ps,6.2,100,9000,50:1,150"),
      QStringLiteral("KVT - 15/75,3.5 Pa,20000,75 Pa + 5 Ps,6.2,50,13000,100:1,150"),
      QStringLiteral("KVT - 30/75,20 Pa,20000,75 Pa + 2.5 Ps,3.1,100,16000,60:1,150"),
      QStringLiteral("KVT - 32/152H,7 Pa,25000,150 Pa + 5 Ps,6.2,100,25000,100:1,150"),
      QStringLiteral("KVT - 62/152H,40 Pa,25000,150 Pa + 2.5 Ps,3.1,100,25000,60:1,150"),
      QStringLiteral("8KVD - 1,300,300,1 Pa + Ps,400,50,300,25:1,130"),
      QStringLiteral("8KVD - 2,300,300,2 Pa + Ps,200,50,300,25:1,130"),
      QStringLiteral("8KVD - 2.8,800,800,2.8 Pa + Ps,125,100,300,25:1,130"),
      QStringLiteral("8KVD - 5,2500,2500,5 Pa + Ps,71.4,50,2500,20:1,130"),
      QStringLiteral("8KVD - 14,5000,5000,14 Pa + Ps,26.7,100,5000,20:1,130"),
      QStringLiteral("8KVD - 30,5000,5000,30 Pa + Ps,12.4,250,5000,23:1,130"),
      QStringLiteral("8KVD - 60,9000,9000,60 Pa + Ps,6.2,300,9000,28:1,130"),
      QStringLiteral("8KVD - 150,20000,20000,150 Pa + Ps,2.4,250,20000,25:1,130"),
      QStringLiteral("8KVT - 5/14,2.8 pa,2500,14 Pa + 2.8 Ps,35.7,25,2500,50:1,130"),
      QStringLiteral("8KVT - 5/30,1 pa,5000,30 Pa + 6 Ps,35.7,25,5000,50:1,130"),
      QStringLiteral("8KVT - 14/30,12 pa,5000,30 Pa + 2.1 Ps,13.2,100,5000,50:1,130"),
      QStringLiteral("8KVT - 14/60,4.3 pa,9000,60 Pa + 4.3 Ps,13.2,100,9000,50:1,130"),
      QStringLiteral("8KVT - 30/60,30 pa,9000,60 Pa + 2 Ps,6.2,250,9000,100:1,130"),
      QStringLiteral("8KVT - 30/150,7 pa,20000,150 Pa + 5 Ps,6.2,250,20000,50:1,130"),
      QStringLiteral("8KVT - 60/150,40 pa,20000,150Pa + 2.5Ps,3.1,500,20000,100:1,130"),
      QStringLiteral("14KVD-125,5000,15000,125 Pa + Ps,8.87,1000,15000,10:1,130"),
      QStringLiteral("14KVD-315,10000,35000,315 Pa + Ps,3.53,1000,35000,10:1,130"),
      QStringLiteral("14KVT-125/315,82 pa,35000,315Pa + 2.5Ps,4.44,100,35000,40:1,130"),
  };
  return rows;
}

const std::vector<std::int32_t>& ChartTabStops() {
  // A line has a tab before each field, the first included, so the first nine stops place the nine
  // fields. The last stop lies far to the right of them.
  static const std::vector<std::int32_t> stops = {5, 120, 192, 252, 410, 490, 560, 635, 695, 2000};
  return stops;
}

QFont ChartListFont() {
  QFont font(QStringLiteral("Arial"));
  // A size in pixels keeps the font from scaling with the screen's point resolution. The padding
  // made by ChartLines(bool) fits text shown in this same font.
  font.setPixelSize(16);
  return font;
}

QString ChartField(int field, const QString& stored, bool metric) {
  // Fields are numbered from 1. In metric the row "KVT - 7/15,6 Pa,5000,15 Pa + 2
  // Ps,13.2,25,4000,50:1,150" keeps its name, "6 Pa", formula and ratio, while the rest become
  // 345, 0.216, 2, 276 and 10.3.
  if (!metric) return stored;
  switch (field) {
    case 2:  // an interstage limit ("6 Pa", "2.8 pa") is a multiple of the air drive
      // The test on the last letter catches both "Pa" and "pa"; a plain number such as 2250 is
      // converted.
      return stored.endsWith(QLatin1Char('a')) ? stored : Pressure(stored, 0);
    case 3:
    case 7:
      return Pressure(stored, 0);
    case 5: {
      const std::optional<double> cubicInches = StoredNumber(stored);
      // Cubic inches become cubic centimetres and then litres: 6.2 gives about 0.102. Three
      // decimals are needed to keep the small displacements apart.
      return cubicInches ? FormatFixed(*cubicInches * kCubicCentimetresPerCubicInch / 1000, 7, 3) : stored;
    }
    case 6:  // "Atm", "1/4 Atm"
      return stored.endsWith(QLatin1Char('m')) ? stored : Pressure(stored, 0);
    case 9:
      // One decimal here, as the drive pressures are low: 150 psi gives 10.3 bar and 130 gives
      // 9.0.
      return Pressure(stored, 1);
    default:  // designation, formula, ratio
      return stored;
  }
}

QString ChartLine(const QString& row, bool metric, const TextWidthFunction& textWidth) {
  const QStringList fields = row.split(QLatin1Char(','));
  QString line;
  for (int i = 0; i < fields.size(); ++i) {
    QString field = ChartField(i + 1, fields[i], metric);
    // Blanks go in front, so a short field moves right until it reaches this width. With a field
    // 20 wide, blanks of 4 and a minimum of 35, four blanks are added, giving 36. Fields past the
    // known count get no padding.
    const int minWidth = i < kChartFieldCount ? kChartFieldMinWidths[static_cast<size_t>(i)] : 0;
    // A blank is at least a pixel wide; the count bounds the loop whatever the measure.
    for (int blanks = 0; blanks < minWidth && textWidth(field) < minWidth; ++blanks) field.prepend(QLatin1Char(' '));
    line += QLatin1Char('\t') + field;
  }
  return line;
}

// Many fields and their padded forms recur from row to row; each text is
// measured once, since laying text out is what the chart costs.
QStringList ChartLines(bool metric, const TextWidthFunction& textWidth) {
  // Lives for one call, because widths hold for one measuring function and would be wrong for
  // another font.
  QHash<QString, int> widths;
  // Captures the table and the measuring function by reference, so it must not be kept after this
  // call returns.
  const TextWidthFunction remembered = [&](const QString& text) {
    auto it = widths.constFind(text);
    if (it == widths.constEnd()) it = widths.insert(text, textWidth(text));
    return it.value();
  };
  QStringList lines;
  for (const QString& row : ChartRows()) lines << ChartLine(row, metric, remembered);
  return lines;
}

QStringList ChartLines(bool metric) {
  const QFontMetrics metrics(ChartListFont());
  // The advance width counts blanks as well as visible letters, which the padding loop relies on
  // to make progress. The metrics object outlives the lambda, which is used up within this call.
  return ChartLines(metric, [&metrics](const QString& text) { return metrics.horizontalAdvance(text); });
}
