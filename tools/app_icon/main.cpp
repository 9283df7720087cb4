// Draws the program's icon, a booster seen from the side on a navy tile: the
// air drive cylinder between its end caps, a gas barrel on either side and the
// drive air port on top, into <assets>/icon/quorin-gas-boosters-<size>.png for
// each size of the hicolor theme. Small sizes leave out the fine lines, which
// would only blur there.
// Replace any PNG with real artwork of the same size; no code changes.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>
#include <algorithm>

#include "../picture_output.h"

namespace {

const QColor kInk(31, 42, 68);
const QColor kAir(198, 226, 246);
const QColor kSteel(214, 218, 224);
const QColor kCap(160, 170, 184);
const QColor kBrass(226, 190, 104);
const QColor kNavy(22, 50, 92);

constexpr qreal kUnits = 64;  // the drawing's own grid, scaled to each size
constexpr int kSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

// Shaded from top to bottom so a body reads as round.
QBrush Shaded(const QRectF& r, const QColor& c) {
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0.0, c.darker(110));
  g.setColorAt(0.3, c.lighter(110));
  g.setColorAt(0.55, c);
  g.setColorAt(1.0, c.darker(135));
  return QBrush(g);
}

class IconPainter {
 public:
  IconPainter(QPainter& p, int size) : p_(p), size_(size) {
    p_.setRenderHint(QPainter::Antialiasing, true);
    p_.scale(size / kUnits, size / kUnits);
  }

  // Outlines grow with the size up to two and a half pixels, never thinner than one.
  QPen Outline(qreal pixels = 1) const {
    const qreal perPixel = kUnits / size_;
    const qreal width = pixels * std::clamp<qreal>(size_ / 48.0, 1, 2.5) * perPixel;
    return QPen(kInk, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  }
  bool Detailed() const { return size_ >= 32; }

  void Body(const QRectF& r, const QColor& c, qreal radius) {
    p_.setPen(Outline());
    p_.setBrush(Shaded(r, c));
    p_.drawRoundedRect(r, radius, radius);
  }

  void Tile() {
    const QRectF r(2.5, 2.5, 59, 59);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0.0, kNavy.lighter(150));
    g.setColorAt(1.0, kNavy);
    p_.setPen(QPen(kNavy.darker(140), kUnits / size_));
    p_.setBrush(g);
    p_.drawRoundedRect(r, 11, 11);
  }

  void Booster() {
    const qreal centre = 35;
    // drive air port above the air cylinder
    Body(QRectF(29.5, 10, 5, 8), kBrass, 1);
    // gas barrels, then their end caps with the gas ports
    Body(QRectF(8, centre - 7, 14, 14), kSteel, 1.5);
    Body(QRectF(42, centre - 7, 14, 14), kSteel, 1.5);
    Body(QRectF(5, centre - 10, 5, 20), kCap, 1.5);
    Body(QRectF(54, centre - 10, 5, 20), kCap, 1.5);
    // air cylinder between its end caps
    Body(QRectF(21, 18, 22, 34), kAir, 1.5);
    Body(QRectF(18, 16, 4, 38), kCap, 1.5);
    Body(QRectF(42, 16, 4, 38), kCap, 1.5);
    if (!Detailed()) return;
    // tie rods in front of the air cylinder, and the barrels' cooling bands
    p_.setPen(Outline(0.9));
    p_.drawLine(QPointF(17, 21), QPointF(47, 21));
    p_.drawLine(QPointF(17, 49), QPointF(47, 49));
    for (qreal x : {13.0, 17.0, 47.0, 51.0}) p_.drawLine(QPointF(x, centre - 7), QPointF(x, centre + 7));
    // name plate on the air cylinder
    p_.setBrush(QColor(250, 250, 252));
    p_.drawRoundedRect(QRectF(26, centre - 3.5, 12, 7), 1, 1);
  }

 private:
  QPainter& p_;
  int size_;
};

QImage Icon(int size) {
  QImage image(size, size, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter p(&image);
  IconPainter icon(p, size);
  icon.Tile();
  icon.Booster();
  return image;
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  QTextStream err(stderr);
  if (argc != 2) {
    err << "usage: app_icon ASSETS_DIR\n";
    return 2;
  }
  NamedPictures icons;
  for (int size : kSizes) icons.emplace_back(QStringLiteral("quorin-gas-boosters-%1").arg(size), Icon(size));
  return WritePictures(QDir(QString::fromLocal8Bit(argv[1])).filePath(QStringLiteral("icon")), icons);
}
