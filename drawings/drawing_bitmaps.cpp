/*
 * Decodes listed bitmaps on demand and keeps the latest few in a list ordered by use. Holds goes
 * through Bitmap, so even a check may decode a picture and reorder the list. The mutex is held
 * during decoding too, so callers on other threads wait.
 */
#include "drawings/drawing_bitmaps.h"

#include <algorithm>

QString DrawingBitmapResource(const QString& componentName) {
  return QStringLiteral(":/drawings/%1.png").arg(componentName);
}

namespace {
bool Listed(const QString& componentName) {
  return std::any_of(kDrawingBitmaps.begin(), kDrawingBitmaps.end(),
                     [&](const DrawingBitmapEntry& e) { return componentName == QLatin1String(e.Name); });
}
}  // namespace

QImage TGasBoostDrgImagesForm::Bitmap(const QString& componentName) const {
  const std::lock_guard<std::mutex> lock(mutex_);
  const auto kept = std::find_if(recent_.begin(), recent_.end(), [&](const auto& e) { return e.first == componentName; });
  if (kept != recent_.end()) {
    // Moves the hit to the front and keeps the others in order, so the last entry is the one
    // unused the longest.
    std::rotate(recent_.begin(), kept, kept + 1);
    return recent_.front().second;
  }
  if (!Listed(componentName)) return {};
  // The drawing code reads pixels back and draws opaque: keep plain RGB.
  const QImage image = QImage(DrawingBitmapResource(componentName)).convertToFormat(QImage::Format_RGB32);
  if (recent_.size() >= kKept) recent_.pop_back();
  recent_.insert(recent_.begin(), {componentName, image});
  return image;
}

bool TGasBoostDrgImagesForm::Holds(const QString& componentName) const { return !Bitmap(componentName).isNull(); }

const TGasBoostDrgImagesForm& GasBoostDrgImagesForm() {
  static const TGasBoostDrgImagesForm store;
  return store;
}
