#pragma once
#include <QString>

namespace platform {

// The folder the program's own files lie in (the executable's folder), or the
// folder a test set in its place.
QString ExecutableDir();
void SetExecutableDir(const QString& dir);  // empty restores the real folder
// A file beside the executable.
QString FileBesideExecutable(const QString& name);

// Today's date in the system's short date format.
QString ShortDateToday();

}  // namespace platform
