// The chart's lines: fields converted to barg and litres or kept as stored,
// right-aligned with blanks, a tab before each.
#include "screens/chart_rows.h"

#include <gtest/gtest.h>

#include <QFontMetrics>

namespace {

// The chart's 44 rows in list order, typed from the chart's own text rather than taken from
// ChartRows(), so a slip in the program's table shows against them.
const char* const kChartText[kChartRowCount] = {
    "KV - 15,2250,2250,15 Pa,6.2,50,2250,20:1,150",
    "KV - 30,4500,4500,30 Pa,3.1,100,4000,25:1,150",
    "KV - 62,9000,9000,60 Pa,3.1,200,9000,25:1,150",
    "KV - 75,11250,11250,75 Pa,1.2,250,11250,25:1,150",
    "KV - 152,20000,20000,150 Pa,1.2,250,20000,25:1,150",
    "KV - 233,22500,22500,225 Pa,1.2,250,22500,25:1,130",
    "KV - 303,39000,39000,300 Pa,0.89,500,39000,20:1,130",
    "KVD - 1.5,300,300,1.5 Pa + Ps,60.0,Atm,300,10:1,130",
    "KVD - 4,1250,1250,4 Pa + Ps,19.3,Atm,1250,10:1,150",
    "KVD - 7,2500,2500,7 Pa + Ps,26.4,25,2500,20:1,150",
    "KVD - 15,5000,5000,15 Pa + Ps,12.4,50,5000,20:1,150",
    "KVD - 30,9000,9000,30 Pa + Ps,6.2,100,9000,25:1,150",
    "KVD - 32,5000,5000,30 Pa + Ps,12.4,50,4500,20:1,150",
    "KVD - 62,9000,9000,60 Pa + Ps,6.2,200,9000,25:1,150",
    "KVD - 75,20000,20000,75 Pa + Ps,2.4,250,20000,25:1,150",
    "KVD - 152H,25000,25000,150 Pa + Ps,2.4,250,20000,25:1,150",
    "KVT - 4,1250,1250,4 Pa + Ps,10.0,1/4 Atm,1250,100:1,150",
    "KVT - 7/15,6 Pa,5000,15 Pa + 2 Ps,13.2,25,4000,50:1,150",
    "KVT - 7/30,2 Pa,9000,30 Pa + 4 Ps,13.2,25,5500,100:1,150",
    "KVT - 14/62,4 Pa,9000,60 Pa + 4 Ps,13.2,25,9000,100:1,150",
    "KVT - 15/30,15 Pa,9000,30 Pa + 2 Ps,6.2,50,8500,50:1,150",
    "KVT - 32/62,30 Pa,9000,60 Pa + 2 Ps,6.2,100,9000,50:1,150",
    "KVT - 15/75,3.5 Pa,20000,75 Pa + 5 Ps,6.2,50,13000,100:1,150",
    "KVT - 30/75,20 Pa,20000,75 Pa + 2.5 Ps,3.1,100,16000,60:1,150",
    "KVT - 32/152H,7 Pa,25000,150 Pa + 5 Ps,6.2,100,25000,100:1,150",
    "KVT - 62/152H,40 Pa,25000,150 Pa + 2.5 Ps,3.1,100,25000,60:1,150",
    "8KVD - 1,300,300,1 Pa + Ps,400,50,300,25:1,130",
    "8KVD - 2,300,300,2 Pa + Ps,200,50,300,25:1,130",
    "8KVD - 2.8,800,800,2.8 Pa + Ps,125,100,300,25:1,130",
    "8KVD - 5,2500,2500,5 Pa + Ps,71.4,50,2500,20:1,130",
    "8KVD - 14,5000,5000,14 Pa + Ps,26.7,100,5000,20:1,130",
    "8KVD - 30,5000,5000,30 Pa + Ps,12.4,250,5000,23:1,130",
    "8KVD - 60,9000,9000,60 Pa + Ps,6.2,300,9000,28:1,130",
    "8KVD - 150,20000,20000,150 Pa + Ps,2.4,250,20000,25:1,130",
    "8KVT - 5/14,2.8 pa,2500,14 Pa + 2.8 Ps,35.7,25,2500,50:1,130",
    "8KVT - 5/30,1 pa,5000,30 Pa + 6 Ps,35.7,25,5000,50:1,130",
    "8KVT - 14/30,12 pa,5000,30 Pa + 2.1 Ps,13.2,100,5000,50:1,130",
    "8KVT - 14/60,4.3 pa,9000,60 Pa + 4.3 Ps,13.2,100,9000,50:1,130",
    "8KVT - 30/60,30 pa,9000,60 Pa + 2 Ps,6.2,250,9000,100:1,130",
    "8KVT - 30/150,7 pa,20000,150 Pa + 5 Ps,6.2,250,20000,50:1,130",
    "8KVT - 60/150,40 pa,20000,150Pa + 2.5Ps,3.1,500,20000,100:1,130",
    "14KVD-125,5000,15000,125 Pa + Ps,8.87,1000,15000,10:1,130",
    "14KVD-315,10000,35000,315 Pa + Ps,3.53,1000,35000,10:1,130",
    "14KVT-125/315,82 pa,35000,315Pa + 2.5Ps,4.44,100,35000,40:1,130",
};

QStringList ChartTextFields(int row) { return QString::fromLatin1(kChartText[row]).split(QLatin1Char(',')); }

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

TEST(ChartRows, ImperialLinesHoldEveryRowOfTheChartAsWritten) {
  const QStringList lines = ChartLines(false);
  ASSERT_EQ(lines.size(), kChartRowCount);
  for (int i = 0; i < kChartRowCount; ++i) {
    EXPECT_TRUE(lines[i].startsWith(QLatin1Char('\t')));
    EXPECT_EQ(Fields(lines[i]), ChartTextFields(i)) << "row " << i + 1;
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

  // Whatever the units, designations, formulas and ratios are the chart's own texts.
  for (int i = 0; i < kChartRowCount; ++i) {
    const QStringList written = ChartTextFields(i);
    const QStringList shown = Fields(lines[i]);
    for (int field : {1, 4, 8}) EXPECT_EQ(shown[field - 1], written[field - 1]) << "row " << i + 1 << " " << field;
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
