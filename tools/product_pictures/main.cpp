// Draws the line-art pictures of the main menu (cover, decoration, bullet,
// button glyph), the six product pictures of the slideshow and the pictures of
// the information screens, at the sizes the screens place them, into
// <assets>/app and <assets>/screens.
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
#include <initializer_list>
#include <vector>

namespace {

// Each picture is a function that paints on a QPainter in fixed pixel coordinates, y growing
// downwards, and is built from small part helpers such as bodies, nuts, tubes, gauges and bottles.
// main names a file, a size and such a function for each PNG; Render makes the image, sets up the
// painter, runs the function and hands the result to Save. Later strokes cover earlier ones, so
// the order of calls is the depth order. The part helpers mostly leave their pen and brush set on
// the painter, so code that draws directly after them has to set its own. Several product drawings
// are painted again, scaled down, inside the system and application pictures, so moving a part
// there moves it in those too.
const QColor kInk(31, 42, 68);          // outlines
const QColor kAir(198, 226, 246);       // air drive cylinders
const QColor kSteel(214, 218, 224);     // gas barrels, caps
const QColor kCap(160, 170, 184);       // end caps
const QColor kBrass(226, 190, 104);     // fittings
const QColor kHandle(204, 52, 52);      // valve handles, knobs
const QColor kNavy(22, 50, 92);

// The width is in painter units and not in device pixels, so outlines shrink with a scaled
// painter: the default 1.2 becomes about 0.43 pixels under a scale of 0.36.
QPen Outline(qreal width = 1.2) { return QPen(kInk, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

// A cylinder seen from the side: shaded from top to bottom so it reads as round.
QBrush Shaded(const QRectF& r, const QColor& c, bool vertical = false) {
  // The gradient is tied to the coordinates of `r`, so the brush fits that rectangle and no other
  // place; outside it the end colours simply continue. `vertical` refers to the axis of the
  // cylinder: an upright one is shaded from left to right, a lying one from top to bottom.
  QLinearGradient g = vertical ? QLinearGradient(r.topLeft(), r.topRight())
                               : QLinearGradient(r.topLeft(), r.bottomLeft());
  // darker(112) divides the brightness by 1.12 and lighter(112) multiplies it by 1.12. The
  // highlight sits at 30 percent and the deepest shadow at the far edge, which puts the light at
  // the upper left for both axes.
  g.setColorAt(0.0, c.darker(112));
  g.setColorAt(0.3, c.lighter(112));
  g.setColorAt(0.55, c);
  g.setColorAt(1.0, c.darker(135));
  return QBrush(g);
}

// The basic solid part. The outline pen and the shaded brush stay on the painter afterwards, which
// is why callers that go on with thin lines, such as Hex and GasSection, set a new pen first.
void Body(QPainter& p, const QRectF& r, const QColor& c, qreal radius = 2, bool vertical = false) {
  p.setPen(Outline());
  p.setBrush(Shaded(r, c, vertical));
  p.drawRoundedRect(r, radius, radius);
}

// A hexagon nut or port fitting seen from the side.
void Hex(QPainter& p, QPointF centre, qreal w, qreal h, bool vertical = true) {
  // The position is the centre, unlike Body, which takes a rectangle. `vertical` turns the shading
  // and the facet edges together: with a width of 24 the two edges stand 8 and 16 from the left
  // side.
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

// Three strokes of the same path, widest first, make the pipe: a dark one 2 wider for the outline,
// the grey wall, and a thin highlight moved up by a quarter of the width. For width 4 these are 6,
// 4 and 1.33 wide, the last raised by 1. A path with several pieces gets its whole outline before
// any grey, so pieces that touch in one call join without a dark line between them.
void Tube(QPainter& p, const QPainterPath& path, qreal width = 4) {
  // Without this the brush left by an earlier part would fill the area enclosed by a bent path,
  // since drawPath fills open paths as if they were closed.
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
  // The rods go first so that the four nuts, each centred on a rod end, cover the ends.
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
  // The letters take 70 percent of the plate height, cut to a whole pixel, so a plate 12 high gets
  // 8 pixel text. The floor of 5 keeps the size positive, as setPixelSize requires.
  f.setPixelSize(std::max(5, int(r.height() * 0.7)));
  f.setBold(true);
  p.setFont(f);
  p.setPen(kNavy);
  p.drawText(r, Qt::AlignCenter, QStringLiteral("QUORIN"));
}

// `y` is the top edge of the bar, the level on which the feet stand, and `x1` must be the left end
// because the width is x2 - x1.
void Base(QPainter& p, qreal x1, qreal x2, qreal y, qreal h = 6) {
  Body(p, QRectF(x1, y, x2 - x1, h), QColor(120, 128, 140), 1);
}

// Air drive section between two end caps; returns nothing, draws the whole head.
void AirHead(QPainter& p, qreal x1, qreal x2, qreal top, qreal bottom, qreal capW) {
  // The cylinder is 4 smaller than the caps above and below, so the caps stand proud of it. For
  // the single acting picture (12 to 92, 30 to 112, caps of 9) it covers x 21 to 83 and y 34 to
  // 108.
  Body(p, QRectF(x1 + capW, top + 4, x2 - x1 - 2 * capW, bottom - top - 8), kAir, 1);
  Body(p, QRectF(x1, top, capW, bottom - top), kCap, 2);
  Body(p, QRectF(x2 - capW, top, capW, bottom - top), kCap, 2);
  // The rods run 2 beyond the outer cap faces, which puts the nuts outside the head, and lie 7 in
  // from its top and bottom edges.
  TieRods(p, x1 - 2, x2 + 2, top + 7, bottom - 7);
  const qreal mid = (x1 + x2) / 2;
  // The plate has a fixed size of 40 by 12, so the space between the caps should stay wider than
  // 40; the narrowest head here, from 79 to 141 with caps of 9, leaves 44.
  NamePlate(p, QRectF(mid - 20, (top + bottom) / 2 - 6, 40, 12));
}

// A gas barrel from the air head outwards, with its end cap and check-valve ports.
void GasSection(QPainter& p, qreal from, qreal to, qreal centreY, qreal radius, qreal capW) {
  // The order of `from` and `to` gives the direction, and one routine serves both sides of a head.
  // Rectangles need a left edge and a positive width, so each part works out its left edge
  // separately for the two directions. From 92 to 166 with a cap of 12 the neck is 92 to 102, the
  // barrel 102 to 154 and the cap 154 to 166; from 70 to 6 they are 60 to 70, 18 to 60 and 6 to
  // 18.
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
    // The bands divide the barrel into four equal lengths: a barrel from 102 to 154 gets them at
    // 115, 128 and 141.
    const qreal x = b0 + (b1 - b0) * i / 4;
    p.drawLine(QPointF(x, centreY - radius), QPointF(x, centreY + radius));
  }
  const qreal c0 = right ? to - capW : to;
  Body(p, QRectF(c0, centreY - radius - 6, capW, 2 * radius + 12), kCap, 2);
  // The two fittings sit on the middle of the cap. The cap reaches 6 past the barrel radius and a
  // fitting, 8 high and centred 10 past it, covers 6 to 14, so it rests exactly on the edge of the
  // cap. Pipes that join a port use this centre.
  const qreal portX = c0 + capW / 2;
  Hex(p, QPointF(portX, centreY - radius - 10), capW * 0.7, 8);
  Hex(p, QPointF(portX, centreY + radius + 10), capW * 0.7, 8);
}

void AirPort(QPainter& p, qreal x, qreal top) {
  // `top` is the top of the air head. The stem rises 8 from it and the nut takes the next 6, so
  // the port needs 14 free above the head.
  Body(p, QRectF(x - 3, top - 8, 6, 8), kSteel, 1, true);
  Hex(p, QPointF(x, top - 11), 10, 6, false);
}

void Foot(QPainter& p, qreal x, qreal bottomOfHead, qreal baseY) {
  p.setPen(Outline());
  p.setBrush(QColor(150, 158, 170));
  QPolygonF foot;
  // The foot widens from 12 at the head to 20 at the base, centred on `x`.
  foot << QPointF(x - 6, bottomOfHead) << QPointF(x + 6, bottomOfHead) << QPointF(x + 10, baseY)
       << QPointF(x - 10, baseY);
  p.drawPolygon(foot);
}

// Render hints belong to a painter and start switched off or at their defaults, so Render calls
// this for each new one. save and restore carry them along, and scaled drawings inherit them.
void Prepare(QPainter& p) {
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setRenderHint(QPainter::TextAntialiasing, true);
}

// The fill is needed because a new QImage holds undefined pixels. The format has no alpha channel,
// so pictures made this way are opaque.
QImage White(int w, int h) {
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(Qt::white);
  return image;
}

// --- the six product pictures -------------------------------------------------

void DrawSingleActing(QPainter& p) {
  // air head left, one gas barrel right, on a base
  AirPort(p, 18, 30);
  // The gas section starts at 92, where the head ends, and runs on the head's middle height, (30 +
  // 112) / 2 = 71. Moving the head means changing these numbers with it.
  AirHead(p, 12, 92, 30, 112, 9);
  GasSection(p, 92, 166, 71, 11, 12);
  Foot(p, 20, 112, 124);
  Foot(p, 84, 112, 124);
  Foot(p, 152, 94, 124);
  Base(p, 6, 172, 124);
}

// Besides its own PNG this drawing serves, scaled, as the booster in DrawSystem and in several
// application pictures. Their pipes and hoses have their own fixed coordinates and do not follow a
// change made here.
void DrawDoubleActing(QPainter& p) {
  AirPort(p, 78, 28);
  AirHead(p, 70, 141, 28, 114, 9);
  // The left barrel is drawn from 70 down to 6, the right one from 141 up to 205; both are 64
  // long, which makes the booster symmetrical about its head.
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
  // The line runs between the upper fittings of the two caps. The first stage's cap covers 8 to
  // 20, so its fitting is centred at x 14 and y 70 - 15 - 10 = 45; the second stage's gives 194.5
  // and 70 - 8 - 10 = 52. Both ends depend on the bores and cap widths passed to GasSection above.
  line.moveTo(14, 45);
  line.lineTo(14, 14);
  line.quadTo(14, 9, 19, 9);
  line.lineTo(189, 9);
  line.quadTo(194.5, 9, 194.5, 14);
  line.lineTo(194.5, 52);
  Tube(p, line, 3);
  p.setPen(QPen(kInk, 1));
  p.setBrush(QColor(232, 236, 242));
  // The box is 10 high around the line at y 9 and hides the pipe behind it, so it has to come
  // after the Tube call; the fins then go on top.
  p.drawRoundedRect(QRectF(70, 4, 70, 10), 2, 2);
  for (int x = 74; x <= 136; x += 4) p.drawLine(QPointF(x, 4), QPointF(x, 14));
  Foot(p, 88, 110, 126);
  Foot(p, 133, 110, 126);
  Base(p, 10, 198, 126);
}

// Every part is a fraction of the radius `r`, so a gauge can be drawn at any size.
// `needleFraction` is the position along the scale, 0 at the lower left and 1 at the lower right;
// it is not clamped, so a value outside that range points off the scale. Without `stemDown` the
// gauge is a bare dial, as used on panels.
void Gauge(QPainter& p, QPointF c, qreal r, qreal needleFraction, bool stemDown = true) {
  if (stemDown) {
    // The stem begins at 0.9 of the radius, inside the rim, and is drawn first so that the bezel
    // hides its upper end.
    Body(p, QRectF(c.x() - r * 0.12, c.y() + r * 0.9, r * 0.24, r * 0.35), kBrass, 1, true);
    Hex(p, QPointF(c.x(), c.y() + r * 1.32), r * 0.42, r * 0.18, true);
  }
  QRadialGradient bezel(c, r);
  // The colours change only in the outer 15 percent of the radius. Further in, the first colour
  // continues, but the white face drawn next covers everything up to 0.84.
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
  // drawArc counts in sixteenths of a degree with positive values counter-clockwise. The arc
  // starts at 225 - 0.82 * 270 = 3.6 degrees and turns 48.6 degrees clockwise to -45, which marks
  // the last 18 percent of the scale in red. The flat cap of its pen keeps the ends at those
  // angles.
  p.drawArc(arc, int((start - sweep * 0.82) * 16), int(-sweep * 0.18 * 16));
  // There are 41 ticks, and each fifth one is longer and thicker, which gives nine main marks, as
  // many as there are numerals below. The sine is subtracted because y grows downwards on the
  // picture.
  for (int i = 0; i <= 40; ++i) {
    const qreal a = (start - sweep * i / 40.0) * M_PI / 180.0;
    const qreal inner = (i % 5 == 0) ? 0.58 : 0.66;
    p.setPen(QPen(kInk, (i % 5 == 0) ? 1.3 : 0.7));
    p.drawLine(QPointF(c.x() + std::cos(a) * r * inner, c.y() - std::sin(a) * r * inner),
               QPointF(c.x() + std::cos(a) * r * 0.74, c.y() - std::sin(a) * r * 0.74));
  }
  // Below a radius of 40 the lettering would be too small to read: at 40 the numerals are already
  // down to 5 pixels. The small gauges on panels therefore show ticks and needle without text.
  if (r >= 40) {
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(int(r * 0.13));
    p.setFont(f);
    p.setPen(kInk);
    for (int i = 0; i <= 8; ++i) {
      // The nine numerals are 33.75 degrees apart, in line with the main ticks, and read 0 to 40.
      // Each is centred in a fixed box of 24 by 14 lying inside the ticks, at 0.45 of the radius.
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
  // A fraction of 0.5 gives 225 - 135 = 90 degrees, a needle pointing straight up. The line starts
  // 0.12 of the radius behind the centre to form a short tail, and the hub drawn last covers the
  // pivot.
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
  // The manifold goes under everything else. The gauges follow from the back to the front: the
  // last one, with a radius of 84, overlaps the two before it, so its call has to stay at the end.
  Tube(p, manifold, 5);
  Gauge(p, QPointF(62, 86), 52, 0.35);
  Gauge(p, QPointF(226, 92), 46, 0.62);
  Body(p, QRectF(126, 238, 36, 18), kSteel, 2);
  Hex(p, QPointF(144, 262), 22, 10, true);
  Gauge(p, QPointF(144, 152), 84, 0.48);
}

// The pipe does not run through `c` but 3 above it, where the two end fittings are centred. A
// caller with a pipe at y 110 therefore passes 113. The valve spans 36 to each side and rises 62
// above `c`.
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
  // Six slanted strokes, 6 apart and dropping 3 each, stand for the spring. They run from 64 down
  // to 31 above `c.y` and so stay within the housing, which covers 68 to 30.
  for (int i = 0; i < 6; ++i) {
    const qreal y = c.y() - 64 + i * 6;
    p.drawLine(QPointF(c.x() - 7, y), QPointF(c.x() + 7, y + 3));
  }
  Hex(p, QPointF(c.x(), c.y() - 26), 20, 8, false);
  Body(p, QRectF(c.x() - 12, c.y() - 22, 24, 28), kSteel, 3);
  Body(p, QRectF(c.x() + 12, c.y() - 14, 14, 10), kSteel, 1);  // vent
}

void DrawValves(QPainter& p) {
  // One path holds two pieces with a gap from 50 to 112 for the needle valve. That valve covers 45
  // to 117, so both pipe ends disappear under its fittings. The pipes are drawn before the valves
  // for this reason.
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
  // The branch ends at 120, the left face of the check valve's first nut, which is 8 wide around
  // 124.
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
  // The stub joins the lower edge of the filter body, 98 + 24 = 122, to the top of the snubber at
  // 150.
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
  // The panel gauges are drawn without stems, as their connections would be behind the board, and
  // at a radius of 17 they carry no numerals.
  Gauge(p, QPointF(171, 54), 17, 0.4, false);
  Gauge(p, QPointF(209, 54), 17, 0.7, false);
  // regulator with its knob
  Body(p, QRectF(180, 92, 20, 22), kSteel, 3, true);
  Body(p, QRectF(176, 82, 28, 10), kHandle, 4);
  Hex(p, QPointF(190, 118), 16, 6, false);
  // isolating valves
  for (qreal y : {140.0, 166.0}) {
    // Each valve is placed by the top of its body: the stem rises 8 above it and the handle covers
    // 12 to 7 above it, overlapping the end of the stem.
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
  // These must agree with the size main passes to Render for the cover; the function cannot ask
  // for it and lays its bands out from these numbers. The bands meet without gaps: 0 to 104, 104
  // to 431, a stripe to 433, and the rest to 545.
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
  // Six rings with radii 40, 74, 108, 142, 176 and 210, at an opacity of 22 in 255. The largest
  // reaches down to y 510, so the lower stripe and band are filled after the rings and cover what
  // hangs below 431.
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
  // setFont stores a copy of the font, so changes to `f` have no effect on the painter until
  // setFont is called again. Each change of size, weight or spacing below is therefore followed by
  // such a call.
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
  // Both colours are partly transparent white. The fill is faint, and where two boxes overlap
  // their fills add up and look brighter, so overlapping shapes change the shading as well as the
  // outline.
  const QColor line(255, 255, 255, 235);
  const QColor fill(255, 255, 255, 40);
  // The lambda sets its own pen and brush on each call, so boxes can be mixed freely with direct
  // drawing, but whatever is drawn directly after a box must set its pen again.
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
  // The rods run from 22 to 186, past the outer faces of the caps at 30 and 178, so that the small
  // boxes drawn at their ends read as nuts outside the head.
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
  // The line leaves the end cap at the middle of its right side, (112, 281), and ends at y 248,
  // the lowest point of the gauge circle, 226 + 22. Moving the cap or the gauge means moving these
  // ends.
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
    // This is the same scale as in Gauge, from 225 degrees clockwise through 270, with nine ticks.
    // It is drawn separately because Gauge paints opaque colours, which would hide the ground
    // under this transparent picture.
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
  // The gradient is centred 2 to the left of and 2 above the centre of the ball, which moves the
  // bright spot to the upper left. At the opposite edge the distance exceeds the gradient radius
  // of 8 and the darkest red continues.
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
  // The shaft stops at 15.5 and the tip reaches 17.5, so the round end of the line stays hidden
  // under the arrowhead. The outline pen is switched off for the head, or it would grow by half
  // the pen width on each side.
  p.drawLine(QPointF(9, 8.5), QPointF(15.5, 8.5));
  p.setBrush(QColor(20, 130, 40));
  p.setPen(Qt::NoPen);
  p.drawPolygon(QPolygonF() << QPointF(17.5, 8.5) << QPointF(13.5, 4.5) << QPointF(13.5, 12.5));
}

// --- cut-aways of the description pages -------------------------------------

const QColor kCutFace(206, 211, 219);   // sectioned metal
const QColor kCutLine(128, 136, 150);   // its hatching
const QColor kAirSpace(208, 231, 250);  // drive air inside the air cylinder
const QColor kGasSpace(255, 240, 200);  // gas inside the barrels
const QColor kGasFlow(196, 112, 20);    // gas flow arrows
const QColor kAirFlow(40, 110, 190);    // air flow arrows
const QColor kLabel(22, 50, 92);

QFont LabelFont(int pixels, bool bold = false) {
  QFont f(QStringLiteral("Liberation Sans"));
  // Sizes are given in pixels and not in points, so the text keeps its proportion to the fixed
  // label boxes whatever resolution the image reports. The value must be greater than 0.
  f.setPixelSize(pixels);
  f.setBold(bold);
  return f;
}

// Line breaks in the text are kept, which the two-line part labels rely on. Text that does not fit
// is cut at the edge of `r`, so a larger font needs a larger rectangle. The font and the pen
// colour remain set afterwards.
void Text(QPainter& p, const QRectF& r, const QString& text, int pixels, bool bold = false, int align = Qt::AlignCenter,
          const QColor& colour = kLabel) {
  p.setFont(LabelFont(pixels, bold));
  p.setPen(colour);
  p.drawText(r, align, text);
}

// A cut metal face: light grey with diagonal hatching and an outline.
void Hatched(QPainter& p, const QRectF& r) {
  // The clip rectangle set below would cut whatever is drawn next, so the painter's state is saved
  // here and put back at the end. The rectangle needs a positive width and height, which callers
  // working in both directions get with min and max.
  p.save();
  p.setPen(QPen(kInk, 1));
  p.setBrush(kCutFace);
  p.drawRect(r);
  // The clip lies 0.6 inside the face, so the hatching stops short of the outline and does not
  // thin or cross it.
  p.setClipRect(r.adjusted(0.6, 0.6, -0.6, -0.6));
  p.setPen(QPen(kCutLine, 0.7));
  // Each line climbs at 45 degrees from the bottom edge to the top. The first starts a full height
  // left of the face, because its upper part may still cross it. For a face 10 wide and 4 high the
  // starts are -4, 1 and 6; the clip trims what lies outside.
  for (qreal d = -r.height(); d < r.width(); d += 5)
    p.drawLine(QPointF(r.left() + d, r.bottom()), QPointF(r.left() + d + r.height(), r.top()));
  p.restore();
}

// A space has no outline of its own. It is painted before the metal around it, whose faces then
// give it a clean edge.
void Space(QPainter& p, const QRectF& r, const QColor& c) {
  p.setPen(Qt::NoPen);
  p.setBrush(c);
  p.drawRect(r);
}

void Arrow(QPainter& p, QPointF from, QPointF to, const QColor& c, qreal width = 2) {
  p.setPen(QPen(c, width, Qt::SolidLine, Qt::RoundCap));
  const QLineF line(from, to);
  // The shaft ends 6 short of the target so that its round cap does not show at the tip. With a
  // length of 24 it stops at 0.75 of the way; at 6 or less the fraction is held at 0 and little
  // more than the head remains. The inner limit of 1 avoids dividing by zero when both points are
  // the same.
  const QLineF shaft(from, line.pointAt(std::max(0.0, 1 - 6 / std::max(1.0, line.length()))));
  p.drawLine(shaft);
  const qreal a = std::atan2(to.y() - from.y(), to.x() - from.x());
  // The head grows with the pen: for width 2 its sides are 6 long, spread 0.45 radians, about 26
  // degrees, to each side of the shaft.
  const qreal head = 4 + width;
  QPolygonF tip;
  tip << to << QPointF(to.x() - head * std::cos(a - 0.45), to.y() - head * std::sin(a - 0.45))
      << QPointF(to.x() - head * std::cos(a + 0.45), to.y() - head * std::sin(a + 0.45));
  p.setPen(Qt::NoPen);
  p.setBrush(c);
  p.drawPolygon(tip);
}

// A leader from a label to the part it names, ending in a dot.
void Leader(QPainter& p, QPointF from, QPointF to) {
  p.setPen(QPen(kLabel, 0.8));
  p.drawLine(from, to);
  p.setBrush(kLabel);
  p.drawEllipse(to, 1.6, 1.6);
}

// A ball check valve in a port: seat, ball and spring, letting gas pass towards `up` or down.
void CheckValve(QPainter& p, QPointF c, bool up) {
  // The sign mirrors seat, ball and spring about the centre. With `up` the seat lies below the
  // ball, from y + 1 to y + 4, the ball is at y - 1 and the spring strokes start at 3, 5 and 7
  // above, so gas from below lifts the ball off its seat. The frame is symmetrical and needs no
  // sign. Under a rotated painter the direction turns with the drawing.
  const qreal s = up ? 1 : -1;
  p.setPen(QPen(kInk, 1));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(c.x() - 5, c.y() - 9, 10, 18));
  p.setBrush(QColor(60, 60, 70));
  p.drawPolygon(QPolygonF() << QPointF(c.x() - 5, c.y() + 4 * s) << QPointF(c.x() - 2, c.y() + 1 * s)
                            << QPointF(c.x() - 2, c.y() + 4 * s));
  p.drawPolygon(QPolygonF() << QPointF(c.x() + 5, c.y() + 4 * s) << QPointF(c.x() + 2, c.y() + 1 * s)
                            << QPointF(c.x() + 2, c.y() + 4 * s));
  p.setBrush(QColor(180, 40, 40));
  p.drawEllipse(QPointF(c.x(), c.y() - 1 * s), 2.6, 2.6);
  p.setPen(QPen(kInk, 0.7));
  for (int i = 0; i < 3; ++i) {
    const qreal y = c.y() - (3 + i * 2) * s;
    p.drawLine(QPointF(c.x() - 3, y), QPointF(c.x() + 3, y - 1 * s));
  }
}

// Seal rings seen in section: two dark squares either side of a rod or piston edge.
void SealPair(QPainter& p, qreal x, qreal yTop, qreal yBottom, qreal size = 3) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(30, 30, 36));
  // `x`, `yTop` and `yBottom` are the centres of the squares, so callers pass points slightly
  // inside a piston edge, such as 1.5, to keep the seals within the metal.
  p.drawRect(QRectF(x - size / 2, yTop - size / 2, size, size));
  p.drawRect(QRectF(x - size / 2, yBottom - size / 2, size, size));
}

// The air drive cylinder in section along a horizontal axis: caps, walls, the
// air piston at `pistonX` and the spool block on top that reverses it, whose
// place it returns.
QRectF AirCylinderCut(QPainter& p, const QRectF& r, qreal pistonX, qreal wall = 6, qreal cap = 11) {
  // The air is painted over the whole bore first; walls, caps and piston follow and leave the two
  // chambers visible. `pistonX` is the middle of a piston 10 wide and has to keep at least 5 from
  // each cap. The rod is left to the callers, since it runs through one cap or both depending on
  // the design.
  Space(p, r.adjusted(cap, wall, -cap, -wall), kAirSpace);
  Hatched(p, QRectF(r.left() + cap, r.top(), r.width() - 2 * cap, wall));
  Hatched(p, QRectF(r.left() + cap, r.bottom() - wall, r.width() - 2 * cap, wall));
  Hatched(p, QRectF(r.left(), r.top() - 3, cap, r.height() + 6));
  Hatched(p, QRectF(r.right() - cap, r.top() - 3, cap, r.height() + 6));
  Hatched(p, QRectF(pistonX - 5, r.top() + wall, 10, r.height() - 2 * wall));
  SealPair(p, pistonX, r.top() + wall + 1.5, r.bottom() - wall - 1.5);
  // cycling spool and pilot valves in a block on the cylinder
  const QRectF block(r.center().x() - 26, r.top() - 17, 52, 17);
  Body(p, block, kCap, 2);
  p.setPen(QPen(kInk, 0.8));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(block.left() + 6, block.top() + 5, block.width() - 12, 7));
  p.setBrush(QColor(90, 96, 110));
  p.drawRect(QRectF(block.left() + 16, block.top() + 6, 16, 5));
  return block;
}

// Drive air entering the spool block from the right, with its name above the arrow.
void AirDriveInlet(QPainter& p, const QRectF& block) {
  const qreal y = block.center().y();
  // The arrow points left and stops 2 short of the block. It needs 26 to the right of the block,
  // and the label above it 72.
  Arrow(p, QPointF(block.right() + 26, y), QPointF(block.right() + 2, y), kAirFlow);
  Text(p, QRectF(block.right() + 2, y - 17, 70, 12), QStringLiteral("AIR DRIVE"), 9, true,
       Qt::AlignLeft | Qt::AlignVCenter, kAirFlow);
}

// A gas barrel in section from the air cylinder's cap at `from` out to `to`, with the
// rod gland, the seal sets and vents between, the gas piston and the end cap holding
// the inlet and outlet check valves, gas passing upwards through the cap (inlet below,
// outlet above) or, when not `flowUp`, downwards. Returns the cap's centre x.
qreal GasBarrelCut(QPainter& p, qreal from, qreal to, qreal cy, qreal bore, qreal pistonAt, bool flowUp = true,
                   bool jacket = true) {
  // As in GasSection, the order of `from` and `to` gives the side. The gland takes 24 and the cap
  // 16, and the barrel gets what is left. From 178 to 318 that is gland to 202, barrel to 302 and
  // cap to 318, with 310 returned; from 158 to 26 the barrel is 42 to 134 and 34 is returned.
  const qreal dir = to > from ? 1 : -1;
  const qreal gland = 24, wall = 4, cap = 16;
  // min and max put the smaller x first in both directions, which the rectangles below need for a
  // positive width; the same is done for barrel, rod and cap.
  const qreal g0 = std::min(from, from + dir * gland), g1 = std::max(from, from + dir * gland);
  // gland with three seal sets and the vented chambers between them
  Hatched(p, QRectF(g0, cy - bore / 2 - 2, g1 - g0, bore + 4));
  Space(p, QRectF(g0, cy - 2.5, g1 - g0, 5), QColor(250, 250, 250));
  // The seal sets lie 4, 12 and 20 from the air cap. A vent arrow belongs halfway between two of
  // them, for example at 8.
  for (int i = 0; i < 3; ++i) SealPair(p, from + dir * (4 + i * 8), cy - 4, cy + 4, 2.6);
  // barrel, bore and cooling jacket
  const qreal b0 = std::min(from + dir * gland, to - dir * cap), b1 = std::max(from + dir * gland, to - dir * cap);
  if (jacket) {
    p.setPen(QPen(kInk, 0.8));
    p.setBrush(QColor(226, 240, 252));
    // The jacket is painted as one block behind the barrel. The bore and the walls then cover its
    // middle, and a strip 6 wide remains visible above and below.
    p.drawRect(QRectF(b0 + 4, cy - bore / 2 - wall - 6, b1 - b0 - 8, bore + 2 * wall + 12));
  }
  Space(p, QRectF(b0, cy - bore / 2, b1 - b0, bore), kGasSpace);
  Hatched(p, QRectF(b0, cy - bore / 2 - wall, b1 - b0, wall));
  Hatched(p, QRectF(b0, cy + bore / 2, b1 - b0, wall));
  // rod and gas piston
  Hatched(p, QRectF(std::min(from, pistonAt), cy - 2.5, std::fabs(pistonAt - from), 5));
  Hatched(p, QRectF(pistonAt - 4, cy - bore / 2, 8, bore));
  SealPair(p, pistonAt, cy - bore / 2 + 1.5, cy + bore / 2 - 1.5, 2.4);
  // end cap with its check valves
  const qreal c0 = std::min(to, to - dir * cap);
  Hatched(p, QRectF(c0, cy - bore / 2 - wall - 14, cap, bore + 2 * wall + 28));
  const qreal cx = c0 + cap / 2;
  // Two narrow passages lead from the bore to the outer faces of the cap, above and below. They
  // are painted on the hatched cap, and the check valves then go on top of them.
  Space(p, QRectF(cx - 1.5, cy - bore / 2 - wall - 14, 3, wall + 14), kGasSpace);
  Space(p, QRectF(cx - 1.5, cy + bore / 2, 3, wall + 14), kGasSpace);
  // Both valves get the same direction, and this makes one an inlet and the other an outlet: with
  // `flowUp` the lower one opens towards the barrel and the upper one away from it.
  CheckValve(p, QPointF(cx, cy - bore / 2 - wall - 4), flowUp);
  CheckValve(p, QPointF(cx, cy + bore / 2 + wall + 4), flowUp);
  // The distance from the axis to the face of the cap. For a bore of 26 it is 13 + 4 + 14 = 31,
  // and the fittings are centred 3 further out, at 34. Pipes drawn by the callers end near these
  // centres.
  const qreal reach = bore / 2 + wall + 14;
  Hex(p, QPointF(cx, cy - reach - 3), 12, 6, false);
  Hex(p, QPointF(cx, cy + reach + 3), 12, 6, false);
  return cx;
}

// The three booster designs in section, with gas and air flows marked.
void DrawSingleActingCut(QPainter& p) {
  const qreal cy = 112;
  Text(p, QRectF(0, 4, 356, 16), QStringLiteral("Single acting, single stage"), 13, true);
  // The cylinder is drawn first, as the inner call, and the block it returns places the air arrow,
  // so the two cannot drift apart. Its middle height, 52 + 60 = 112, must equal `cy` for the
  // piston and rod to line up.
  AirDriveInlet(p, AirCylinderCut(p, QRectF(28, 52, 150, 120), 86));
  Hatched(p, QRectF(86, cy - 2.5, 92, 5));  // rod through the cap
  // The returned x, here 310, is the middle of the gas cap. The gas arrows and their labels use
  // it, so they follow when the barrel is lengthened.
  const qreal cap = GasBarrelCut(p, 178, 318, cy, 26, 244);
  Arrow(p, QPointF(cap, 188), QPointF(cap, 162), kGasFlow);
  Text(p, QRectF(cap - 40, 188, 80, 12), QStringLiteral("GAS IN"), 9, true, Qt::AlignCenter, kGasFlow);
  Arrow(p, QPointF(cap, 60), QPointF(cap, 36), kGasFlow);
  Text(p, QRectF(cap - 40, 22, 80, 12), QStringLiteral("GAS OUT"), 9, true, Qt::AlignCenter, kGasFlow);
  // The arrow stands at 186, halfway between the seal sets at 182 and 190, and starts inside the
  // gland, whose top is at y 97.
  Arrow(p, QPointF(186, 100), QPointF(186, 80), kCutLine, 1.2);
  Text(p, QRectF(190, 74, 40, 10), QStringLiteral("vent"), 9, false, Qt::AlignLeft | Qt::AlignVCenter);
  Text(p, QRectF(28, 178, 150, 14), QStringLiteral("air drive section"), 10);
  Text(p, QRectF(200, 150, 90, 14), QStringLiteral("gas barrel"), 10);
}

void DrawDoubleActingCut(QPainter& p) {
  const qreal cy = 124;
  Text(p, QRectF(0, 4, 457, 16), QStringLiteral("Double acting, single stage"), 13, true);
  AirDriveInlet(p, AirCylinderCut(p, QRectF(158, 64, 140, 120), 214));
  Hatched(p, QRectF(158, cy - 2.5, 140, 5));  // one rod through both caps
  // Air piston and both gas pistons sit on one rod, so the three positions 214, 82 and 374
  // describe one moment of the stroke and have to be shifted by the same amount in the same
  // direction.
  const qreal left = GasBarrelCut(p, 158, 26, cy, 30, 82);
  const qreal right = GasBarrelCut(p, 298, 430, cy, 30, 374);
  // both barrels share the inlet and outlet lines
  QPainterPath out;
  // The lines start at the centres of the cap fittings: for a bore of 30 these are 36 from the
  // axis, 124 - 36 = 88 above and 160 below. Another bore or height moves them.
  out.moveTo(left, 88);
  out.lineTo(left, 36);
  out.lineTo(right, 36);
  out.lineTo(right, 88);
  QPainterPath in;
  in.moveTo(left, 160);
  in.lineTo(left, 206);
  in.lineTo(right, 206);
  in.lineTo(right, 160);
  Tube(p, out, 3);
  Tube(p, in, 3);
  Arrow(p, QPointF(228, 232), QPointF(228, 210), kGasFlow);
  Text(p, QRectF(236, 222, 60, 12), QStringLiteral("GAS IN"), 9, true, Qt::AlignLeft | Qt::AlignVCenter, kGasFlow);
  Arrow(p, QPointF(70, 36), QPointF(70, 10), kGasFlow);
  Text(p, QRectF(76, 8, 60, 12), QStringLiteral("GAS OUT"), 9, true, Qt::AlignLeft | Qt::AlignVCenter, kGasFlow);
  Text(p, QRectF(26, 166, 110, 14), QStringLiteral("gas barrel"), 10);
  Text(p, QRectF(320, 166, 110, 14), QStringLiteral("gas barrel"), 10);
}

void DrawTwoStageCut(QPainter& p) {
  const qreal cy = 122;
  Text(p, QRectF(0, 4, 435, 16), QStringLiteral("Two stage"), 13, true);
  AirDriveInlet(p, AirCylinderCut(p, QRectF(150, 67, 136, 110), 204));
  Hatched(p, QRectF(150, cy - 2.5, 136, 5));
  // the large first stage takes gas in at the top and passes it down to the interstage line
  const qreal first = GasBarrelCut(p, 150, 20, cy, 40, 76, false);
  const qreal second = GasBarrelCut(p, 286, 414, cy, 18, 352);
  QPainterPath line;
  // The line leaves below the first cap at x 28, crosses at y 214 and rises to the second cap at x
  // 406. Both values of x come from the barrel calls; the intercooler box is centred on the
  // crossing and is drawn over it.
  line.moveTo(first, 168);
  line.lineTo(first, 214);
  line.lineTo(second, 214);
  line.lineTo(second, 160);
  Tube(p, line, 3);
  p.setPen(QPen(kInk, 1));
  p.setBrush(QColor(232, 236, 242));
  p.drawRoundedRect(QRectF(198, 206, 40, 16), 2, 2);
  for (int x = 202; x <= 234; x += 4) p.drawLine(QPointF(x, 206), QPointF(x, 222));
  Text(p, QRectF(178, 190, 80, 12), QStringLiteral("intercooler"), 9);
  Arrow(p, QPointF(first, 46), QPointF(first, 76), kGasFlow);
  Text(p, QRectF(first - 18, 32, 60, 12), QStringLiteral("GAS IN"), 9, true, Qt::AlignLeft | Qt::AlignVCenter,
       kGasFlow);
  Arrow(p, QPointF(second, 88), QPointF(second, 60), kGasFlow);
  Text(p, QRectF(second - 30, 46, 60, 12), QStringLiteral("GAS OUT"), 9, true, Qt::AlignCenter, kGasFlow);
  Text(p, QRectF(40, 170, 100, 14), QStringLiteral("first stage"), 10);
  Text(p, QRectF(300, 150, 90, 14), QStringLiteral("second stage"), 10);
}

// The booster in section, standing upright, with its parts named.
void DrawSectionedBooster(QPainter& p) {
  p.save();
  // Drawn along a horizontal axis and turned upright: air drive at the top, gas end cap at the bottom.
  p.translate(201, 6);
  p.rotate(90);
  AirCylinderCut(p, QRectF(6, 45, 110, 90), 48, 6, 10);
  Hatched(p, QRectF(48, 90 - 2.5, 68, 5));
  GasBarrelCut(p, 116, 262, 90, 28, 200);
  p.restore();
  // labels at the sides, with leaders to the parts
  struct Part {
    QRectF Label;
    QString Text;
    // The target of the leader in the upright picture, not in the rotated drawing: the painter has
    // been restored by the time the labels are drawn. If a part moves above, its target has to be
    // worked out anew with the rotation.
    QPointF To;
    // Tells on which side of the booster the label stands, and so which way the text is aligned
    // and from which end the leader starts.
    bool Left;
  };
  const Part parts[] = {
      {{2, 42, 46, 24}, QStringLiteral("air drive\npiston"), {80, 54}, true},
      {{180, 40, 42, 24}, QStringLiteral("cycling\nspool"), {168, 60}, false},
      {{180, 96, 42, 24}, QStringLiteral("air\ncylinder"), {140, 104}, false},
      {{2, 122, 46, 24}, QStringLiteral("seals and\nvents"), {100, 134}, true},
      {{180, 168, 42, 24}, QStringLiteral("cooling\njacket"), {132, 184}, false},
      {{2, 194, 46, 24}, QStringLiteral("gas\npiston"), {105, 206}, true},
      {{2, 228, 46, 24}, QStringLiteral("gas\nbarrel"), {111, 230}, true},
      {{180, 250, 42, 24}, QStringLiteral("check\nvalves"), {141, 260}, false},
  };
  for (const Part& part : parts) {
    Text(p, part.Label, part.Text, 10, false, (part.Left ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
    // The leader starts at the side of the label that faces the booster. For the first label this
    // is x 2 + 44 = 46 at y 54, which gives a level line to the piston at (80, 54).
    const QPointF from(part.Left ? part.Label.left() + 44 : part.Label.left(), part.Label.center().y());
    Leader(p, from, part.To);
  }
}

// --- application set-ups -----------------------------------------------------

const QColor kNitrogen(112, 118, 128);  // nitrogen cylinders: grey body
const QColor kOxygen(236, 238, 240);    // oxygen cylinders: white body
const QColor kFrame(96, 104, 118);      // frames, skids, trolleys
const QColor kPanel(236, 240, 245);     // panels

// One of the product pictures, drawn at a place and scale.
void Scaled(QPainter& p, QPointF at, qreal scale, void (*draw)(QPainter&)) {
  // Translation comes before scaling, so `at` is in the coordinates of the calling picture and is
  // not scaled itself. Point (88, 30) of a drawing placed at (22, 176) with 0.98 lands near (108,
  // 205). save and restore also protect the caller's pen, brush and font from what the drawing
  // sets.
  p.save();
  p.translate(at);
  p.scale(scale, scale);
  draw(p);
  p.restore();
}

// A gas cylinder standing upright: body, domed shoulder in its own colour, neck and valve.
void Bottle(QPainter& p, const QRectF& body, const QColor& colour, const QColor& shoulder, const QString& mark = {}) {
  const qreal w = body.width();
  QPainterPath outline;
  outline.moveTo(body.left(), body.top() + w * 0.45);
  outline.cubicTo(body.left(), body.top() + w * 0.05, body.right(), body.top() + w * 0.05, body.right(),
                  body.top() + w * 0.45);
  outline.lineTo(body.right(), body.bottom() - 3);
  outline.quadTo(body.right(), body.bottom(), body.right() - 3, body.bottom());
  outline.lineTo(body.left() + 3, body.bottom());
  outline.quadTo(body.left(), body.bottom(), body.left(), body.bottom() - 3);
  outline.closeSubpath();
  p.setPen(Outline());
  p.setBrush(Shaded(body, colour, true));
  p.drawPath(outline);
  p.save();
  // Clipping to the outline gives the coloured shoulder the exact shape of the dome without a
  // second path. The outline is then drawn again without a fill, because the shoulder has covered
  // the inner half of its line.
  p.setClipPath(outline);
  p.setBrush(Shaded(body, shoulder, true));
  p.drawRect(QRectF(body.left(), body.top(), w, w * 0.5));
  p.restore();
  p.setBrush(Qt::NoBrush);
  p.drawPath(outline);
  Body(p, QRectF(body.center().x() - w * 0.12, body.top() - 6, w * 0.24, 9), kSteel, 1, true);
  Body(p, QRectF(body.center().x() - w * 0.2, body.top() - 14, w * 0.4, 9), kBrass, 2, true);
  Body(p, QRectF(body.center().x() - w * 0.28, body.top() - 18, w * 0.56, 4), QColor(60, 60, 70), 1);
  // The mark is white on dark bodies and navy on light ones. The grey of the nitrogen cylinders
  // has a lightness of 120 and gets white; the near-white of the oxygen cylinders has 238 and gets
  // navy.
  if (!mark.isEmpty())
    Text(p, QRectF(body.left(), body.top() + w * 0.7, w, 14), mark, 10, true, Qt::AlignCenter,
         colour.lightness() > 150 ? kNavy : Qt::white);
}

// A hose is made like a tube, from a wide dark stroke and a thin light one raised slightly, but
// without a separate outline. The brush is switched off for the same reason: a bent path would be
// filled.
void Hose(QPainter& p, const QPainterPath& path) {
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(20, 20, 24), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(path);
  p.setPen(QPen(QColor(90, 90, 100), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(path.translated(0, -0.8));
}

void Wheel(QPainter& p, QPointF c, qreal r) {
  // The three discs are drawn from the outside in, tyre, rim and hub, each covering the middle of
  // the one before.
  p.setPen(Outline(1.4));
  p.setBrush(QColor(40, 40, 46));
  p.drawEllipse(c, r, r);
  p.setBrush(QColor(190, 196, 206));
  p.drawEllipse(c, r * 0.55, r * 0.55);
  p.setBrush(QColor(80, 86, 96));
  p.drawEllipse(c, r * 0.15, r * 0.15);
}

void PanelBoard(QPainter& p, const QRectF& r) {
  p.setPen(Outline());
  p.setBrush(kPanel);
  p.drawRoundedRect(r, 2, 2);
  p.setBrush(QColor(150, 158, 170));
  // The four screw heads lie 5 in from the corners, so a board needs to be clearly larger than 10
  // in both directions. The outline pen set for the board also draws their edges.
  for (QPointF c : {r.topLeft() + QPointF(5, 5), r.topRight() + QPointF(-5, 5), r.bottomLeft() + QPointF(5, -5),
                    r.bottomRight() + QPointF(-5, -5)})
    p.drawEllipse(c, 1.8, 1.8);
}

void Plate(QPainter& p, const QRectF& r, const QString& text, int pixels = 9) {
  p.setPen(QPen(kInk, 0.8));
  p.setBrush(kNavy);
  p.drawRoundedRect(r, 1.5, 1.5);
  Text(p, r, text, pixels, true, Qt::AlignCenter, Qt::white);
}

// A quarter-turn valve seen from the front: body on the line, a red lever.
void BallValve(QPainter& p, QPointF c, bool open = true) {
  Body(p, QRectF(c.x() - 9, c.y() - 6, 18, 12), kSteel, 2);
  Body(p, QRectF(c.x() - 2, c.y() - 11, 4, 5), kSteel, 1, true);
  p.setPen(QPen(kInk, 0.8));
  p.setBrush(kHandle);
  // The lever shows the state: along the pipe when open, upright across it when closed. Both forms
  // start at the stem, 2 left of the centre, and are 18 long.
  p.drawRoundedRect(open ? QRectF(c.x() - 2, c.y() - 13, 18, 4) : QRectF(c.x() - 2, c.y() - 28, 4, 18), 1.5, 1.5);
}

// `c` lies in the lower body, which covers 6 above to 8 below it and 12 to each side; the knob
// reaches 32 above. A pipe at the height of `c` therefore meets the body at c.x - 12 or c.x + 12.
void Regulator(QPainter& p, QPointF c) {
  Body(p, QRectF(c.x() - 8, c.y() - 22, 16, 16), kSteel, 3, true);
  Body(p, QRectF(c.x() - 12, c.y() - 32, 24, 10), kHandle, 4);
  Body(p, QRectF(c.x() - 12, c.y() - 6, 24, 14), kSteel, 3);
}

// Builds one unbroken run of straight pieces for Tube and Hose. The first point is only moved to;
// without that the path would start with a line from the origin. An empty list gives an empty
// path. A branch needs a call of its own, since the run has no gaps.
QPainterPath Line(std::initializer_list<QPointF> points) {
  QPainterPath path;
  bool first = true;
  for (QPointF pt : points) {
    if (first)
      path.moveTo(pt);
    else
      path.lineTo(pt);
    first = false;
  }
  return path;
}

// A side view of an airliner, for the airline application.
void Airliner(QPainter& p, const QRectF& r) {
  // All measures are fractions of `r`, so the aircraft follows any size and proportion given. Its
  // nose points left.
  const qreal x = r.left(), y = r.top(), w = r.width(), h = r.height();
  QPainterPath body;
  body.moveTo(x + w * 0.04, y + h * 0.55);
  body.quadTo(x + w * 0.02, y + h * 0.38, x + w * 0.12, y + h * 0.36);
  body.lineTo(x + w * 0.86, y + h * 0.36);
  body.lineTo(x + w * 0.98, y + h * 0.06);
  body.lineTo(x + w * 0.99, y + h * 0.42);
  body.quadTo(x + w * 0.98, y + h * 0.62, x + w * 0.86, y + h * 0.66);
  body.lineTo(x + w * 0.12, y + h * 0.68);
  body.quadTo(x + w * 0.05, y + h * 0.68, x + w * 0.04, y + h * 0.55);
  p.setPen(Outline(1.2));
  p.setBrush(Shaded(r, QColor(232, 238, 246)));
  p.drawPath(body);
  p.setBrush(QColor(190, 200, 214));
  p.drawPolygon(QPolygonF() << QPointF(x + w * 0.38, y + h * 0.6) << QPointF(x + w * 0.58, y + h * 0.6)
                            << QPointF(x + w * 0.44, y + h * 0.98) << QPointF(x + w * 0.36, y + h * 0.98));
  p.drawPolygon(QPolygonF() << QPointF(x + w * 0.84, y + h * 0.38) << QPointF(x + w * 0.96, y + h * 0.38)
                            << QPointF(x + w * 0.9, y + h * 0.26));
  p.setPen(Qt::NoPen);
  p.setBrush(kNavy);
  // The windows are spaced 0.045 of the width apart, from 0.16 to 0.745. At the width of 168 used
  // here that is about 7.6 pixels, with windows 3.4 wide.
  for (int i = 0; i < 14; ++i) p.drawRect(QRectF(x + w * (0.16 + i * 0.045), y + h * 0.43, w * 0.02, h * 0.07));
  p.setPen(Outline());
  p.setBrush(QColor(60, 70, 90));
  p.drawPolygon(QPolygonF() << QPointF(x + w * 0.07, y + h * 0.42) << QPointF(x + w * 0.11, y + h * 0.4)
                            << QPointF(x + w * 0.11, y + h * 0.46) << QPointF(x + w * 0.06, y + h * 0.47));
}

void Accumulator(QPainter& p, const QRectF& r) {
  p.setPen(Outline());
  p.setBrush(Shaded(r, QColor(224, 120, 60), true));
  // A corner radius of half the width turns the rectangle into a vessel with round ends. The ports
  // reach 8 above and 6 below `r`, so a hose to the top ends at r.top() - 8.
  p.drawRoundedRect(r, r.width() / 2, r.width() / 2);
  Body(p, QRectF(r.center().x() - 4, r.top() - 8, 8, 10), kSteel, 1, true);
  Body(p, QRectF(r.center().x() - 6, r.bottom() - 2, 12, 8), kSteel, 1, true);
  Text(p, QRectF(r.left(), r.center().y() - 7, r.width(), 14), QStringLiteral("N2"), 10, true, Qt::AlignCenter,
       Qt::white);
}

void Caption(QPainter& p, const QRectF& r, const QString& text) { Text(p, r, text, 11, true, Qt::AlignCenter); }

// The general page: three applications stacked, airline oxygen, breathing air and accumulators.
void DrawApplicationsGeneral(QPainter& p) {
  // The picture is divided into three scenes by rules at y 138 and 260. Positions are fixed
  // numbers, so a scene that grows has to push the ones below it down by hand.
  p.fillRect(QRectF(0, 0, 181, 433), QColor(246, 249, 253));
  // supply cylinders, the booster and the aircraft's own oxygen cylinder
  Airliner(p, QRectF(6, 4, 168, 50));
  Bottle(p, QRectF(8, 82, 20, 34), kOxygen, kOxygen);
  Bottle(p, QRectF(32, 82, 20, 34), kOxygen, kOxygen);
  Scaled(p, QPointF(60, 66), 0.36, DrawTwoStage);
  Bottle(p, QRectF(150, 86, 18, 30), kOxygen, QColor(40, 90, 170));
  // The ends are the tops of the two cylinder valves, 18 above the bodies that start at 82, at the
  // middles 18 and 42. The next hose starts on this one at (42, 58) and carries on to the booster.
  Hose(p, Line({QPointF(18, 64), QPointF(18, 58), QPointF(42, 58), QPointF(42, 64)}));
  Hose(p, Line({QPointF(42, 58), QPointF(65, 58), QPointF(65, 72)}));
  Hose(p, Line({QPointF(130, 80), QPointF(130, 58), QPointF(159, 58), QPointF(159, 68)}));
  Caption(p, QRectF(0, 118, 181, 14), QStringLiteral("Airline oxygen"));
  p.setPen(QPen(QColor(200, 208, 220), 1));
  p.drawLine(QPointF(10, 138), QPointF(171, 138));
  // breathing air: a diving cylinder and a breathing apparatus cylinder charged from a booster
  Scaled(p, QPointF(14, 158), 0.5, DrawDoubleActing);
  Bottle(p, QRectF(124, 164, 20, 70), QColor(250, 210, 40), QColor(40, 40, 46));
  Bottle(p, QRectF(150, 176, 18, 58), QColor(90, 100, 112), QColor(240, 240, 240));
  Hose(p, Line({QPointF(92, 168), QPointF(92, 150), QPointF(134, 150), QPointF(134, 146)}));
  Hose(p, Line({QPointF(134, 150), QPointF(159, 150), QPointF(159, 158)}));
  Caption(p, QRectF(0, 240, 181, 14), QStringLiteral("Diving and breathing air"));
  p.setPen(QPen(QColor(200, 208, 220), 1));
  p.drawLine(QPointF(10, 260), QPointF(171, 260));
  // accumulator charging from a nitrogen cylinder
  Bottle(p, QRectF(14, 296, 28, 76), kNitrogen, QColor(30, 30, 34), QStringLiteral("N2"));
  Scaled(p, QPointF(50, 282), 0.36, DrawSingleActing);
  Accumulator(p, QRectF(128, 300, 30, 66));
  Hose(p, Line({QPointF(28, 278), QPointF(28, 272), QPointF(58, 272), QPointF(58, 292)}));
  // The hose starts near the booster's upper gas fitting: (160, 50) of the single acting drawing,
  // scaled by 0.36 and moved by (50, 282), is about (107.6, 300). It ends on the accumulator's top
  // port at 300 - 8 = 292.
  Hose(p, Line({QPointF(109, 300), QPointF(120, 300), QPointF(120, 284), QPointF(143, 284), QPointF(143, 292)}));
  Caption(p, QRectF(0, 374, 181, 14), QStringLiteral("Accumulator charging"));
}

// Oxygen booster system 58329: a two stage booster and its panel on a wheeled frame.
void DrawOxygenSystem(QPainter& p) {
  // The frame goes first and the wheels are drawn over its lower edge. Panel, valves and plate
  // follow, and the hoses come last so that they lie in front and end at the panel's side edges, x
  // 146 and 222.
  Body(p, QRectF(8, 104, 216, 8), kFrame, 1);
  Wheel(p, QPointF(28, 122), 12);
  Wheel(p, QPointF(204, 122), 12);
  Body(p, QRectF(4, 52, 6, 58), kFrame, 1, true);  // handle
  Body(p, QRectF(4, 48, 22, 6), kFrame, 2);
  PanelBoard(p, QRectF(146, 8, 76, 96));
  Gauge(p, QPointF(166, 30), 12, 0.3, false);
  Gauge(p, QPointF(202, 30), 12, 0.72, false);
  BallValve(p, QPointF(166, 64));
  BallValve(p, QPointF(202, 64));
  Plate(p, QRectF(154, 82, 60, 14), QStringLiteral("58329  O2"));
  Scaled(p, QPointF(16, 42), 0.6, DrawTwoStage);
  Hose(p, Line({QPointF(135, 62), QPointF(140, 62), QPointF(140, 50), QPointF(146, 50)}));
  Hose(p, Line({QPointF(222, 64), QPointF(228, 64), QPointF(228, 100)}));
}

// A hand operated booster: a lever pump on a base plate, its gauge and the bottle it charges.
void DrawHandBooster(QPainter& p) {
  Body(p, QRectF(14, 186, 188, 10), kFrame, 2);
  Body(p, QRectF(80, 84, 32, 102), kSteel, 3, true);  // pump barrel
  Body(p, QRectF(74, 74, 44, 12), kCap, 2);
  Body(p, QRectF(74, 176, 44, 10), kCap, 2);
  Body(p, QRectF(93, 40, 6, 36), kSteel, 1, true);  // plunger
  // lever from its pivot on a post to the grip
  Body(p, QRectF(40, 48, 8, 138), kFrame, 1, true);
  p.setPen(QPen(kInk, 1.2));
  p.setBrush(QColor(150, 158, 170));
  QPolygonF lever;
  // The lever is a slanted bar 8 high. It passes over the post at (44, 52) and over the top of the
  // plunger at (96, 40), where the two pins drawn afterwards hold it; another slope needs another
  // plunger height.
  lever << QPointF(44, 50) << QPointF(200, 12) << QPointF(202, 20) << QPointF(46, 58);
  p.drawPolygon(lever);
  Body(p, QRectF(176, 6, 34, 14), kHandle, 6);
  p.setBrush(QColor(60, 60, 70));
  p.drawEllipse(QPointF(44, 52), 4, 4);
  p.drawEllipse(QPointF(96, 40), 3, 3);
  Gauge(p, QPointF(30, 118), 18, 0.55, false);
  // The pipe bridges the gap between the rim of the gauge, 30 + 18 = 48, and the left side of the
  // pump barrel at 80.
  Tube(p, Line({QPointF(48, 118), QPointF(80, 118)}), 3);
  Bottle(p, QRectF(158, 110, 32, 74), kOxygen, kOxygen, QStringLiteral("O2"));
  Hose(p, Line({QPointF(112, 170), QPointF(136, 170), QPointF(136, 86), QPointF(174, 86), QPointF(174, 94)}));
}

// Charging an accumulator: nitrogen cylinder, small booster and the accumulator.
void DrawAccumulatorCharging(QPainter& p) {
  Bottle(p, QRectF(8, 70, 34, 94), kNitrogen, QColor(30, 30, 34), QStringLiteral("N2"));
  Scaled(p, QPointF(36, 8), 0.46, DrawSingleActing);
  Accumulator(p, QRectF(104, 92, 38, 72));
  // The hose begins on the cylinder's valve, 18 above the body at 70, and the next one ends above
  // the accumulator's port at x 123, the middle of a vessel 38 wide starting at 104.
  Hose(p, Line({QPointF(25, 52), QPointF(25, 40), QPointF(40, 40), QPointF(40, 52)}));
  Hose(p, Line({QPointF(116, 48), QPointF(123, 48), QPointF(123, 82)}));
  Gauge(p, QPointF(138, 58), 10, 0.6, false);
}

// A nitrogen charging trolley: two cylinders, a booster, gauges and a hose reel on two wheels.
void DrawNitrogenTrolley(QPainter& p) {
  Body(p, QRectF(30, 14, 8, 214), kFrame, 2, true);
  Body(p, QRectF(30, 8, 60, 8), kFrame, 3);  // handle
  Body(p, QRectF(30, 214, 196, 10), kFrame, 2);
  Wheel(p, QPointF(60, 232), 17);
  Wheel(p, QPointF(196, 232), 17);
  // The two cylinders stand on the frame: their bodies end at 92 + 122 = 214, where the bar
  // begins. Their middles, 64 and 110, are the points at which the hoses further down join the
  // valves.
  Bottle(p, QRectF(44, 92, 40, 122), kNitrogen, QColor(30, 30, 34), QStringLiteral("N2"));
  Bottle(p, QRectF(90, 92, 40, 122), kNitrogen, QColor(30, 30, 34), QStringLiteral("N2"));
  Body(p, QRectF(140, 38, 8, 176), kFrame, 1, true);
  Body(p, QRectF(140, 92, 112, 6), kFrame, 1);
  Scaled(p, QPointF(150, 22), 0.48, DrawDoubleActing);
  PanelBoard(p, QRectF(154, 104, 96, 52));
  Gauge(p, QPointF(178, 128), 14, 0.35, false);
  Gauge(p, QPointF(226, 128), 14, 0.7, false);
  // hose reel
  p.setPen(Outline());
  p.setBrush(QColor(200, 40, 40));
  p.drawEllipse(QPointF(200, 186), 24, 24);
  p.setBrush(QColor(30, 30, 34));
  p.drawEllipse(QPointF(200, 186), 17, 17);
  p.setPen(QPen(QColor(90, 90, 100), 1));
  for (int r = 8; r <= 16; r += 3) p.drawEllipse(QPointF(200, 186), r, r);
  p.setBrush(QColor(200, 40, 40));
  p.drawEllipse(QPointF(200, 186), 5, 5);
  Hose(p, Line({QPointF(64, 74), QPointF(64, 66), QPointF(110, 66), QPointF(110, 74)}));
  Hose(p, Line({QPointF(110, 66), QPointF(158, 66), QPointF(158, 58)}));
  Hose(p, Line({QPointF(246, 44), QPointF(256, 44), QPointF(256, 172), QPointF(224, 180)}));
}

// A wall panel charging system fed from a rack of nitrogen cylinders.
void DrawNitrogenPanel(QPainter& p) {
  PanelBoard(p, QRectF(6, 6, 176, 206));
  Plate(p, QRectF(40, 12, 108, 14), QStringLiteral("NITROGEN CHARGING"));
  Gauge(p, QPointF(36, 52), 16, 0.3, false);
  Gauge(p, QPointF(94, 52), 16, 0.55, false);
  Gauge(p, QPointF(152, 52), 16, 0.8, false);
  Scaled(p, QPointF(28, 84), 0.62, DrawDoubleActing);
  Regulator(p, QPointF(30, 196));
  BallValve(p, QPointF(94, 190));
  BallValve(p, QPointF(150, 190));
  // The pipe starts at the right side of the regulator, 30 + 12 = 42, and ends beside the ball
  // valve, whose body begins at 94 - 9 = 85.
  Tube(p, Line({QPointF(42, 196), QPointF(84, 196)}), 3);
  // cylinder rack with its manifold
  for (int i = 0; i < 3; ++i) Bottle(p, QRectF(194 + i * 28, 70, 24, 140), kNitrogen, QColor(30, 30, 34));
  Body(p, QRectF(188, 212, 88, 6), kFrame, 1);
  Tube(p, Line({QPointF(206, 48), QPointF(206, 40), QPointF(262, 40), QPointF(262, 48)}), 3);
  Tube(p, Line({QPointF(234, 48), QPointF(234, 40)}), 3);
  Tube(p, Line({QPointF(206, 40), QPointF(186, 40), QPointF(186, 120), QPointF(160, 120)}), 3);
}

// A transfer unit on a skid: supply cylinders, panel, booster and the receiver it fills.
void DrawTransferSkid(QPainter& p) {
  Body(p, QRectF(6, 312, 312, 12), kFrame, 2);
  for (qreal x : {10.0, 306.0}) Body(p, QRectF(x, 36, 8, 278), kFrame, 1, true);
  Body(p, QRectF(10, 30, 304, 8), kFrame, 1);
  for (int i = 0; i < 3; ++i)
    Bottle(p, QRectF(24 + i * 34, 160, 30, 152), kNitrogen, QColor(30, 30, 34), QStringLiteral("N2"));
  Tube(p, Line({QPointF(39, 142), QPointF(39, 130), QPointF(107, 130), QPointF(107, 142)}), 3);
  Tube(p, Line({QPointF(73, 142), QPointF(73, 130)}), 3);
  Text(p, QRectF(20, 112, 110, 14), QStringLiteral("SUPPLY"), 11, true);
  PanelBoard(p, QRectF(132, 50, 126, 98));
  Gauge(p, QPointF(160, 80), 17, 0.3, false);
  Gauge(p, QPointF(230, 80), 17, 0.75, false);
  Regulator(p, QPointF(195, 124));
  BallValve(p, QPointF(154, 130));
  BallValve(p, QPointF(236, 130));
  // The stand is drawn before the booster it carries. The booster's base ends at 134 in its own
  // drawing, and 168 + 0.62 * 134 is about 251, just on the top of the stand at 252.
  Body(p, QRectF(136, 252, 120, 60), kFrame, 2);  // booster stand
  Scaled(p, QPointF(142, 168), 0.62, DrawDoubleActing);
  Text(p, QRectF(132, 156, 136, 12), QStringLiteral("BOOSTER"), 10, true);
  Bottle(p, QRectF(268, 132, 32, 180), QColor(220, 224, 230), QColor(40, 90, 170));
  Text(p, QRectF(248, 80, 56, 14), QStringLiteral("RECEIVER"), 10, true);
  Tube(p, Line({QPointF(107, 130), QPointF(124, 130), QPointF(124, 196), QPointF(146, 196)}), 3);
  Tube(p, Line({QPointF(266, 200), QPointF(276, 200), QPointF(276, 104), QPointF(284, 104), QPointF(284, 116)}), 3);
}

// A portable transfer unit: a case holding the booster, gauges in the open lid, hoses to two cylinders.
void DrawTransferPortable(QPainter& p) {
  // lid, open behind the case
  p.setPen(Outline(1.2));
  p.setBrush(QColor(60, 70, 88));
  // The lid narrows towards the top to look tilted back. Its lower edge at 112 is also the top of
  // the case, which is drawn later and closes the joint.
  p.drawPolygon(QPolygonF() << QPointF(44, 14) << QPointF(232, 14) << QPointF(244, 112) << QPointF(32, 112));
  p.setBrush(kPanel);
  p.drawPolygon(QPolygonF() << QPointF(52, 22) << QPointF(224, 22) << QPointF(234, 104) << QPointF(42, 104));
  Gauge(p, QPointF(96, 60), 20, 0.4, false);
  Gauge(p, QPointF(180, 60), 20, 0.65, false);
  Plate(p, QRectF(84, 88, 108, 12), QStringLiteral("TRANSFER UNIT"), 8);
  // case
  p.setPen(Outline(1.2));
  p.setBrush(QColor(72, 84, 104));
  p.drawRoundedRect(QRectF(24, 112, 228, 92), 6, 6);
  p.setBrush(QColor(250, 250, 252));
  p.drawRoundedRect(QRectF(34, 120, 208, 60), 3, 3);
  // At this scale the booster is about 56 high and ends near y 177, inside the white tray, which
  // ends at 180.
  Scaled(p, QPointF(60, 121), 0.42, DrawDoubleActing);
  Body(p, QRectF(110, 196, 56, 8), QColor(40, 40, 46), 3);  // handle
  // connections to the supply and receiver cylinders
  Bottle(p, QRectF(4, 150, 16, 80), kNitrogen, QColor(30, 30, 34));
  Bottle(p, QRectF(256, 150, 16, 80), QColor(220, 224, 230), QColor(40, 90, 170));
  Hose(p, Line({QPointF(12, 134), QPointF(12, 128), QPointF(40, 128), QPointF(40, 150)}));
  Hose(p, Line({QPointF(236, 150), QPointF(236, 128), QPointF(264, 128), QPointF(264, 134)}));
  Text(p, QRectF(26, 184, 60, 14), QStringLiteral("IN"), 10, true, Qt::AlignCenter, Qt::white);
  Text(p, QRectF(190, 184, 60, 14), QStringLiteral("OUT"), 10, true, Qt::AlignCenter, Qt::white);
}

// An electronic control cabinet: display, keypad, lamps and emergency stop.
void DrawControlCabinet(QPainter& p) {
  p.setPen(Outline(1.2));
  p.setBrush(Shaded(QRectF(8, 8, 97, 244), QColor(214, 218, 226), true));
  p.drawRoundedRect(QRectF(8, 8, 97, 244), 3, 3);
  p.setPen(QPen(kInk, 0.8));
  // The brush is still the cabinet's gradient, which is fixed to the cabinet's own coordinates.
  // The inner rectangle is therefore filled with the same shades as its surroundings, and only its
  // border shows, as the edge of the door.
  p.drawRect(QRectF(14, 14, 85, 232));
  // display with a pressure trend
  p.setBrush(QColor(20, 60, 40));
  p.drawRect(QRectF(22, 24, 69, 48));
  p.setPen(QPen(QColor(120, 240, 140), 1.2));
  // A rising pressure is drawn with falling values of y, from 64 to 34, since y grows downwards.
  p.drawPolyline(QPolygonF() << QPointF(26, 64) << QPointF(40, 58) << QPointF(52, 46) << QPointF(64, 38)
                             << QPointF(86, 34));
  Text(p, QRectF(24, 26, 64, 10), QStringLiteral("2000 psi"), 8, true, Qt::AlignRight | Qt::AlignVCenter,
       QColor(120, 240, 140));
  // keypad
  p.setPen(QPen(kInk, 0.8));
  p.setBrush(QColor(244, 244, 246));
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 3; ++c) p.drawRoundedRect(QRectF(28 + c * 20, 84 + r * 16, 16, 12), 2, 2);
  // lamps
  const QColor lamps[] = {QColor(40, 200, 60), QColor(250, 180, 30), QColor(220, 40, 40)};
  for (int i = 0; i < 3; ++i) {
    p.setBrush(lamps[i]);
    p.drawEllipse(QPointF(32 + i * 24, 160), 6, 6);
  }
  // emergency stop
  p.setBrush(QColor(250, 210, 40));
  p.drawRect(QRectF(38, 180, 36, 36));
  p.setBrush(QColor(210, 30, 30));
  p.drawEllipse(QPointF(56, 198), 12, 12);
  for (int i = 0; i < 3; ++i) Body(p, QRectF(26 + i * 24, 252, 12, 6), QColor(40, 40, 46), 1);
}

// A booster under electronic control: controller, solenoid valve on the drive air, transducer on the outlet.
void DrawBoosterControls(QPainter& p) {
  p.setPen(Outline(1.2));
  p.setBrush(QColor(214, 218, 226));
  p.drawRoundedRect(QRectF(30, 10, 193, 100), 4, 4);
  p.setBrush(QColor(20, 60, 40));
  p.drawRect(QRectF(44, 22, 110, 74));
  p.setPen(QPen(QColor(120, 240, 140), 1.4));
  p.drawPolyline(QPolygonF() << QPointF(50, 88) << QPointF(70, 80) << QPointF(90, 60) << QPointF(112, 46)
                             << QPointF(148, 40));
  Text(p, QRectF(48, 24, 102, 12), QStringLiteral("OUTLET 2000 psi"), 9, true, Qt::AlignLeft | Qt::AlignVCenter,
       QColor(120, 240, 140));
  const QColor lamps[] = {QColor(40, 200, 60), QColor(250, 180, 30), QColor(220, 40, 40)};
  for (int i = 0; i < 3; ++i) {
    p.setPen(QPen(kInk, 0.8));
    p.setBrush(lamps[i]);
    p.drawEllipse(QPointF(188, 30 + i * 24), 7, 7);
  }
  Text(p, QRectF(30, 112, 193, 14), QStringLiteral("controller"), 11, true);
  // the booster, its solenoid valve and the pressure transducer
  Scaled(p, QPointF(22, 176), 0.98, DrawTwoStage);
  Body(p, QRectF(94, 144, 28, 16), kSteel, 2);        // solenoid valve body on the air port
  Body(p, QRectF(100, 132, 16, 14), kNavy, 2, true);  // its coil
  Hose(p, Line({QPointF(108, 160), QPointF(108, 170)}));
  Body(p, QRectF(214, 166, 12, 20), kSteel, 2, true);  // transducer
  Body(p, QRectF(211, 156, 18, 10), QColor(40, 40, 46), 2);
  p.setPen(QPen(QColor(200, 40, 40), 1.4));
  p.setBrush(Qt::NoBrush);
  // The wires end at y 110, the lower edge of the controller, and begin at the tops of the coil
  // and the transducer.
  p.drawPath(Line({QPointF(108, 132), QPointF(108, 110)}));
  p.drawPath(Line({QPointF(220, 156), QPointF(220, 110)}));
  Text(p, QRectF(4, 134, 88, 12), QStringLiteral("solenoid valve"), 9, false, Qt::AlignRight | Qt::AlignVCenter);
  Text(p, QRectF(150, 140, 100, 12), QStringLiteral("transducer"), 9, false, Qt::AlignRight | Qt::AlignVCenter);
  // outlet line to the process
  Tube(p, Line({QPointF(216, 228), QPointF(216, 300), QPointF(40, 300)}), 4);
  Body(p, QRectF(14, 286, 30, 28), kSteel, 4);
  Text(p, QRectF(50, 304, 160, 14), QStringLiteral("to the process"), 10, false);
  Arrow(p, QPointF(150, 326), QPointF(70, 326), kGasFlow);
}

// High pressure accessories, each in its own cell with its name.
void Filter(QPainter& p) {
  // This and the accessory drawings after it are centred on the origin and not on a point passed
  // in. DrawAccessories moves the origin into a cell before it calls them.
  Hex(p, QPointF(-30, 0), 8, 18);
  Body(p, QRectF(-26, -13, 52, 26), kSteel, 6);
  Hex(p, QPointF(30, 0), 8, 18);
  p.setPen(QPen(kInk, 0.7));
  for (int x = -16; x <= 16; x += 6) p.drawLine(QPointF(x, -11), QPointF(x, 11));
}

void Check(QPainter& p) {
  // This is the valve from outside with a flow arrow on its body; CheckValve above draws the
  // inside in section.
  Hex(p, QPointF(-30, 0), 8, 16);
  Body(p, QRectF(-26, -10, 52, 20), kSteel, 4);
  Hex(p, QPointF(30, 0), 8, 16);
  Arrow(p, QPointF(-14, 0), QPointF(16, 0), kNavy, 1.6);
}

void Snubber(QPainter& p) {
  Hex(p, QPointF(0, 26), 18, 8, true);
  Body(p, QRectF(-8, -4, 16, 26), kBrass, 3, true);
  Hex(p, QPointF(0, -10), 18, 8, true);
  Body(p, QRectF(-3, -28, 6, 14), kBrass, 1, true);
}

void Fittings(QPainter& p) {
  // Three pieces side by side: a tee from -56 to -20, an elbow from 0 to 22 and a union from 34 to
  // 60. In each the nut comes after the pipes and covers the joint.
  Tube(p, Line({QPointF(-56, 10), QPointF(-20, 10)}), 5);  // tee
  Tube(p, Line({QPointF(-38, 10), QPointF(-38, -16)}), 5);
  Hex(p, QPointF(-38, 10), 14, 14);
  Tube(p, Line({QPointF(0, 22), QPointF(0, -6), QPointF(22, -6)}), 5);  // elbow
  Hex(p, QPointF(2, -6), 12, 12);
  Tube(p, Line({QPointF(34, 16), QPointF(60, 16)}), 5);  // union
  Hex(p, QPointF(47, 16), 10, 14);
}

void Receiver(QPainter& p) {
  p.setPen(Outline());
  const QRectF r(-52, -22, 104, 44);
  p.setBrush(Shaded(r, QColor(220, 224, 230)));
  p.drawRoundedRect(r, 22, 22);
  Hex(p, QPointF(-60, 0), 8, 12);
  Hex(p, QPointF(0, -28), 12, 8, false);
  Body(p, QRectF(-40, 22, 10, 10), kFrame, 1, true);
  Body(p, QRectF(30, 22, 10, 10), kFrame, 1, true);
}

void HoseAssembly(QPainter& p) {
  QPainterPath path;
  path.moveTo(-50, 20);
  // The two control points pull in opposite directions and give the hose its S shape. The nuts are
  // drawn last over both ends.
  path.cubicTo(-50, -40, 50, 40, 50, -20);
  Hose(p, path);
  Hex(p, QPointF(-50, 26), 12, 10, true);
  Hex(p, QPointF(50, -26), 12, 10, true);
}

void DrawAccessories(QPainter& p) {
  struct Cell {
    const char* Name;
    // std::function holds both the lambdas, which add a scale or a position, and plain functions
    // such as Receiver.
    std::function<void(QPainter&)> Draw;
  };
  const Cell cells[] = {
      {"Pressure gauges", [](QPainter& q) { Gauge(q, QPointF(0, -10), 46, 0.45); }},
      {"Relief valves",
       [](QPainter& q) {
         // The scale multiplies the translation already set for the cell and would carry over to
         // the next one; the restore in the loop below removes it.
         q.scale(1.4, 1.4);
         // The valve reaches from 78 above its reference point to 6 below. Moving that point down
         // by 28 gives -50 to 34 around the origin, or -70 to 48 pixels after scaling, which fits
         // the cell above its label. The offsets of the needle valve and the regulator serve the
         // same purpose.
         ReliefValve(q, QPointF(0, 28));
       }},
      {"Needle valves",
       [](QPainter& q) {
         q.scale(1.4, 1.4);
         NeedleValve(q, QPointF(0, 22));
       }},
      {"Filters",
       [](QPainter& q) {
         q.scale(1.6, 1.6);
         Filter(q);
       }},
      {"Check valves",
       [](QPainter& q) {
         q.scale(1.6, 1.6);
         Check(q);
       }},
      {"Regulators",
       [](QPainter& q) {
         q.scale(1.8, 1.8);
         Regulator(q, QPointF(0, 12));
       }},
      {"Hose assemblies", HoseAssembly},
      {"Fittings and tubing",
       [](QPainter& q) {
         q.scale(1.3, 1.3);
         Fittings(q);
       }},
      {"Gauge snubbers",
       [](QPainter& q) {
         q.scale(1.5, 1.5);
         Snubber(q);
       }},
      {"Receivers", Receiver},
  };
  // Five columns and two rows share the picture's 770 by 387 pixels, which gives cells of 154 by
  // 193.5. These sizes have to match those passed to Render.
  const qreal w = 770.0 / 5, h = 387.0 / 2;
  // The bound is the number of entries in `cells`. Integer division gives the row and the
  // remainder the column: entry 7 goes to column 2 of row 1, at (308, 193.5). An eleventh entry
  // would need a higher bound and a third row.
  for (int i = 0; i < 10; ++i) {
    const QRectF cell((i % 5) * w, (i / 5) * h, w, h);
    p.setPen(QPen(QColor(200, 208, 220), 1));
    p.setBrush(QColor(246, 249, 253));
    p.drawRoundedRect(cell.adjusted(4, 4, -4, -4), 6, 6);
    p.save();
    // The origin is set 84 below the top of the cell and not at its middle, which keeps the
    // drawing clear of the name in the last 38 pixels.
    p.translate(cell.center().x(), cell.top() + 84);
    cells[i].Draw(p);
    p.restore();
    Text(p, QRectF(cell.left(), cell.bottom() - 38, w, 20), QString::fromLatin1(cells[i].Name), 14, true);
  }
}

// The example designation: each part with a leader to the note that explains it.
void DrawModelLetterExample(QPainter& p) {
  p.setPen(QPen(kNavy, 1.4));
  p.setBrush(QColor(246, 249, 253));
  p.drawRect(QRectF(34, 8, 184, 40));
  QFont f = LabelFont(24, true);
  p.setFont(f);
  // The metrics must come from the same font that draws the parts, or the computed widths and with
  // them the leaders would not match the text.
  const QFontMetricsF m(f);
  const QString parts[] = {QStringLiteral("8"), QStringLiteral("KVT"), QStringLiteral("15/75"), QStringLiteral("C")};
  qreal total = 0;
  const qreal gap = 12;
  for (const QString& s : parts) total += m.horizontalAdvance(s);
  // Four parts have three gaps between them. The row is centred on 126, the middle of the frame
  // (34 to 218): if the parts were 130 wide together, the total would be 166 and the first would
  // start at 43.
  total += gap * 3;
  qreal x = 126 - total / 2;
  std::vector<qreal> centres;
  p.setPen(kNavy);
  for (const QString& s : parts) {
    // With a point instead of a rectangle, drawText places the text's baseline at y 38, so the
    // letters stand above it inside the frame.
    p.drawText(QPointF(x, 38), s);
    // The middle of each part is kept because the leaders start there; their x therefore follows
    // the real width of the text.
    centres.push_back(x + m.horizontalAdvance(s) / 2);
    x += m.horizontalAdvance(s) + gap;
  }
  // leaders: prefix to the left note, series down to the construction note,
  // ratio and suffix to the right-hand notes
  p.setPen(QPen(kHandle, 1.4));
  p.setBrush(kHandle);
  auto leader = [&](std::initializer_list<QPointF> pts) {
    QPolygonF line;
    for (QPointF pt : pts) line << pt;
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(line);
    p.setBrush(kHandle);
    // The dot marks the first point, just below the part being explained. The list must not be
    // empty, as first() needs an element.
    p.drawEllipse(line.first(), 2.5, 2.5);
  };
  // The leaders run to the edges of the picture, x 0, x 249 and y 130, so they depend on the size
  // given in main.
  leader({QPointF(centres[0], 50), QPointF(centres[0], 82), QPointF(0, 82)});
  leader({QPointF(centres[1], 50), QPointF(centres[1], 130)});
  // The ratio stands left of the suffix and its leader turns right at 112, below the suffix's turn
  // at 66. With the heights exchanged, the two lines would cross.
  leader({QPointF(centres[2], 50), QPointF(centres[2], 112), QPointF(249, 112)});
  leader({QPointF(centres[3], 50), QPointF(centres[3], 66), QPointF(249, 66)});
}

// Reports the path and size on stdout, or the failure on stderr, and leaves the decision to the
// caller. QImage::save does not create folders, so the target folder has to exist already.
bool Save(const QImage& image, const QString& path) {
  if (!image.save(path, "PNG")) {
    QTextStream(stderr) << "cannot write " << path << "\n";
    return false;
  }
  QTextStream(stdout) << path << " " << image.width() << " x " << image.height() << "\n";
  return true;
}

// `draw` gets a fresh painter with no transform and does not learn the size, so `w` and `h` must
// suit the coordinates written into it; anything beyond them is cut off.
bool Render(const QString& path, int w, int h, const std::function<void(QPainter&)>& draw,
            bool transparent = false) {
  QImage image = transparent ? QImage(w, h, QImage::Format_ARGB32) : White(w, h);
  // A new image has undefined pixels, and this one does not come from White, so it is cleared
  // here.
  if (transparent) image.fill(Qt::transparent);
  {
    // The inner block ends the painter's life before the image is saved. The painter must finish
    // its work on the image first, and it has to be gone before the image itself is.
    QPainter p(&image);
    Prepare(p);
    draw(p);
  }
  return Save(image, path);
}

}  // namespace

int main(int argc, char** argv) {
  // Qt needs the application object before fonts can be used and text drawn, so it comes before
  // the first Render even though no window is opened.
  QGuiApplication app(argc, argv);
  // The optional first argument is the assets folder; without it `assets` under the current
  // directory is used.
  const QString assets = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("assets");
  const QDir root(assets);
  // mkpath also makes missing parent folders and accepts one that exists. If a folder cannot be
  // made, the saves into it fail below and show in the exit status.
  root.mkpath(QStringLiteral("app"));
  root.mkpath(QStringLiteral("screens"));
  auto at = [&](const char* name) { return root.filePath(QString::fromLatin1(name)); };
  bool ok = true;
  // &= evaluates its right side even when `ok` is already false, so one failed picture does not
  // stop the others; && would skip them. The two numbers are width and height in pixels.
  ok &= Render(at("screens/single_stage.png"), 176, 149, DrawSingleActing);
  ok &= Render(at("screens/double_acting.png"), 211, 153, DrawDoubleActing);
  ok &= Render(at("screens/high_pressure_valves.png"), 240, 222, DrawValves);
  ok &= Render(at("screens/high_pressure_gauges.png"), 285, 271, DrawGauges);
  ok &= Render(at("screens/two_stage.png"), 208, 142, DrawTwoStage);
  ok &= Render(at("screens/built_systems.png"), 242, 229, DrawSystem);
  ok &= Render(at("app/front_cover.png"), 385, 545, DrawCover);
  // The last argument asks for a transparent ground, so that what lies under the picture on screen
  // shows through; the glyph of the Close button needs the same.
  ok &= Render(at("app/cover_decoration.png"), 194, 312, DrawDecoration, true);
  ok &= Render(at("app/red_ball.png"), 18, 16, DrawRedBall);
  ok &= Render(at("app/close_glyph.png"), 18, 18, DrawCloseGlyph, true);
  // The information screens: the designs in section and the applications' set-ups.
  ok &= Render(at("screens/general_section.png"), 223, 294, DrawSectionedBooster);
  ok &= Render(at("screens/general_single_acting.png"), 356, 200, DrawSingleActingCut);
  ok &= Render(at("screens/general_double_acting.png"), 457, 243, DrawDoubleActingCut);
  ok &= Render(at("screens/general_two_stage.png"), 435, 231, DrawTwoStageCut);
  ok &= Render(at("screens/app_general.png"), 181, 433, DrawApplicationsGeneral);
  ok &= Render(at("screens/app_oxygen_system.png"), 232, 142, DrawOxygenSystem);
  ok &= Render(at("screens/app_hand_booster.png"), 215, 209, DrawHandBooster);
  ok &= Render(at("screens/app_accumulator_charging.png"), 152, 169, DrawAccumulatorCharging);
  ok &= Render(at("screens/app_nitrogen_trolley.png"), 262, 253, DrawNitrogenTrolley);
  ok &= Render(at("screens/app_nitrogen_panel.png"), 278, 220, DrawNitrogenPanel);
  ok &= Render(at("screens/app_transfer_skid.png"), 324, 345, DrawTransferSkid);
  ok &= Render(at("screens/app_transfer_portable.png"), 276, 237, DrawTransferPortable);
  ok &= Render(at("screens/app_control_cabinet.png"), 113, 259, DrawControlCabinet);
  ok &= Render(at("screens/app_booster_controls.png"), 253, 344, DrawBoosterControls);
  ok &= Render(at("screens/app_accessories.png"), 770, 387, DrawAccessories);
  ok &= Render(at("screens/model_letter_example.png"), 249, 130, DrawModelLetterExample);
  // The status is 0 if each picture was written and 1 if one or more failed, so a calling script
  // can tell.
  return ok ? 0 : 1;
}
