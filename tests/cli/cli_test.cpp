#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "catalogue/pump_record.h"
#include "cli/arguments.h"
#include "cli/json_writer.h"
#include "tests/support/run_cli.h"

TEST(CliModels, JsonHoldsEveryFieldOfAllFortyFourModels) {
  const RunResult r = RunCli({"models", "--json"});
  ASSERT_EQ(r.Code, 0) << r.Err.toStdString();
  const QJsonArray models = QJsonDocument::fromJson(r.Out).array();
  ASSERT_EQ(models.size(), kModelCount);
  for (int n = 1; n <= kModelCount; ++n) {
    SCOPED_TRACE(n);
    const TPumpRecord& m = *CatalogueRow(n);
    const QJsonObject o = models[n - 1].toObject();
    EXPECT_EQ(o.size(), 20);
    EXPECT_EQ(o["ModelNumber"].toInt(), n);
    EXPECT_EQ(o["Series"].toString(), m.Series);
    EXPECT_EQ(o["Suffix"].toString(), m.Suffix);
    EXPECT_EQ(o["Construction"].toString(), m.Construction);
    EXPECT_EQ(o["AirHeads"].toInt(), m.AirHeads);
    EXPECT_EQ(o["Stages"].toInt(), m.Stages);
    EXPECT_EQ(o["MaxAirPressure"].toDouble(), m.MaxAirPressure);
    EXPECT_EQ(o["SupplyFactor"].toDouble(), m.SupplyFactor);
    EXPECT_EQ(o["AreaRatio"].toDouble(), m.AreaRatio);
    EXPECT_EQ(o["InterstageRatio"].toDouble(), m.InterstageRatio);
    EXPECT_EQ(o["SecondStageRatio"].toDouble(), m.SecondStageRatio);
    EXPECT_EQ(o["Displacement"].toDouble(), m.Displacement);
    EXPECT_EQ(o["MaxCycleRate"].toDouble(), m.MaxCycleRate);
    EXPECT_EQ(o["DisplacementRate"].toDouble(), m.DisplacementRate);
    EXPECT_EQ(o["EfficiencyRatio"].toDouble(), m.EfficiencyRatio);
    EXPECT_EQ(o["MaxCompressionRatio"].toDouble(), m.MaxCompressionRatio);
    EXPECT_EQ(o["MinInlet"].toDouble(), m.MinInlet);
    EXPECT_EQ(o["MaxInlet"].toDouble(), m.MaxInlet);
    EXPECT_EQ(o["MaxOutlet"].toDouble(), m.MaxOutlet);
    EXPECT_EQ(o["GraphInletPressure"].toDouble(), m.GraphInletPressure);
  }
}

TEST(CliModels, UnknownOptionsAndCommandsAreRefused) {
  EXPECT_EQ(RunCli({"models", "--xml"}).Code, 2);
  EXPECT_EQ(RunCli({"nonsense"}).Code, 2);
  const RunResult help = RunCli({"models", "--help"});
  EXPECT_EQ(help.Code, 0);
  EXPECT_TRUE(help.Out.contains("usage"));
}

TEST(CliArguments, ValuesFollowEvenWhenEmptyOrNegativeOrAttached) {
  Arguments a({"inlet", "outlet", "air"}, {"json"});
  ASSERT_TRUE(a.Parse({"--inlet", "-5", "--outlet=", "--air", "", "--json"}));
  EXPECT_EQ(a.Value("inlet"), "-5");
  EXPECT_EQ(a.Value("outlet"), "");
  EXPECT_EQ(a.Value("air"), "");
  EXPECT_TRUE(a.Flag("json"));
  Arguments b({"inlet"}, {});
  EXPECT_FALSE(b.Parse({"--inlet"}));
  EXPECT_FALSE(b.Parse({"--json"}));
  EXPECT_EQ(ParseModelOption("8KVT-30/150"), 40);
  EXPECT_EQ(ParseModelOption("45"), std::nullopt);
  EXPECT_EQ(ParseGasOption("CO2"), 2);
}

TEST(JsonWriter, WritesShortestRoundTripNumbersInOrder) {
  JsonWriter w;
  w.BeginObject().Field("b", 0.1).Field("a", 1e300).Field("s", QString("x\"y")).Key("n").Null().EndObject();
  EXPECT_EQ(w.Text(), R"({"b": 0.1, "a": 1e+300, "s": "x\"y", "n": null})");
}
