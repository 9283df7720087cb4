// The drive air and energy of the chosen model, and the settings kept between runs.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/app_paths.h"
#include "report/report_settings.h"
#include "report/running_cost.h"
#include "tests/report/report_test_support.h"

namespace {

// One result serves both kinds of duty: a flow duty is costed from AirUsed over an hour, a fill
// from TotalAir once. Their different figures show which of the two was taken.
TEST(RunningCost, DriveAirPerHourOfFlowOrPerFillAndItsEnergy) {
  SelectionDuty flow = ScreenDefaultDuty(kAppFlow);
  SelectionResult r;
  r.AirUsed = 69;      // scfm
  r.TotalAir = 250;    // scf of a fill
  RunningCost c = ComputeRunningCost(flow, r, std::nullopt);
  EXPECT_FALSE(c.PerFill);
  // 69 scfm over 60 minutes is 4140 scf, about 117 Nm³.
  EXPECT_DOUBLE_EQ(c.AirScf, 69 * 60);
  EXPECT_DOUBLE_EQ(c.AirNm3, 69 * 60 * kLitresPerCubicFoot / 1000);
  // Without a tariff the air is still worked out, while energy and cost stay empty rather than
  // zero.
  EXPECT_FALSE(c.EnergyKWh);
  EXPECT_FALSE(c.Cost);
  // 20 kW for each 100 scfm: 69 scfm take 13.8 kW, 13.8 kWh in an hour.
  c = ComputeRunningCost(flow, r, EnergyTariff{20, false, 0.25, "EUR"});
  EXPECT_DOUBLE_EQ(*c.EnergyKWh, 13.8);
  // 13.8 kWh at 0.25 is 3.45 EUR.
  EXPECT_DOUBLE_EQ(*c.Cost, 13.8 * 0.25);

  const SelectionDuty fill = ScreenDefaultDuty(kAppFillCyl);
  c = ComputeRunningCost(fill, r, EnergyTariff{20, false, 0.25, "EUR"});
  EXPECT_TRUE(c.PerFill);
  EXPECT_DOUBLE_EQ(c.AirScf, 250);
  // 250 scf at 100 scfm is 2.5 minutes at 20 kW.
  EXPECT_DOUBLE_EQ(*c.EnergyKWh, 20 * 2.5 / 60);

  // The same supply given per Nm3/min gives the same energy.
  const EnergyTariff metric = InUnitsOf(EnergyTariff{20, false, 0.25, "EUR"}, true);
  EXPECT_TRUE(metric.PerNormalCubicMetre);
  // 100 scfm is about 2.83 Nm³/min, so 20 kW per 100 scfm becomes about 7.06 kW per Nm³/min.
  EXPECT_NEAR(metric.SpecificPower, 20 * 1000 / kLitresPerCubicFoot / 100, 1e-12);
  // Compared within 1e-12 because converting the units rounds in the last digits.
  EXPECT_NEAR(*ComputeRunningCost(fill, r, metric).EnergyKWh, 20 * 2.5 / 60, 1e-12);
  EXPECT_NEAR(KilowattsPer100Scfm(InUnitsOf(metric, false)), 20, 1e-12);
}

class ReportSettingsTest : public ::testing::Test {
 protected:
  // A new folder for each test, so no settings file is left over from another one.
  void SetUp() override { platform::SetExecutableDir(dir.path()); }
  void TearDown() override { platform::SetExecutableDir(QString()); }
  QTemporaryDir dir;
};

TEST_F(ReportSettingsTest, KeptBetweenRunsBesideTheProgram) {
  EXPECT_FALSE(LoadReportSettings().EnergyCost);  // none yet: the defaults
  ReportSettings s;
  s.EnergyCost = true;
  s.SpecificPower = "6.5";
  s.PerNormalCubicMetre = true;
  s.Price = "0.21";
  s.Currency = QString::fromUtf8("€");
  // An empty string means the settings were saved; otherwise it holds the reason.
  EXPECT_EQ(SaveReportSettings(s), QString());
  EXPECT_TRUE(QFile::exists(dir.filePath(kReportSettingsFile)));
  const ReportSettings back = LoadReportSettings();
  EXPECT_TRUE(back.EnergyCost);
  EXPECT_EQ(back.SpecificPower, "6.5");
  EXPECT_TRUE(back.PerNormalCubicMetre);
  EXPECT_EQ(back.Price, "0.21");
  EXPECT_EQ(back.Currency, QString::fromUtf8("€"));
  // The entries are kept as the text typed; only here do they become numbers.
  const std::optional<EnergyTariff> tariff = TariffOf(back);
  ASSERT_TRUE(tariff);
  EXPECT_EQ(tariff->SpecificPower, 6.5);
  EXPECT_EQ(tariff->PricePerKWh, 0.21);
}

// Each case has one bad entry beside a good one, and the error must quote the bad one. A negative
// price, an empty entry, reported as "Null", and 1e999, which is beyond the range of a double, are
// refused like plain text.
TEST_F(ReportSettingsTest, EntriesThatAreNotNumbersAreRefusedByName) {
  struct Case {
    const char* Power;
    const char* Price;
    QString Error;
  };
  const Case cases[] = {{"abc", "0.2", "abc is not valid value"},
                        {"20", "-1", "-1 is not valid value"},
                        {"", "0.2", "Null is not valid value"},
                        {"20", "1e999", "1e999 is not valid value"}};
  for (const Case& c : cases) {
    ReportSettings s;
    s.EnergyCost = true;
    s.SpecificPower = c.Power;
    s.Price = c.Price;
    QString error;
    EXPECT_FALSE(TariffOf(s, &error));
    EXPECT_EQ(error, c.Error);
  }
  // EnergyCost is left at its default, off, so the bad power is not even read as a number.
  ReportSettings off;
  off.SpecificPower = "abc";
  QString error;
  EXPECT_FALSE(TariffOf(off, &error));  // not wanted: nothing to refuse
  EXPECT_TRUE(error.isEmpty());
}

TEST_F(ReportSettingsTest, AFolderThatCannotBeWrittenIsReported) {
  // A folder that was never made inside the temporary one, so the file cannot be created.
  platform::SetExecutableDir(dir.filePath("missing"));
  EXPECT_FALSE(SaveReportSettings(ReportSettings{}).isEmpty());
}

}  // namespace
