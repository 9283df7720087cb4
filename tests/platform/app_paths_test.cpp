// Where the program's files lie: beside it when run from its build folder, in
// the configuration and data locations when installed.
#include <gtest/gtest.h>

#include <QDir>

#include "platform/app_paths.h"
#include "tests/support/installed_layout.h"

namespace {

constexpr char kName[] = "QuorinGasBoosterAddresses.txt";

TEST(AppPathsTest, FromTheBuildFolderEveryFileLiesBesideTheProgram) {
  ScopedInstalledLayout installed;  // for the data and configuration locations it sets
  const QString build = installed.Path("build");
  QDir().mkpath(build);
  platform::SetExecutableDir(build);
  // A rival copy in the user data folder: run from the build folder, ProgramFile must still answer
  // with the path beside the program, though no file was created there.
  installed.Touch(QStringLiteral("data/quorin-gas-boosters/") + kName);

  EXPECT_FALSE(platform::RunsInstalled());
  EXPECT_EQ(platform::ProgramFile(kName), build + "/" + kName);
  EXPECT_EQ(platform::UserFile("QCompanyIdx02.dat"), build + "/QCompanyIdx02.dat");
}

// The folder's name alone does not decide: elsewhere/bin is called like an installed program
// folder, but nothing else was put around it, so both answers stay those of a build folder.
TEST(AppPathsTest, AFolderCalledBinWithoutTheDesktopFileIsNoInstallation) {
  ScopedInstalledLayout installed;
  QDir().mkpath(installed.Path("elsewhere/bin"));
  platform::SetExecutableDir(installed.Path("elsewhere/bin"));
  EXPECT_FALSE(platform::RunsInstalled());
  EXPECT_EQ(platform::UserFile("QCompanyIdx02.dat"), installed.Path("elsewhere/bin/QCompanyIdx02.dat"));
}

TEST(AppPathsTest, InstalledTheUserFilesLieInTheUsersConfigurationFolder) {
  ScopedInstalledLayout installed;
  EXPECT_TRUE(platform::RunsInstalled());
  const QString folder = installed.Path("config/quorin-gas-boosters");
  EXPECT_EQ(platform::UserFile("QCompanyIdx02.dat"), folder + "/QCompanyIdx02.dat");
  // Asking for the path creates nothing; the folder appears only with MakeUserFileFolder, so a
  // caller must make it before writing there.
  EXPECT_FALSE(QFileInfo::exists(folder));
  platform::MakeUserFileFolder();
  EXPECT_TRUE(QFileInfo(folder).isDir());
}

// Each case puts the file in some of the places; the first in search order wins.
struct ProgramFileCase {
  const char* Name;
  std::vector<const char*> Places;
  // Folder the answer must name, relative to the layout. With Places empty it is still a folder,
  // since ProgramFile falls back to the one beside the program.
  const char* Found;
};

class InstalledProgramFileTest : public ::testing::TestWithParam<ProgramFileCase> {};

TEST_P(InstalledProgramFileTest, FirstFoundOfBesideTheProgramUserDataSystemDataAndPrefix) {
  ScopedInstalledLayout installed;
  for (const char* place : GetParam().Places) installed.Touch(QString::fromLatin1(place) + "/" + kName);
  // cleanPath drops ".." and doubled slashes, so that different spellings of the same path compare
  // equal.
  EXPECT_EQ(QDir::cleanPath(platform::ProgramFile(kName)),
            installed.Path(QString::fromLatin1(GetParam().Found) + "/" + kName));
}

// The last case puts the file directly in data and system1, without the quorin-gas-boosters
// subfolder: it must not be found there, and the fallback prefix/bin is expected. Name becomes
// part of the test's name, so it must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Places, InstalledProgramFileTest,
    ::testing::Values(
        ProgramFileCase{"Nowhere", {}, "prefix/bin"},
        ProgramFileCase{"BesideTheProgramFirst", {"prefix/bin", "data/quorin-gas-boosters"}, "prefix/bin"},
        ProgramFileCase{"UserDataBeforeSystem",
                        {"system1/quorin-gas-boosters", "data/quorin-gas-boosters"},
                        "data/quorin-gas-boosters"},
        ProgramFileCase{"SystemFoldersInTheirOrder",
                        {"system2/quorin-gas-boosters", "system1/quorin-gas-boosters"},
                        "system1/quorin-gas-boosters"},
        ProgramFileCase{"TheInstallationsOwnShareLast",
                        {"prefix/share/quorin-gas-boosters", "system2/quorin-gas-boosters"},
                        "system2/quorin-gas-boosters"},
        ProgramFileCase{
            "TheInstallationsOwnShare", {"prefix/share/quorin-gas-boosters"}, "prefix/share/quorin-gas-boosters"},
        ProgramFileCase{"NotInTheFolderItself", {"data", "system1"}, "prefix/bin"}),
    [](const ::testing::TestParamInfo<ProgramFileCase>& info) { return std::string(info.param.Name); });

}  // namespace
