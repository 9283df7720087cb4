// The chart's lines: fields converted to barg and litres or kept as stored,
// right-aligned with blanks, a tab before each.
#include "screens/chart_rows.h"

#include <gtest/gtest.h>

#include <QFontMetrics>

namespace {

// The nine fields of a line, without their aligning blanks.
QStringList Fields(const QString& line) {
  QStringList fields = line.split(QLatin1Char('\t'));
  fields.removeFirst();  // the line begins with a tab
  for (QString& f : fields) f = f.trimmed();
  return fields;
}

TEST(ChartRows, FirstRowInMetric) {
  const QStringList metric = Fields(ChartLines(true)[0]);
  // 2250 psig and 50 psig in whole barg, 150 psig with one decimal; 6.2 cubic inches in litres.
  EXPECT_EQ(metric, QStringList({"KV - 15", "155", "155", "15 Pa", "0.102", "3", "155", "20:1", "10.3"}));
}

TEST(ChartRows, ImperialLinesHoldTheRowsAsStored) {
  const QStringList lines = ChartLines(false);
  ASSERT_EQ(lines.size(), kChartRowCount);
  for (int i = 0; i < kChartRowCount; ++i) {
    EXPECT_TRUE(lines[i].startsWith(QLatin1Char('\t')));
    EXPECT_EQ(Fields(lines[i]), ChartRows()[static_cast<size_t>(i)].split(QLatin1Char(','))) << i;
  }
}

struct MetricCase {
  int Row;  // 1-based, as the rows are listed
  QStringList Fields;
};

TEST(ChartRows, MetricConversionsKeepInterstageLimitsAtmospheresFormulasAndRatios) {
  const MetricCase cases[] = {
      {7, {"KV - 303", "2690", "2690", "300 Pa", "0.015", "34", "2690", "20:1", "9.0"}},
      {8, {"KVD - 1.5", "21", "21", "1.5 Pa + Ps", "0.983", "Atm", "21", "10:1", "9.0"}},
      {17, {"KVT - 4", "86", "86", "4 Pa + Ps", "0.164", "1/4 Atm", "86", "100:1", "10.3"}},
      {18, {"KVT - 7/15", "6 Pa", "345", "15 Pa + 2 Ps", "0.216", "2", "276", "50:1", "10.3"}},
      {27, {"8KVD - 1", "21", "21", "1 Pa + Ps", "6.555", "3", "21", "25:1", "9.0"}},
      {35, {"8KVT - 5/14", "2.8 pa", "172", "14 Pa + 2.8 Ps", "0.585", "2", "172", "50:1", "9.0"}},
      {41, {"8KVT - 60/150", "40 pa", "1379", "150Pa + 2.5Ps", "0.051", "34", "1379", "100:1", "9.0"}},
      {44, {"14KVT-125/315", "82 pa", "2414", "315Pa + 2.5Ps", "0.073", "7", "2414", "40:1", "9.0"}},
  };
  const QStringList lines = ChartLines(true);
  for (const MetricCase& c : cases) EXPECT_EQ(Fields(lines[c.Row - 1]), c.Fields) << "row " << c.Row;

  // Whatever the units, designations, formulas and ratios are the stored texts.
  for (int i = 0; i < kChartRowCount; ++i) {
    const QStringList stored = ChartRows()[static_cast<size_t>(i)].split(QLatin1Char(','));
    const QStringList shown = Fields(lines[i]);
    for (int field : {1, 4, 8}) EXPECT_EQ(shown[field - 1], stored[field - 1]) << i << " " << field;
  }
}

TEST(ChartRows, EveryFieldIsRightAlignedToItsLeastWidthWithNoBlankToSpare) {
  const QFontMetrics metrics(ChartListFont());
  for (bool metric : {true, false}) {
    for (const QString& line : ChartLines(metric)) {
      const QStringList fields = line.split(QLatin1Char('\t')).mid(1);
      ASSERT_EQ(fields.size(), kChartFieldCount) << line.toStdString();
      for (int k = 0; k < kChartFieldCount; ++k) {
        const int least = kChartFieldMinWidths[static_cast<size_t>(k)];
        const QString& field = fields[k];
        EXPECT_GE(metrics.horizontalAdvance(field), least) << field.toStdString();
        if (field.startsWith(QLatin1Char(' '))) {
          EXPECT_LT(metrics.horizontalAdvance(field.mid(1)), least) << "one blank too many: " << field.toStdString();
        }
      }
    }
  }
}

// A measure that never grows (a font with blanks of no width) must not keep the alignment going for ever.
TEST(ChartRows, AlignmentEndsWhateverTheMeasure) {
  const QString line = ChartLine(ChartRows()[0], false, [](const QString&) { return 0; });
  EXPECT_EQ(Fields(line)[0], "KV - 15");
  // At most as many blanks as pixels of least width, besides the three inside "KV - 15" and "15 Pa".
  EXPECT_EQ(line.count(QLatin1Char(' ')), 9 + 2 * 37 + 97 + 5 * 39 + 3);
}

}  // namespace
