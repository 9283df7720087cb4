#pragma once
// What the picture generators share: writing their pictures into a folder.
#include <QDir>
#include <QImage>
#include <QString>
#include <QTextStream>
#include <utility>
#include <vector>

using NamedPictures = std::vector<std::pair<QString, QImage>>;

// Writes each picture as FOLDER/NAME.png, making the folder first, and says on
// stderr what could not be made or written. Returns the exit status: 0 when
// every picture was written.
inline int WritePictures(const QString& folder, const NamedPictures& pictures) {
  QTextStream err(stderr);
  if (!QDir().mkpath(folder)) {
    err << "cannot create " << folder << "\n";
    return 1;
  }
  int status = 0;
  for (const auto& [name, image] : pictures) {
    const QString path = QDir(folder).filePath(name + QStringLiteral(".png"));
    if (!image.save(path, "PNG")) {
      err << "cannot write " << path << "\n";
      status = 1;
    }
  }
  return status;
}
