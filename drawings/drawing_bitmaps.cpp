#include "drawings/drawing_bitmaps.h"

#include <algorithm>

QString DrawingBitmapResource(const QString& componentName) {
  return QStringLiteral(":/drawings/%1.png").arg(componentName);
}

const QImage& TGasBoostDrgImagesForm::Bitmap(const QString& componentName) const {
  static const QImage kNone;
  const std::lock_guard<std::mutex> lock(mutex_);
  if (const auto it = images_.find(componentName); it != images_.end()) return it->second;
  const auto held = std::find_if(kDrawingBitmaps.begin(), kDrawingBitmaps.end(),
                                 [&](const DrawingBitmapEntry& e) { return componentName == QLatin1String(e.Name); });
  if (held == kDrawingBitmaps.end()) return kNone;
  // The drawing code reads pixels back and draws opaque: keep plain RGB.
  const QImage image = QImage(DrawingBitmapResource(componentName)).convertToFormat(QImage::Format_RGB32);
  return images_.emplace(componentName, image).first->second;  // map entries stay where they are
}

bool TGasBoostDrgImagesForm::Holds(const QString& componentName) const { return !Bitmap(componentName).isNull(); }

const TGasBoostDrgImagesForm& GasBoostDrgImagesForm() {
  static const TGasBoostDrgImagesForm store;
  return store;
}
