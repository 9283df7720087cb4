#pragma once
// Stored pictures (Qt resources) decoded ahead: the program names the pictures
// its first window shows as soon as Qt has started, and a second core decodes
// them while the first reads the system's fonts; the window's controls then
// take them decoded. Any other picture is decoded when it is taken.
#include <QImage>
#include <QString>
#include <QStringList>
#include <thread>

namespace stored_pictures {

// Decodes `resources`, in this order, on a thread of its own while it lives;
// keep it for the program's run (it waits for its thread when it goes). Only
// once the QApplication exists: reading a picture looks up Qt's plug-in folders,
// which the QApplication sets up as it is made, not safely beside a reader.
class Preloading {
 public:
  explicit Preloading(const QStringList& resources);
  ~Preloading();
  Preloading(const Preloading&) = delete;
  Preloading& operator=(const Preloading&) = delete;

 private:
  std::thread thread_;
};

// The picture, as QImage(resource) reads it: the preloaded one (waiting for it
// while its decoding is under way; handed out once), else decoded now.
QImage Take(const QString& resource);

// The preloaded pictures not taken yet.
QStringList Untaken();

}  // namespace stored_pictures
