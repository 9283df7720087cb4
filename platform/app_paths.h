#pragma once
#include <QString>

namespace platform {

// The folder the program's own files lie in (the executable's folder), or the
// folder a test set in its place.
QString ExecutableDir();
void SetExecutableDir(const QString& dir);  // empty restores the real folder
// A file beside the executable.
QString FileBesideExecutable(const QString& name);

// The name of the installed desktop file and icon, and of the program's folder
// in the configuration and data locations.
inline constexpr char kInstalledName[] = "quorin-gas-boosters";

// Whether the program runs installed: its folder is <prefix>/bin and the install
// rules' desktop file lies in <prefix>/share/applications. Run from the build
// folder or a copied folder it keeps every file beside itself, as it always did.
bool RunsInstalled();
// A file that comes with the program or is put there for all its users (office
// address file, screen-saver companion): beside the executable or, installed, the
// first that exists of that, the data locations' quorin-gas-boosters folders
// (the user's, then the system's) and <prefix>/share/quorin-gas-boosters.
// When none exists, the path beside the executable.
QString ProgramFile(const QString& name);
// A file the program keeps for the user between runs (office index file): beside
// the executable or, installed, in the user's configuration folder, since a
// program in /usr/bin cannot write beside itself.
QString UserFile(const QString& name);
// Makes the folder UserFile's files lie in when installed (the configuration
// folder may not exist yet); beside the executable nothing is made.
void MakeUserFileFolder();

// Today's date in the system's short date format.
QString ShortDateToday();

}  // namespace platform
