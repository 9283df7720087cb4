#include "platform/app_paths.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QLocale>

namespace platform {

namespace {
QString& OverrideDir() {
  static QString dir;
  return dir;
}
}  // namespace

QString ExecutableDir() {
  if (!OverrideDir().isEmpty()) return OverrideDir();
  if (QCoreApplication::instance()) return QCoreApplication::applicationDirPath();
  return QDir::currentPath();
}

void SetExecutableDir(const QString& dir) { OverrideDir() = dir; }

QString FileBesideExecutable(const QString& name) { return QDir(ExecutableDir()).filePath(name); }

QString ShortDateToday() {
  return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
}

}  // namespace platform
