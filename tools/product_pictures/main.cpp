// Draws the line-art pictures of the main menu (cover, decoration, bullet,
// button glyph) and the six product pictures of the slideshow, at the sizes
// the screens place them, into <assets>/app and <assets>/screens.
// Replace any PNG with real artwork of the same size; no code changes.
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTextStream>
#include <cmath>
#include <functional>

namespace {

const QColor kInk(31, 42, 68);          // outlines
const QColor kAir(198, 226, 246);       // air drive cylinders
const QColor kSteel(214, 218, 224);     // gas barrels, caps
const QColor kCap(160, 170, 184);       // end caps
const QColor kBrass(226, 190, 104);     // fittings
const QColor kHandle(204, 52, 52);      // valve handles, knobs
const QColor kNavy(22, 50, 92);

QPen Outline(qreal width = 1.2) { return QPen(kInk, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

// A cylinder seen from the side: shaded from top to bottom so it reads as round.
QBrush Shaded(const QRectF& r, const QColor& c, bool vertical = false) {
  QLinearGradient g = vertical ? QLinearGradient(r.topLeft(), r.topRight())
                               : QLinearGradient(r.topLeft(), r.bottomLeft());
  g.setColorAt(0.0, c.darker(112));
  g.setColorAt(0.3, c.lighter(112));
  g.setColorAt(0.55, c);
  g.setColorAt(1.0, c.darker(135));
  return QBrush(g);
}

void Body(QPainter& p, const QRectF& r, const QColor& c, qreal radius = 2, bool vertical = false) {
  p.setPen(Outline());
  p.setBrush(Shaded(r, c, vertical));
  p.drawRoundedRect(r, radius, radius);
}

// A hexagon nut or port fitting seen from the side.
void Hex(QPainter& p, QPointF centre, qreal w, qreal h, bool vertical = true) {
  QRectF r(centre.x() - w / 2, centre.y() - h / 2, w, h);
  Body(p, r, kBrass, 1, vertical);
  p.setPen(QPen(kInk, 0.8));
  if (vertical) {
    p.drawLine(QPointF(r.left() + w / 3, r.top()), QPointF(r.left() + w / 3, r.bottom()));
    p.drawLine(QPointF(r.left() + 2 * w / 3, r.top()), QPointF(r.left() + 2 * w / 3, r.bottom()));
  } else {
    p.drawLine(QPointF(r.left(), r.top() + h / 3), QPointF(r.right(), r.top() + h / 3));
    p.drawLine(QPointF(r.left(), r.top() + 2 * h / 3), QPointF(r.right(), r.top() + 2 * h / 3));
  }
}

void Tube(QPainter& p, const QPainterPath& path, qreal width = 4) {
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(kInk, width + 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(path);
  p.setPen(QPen(QColor(200, 204, 212), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(path);
  p.setPen(QPen(QColor(245, 246, 248), width / 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(path.translated(0, -width / 4));
}

// Tie rods across an air section, with their nuts outside the end caps.
void TieRods(QPainter& p, qreal x1, qreal x2, qreal y1, qreal y2) {
  p.setPen(QPen(kInk, 1.6));
  p.drawLine(QPointF(x1, y1), QPointF(x2, y1));
  p.drawLine(QPointF(x1, y2), QPointF(x2, y2));
  for (qreal x : {x1, x2})
    for (qreal y : {y1, y2}) Hex(p, QPointF(x, y), 4, 7);
}

void NamePlate(QPainter& p, const QRectF& r) {
  p.setPen(QPen(kInk, 0.8));
  p.setBrush(QColor(250, 250, 252));
  p.drawRoundedRect(r, 1.5, 1.5);
  QFont f(QStringLiteral("Liberation Sans"));
  f.setPixelSize(std::max(5, int(r.height() * 0.7)));
  f.setBold(true);
  p.setFont(f);
  p.setPen(kNavy);
  p.drawText(r, Qt::AlignCenter, QStringLiteral("QUORIN"));
}

void Base(QPainter& p, qreal x1, qreal x2, qreal y, qreal h = 6) {
  Body(p, QRectF(x1, y, x2 - x1, h), QColor(120, 128, 140), 1);
}

// Air drive section between two end caps; returns nothing, draws the whole head.
void AirHead(QPainter& p, qreal x1, qreal x2, qreal top, qreal bottom, qreal capW) {
  Body(p, QRectF(x1 + capW, top + 4, x2 - x1 - 2 * capW, bottom - top - 8), kAir, 1);
  Body(p, QRectF(x1, top, capW, bottom - top), kCap, 2);
  Body(p, QRectF(x2 - capW, top, capW, bottom - top), kCap, 2);
  TieRods(p, x1 - 2, x2 + 2, top + 7, bottom - 7);
  const qreal mid = (x1 + x2) / 2;
  NamePlate(p, QRectF(mid - 20, (top + bottom) / 2 - 6, 40, 12));
}

// A gas barrel from the air head outwards, with its end cap and check-valve ports.
void GasSection(QPainter& p, qreal from, qreal to, qreal centreY, qreal radius, qreal capW) {
  const bool right = to > from;
  const qreal neck = 10;
  const qreal a = right ? from : from - neck;
  Body(p, QRectF(a, centreY - radius * 0.55, neck, radius * 1.1), kSteel, 1);
  const qreal b0 = right ? from + neck : to + capW;
  const qreal b1 = right ? to - capW : from - neck;
  Body(p, QRectF(b0, centreY - radius, b1 - b0, 2 * radius), kSteel, 2);
  // cooling jacket bands
  p.setPen(QPen(kInk, 0.7));
  for (int i = 1; i <= 3; ++i) {
    const qreal x = b0 + (b1 - b0) * i / 4;
    p.drawLine(QPointF(x, centreY - radius), QPointF(x, centreY + radius));
  }
  const qreal c0 = right ? to - capW : to;
  Body(p, QRectF(c0, centreY - radius - 6, capW, 2 * radius + 12), kCap, 2);
  const qreal portX = c0 + capW / 2;
  Hex(p, QPointF(portX, centreY - radius - 10), capW * 0.7, 8);
  Hex(p, QPointF(portX, centreY + radius + 10), capW * 0.7, 8);
}

void AirPort(QPainter& p, qreal x, qreal top) {
  Body(p, QRectF(x - 3, top - 8, 6, 8), kSteel, 1, true);
  Hex(p, QPointF(x, top - 11), 10, 6, false);
}

void Foot(QPainter& p, qreal x, qreal bottomOfHead, qreal baseY) {
  p.setPen(Outline());
  p.setBrush(QColor(150, 158, 170));
  QPolygonF foot;
  foot << QPointF(x - 6, bottomOfHead) << QPointF(x + 6, bottomOfHead) << QPointF(x + 10, baseY)
       << QPointF(x - 10, baseY);
  p.drawPolygon(foot);
}

void Prepare(QPainter& p) {
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setRenderHint(QPainter::TextAntialiasing, true);
}

QImage White(int w, int h) {
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(Qt::white);
  return image;
}

// --- the six product pictures -------------------------------------------------

void DrawSingleActing(QPainter& p) {
  // air head left, one gas barrel right, on a base
  AirPort(p, 18, 30);
  AirHead(p, 12, 92, 30, 112, 9);
  GasSection(p, 92, 166, 71, 11, 12);
  Foot(p, 20, 112, 124);
  Foot(p, 84, 112, 124);
  Foot(p, 152, 94, 124);
  Base(p, 6, 172, 124);
}

void DrawDoubleActing(QPainter& p) {
  AirPort(p, 78, 28);
  AirHead(p, 70, 141, 28, 114, 9);
  GasSection(p, 70, 6, 71, 13, 12);
  GasSection(p, 141, 205, 71, 13, 12);
  Foot(p, 78, 114, 128);
  Foot(p, 133, 114, 128);
  Base(p, 8, 203, 128);
}

void DrawTwoStage(QPainter& p) {
  AirPort(p, 88, 30);
  AirHead(p, 79, 141, 30, 110, 9);
  GasSection(p, 79, 8, 70, 15, 12);     // first stage, large bore
  GasSection(p, 141, 200, 70, 8, 11);   // second stage, small bore
  // interstage line with its finned intercooler, from the first stage outlet to the second inlet
  QPainterPath line;
  line.moveTo(14, 45);
  line.lineTo(14, 14);
  line.quadTo(14, 9, 19, 9);
  line.lineTo(189, 9);
  line.quadTo(194.5, 9, 194.5, 14);
  line.lineTo(194.5, 52);
  Tube(p, line, 3);
  p.setPen(QPen(kInk, 1));
  p.setBrush(QColor(232, 236, 242));
  p.drawRoundedRect(QRectF(70, 4, 70, 10), 2, 2);
  for (int x = 74; x <= 136; x += 4) p.drawLine(QPointF(x, 4), QPointF(x, 14));
  Foot(p, 88, 110, 126);
  Foot(p, 133, 110, 126);
  Base(p, 10, 198, 126);
}

void Gauge(QPainter& p, QPointF c, qreal r, qreal needleFraction, bool stemDown = true) {
  if (stemDown) {
    Body(p, QRectF(c.x() - r * 0.12, c.y() + r * 0.9, r * 0.24, r * 0.35), kBrass, 1, true);
    Hex(p, QPointF(c.x(), c.y() + r * 1.32), r * 0.42, r * 0.18, true);
  }
  QRadialGradient bezel(c, r);
  bezel.setColorAt(0.85, QColor(235, 238, 242));
  bezel.setColorAt(0.93, QColor(150, 158, 170));
  bezel.setColorAt(1.0, QColor(96, 104, 118));
  p.setPen(Outline(1.4));
  p.setBrush(bezel);
  p.drawEllipse(c, r, r);
  p.setBrush(Qt::white);
  p.drawEllipse(c, r * 0.84, r * 0.84);
  // 270 degree scale from lower left to lower right
  const qreal start = 225.0, sweep = 270.0;
  p.setPen(QPen(QColor(210, 50, 50), r * 0.07, Qt::SolidLine, Qt::FlatCap));
  QRectF arc(c.x() - r * 0.66, c.y() - r * 0.66, r * 1.32, r * 1.32);
  p.drawArc(arc, int((start - sweep * 0.82) * 16), int(-sweep * 0.18 * 16));
  for (int i = 0; i <= 40; ++i) {
    const qreal a = (start - sweep * i / 40.0) * M_PI / 180.0;
    const qreal inner = (i % 5 == 0) ? 0.58 : 0.66;
    p.setPen(QPen(kInk, (i % 5 == 0) ? 1.3 : 0.7));
    p.drawLine(QPointF(c.x() + std::cos(a) * r * inner, c.y() - std::sin(a) * r * inner),
               QPointF(c.x() + std::cos(a) * r * 0.74, c.y() - std::sin(a) * r * 0.74));
  }
  if (r >= 40) {
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(int(r * 0.13));
    p.setFont(f);
    p.setPen(kInk);
    for (int i = 0; i <= 8; ++i) {
      const qreal a = (start - sweep * i / 8.0) * M_PI / 180.0;
      const QPointF at(c.x() + std::cos(a) * r * 0.45, c.y() - std::sin(a) * r * 0.45);
      p.drawText(QRectF(at.x() - 12, at.y() - 7, 24, 14), Qt::AlignCenter, QString::number(i * 5));
    }
    f.setPixelSize(int(r * 0.11));
    f.setBold(true);
    p.setFont(f);
    p.setPen(kNavy);
    p.drawText(QRectF(c.x() - r, c.y() + r * 0.22, 2 * r, r * 0.2), Qt::AlignCenter, QStringLiteral("QUORIN"));
    f.setBold(false);
    p.setFont(f);
    p.drawText(QRectF(c.x() - r, c.y() + r * 0.42, 2 * r, r * 0.2), Qt::AlignCenter, QStringLiteral("x 1000 psi"));
  }
  const qreal a = (start - sweep * needleFraction) * M_PI / 180.0;
  p.setPen(QPen(QColor(30, 30, 30), std::max(1.5, r * 0.04), Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(c.x() - std::cos(a) * r * 0.12, c.y() + std::sin(a) * r * 0.12),
             QPointF(c.x() + std::cos(a) * r * 0.7, c.y() - std::sin(a) * r * 0.7));
  p.setPen(Outline());
  p.setBrush(QColor(60, 60, 70));
  p.drawEllipse(c, r * 0.07, r * 0.07);
}

void DrawGauges(QPainter& p) {
  // a gauge manifold carrying three gauges, the largest in front
  QPainterPath manifold;
  manifold.moveTo(38, 160);
  manifold.lineTo(38, 246);
  manifold.lineTo(250, 246);
  manifold.lineTo(250, 160);
  Tube(p, manifold, 5);
  Gauge(p, QPointF(62, 86), 52, 0.35);
  Gauge(p, QPointF(226, 92), 46, 0.62);
  Body(p, QRectF(126, 238, 36, 18), kSteel, 2);
  Hex(p, QPointF(144, 262), 22, 10, true);
  Gauge(p, QPointF(144, 152), 84, 0.48);
}

void NeedleValve(QPainter& p, QPointF c) {
  Body(p, QRectF(c.x() - 14, c.y() - 62, 28, 10), kHandle, 4);  // handle bar
  Body(p, QRectF(c.x() - 3, c.y() - 52, 6, 22), kSteel, 1, true);
  Body(p, QRectF(c.x() - 10, c.y() - 32, 20, 14), kSteel, 1, true);
  Hex(p, QPointF(c.x(), c.y() - 21), 24, 6, false);
  Body(p, QRectF(c.x() - 26, c.y() - 18, 52, 30), kSteel, 3);
  Hex(p, QPointF(c.x() - 31, c.y() - 3), 10, 18);
  Hex(p, QPointF(c.x() + 31, c.y() - 3), 10, 18);
}

void ReliefValve(QPainter& p, QPointF c) {
  Body(p, QRectF(c.x() - 9, c.y() - 78, 18, 10), QColor(240, 200, 60), 3, true);
  Body(p, QRectF(c.x() - 7, c.y() - 68, 14, 38), kSteel, 2, true);
  p.setPen(QPen(kInk, 0.8));
  for (int i = 0; i < 6; ++i) {
    const qreal y = c.y() - 64 + i * 6;
    p.drawLine(QPointF(c.x() - 7, y), QPointF(c.x() + 7, y + 3));
  }
  Hex(p, QPointF(c.x(), c.y() - 26), 20, 8, false);
  Body(p, QRectF(c.x() - 12, c.y() - 22, 24, 28), kSteel, 3);
  Body(p, QRectF(c.x() + 12, c.y() - 14, 14, 10), kSteel, 1);  // vent
}

void DrawValves(QPainter& p) {
  QPainterPath main;
  main.moveTo(8, 110);
  main.lineTo(50, 110);
  main.moveTo(112, 110);
  main.lineTo(232, 110);
  Tube(p, main, 4);
  QPainterPath branch;
  branch.moveTo(24, 110);
  branch.lineTo(24, 178);
  branch.quadTo(24, 186, 32, 186);
  branch.lineTo(120, 186);
  Tube(p, branch, 4);
  NeedleValve(p, QPointF(81, 113));
  ReliefValve(p, QPointF(150, 116));
  // inline filter at the right
  Hex(p, QPointF(184, 110), 8, 18);
  Body(p, QRectF(188, 98, 36, 24), kSteel, 5);
  Hex(p, QPointF(228, 110), 8, 18);
  p.setPen(QPen(kInk, 0.7));
  for (int x = 196; x <= 216; x += 5) p.drawLine(QPointF(x, 100), QPointF(x, 120));
  // check valve on the branch, with its flow arrow
  Hex(p, QPointF(124, 186), 8, 16);
  Body(p, QRectF(128, 176, 48, 20), kSteel, 4);
  Hex(p, QPointF(180, 186), 8, 16);
  p.setPen(QPen(kNavy, 1.6));
  p.drawLine(QPointF(138, 186), QPointF(164, 186));
  p.setBrush(kNavy);
  p.drawPolygon(QPolygonF() << QPointF(166, 186) << QPointF(159, 182) << QPointF(159, 190));
  // gauge snubber on a short stub
  QPainterPath stub;
  stub.moveTo(206, 122);
  stub.lineTo(206, 150);
  Tube(p, stub, 3);
  Body(p, QRectF(196, 150, 20, 26), kBrass, 3, true);
  Hex(p, QPointF(206, 180), 16, 8, true);
}

void DrawSystem(QPainter& p) {
  // a framed skid: booster on the base, control panel with gauges and regulator
  p.setPen(Outline());
  p.setBrush(QColor(236, 240, 245));
  p.drawRect(QRectF(150, 22, 80, 176));  // panel
  Body(p, QRectF(146, 16, 88, 8), QColor(120, 128, 140), 1);
  for (qreal x : {150.0, 226.0}) Body(p, QRectF(x - 2, 16, 6, 186), QColor(120, 128, 140), 1, true);
  Gauge(p, QPointF(171, 54), 17, 0.4, false);
  Gauge(p, QPointF(209, 54), 17, 0.7, false);
  // regulator with its knob
  Body(p, QRectF(180, 92, 20, 22), kSteel, 3, true);
  Body(p, QRectF(176, 82, 28, 10), kHandle, 4);
  Hex(p, QPointF(190, 118), 16, 6, false);
  // isolating valves
  for (qreal y : {140.0, 166.0}) {
    Body(p, QRectF(164, y, 52, 12), kSteel, 3);
    Body(p, QRectF(186, y - 8, 8, 8), kSteel, 1, true);
    Body(p, QRectF(178, y - 12, 24, 5), kHandle, 2);
  }
  // the booster, scaled from the double-acting picture
  p.save();
  p.translate(6, 104);
  p.scale(0.66, 0.66);
  DrawDoubleActing(p);
  p.restore();
  QPainterPath pipe;
  pipe.moveTo(136, 146);
  pipe.lineTo(164, 146);
  pipe.moveTo(12, 143);
  pipe.lineTo(12, 212);
  pipe.lineTo(150, 212);
  Tube(p, pipe, 3);
  Body(p, QRectF(4, 204, 234, 9), QColor(96, 104, 118), 1);  // skid base
  for (qreal x : {8.0, 226.0}) Body(p, QRectF(x, 213, 10, 12), QColor(96, 104, 118), 1, true);
}

// --- main menu pictures -------------------------------------------------------

void DrawCover(QPainter& p) {
  const int w = 385, h = 545;
  QLinearGradient top(0, 0, 0, 104);
  top.setColorAt(0, QColor(16, 38, 74));
  top.setColorAt(1, QColor(22, 50, 92));
  p.fillRect(QRect(0, 0, w, 104), top);
  // The menu buttons reach down to y 431 of the cover; the version lines start at 434.
  QLinearGradient middle(0, 104, 0, 431);
  middle.setColorAt(0, QColor(30, 74, 134));
  middle.setColorAt(1, QColor(44, 104, 172));
  p.fillRect(QRect(0, 104, w, 327), middle);
  // faint pressure rings behind the menu
  p.setBrush(Qt::NoBrush);
  for (int i = 0; i < 6; ++i) {
    p.setPen(QPen(QColor(255, 255, 255, 22), 2));
    p.drawEllipse(QPointF(300, 300), 40.0 + i * 34, 40.0 + i * 34);
  }
  p.fillRect(QRect(0, 104, w, 3), QColor(200, 40, 48));
  p.fillRect(QRect(0, 431, w, 2), QColor(200, 40, 48));
  p.fillRect(QRect(0, 433, w, h - 433), QColor(238, 242, 247));
  // word mark
  QFont f(QStringLiteral("Liberation Sans"));
  f.setPixelSize(46);
  f.setBold(true);
  f.setLetterSpacing(QFont::AbsoluteSpacing, 6);
  p.setFont(f);
  p.setPen(Qt::white);
  p.drawText(QRect(0, 14, w, 56), Qt::AlignHCenter | Qt::AlignVCenter, QStringLiteral("QUORIN"));
  f.setPixelSize(14);
  f.setBold(false);
  f.setLetterSpacing(QFont::AbsoluteSpacing, 3);
  p.setFont(f);
  p.setPen(QColor(190, 214, 240));
  p.drawText(QRect(0, 70, w, 22), Qt::AlignHCenter | Qt::AlignVCenter, QStringLiteral("AIR DRIVEN"));
  // a small mark in the lower band, clear of the Close button and the version lines
  Gauge(p, QPointF(246, 516), 16, 0.55, false);
  f.setPixelSize(11);
  f.setLetterSpacing(QFont::AbsoluteSpacing, 1);
  f.setBold(true);
  p.setFont(f);
  p.setPen(kNavy);
  p.drawText(QRect(268, 500, 110, 16), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("High pressure"));
  f.setBold(false);
  p.setFont(f);
  p.drawText(QRect(268, 516, 110, 16), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("gas technology"));
}

// White line art on a transparent ground, laid over the cover's blue.
void DrawDecoration(QPainter& p) {
  const QColor line(255, 255, 255, 235);
  const QColor fill(255, 255, 255, 40);
  auto box = [&](const QRectF& r, qreal radius = 3) {
    p.setPen(QPen(line, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    p.drawRoundedRect(r, radius, radius);
  };
  // air head, vertical
  box(QRectF(30, 30, 112, 14));
  box(QRectF(38, 44, 96, 120), 2);
  box(QRectF(30, 164, 112, 14));
  p.setPen(QPen(line, 1.2));
  for (qreal x : {44.0, 128.0}) p.drawLine(QPointF(x, 22), QPointF(x, 186));
  for (qreal x : {44.0, 128.0})
    for (qreal y : {22.0, 186.0}) box(QRectF(x - 4, y - 3, 8, 6), 1);
  // air inlet at the top
  box(QRectF(80, 14, 12, 16), 1);
  box(QRectF(74, 6, 24, 8), 1);
  // piston hinted inside the air cylinder
  p.setPen(QPen(QColor(255, 255, 255, 120), 1, Qt::DashLine));
  p.drawLine(QPointF(40, 100), QPointF(132, 100));
  p.drawLine(QPointF(86, 100), QPointF(86, 196));
  // neck, gas barrel and end cap
  box(QRectF(76, 178, 20, 18), 1);
  box(QRectF(68, 196, 36, 78), 2);
  p.setPen(QPen(line, 0.8));
  for (qreal y : {215.0, 235.0, 255.0}) p.drawLine(QPointF(68, y), QPointF(104, y));
  box(QRectF(60, 274, 52, 14));
  // outlet line to a gauge at the side
  QPainterPath tube;
  tube.moveTo(112, 281);
  tube.lineTo(150, 281);
  tube.quadTo(158, 281, 158, 273);
  tube.lineTo(158, 248);
  p.setPen(QPen(line, 2.4, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawPath(tube);
  const QPointF c(158, 226);
  p.setPen(QPen(line, 1.8));
  p.setBrush(fill);
  p.drawEllipse(c, 22, 22);
  p.setPen(QPen(line, 1));
  for (int i = 0; i <= 8; ++i) {
    const qreal a = (225 - 270.0 * i / 8) * M_PI / 180;
    p.drawLine(QPointF(c.x() + std::cos(a) * 15, c.y() - std::sin(a) * 15),
               QPointF(c.x() + std::cos(a) * 19, c.y() - std::sin(a) * 19));
  }
  p.setPen(QPen(QColor(255, 120, 120), 2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(c, QPointF(c.x() + 12, c.y() - 8));
  // inlet line on the other side
  QPainterPath inlet;
  inlet.moveTo(60, 281);
  inlet.lineTo(24, 281);
  inlet.quadTo(16, 281, 16, 289);
  inlet.lineTo(16, 306);
  p.setPen(QPen(line, 2.4, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawPath(inlet);
}

void DrawRedBall(QPainter& p) {
  QRadialGradient g(QPointF(7, 6), 8);
  g.setColorAt(0, QColor(255, 170, 170));
  g.setColorAt(0.35, QColor(230, 40, 40));
  g.setColorAt(1, QColor(140, 0, 0));
  p.setPen(QPen(QColor(120, 0, 0), 0.8));
  p.setBrush(g);
  p.drawEllipse(QPointF(9, 8), 6.5, 6.5);
}

// Glyph of the Close button: a door with an arrow leaving it.
void DrawCloseGlyph(QPainter& p) {
  p.setPen(QPen(QColor(70, 50, 30), 1));
  p.setBrush(QColor(176, 122, 64));
  p.drawRect(QRectF(2.5, 1.5, 8, 14));
  p.setBrush(QColor(240, 210, 120));
  p.drawEllipse(QPointF(8.5, 9), 0.9, 0.9);
  p.setPen(QPen(QColor(20, 130, 40), 2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(9, 8.5), QPointF(15.5, 8.5));
  p.setBrush(QColor(20, 130, 40));
  p.setPen(Qt::NoPen);
  p.drawPolygon(QPolygonF() << QPointF(17.5, 8.5) << QPointF(13.5, 4.5) << QPointF(13.5, 12.5));
}

bool Save(const QImage& image, const QString& path) {
  if (!image.save(path, "PNG")) {
    QTextStream(stderr) << "cannot write " << path << "\n";
    return false;
  }
  QTextStream(stdout) << path << " " << image.width() << " x " << image.height() << "\n";
  return true;
}

bool Render(const QString& path, int w, int h, const std::function<void(QPainter&)>& draw,
            bool transparent = false) {
  QImage image = transparent ? QImage(w, h, QImage::Format_ARGB32) : White(w, h);
  if (transparent) image.fill(Qt::transparent);
  {
    QPainter p(&image);
    Prepare(p);
    draw(p);
  }
  return Save(image, path);
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  const QString assets = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("assets");
  const QDir root(assets);
  root.mkpath(QStringLiteral("app"));
  root.mkpath(QStringLiteral("screens"));
  auto at = [&](const char* name) { return root.filePath(QString::fromLatin1(name)); };
  bool ok = true;
  ok &= Render(at("screens/single_stage.png"), 176, 149, DrawSingleActing);
  ok &= Render(at("screens/double_acting.png"), 211, 153, DrawDoubleActing);
  ok &= Render(at("screens/high_pressure_valves.png"), 240, 222, DrawValves);
  ok &= Render(at("screens/high_pressure_gauges.png"), 285, 271, DrawGauges);
  ok &= Render(at("screens/two_stage.png"), 208, 142, DrawTwoStage);
  ok &= Render(at("screens/built_systems.png"), 242, 229, DrawSystem);
  ok &= Render(at("app/front_cover.png"), 385, 545, DrawCover);
  ok &= Render(at("app/cover_decoration.png"), 194, 312, DrawDecoration, true);
  ok &= Render(at("app/red_ball.png"), 18, 16, DrawRedBall);
  ok &= Render(at("app/close_glyph.png"), 18, 18, DrawCloseGlyph, true);
  return ok ? 0 : 1;
}
