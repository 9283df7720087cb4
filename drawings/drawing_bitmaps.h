#pragma once
// The store of outline bitmaps the dimension drawings are assembled from.
// Never shown: it only holds the pictures, each under its component name.
#include <QImage>
#include <QString>
#include <array>
#include <mutex>
#include <utility>
#include <vector>

struct DrawingBitmapEntry {
  const char* Name;  // component name, as the drawing routines ask for it
  int Width;
  int Height;
};

// The 26 bitmaps in declaration order, with their natural sizes.
inline constexpr std::array<DrawingBitmapEntry, 26> kDrawingBitmaps{{
    {"KVD4compImage", 410, 280},
    {"KV62ctrImage", 106, 155},
    {"KV15btmImage", 150, 155},
    {"KV15topImage", 120, 155},
    {"KVD1btmImage", 194, 155},
    {"fixPlanImage", 160, 60},
    {"KV303btmImage", 226, 155},
    {"KVD7LeftImage", 259, 155},
    {"KVD7RightImage", 156, 155},
    {"KVD32ctrImage", 106, 155},
    {"KVT7RightImage", 156, 155},
    {"KVT7LeftImage", 259, 155},
    {"KVTreliefValveImage", 23, 28},
    {"E8KVD2Image", 410, 200},
    {"E8KVD1overlayImage", 193, 138},
    {"E8KVD28overlayImage", 185, 140},
    {"E8KVD30Image", 435, 215},
    {"E8KVDend1Image", 211, 165},
    {"E8KVD150Image", 430, 215},
    {"E8KVT514Image", 430, 215},
    {"E8KVTend2Image", 210, 165},
    {"E8KVT1460Image", 430, 215},
    {"E8KVT30150Image", 430, 215},
    {"F14KVD125Image", 382, 149},
    {"F14KVT125315Image", 363, 150},
    {"E8KVT60150overlayImage", 77, 215},
}};

// Resource path of a bitmap's PNG, e.g. ":/drawings/KV15topImage.png".
QString DrawingBitmapResource(const QString& componentName);

class TGasBoostDrgImagesForm {
 public:
  // Holds every bitmap of kDrawingBitmaps in the embedded resources, decoded
  // when asked for. Only those of the last drawings stay decoded: a drawing
  // drawn again (other units, the Selected Model display) finds them, and a long
  // session that has drawn every model does not keep all of them at once.
  TGasBoostDrgImagesForm() = default;

  // The bitmap of that component; a null image for a name the store does not hold,
  // which draws nothing.
  QImage Bitmap(const QString& componentName) const;
  bool Holds(const QString& componentName) const;

  static constexpr size_t kKept = 6;  // a drawing uses five at most

 private:
  mutable std::mutex mutex_;
  mutable std::vector<std::pair<QString, QImage>> recent_;  // the most recently used first
};

// The program's one store, created on first use and kept until exit.
const TGasBoostDrgImagesForm& GasBoostDrgImagesForm();
