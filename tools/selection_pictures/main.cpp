// Draws the selection screen's pictures into <assets>/selection: the pieces
// the schematic is put together from (booster, gas and air pipes, supply and
// delivery arrows, supply and receiver cylinders) and the four application-
// type pictures, each plain (the chosen type) and greyed (the others).
// The pieces join where the screen draws them: every pipe is 8 pixels wide
// with the same bands, so a straight piece laid over a bend's end shows no seam.
// Replace any PNG with real artwork of the same size; no code changes.
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>
#include <functional>

#include "../picture_output.h"

namespace {

const QColor kInk(31, 42, 68);
const QColor kAir(198, 226, 246);
const QColor kSteel(214, 218, 224);
const QColor kCap(160, 170, 184);
const QColor kBrass(226, 190, 104);
const QColor kBottle(104, 150, 118);
const QColor kSupplyArrow(40, 96, 210);
const QColor kDeliveryArrow(214, 44, 44);
const QColor kNavy(22, 50, 92);

// The bands of a pipe: outline, body, highlight.
struct PipeColours {
  QColor Body;
  QColor Light;
};
const PipeColours kGasPipe{QColor(158, 166, 178), QColor(232, 235, 240)};
const PipeColours kAirPipe{QColor(104, 158, 206), QColor(206, 230, 248)};
constexpr qreal kPipeWidth = 8;

// Strokes a pipe along its centre line; flat ends, so pieces butt together.
void Pipe(QPainter& p, const QPainterPath& centre, const PipeColours& c) {
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(kInk, kPipeWidth, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
  p.drawPath(centre);
  p.setPen(QPen(c.Body, kPipeWidth - 2, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
  p.drawPath(centre);
  p.setPen(QPen(c.Light, 2, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
  p.drawPath(centre);
}

QImage Blank(int w, int h) {
  QImage image(w, h, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  return image;
}

QImage Draw(int w, int h, const std::function<void(QPainter&)>& paint) {
  QImage image = Blank(w, h);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  paint(p);
  return image;
}

QBrush Shaded(const QRectF& r, const QColor& c, bool across = false) {
  QLinearGradient g =
      across ? QLinearGradient(r.topLeft(), r.topRight()) : QLinearGradient(r.topLeft(), r.bottomLeft());
  g.setColorAt(0.0, c.darker(115));
  g.setColorAt(0.3, c.lighter(115));
  g.setColorAt(0.6, c);
  g.setColorAt(1.0, c.darker(140));
  return QBrush(g);
}

void Body(QPainter& p, const QRectF& r, const QColor& c, qreal radius = 2, bool across = false) {
  p.setPen(QPen(kInk, 1.2));
  p.setBrush(Shaded(r, c, across));
  p.drawRoundedRect(r, radius, radius);
}

// A hexagon fitting seen from the side; `across` when the pipe through it runs up and down.
void Hex(QPainter& p, const QRectF& r, bool across) {
  Body(p, r, kBrass, 1, across);
  p.setPen(QPen(kInk, 0.8));
  if (across) {
    p.drawLine(QPointF(r.left() + r.width() / 3, r.top()), QPointF(r.left() + r.width() / 3, r.bottom()));
    p.drawLine(QPointF(r.left() + 2 * r.width() / 3, r.top()), QPointF(r.left() + 2 * r.width() / 3, r.bottom()));
  } else {
    p.drawLine(QPointF(r.left(), r.top() + r.height() / 3), QPointF(r.right(), r.top() + r.height() / 3));
    p.drawLine(QPointF(r.left(), r.top() + 2 * r.height() / 3), QPointF(r.right(), r.top() + 2 * r.height() / 3));
  }
}

void Text(QPainter& p, const QRectF& r, const QString& text, int pixels, const QColor& colour) {
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(pixels);
  font.setBold(true);
  p.setFont(font);
  p.setPen(colour);
  p.drawText(r, Qt::AlignCenter, text);
}

// A fat arrow pointing right, filling the picture's height.
void Arrow(QPainter& p, int w, int h, int shaft, int headLength, const QColor& c) {
  const qreal mid = h / 2.0;
  QPainterPath path;
  path.moveTo(0.5, mid - shaft / 2.0);
  path.lineTo(w - headLength, mid - shaft / 2.0);
  path.lineTo(w - headLength, 0.5);
  path.lineTo(w - 1, mid);
  path.lineTo(w - headLength, h - 0.5);
  path.lineTo(w - headLength, mid + shaft / 2.0);
  path.lineTo(0.5, mid + shaft / 2.0);
  path.closeSubpath();
  QLinearGradient g(0, 0, 0, h);
  g.setColorAt(0, c.lighter(130));
  g.setColorAt(1, c.darker(120));
  p.setPen(QPen(kInk, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  p.setBrush(g);
  p.drawPath(path);
}

// A gas cylinder standing upright with its valve on top at `valveX`, and the
// pipe stub from its valve along the centre line `pipeY` between two x.
void Bottle(QPainter& p, const QRectF& body, qreal valveX, qreal pipeY, qreal pipeFrom, qreal pipeTo) {
  QPainterPath stub;
  stub.moveTo(pipeFrom, pipeY);
  stub.lineTo(pipeTo, pipeY);
  Pipe(p, stub, kGasPipe);
  // Neck and shoulder, then the body with a domed top.
  Body(p, QRectF(valveX - 4, 10, 8, body.top() - 8), kCap, 1, true);
  p.setPen(QPen(kInk, 1.2));
  p.setBrush(Shaded(body, kBottle, true));
  p.drawRoundedRect(body, body.width() / 2.6, body.width() / 2.6);
  // A collar band and a label patch, so it reads as a gas bottle.
  p.setPen(QPen(kInk, 0.8));
  p.setBrush(QColor(244, 240, 222));
  p.drawRect(QRectF(body.left() + 5, body.top() + body.height() * 0.35, body.width() - 10, body.height() * 0.22));
  Hex(p, QRectF(valveX - 7, 0.5, 14, 12), true);
}

QImage Booster() {
  return Draw(172, 100, [](QPainter& p) {
    // Gas in along the bottom to the gas head, out of its top to the right.
    QPainterPath in;
    in.moveTo(157, 68);
    in.lineTo(157, 91);
    in.arcTo(QRectF(149, 87, 8, 8), 0, -90);
    in.lineTo(0, 95);
    Pipe(p, in, kGasPipe);
    QPainterPath out;
    out.moveTo(157, 28);
    out.lineTo(157, 18);
    out.arcTo(QRectF(157, 14, 8, 8), 180, -90);
    out.lineTo(172, 14);
    Pipe(p, out, kGasPipe);

    // Air drive: end caps, barrel, tie rods, the air inlet and the muffler.
    Body(p, QRectF(104, 4, 8, 9), QColor(90, 96, 108), 1, true);
    p.setPen(QPen(QColor(200, 204, 212), 0.8));
    for (int y = 6; y < 13; y += 2) p.drawLine(QPointF(105, y), QPointF(111, y));
    Body(p, QRectF(24, 16, 72, 64), kAir, 3);
    Body(p, QRectF(4, 12, 20, 72), kCap, 2, true);
    Body(p, QRectF(96, 12, 20, 72), kCap, 2, true);
    p.setPen(QPen(kInk, 1.6));
    for (qreal y : {21.0, 75.0}) p.drawLine(QPointF(6, y), QPointF(114, y));
    for (qreal x : {4.0, 112.0})
      for (qreal y : {21.0, 75.0}) Hex(p, QRectF(x - 1, y - 3, 6, 6), false);
    Hex(p, QRectF(9, 3, 14, 10), true);
    Text(p, QRectF(24, 34, 72, 28), QStringLiteral("AIR\nDRIVE"), 10, kNavy);

    // Gas section: barrel and head with its two valve fittings.
    Body(p, QRectF(116, 36, 32, 24), kSteel, 2);
    Text(p, QRectF(116, 36, 32, 24), QStringLiteral("GAS"), 9, kNavy);
    Body(p, QRectF(148, 28, 18, 40), kCap, 2, true);
    p.setPen(QPen(kInk, 0.8));
    p.setBrush(kSteel);
    for (qreal y : {33.0, 59.0}) p.drawEllipse(QPointF(163, y), 1.6, 1.6);
    Hex(p, QRectF(151, 22, 12, 8), true);
    Hex(p, QRectF(151, 66, 12, 8), true);
  });
}

QImage Straight(const PipeColours& c, int w) {
  return Draw(w, 8, [&](QPainter& p) {
    QPainterPath path;
    path.moveTo(0, 4);
    path.lineTo(w, 4);
    Pipe(p, path, c);
  });
}

QImage DownPipeTop() {
  // From the supply line (centre 5) down to the booster's inlet line (centre x 17).
  return Draw(21, 38, [](QPainter& p) {
    QPainterPath path;
    path.moveTo(0, 5);
    path.lineTo(9, 5);
    path.arcTo(QRectF(1, 5, 16, 16), 90, -90);
    path.lineTo(17, 38);
    Pipe(p, path, kGasPipe);
  });
}

QImage DownPipeBottom() {
  return Draw(14, 12, [](QPainter& p) {
    QPainterPath path;
    path.moveTo(4, 0);
    path.lineTo(4, 4);
    path.arcTo(QRectF(4, 0, 8, 8), 180, 90);
    path.lineTo(14, 8);
    Pipe(p, path, kGasPipe);
  });
}

QImage AirPipe() {
  // From under the air drive edit to the booster's air inlet.
  return Draw(60, 20, [](QPainter& p) {
    QPainterPath path;
    path.moveTo(0, 4);
    path.lineTo(48, 4);
    path.arcTo(QRectF(40, 4, 16, 16), 90, -90);
    path.lineTo(56, 20);
    Pipe(p, path, kAirPipe);
  });
}

QImage InCylinder() {
  return Draw(40, 110, [](QPainter& p) { Bottle(p, QRectF(4, 16, 32, 92), 20, 5, 20, 40); });
}

QImage OutCylinder() {
  return Draw(49, 148, [](QPainter& p) { Bottle(p, QRectF(8, 18, 36, 128), 28, 5, 0, 28); });
}

// The application types in miniature: supply, booster and delivery.
void TypeSchematic(QPainter& p, bool supplyCylinder, bool receiverCylinder) {
  p.fillRect(QRectF(0, 0, 108, 49), Qt::white);
  auto line = [&](qreal x1, qreal y1, qreal x2, qreal y2) {
    p.setPen(QPen(kInk, 5, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(x1, y1), QPointF(x2, y2));
    p.setPen(QPen(kGasPipe.Body, 3, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(x1, y1), QPointF(x2, y2));
  };
  auto bottle = [&](qreal x, qreal pipeY) {
    const QRectF body(x, pipeY + 3, 14, 46 - (pipeY + 3));
    p.setPen(QPen(kInk, 1));
    p.setBrush(Shaded(body, kBottle, true));
    p.drawRoundedRect(body, 5, 5);
    Hex(p, QRectF(x + 3, pipeY - 3, 8, 7), true);
  };
  auto arrow = [&](qreal x, qreal y, const QColor& c) {
    p.save();
    p.translate(x, y - 8);
    Arrow(p, 22, 16, 7, 9, c);
    p.restore();
  };
  // Gas in at y 22, out at y 14, as on the schematic: in low, out high.
  line(supplyCylinder ? 18 : 24, 22, 44, 22);
  line(78, 14, 92, 14);
  if (supplyCylinder)
    bottle(5, 22);
  else
    arrow(4, 22, kSupplyArrow);
  if (receiverCylinder)
    bottle(89, 14);
  else
    arrow(84, 14, kDeliveryArrow);
  p.setPen(QPen(kAirPipe.Body, 3, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(QPointF(30, 5), QPointF(49, 5));
  p.drawLine(QPointF(49, 5), QPointF(49, 10));
  Body(p, QRectF(44, 10, 22, 28), kAir, 2);
  Body(p, QRectF(66, 18, 8, 10), kSteel, 1);
  Body(p, QRectF(74, 10, 5, 26), kCap, 1, true);
}

QImage TypePicture(bool supplyCylinder, bool receiverCylinder) {
  return Draw(108, 49, [&](QPainter& p) {
    TypeSchematic(p, supplyCylinder, receiverCylinder);
    p.setPen(QPen(kNavy, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(1, 1, 106, 47));
  });
}

// The picture of a type not chosen: washed out to grey on a grey ground, thin frame.
QImage Greyed(const QImage& plain) {
  QImage image = plain.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < image.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      const int grey = 150 + qGray(row[x]) * 80 / 255;
      row[x] = qRgb(grey, grey, grey);
    }
  }
  QPainter p(&image);
  p.setPen(QPen(QColor(128, 128, 128), 1));
  p.drawRect(QRectF(0.5, 0.5, 107, 48));
  return image;
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  QTextStream err(stderr);
  if (argc != 2) {
    err << "usage: selection_pictures ASSETS_DIR\n";
    return 2;
  }
  const QImage types[] = {TypePicture(false, false), TypePicture(false, true), TypePicture(true, true),
                          TypePicture(true, false)};
  const NamedPictures outputs = {
      {"booster", Booster()},
      {"gas_pipe", Straight(kGasPipe, 53)},
      {"air_pipe", AirPipe()},
      {"down_pipe_top", DownPipeTop()},
      {"down_pipe_bottom", DownPipeBottom()},
      {"blue_arrow", Draw(48, 26, [](QPainter& p) { Arrow(p, 48, 26, 12, 20, kSupplyArrow); })},
      {"red_arrow", Draw(46, 24, [](QPainter& p) { Arrow(p, 46, 24, 12, 18, kDeliveryArrow); })},
      {"in_cylinder", InCylinder()},
      {"out_cylinder", OutCylinder()},
      {"type_flow", types[0]},
      {"type_flow_x", Greyed(types[0])},
      {"type_fill", types[1]},
      {"type_fill_x", Greyed(types[1])},
      {"type_transfer", types[2]},
      {"type_transfer_x", Greyed(types[2])},
      {"type_empty", types[3]},
      {"type_empty_x", Greyed(types[3])},
  };
  return WritePictures(QDir(QString::fromLocal8Bit(argv[1])).filePath(QStringLiteral("selection")), outputs);
}
