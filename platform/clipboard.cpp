/*
 * Puts the bitmap and any SVG into one QMimeData, so a single clipboard entry offers both forms.
 */
#include "platform/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace platform {

void CopyPictureToClipboard(const QImage& picture, const QByteArray& svg) {
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return;
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (!clipboard) return;
  auto* data = new QMimeData;
  data->setImageData(picture);
  if (!svg.isEmpty()) data->setData(QString::fromLatin1(kSvgMimeType), svg);
  // The clipboard takes ownership of data, so nothing here deletes it.
  clipboard->setMimeData(data);
}

}  // namespace platform
