// quorin-booster select's arrangements, recommendation and nearest models, run as a user would.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "tests/support/run_cli.h"

namespace {

QStringList FlowArgs(const QString& air, const QString& available, const QString& inlet, const QString& outlet,
                     const QString& flow) {
  return {"select",  "flow", "--air",    air,    "--air-available", available,
          "--inlet", inlet,  "--outlet", outlet, "--flow",          flow};
}
const QStringList kMultiPump = FlowArgs("150", "3000", "87", "25000", "0.3");
const QStringList kTwoHundred = FlowArgs("90", "2500", "100", "200", "200");

QJsonObject Json(const RunResult& r) { return QJsonDocument::fromJson(r.Out).object(); }
QString Full(double v) { return QString::number(v, 'g', 17); }

// The duty's "Done when": every figure of every listed arrangement is perf's at its pressures.
TEST(SelectAdvice, ArrangementsJsonIsPerfAtEveryStagesPressures) {
  const RunResult r = RunCli(kMultiPump + QStringList{"--arrangements", "--json"});
  ASSERT_EQ(r.Code, 0) << r.Err.toStdString();
  const QJsonObject o = Json(r);
  EXPECT_EQ(o.keys(), QStringList({"arrangements", "type"}));
  EXPECT_EQ(o["type"].toString(), "flow");
  const QJsonArray arrangements = o["arrangements"].toArray();
  ASSERT_EQ(arrangements.size(), 20);
  bool example = false;
  for (const QJsonValue& value : arrangements) {
    const QJsonObject a = value.toObject();
    const QJsonArray stages = a["stages"].toArray();
    SCOPED_TRACE(QJsonDocument(a).toJson(QJsonDocument::Compact).toStdString());
    double air = 0, least = 1e300;
    int units = 0;
    for (const QJsonValue& stageValue : stages) {
      const QJsonObject s = stageValue.toObject();
      const RunResult perf =
          RunCli({"perf", "--model", QString::number(s["model"].toInt()), "--outlet", Full(s["outlet"].toDouble()),
                  "--inlet", Full(s["inlet"].toDouble()), "--air", "150"});
      ASSERT_EQ(perf.Code, 0) << perf.Err.toStdString();
      const QJsonObject p = Json(perf);
      EXPECT_EQ(s["designation"].toString(), p["designation"].toString());
      EXPECT_EQ(s["gas_flow"].toDouble(), p["gas_flow"].toDouble());
      EXPECT_EQ(s["air_used"].toDouble(), p["air_used"].toDouble());
      EXPECT_EQ(s["cycles_per_minute"].toDouble(), p["cycles_per_minute"].toDouble());
      EXPECT_GT(p["cycle_fraction"].toDouble(), 0);
      units += s["units"].toInt();
      air += s["units"].toInt() * s["air_used"].toDouble();
      least = std::min(least, s["units"].toInt() * s["gas_flow"].toDouble());
    }
    EXPECT_EQ(a["units"].toInt(), units);
    EXPECT_DOUBLE_EQ(a["air_used"].toDouble(), air);
    EXPECT_LE(a["air_used"].toDouble(), 3000);
    EXPECT_GT(a["gas_flow"].toDouble(), 0.3);
    if (a["kind"].toString() == "series") {
      ASSERT_EQ(stages.size(), 2);
      const double p = a["interstage_pressure"].toDouble();
      EXPECT_EQ(stages[0].toObject()["inlet"].toDouble(), 87);
      EXPECT_EQ(stages[0].toObject()["outlet"].toDouble(), p);
      EXPECT_EQ(stages[1].toObject()["inlet"].toDouble(), p);
      EXPECT_EQ(stages[1].toObject()["outlet"].toDouble(), 25000);
      EXPECT_DOUBLE_EQ(a["gas_flow"].toDouble(), least);
      if (stages[0].toObject()["designation"].toString() == "KVD-4" &&
          stages[1].toObject()["designation"].toString() == "KVT-32/152H") {
        example = true;
        EXPECT_GE(p, 500);
        EXPECT_LE(p, 690);
      }
    } else {
      EXPECT_FALSE(a.contains("interstage_pressure"));
    }
  }
  EXPECT_TRUE(example);
}

TEST(SelectAdvice, ArrangementsAsATableWithTheirStages) {
  const RunResult r = RunCli(kTwoHundred + QStringList{"--arrangements"});
  ASSERT_EQ(r.Code, 0) << r.Err.toStdString();
  const QStringList lines = QString::fromUtf8(r.Out).split('\n', Qt::SkipEmptyParts);
  ASSERT_GE(lines.size(), 3);
  EXPECT_EQ(lines[0].simplified(), "# Arrangement Units Flow rate Scfm Air Used Scfm Interstage psig");
  EXPECT_EQ(lines[1].simplified(), "1 3 x 8KVD-2 3 268.5 396");
  EXPECT_EQ(lines[2].simplified(), "3 x 8KVD-2, 100 to 200 psig, each 89.5 scfm, 132 scfm air, 153 cycles/min");
  EXPECT_TRUE(lines.filter("stage 2: ").size() > 0);

  // At most four units unless asked; up to ten when asked.
  const auto mostUnits = [](const RunResult& run) {
    int most = 0;
    for (const QJsonValue& a : Json(run)["arrangements"].toArray())
      most = std::max(most, a.toObject()["units"].toInt());
    return most;
  };
  EXPECT_EQ(mostUnits(RunCli(kTwoHundred + QStringList{"--arrangements", "--json"})), 4);
  EXPECT_GT(mostUnits(RunCli(kTwoHundred + QStringList{"--arrangements", "--json", "--max-units", "10"})), 4);
  EXPECT_EQ(mostUnits(RunCli(kTwoHundred + QStringList{"--arrangements", "--json", "--max-units=3"})), 3);

  // An outlet no booster reaches.
  const RunResult none = RunCli(FlowArgs("150", "3000", "87", "60000", "0.3") + QStringList{"--arrangements"});
  ASSERT_EQ(none.Code, 0);
  EXPECT_EQ(none.Out, "No arrangements of up to 4 units do this duty\n");
  const RunResult noneJson =
      RunCli(FlowArgs("150", "3000", "87", "60000", "0.3") + QStringList{"--arrangements", "--json"});
  EXPECT_EQ(noneJson.Out, "{\"type\": \"flow\", \"arrangements\": []}\n");

  // A vessel duty's arrangements carry their times.
  const RunResult fill =
      RunCli({"select", "fill", "--air", "40", "--air-available", "250", "--inlet", "100", "--receiver-start", "100",
              "--receiver-final", "7000", "--receiver-capacity", "1", "--arrangements", "--json"});
  ASSERT_EQ(fill.Code, 0) << fill.Err.toStdString();
  const QJsonArray filled = Json(fill)["arrangements"].toArray();
  ASSERT_FALSE(filled.isEmpty());
  const QJsonObject first = filled[0].toObject();
  EXPECT_EQ(first["minutes"].toInt(), static_cast<int>(first["time"].toDouble() + 0.98));
  EXPECT_DOUBLE_EQ(first["average_air"].toDouble(), first["total_air"].toDouble() / first["minutes"].toInt());
}

TEST(SelectAdvice, MaxUnitsIsBoundedAndGoesWithArrangements) {
  const struct {
    QStringList Extra;
    const char* Error;
  } refused[] = {
      {{"--arrangements", "--max-units", "1"}, "select: --max-units \"1\" is not a whole number from 2 to 10"},
      {{"--arrangements", "--max-units", "11"}, "select: --max-units \"11\" is not a whole number from 2 to 10"},
      {{"--arrangements", "--max-units", "2.5"}, "select: --max-units \"2.5\" is not a whole number from 2 to 10"},
      {{"--arrangements", "--max-units", ""}, "select: --max-units \"\" is not a whole number from 2 to 10"},
      {{"--max-units", "3"}, "select: --max-units goes with --arrangements"},
  };
  for (const auto& c : refused) {
    const RunResult r = RunCli(kTwoHundred + c.Extra);
    EXPECT_EQ(r.Code, 2) << c.Extra.join(' ').toStdString();
    EXPECT_EQ(QString::fromUtf8(r.Err).trimmed(), c.Error);
    EXPECT_TRUE(r.Out.isEmpty());
  }
  for (const char* units : {"2", "10", " 4 "})
    EXPECT_EQ(RunCli(kTwoHundred + QStringList{"--arrangements", "--max-units", units}).Code, 0) << units;

  const RunResult help = RunCli({"select", "--help"});
  EXPECT_TRUE(help.Out.contains("--arrangements"));
  EXPECT_TRUE(help.Out.contains("--max-units N"));
  EXPECT_TRUE(help.Out.contains("at least 10% flow in hand"));
  EXPECT_TRUE(help.Out.contains("at most twice the shortest"));
}

TEST(SelectAdvice, NothingListedNamesTheNearestModelsAndTheArrangements) {
  const RunResult r = RunCli(kTwoHundred);
  ASSERT_EQ(r.Code, 0) << r.Err.toStdString();
  const QStringList lines = QString::fromUtf8(r.Out).split('\n', Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), 9);
  EXPECT_EQ(lines[1], "No selections");
  EXPECT_EQ(lines[2], "Nearest models:");
  EXPECT_EQ(lines[3], "  8KVD-1: stands still below 100 psig of drive air, 90 given");
  EXPECT_EQ(lines[4], "  8KVD-2: 89.5 of the 200 scfm");
  // As many as --arrangements lists.
  const qsizetype found =
      Json(RunCli(kTwoHundred + QStringList{"--arrangements", "--json"}))["arrangements"].toArray().size();
  EXPECT_EQ(lines[8],
            QString("%1 arrangements of two or more boosters do this duty: --arrangements lists them.").arg(found));

  // The JSON's nearest models are the text's.
  const QJsonArray misses = Json(RunCli(kTwoHundred + QStringList{"--json"}))["near_misses"].toArray();
  ASSERT_EQ(misses.size(), 5);
  EXPECT_EQ(misses[1].toObject()["designation"].toString(), "8KVD-2");
  EXPECT_EQ(misses[1].toObject()["limit"].toString(), "flow");
  EXPECT_EQ(misses[1].toObject()["need"].toDouble(), 200);

  // Metric entries: the nearest models in bar and nl/min.
  const RunResult metric = RunCli({"select", "flow", "--air", "6.2", "--air-available", "70792", "--inlet", "6.9",
                                   "--outlet", "13.8", "--flow", "5663", "--metric"});
  ASSERT_EQ(metric.Code, 0) << metric.Err.toStdString();
  EXPECT_TRUE(metric.Out.contains(" nl/min\n")) << metric.Out.toStdString();
}

}  // namespace
