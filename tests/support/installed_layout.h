#pragma once
// A temporary folder laid out as an installation (<prefix>/bin beside
// <prefix>/share/applications/quorin-gas-boosters.desktop), taken as the
// program's folder, with the user's and the system's configuration and data
// locations moved into it; all restored when the object goes.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <optional>
#include <utility>
#include <vector>

#include "platform/app_paths.h"

class ScopedInstalledLayout {
 public:
  ScopedInstalledLayout() {
    Touch(QStringLiteral("prefix/share/applications/%1.desktop").arg(QLatin1String(platform::kInstalledName)));
    QDir(dir_.path()).mkpath(QStringLiteral("prefix/bin"));
    Set("XDG_CONFIG_HOME", Path("config"));
    Set("XDG_CONFIG_DIRS", Path("etc"));
    Set("XDG_DATA_HOME", Path("data"));
    Set("XDG_DATA_DIRS", Path("system1") + QLatin1Char(':') + Path("system2"));
    platform::SetExecutableDir(Path("prefix/bin"));
  }
  ~ScopedInstalledLayout() {
    platform::SetExecutableDir(QString());
    for (const auto& [name, value] : saved_) {
      if (value)
        qputenv(name, *value);
      else
        qunsetenv(name);
    }
  }
  ScopedInstalledLayout(const ScopedInstalledLayout&) = delete;
  ScopedInstalledLayout& operator=(const ScopedInstalledLayout&) = delete;

  // A path inside the temporary folder.
  QString Path(const QString& relative) const { return dir_.filePath(relative); }
  // Makes a file there, with its folders.
  QString Touch(const QString& relative) const {
    const QString path = Path(relative);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    return path;
  }

 private:
  void Set(const char* name, const QString& value) {
    saved_.emplace_back(name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt);
    qputenv(name, QFile::encodeName(value));
  }

  QTemporaryDir dir_;
  std::vector<std::pair<const char*, std::optional<QByteArray>>> saved_;
};
