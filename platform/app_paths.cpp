/*
 * Works out where files are read and written, starting from ExecutableDir. RunsInstalled judges
 * that folder, and its answer switches ProgramFile and UserFile between a single folder and the
 * system's locations. No answer is cached, so SetExecutableDir takes effect from the next call.
 */
#include "platform/app_paths.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>
#include <QStringList>

namespace platform {

namespace {
QString& OverrideDir() {
  static QString dir;
  return dir;
}

// cleanPath folds the ".." away as text: /opt/quorin/bin/../share becomes /opt/quorin/share before
// the program's folder. Without that, the duplicate check in ProgramFileFolders would miss equal
// folders spelled differently.
QString InstalledFolder(const QString& location) {
  return QDir::cleanPath(location + QLatin1Char('/') + QLatin1String(kInstalledName));
}

// Where ProgramFile looks, in order.
QStringList ProgramFileFolders() {
  QStringList folders{ExecutableDir()};
  if (!RunsInstalled()) return folders;
  for (const QString& location : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
    folders << InstalledFolder(location);
  // A prefix outside the system's data locations, such as /opt/quorin.
  const QString ownShare = InstalledFolder(ExecutableDir() + QStringLiteral("/../share"));
  if (!folders.contains(ownShare)) folders << ownShare;
  return folders;
}

QString UserFileFolder() {
  if (!RunsInstalled()) return ExecutableDir();
  return InstalledFolder(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
}
}  // namespace

QString ExecutableDir() {
  if (!OverrideDir().isEmpty()) return OverrideDir();
  // applicationDirPath needs an application object; before one exists, the current folder stands
  // in.
  if (QCoreApplication::instance()) return QCoreApplication::applicationDirPath();
  return QDir::currentPath();
}

void SetExecutableDir(const QString& dir) { OverrideDir() = dir; }

QString FileBesideExecutable(const QString& name) { return QDir(ExecutableDir()).filePath(name); }

// Both conditions must hold, so a build folder that merely happens to be called bin does not count
// as installed.
bool RunsInstalled() {
  const QDir bin(ExecutableDir());
  return bin.dirName() == QLatin1String("bin") &&
         QFileInfo::exists(
             bin.filePath(QStringLiteral("../share/applications/%1.desktop").arg(QLatin1String(kInstalledName))));
}

QString ProgramFile(const QString& name) {
  for (const QString& folder : ProgramFileFolders()) {
    const QString path = QDir(folder).filePath(name);
    if (QFileInfo::exists(path)) return path;
  }
  return FileBesideExecutable(name);
}

// Gives the path without creating its folder; call MakeUserFileFolder before writing there.
QString UserFile(const QString& name) { return QDir(UserFileFolder()).filePath(name); }

void MakeUserFileFolder() {
  if (RunsInstalled()) QDir().mkpath(UserFileFolder());
}

QString ShortDateToday() { return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat); }

}  // namespace platform
