#include "drawings/drawing_bitmaps.h"

QString DrawingBitmapResource(const QString& componentName) {
  return QStringLiteral(":/drawings/%1.png").arg(componentName);
}

TGasBoostDrgImagesForm::TGasBoostDrgImagesForm() {
  for (const DrawingBitmapEntry& entry : kDrawingBitmaps) {
    const QString name = QString::fromLatin1(entry.Name);
    // The drawing code reads pixels back and draws opaque: keep plain RGB.
    images_[name] = QImage(DrawingBitmapResource(name)).convertToFormat(QImage::Format_RGB32);
  }
}

const QImage& TGasBoostDrgImagesForm::Bitmap(const QString& componentName) const {
  static const QImage kNone;
  const auto it = images_.find(componentName);
  return it == images_.end() ? kNone : it->second;
}

bool TGasBoostDrgImagesForm::Holds(const QString& componentName) const {
  const auto it = images_.find(componentName);
  return it != images_.end() && !it->second.isNull();
}

const TGasBoostDrgImagesForm& GasBoostDrgImagesForm() {
  static const TGasBoostDrgImagesForm store;
  return store;
}
