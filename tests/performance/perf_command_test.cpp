// quorin-booster perf, run as a program and compared with the model in-process.
#include <gtest/gtest.h>

#include <QJsonDocument>
#include <algorithm>
#include <QJsonObject>

#include "catalogue/gas_compressibility.h"
#include "catalogue/shared_state.h"
#include "performance/performance_model.h"
#include "tests/support/run_cli.h"

namespace {

// Puts the subcommand first, so each test lists only the options that follow it.
RunResult RunPerf(const QStringList& args) { return RunCli(QStringList{"perf"} + args); }

// Uses EXPECT because gtest's ASSERT macros need a void function. Output that does not parse is
// recorded as a failure and yields an empty object, whose fields then read as 0 or an empty
// string.
QJsonObject Json(const RunResult& r) {
  QJsonParseError error;
  const QJsonDocument doc = QJsonDocument::fromJson(r.Out, &error);
  EXPECT_EQ(error.error, QJsonParseError::NoError) << r.Out.toStdString();
  return doc.object();
}

TEST(PerfCommand, WorkedExampleKv15) {
  const RunResult r = RunPerf({"--model", "KV-15", "--outlet", "1000", "--inlet", "700", "--air", "90"});
  ASSERT_EQ(r.Code, 0) << r.Err.toStdString();
  const QJsonObject o = Json(r);
  // The ten keys are the ones read below, so a field added to or dropped from the output fails
  // here.
  EXPECT_EQ(o.keys().size(), 10);
  EXPECT_EQ(o["model"].toInt(), 1);
  EXPECT_EQ(o["designation"].toString(), "KV-15");
  // With area ratio 15 and no supply term this is 1000 / 15.
  EXPECT_NEAR(o["stall_air_pressure"].toDouble(), 66.667, 0.0005);
  // At 90 psig the 0.5 and 0.6 rows are 71.767 and 63.667, so the fraction is (6 - (66.667 -
  // 63.667) / 8.1) / 10 = 0.5630.
  EXPECT_NEAR(o["cycle_fraction"].toDouble(), 0.5630, 0.00005);
  EXPECT_NEAR(o["cycles_per_minute"].toDouble(), 69.8, 0.05);
  // Absolute pressures: (1000 + 14.5) / (700 + 14.5). The efficiency below is then 1 - 1.4199 /
  // 22.05.
  EXPECT_NEAR(o["compression_ratio"].toDouble(), 1.4199, 0.00005);
  EXPECT_NEAR(o["volumetric_efficiency"].toDouble(), 0.9356, 0.00005);
  EXPECT_NEAR(o["gas_flow"].toDouble(), 11.55, 0.005);
  // Between fractions 0.3 and 0.85 the air use is (0.5630 - 0.3) x 75 + 26.714.
  EXPECT_NEAR(o["air_used"].toDouble(), 46.4, 0.05);
  EXPECT_EQ(o["gas_factor"].toDouble(), 1.0);
}

// Every number reads back to exactly what the model computes in the calling
// order: load, gas, gas factor at the inlet, gas flow, air at the fraction.
TEST(PerfCommand, NumbersAreTheModelsToTheLastBit) {
  struct Case {
    QString Model, Gas;
    int Number, GasIndex;
    double Outlet, Inlet, Air;
  };
  // Models and gases are given by number or by name, one designation with trailing blanks. The
  // fourth duty lies beyond stall: (5000 - 2700) / 15 = 153.3 against 90 psig of air.
  const Case cases[] = {
      {"42", "CO2", 42, 2, 9000, 9000, 100},
      {"8KVT-30/150", "natural gas", 40, 5, 12000, 450, 130},  // its highest air drive
      {"KVT-7/15  ", "6", 18, 6, 1200, 300, 100},
      {"11", "0", 11, 0, 5000, 2700, 90},
      {"KVD-15", "Helium", 11, 3, 100, -10, 90},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Model.toStdString());
    // Seventeen significant digits bring a double back unchanged, so both sides start from the
    // same inputs and can be compared exactly.
    const RunResult r = RunPerf({"--model", c.Model, "--outlet", QString::number(c.Outlet, 'g', 17), "--inlet",
                                 QString::number(c.Inlet, 'g', 17), "--air", QString::number(c.Air, 'g', 17),
                                 "--gas", c.Gas});
    ASSERT_EQ(r.Code, 0) << r.Err.toStdString();
    const QJsonObject o = Json(r);

    InitialiseSharedState();
    LoadModel(c.Number);
    Shared.ModelIndex = c.Number;
    SelectGasType(c.GasIndex);
    Shared.GasFactor = CompressibilityFactor(c.Inlet);
    // Leaves the stall pressure, cycle fraction, compression ratio and efficiency in Shared. It
    // has to run before the air consumption, which takes that fraction, and before the comparisons
    // below.
    const double flow = GasFlowRate(c.Outlet, c.Inlet, c.Air);
    const double air = AirConsumption(c.Air, Shared.CycleFraction);

    EXPECT_EQ(o["model"].toInt(), c.Number);
    EXPECT_EQ(o["designation"].toString(), TrimmedDesignation(Shared.CurrentModel));
    EXPECT_EQ(o["stall_air_pressure"].toDouble(), Shared.StallAirPressure);
    // Beyond stall the model keeps a negative fraction, while the program reports 0.
    const double running = std::max(Shared.CycleFraction, 0.0);
    EXPECT_EQ(o["cycle_fraction"].toDouble(), running);
    EXPECT_EQ(o["cycles_per_minute"].toDouble(), running * Shared.CurrentModel.MaxCycleRate);
    EXPECT_EQ(o["compression_ratio"].toDouble(), Shared.CompressionRatio);
    EXPECT_EQ(o["volumetric_efficiency"].toDouble(), Shared.VolumetricEfficiency);
    EXPECT_EQ(o["gas_flow"].toDouble(), flow);
    EXPECT_EQ(o["air_used"].toDouble(), air);
    EXPECT_EQ(o["gas_factor"].toDouble(), Shared.GasFactor);
  }
}

// Over a duty it cannot drive the booster stands still: no negative speed.
TEST(PerfCommand, AStalledBoosterStandsStill) {
  // Stall is at (1400 - 100) / 15 = 86.7 psig, above the 74 supplied.
  const RunResult r = RunPerf({"--model", "KVD-15", "--outlet", "1400", "--inlet", "100", "--air", "74"});
  ASSERT_EQ(r.Code, 0) << r.Err.toStdString();
  const QJsonObject o = Json(r);
  EXPECT_GT(o["stall_air_pressure"].toDouble(), 74);
  EXPECT_EQ(o["cycle_fraction"].toDouble(), 0.0);
  EXPECT_EQ(o["cycles_per_minute"].toDouble(), 0.0);
  // A negative zero compares equal to 0.0, so only the raw text can show it.
  EXPECT_FALSE(r.Out.contains("-0")) << r.Out.toStdString();
  // A stalled booster reports this small flow instead of zero.
  EXPECT_EQ(o["gas_flow"].toDouble(), 0.001);
  EXPECT_EQ(o["air_used"].toDouble(), 0.0);
}

TEST(PerfCommand, NegativeAndAttachedValues) {
  const RunResult r = RunPerf({"--model=1", "--outlet=100", "--inlet=-5", "--air", "90"});
  ASSERT_EQ(r.Code, 0) << r.Err.toStdString();
  // An inlet of -5 psig is still 9.5 psi above vacuum, so the flow must exceed the stalled value
  // of 0.001.
  EXPECT_GT(Json(r)["gas_flow"].toDouble(), 0.001);
}

TEST(PerfCommand, BadArgumentsAreRefusedWithAMessage) {
  struct Case {
    QStringList Args;
    const char* Says;
  };
  // Leaves out the model so that a case can supply a bad one or none; the rest is valid, which
  // keeps each case to one error.
  const QStringList good = {"--outlet", "200", "--inlet", "100", "--air", "90"};
  // Model 45 and gas 7 are each one past the last valid number. The pressures include a decimal
  // comma, an empty text, an overflowing number and nan.
  const Case cases[] = {
      {QStringList{"--model", "45"} + good, "is not a model"},
      {QStringList{"--model", "KV-16"} + good, "is not a model"},
      {QStringList{"--model", ""} + good, "is not a model"},
      {good, "--model is required"},
      {{"--model", "1", "--outlet", "200", "--inlet", "100"}, "--air is required"},
      {{"--model", "1", "--outlet", "2,5", "--inlet", "100", "--air", "90"}, "\"2,5\" is not a pressure"},
      {{"--model", "1", "--outlet", "200", "--inlet", "", "--air", "90"}, "--inlet \"\" is not a pressure"},
      {{"--model", "1", "--outlet", "200", "--inlet", "100", "--air", "1e999"}, "is not a pressure"},
      {{"--model", "1", "--outlet", "200", "--inlet", "100", "--air", "nan"}, "is not a pressure"},
      {QStringList{"--model", "1", "--gas", "Xenon"} + good, "is not a gas"},
      {QStringList{"--model", "1", "--gas", "7"} + good, "is not a gas"},
      {QStringList{"--model", "1", "--json"} + good, "unknown option"},
      {{"--model", "1", "--outlet", "200", "--inlet", "100", "--air"}, "needs a value"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Args.join(' ').toStdString());
    const RunResult r = RunPerf(c.Args);
    EXPECT_EQ(r.Code, 2);
    // A refusal writes only to the error stream, so a reader of the output gets no partial result.
    EXPECT_TRUE(r.Out.isEmpty());
    EXPECT_TRUE(r.Err.contains(c.Says)) << r.Err.toStdString();
  }
  // Help succeeds without the required options and goes to standard output.
  const RunResult help = RunPerf({"--help"});
  EXPECT_EQ(help.Code, 0);
  EXPECT_TRUE(help.Out.contains("--model N --outlet P --inlet P --air P [--gas G]"));
}

}  // namespace
