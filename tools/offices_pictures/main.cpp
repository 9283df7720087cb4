// Paints the three pictures of the introduction screen as clean line art:
// the maker's wordmark, the world network of offices and the factory.
// Usage: offices_pictures [output folder]   (default: the source tree's assets/offices)
#include <QDir>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "../picture_output.h"
#include "world_outline.h"

namespace {

// Paints three small pictures in memory with QPainter and passes them, each with its base name, to
// WritePictures along with a target folder. Each picture function starts from a transparent canvas
// of fixed size and works in absolute pixel coordinates, so the canvas size and the numbers inside
// belong together. Shapes are painted back to front: a later fill hides what lies beneath, and pen
// and brush stay set until changed. The functions share only the colours and the font and canvas
// helpers, but they need a running QGuiApplication for text, so main creates that first.
const QColor kNavy(0x1b, 0x3a, 0x6b);
const QColor kLine(0x2b, 0x4c, 0x7e);
const QColor kRed(0xc8, 0x2a, 0x25);

// The size is cut to whole pixels, so a request for 9.5 gives a 9 pixel font.
QFont Sans(double pixels, bool bold = false) {
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPixelSize(static_cast<int>(pixels));
  font.setBold(bold);
  return font;
}

// A new QImage holds uninitialised pixels, so the fill is what makes the unpainted areas
// transparent rather than random.
QImage Blank(int width, int height) {
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

// A pressure-gauge roundel beside the name, and the product line under it.
QImage Wordmark() {
  QImage image = Blank(145, 65);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);

  const QPointF centre(22.5, 26.5);
  p.setPen(QPen(kNavy, 3));
  p.setBrush(Qt::white);
  p.drawEllipse(centre, 19, 19);
  p.setPen(QPen(kNavy, 1.2));
  for (int i = 0; i <= 8; ++i) {  // scale from 225 deg round to -45 deg
    // Angles run anticlockwise from three o'clock while image y grows downwards, hence the minus
    // before each sine. Tick 4 gives 225 - 135 = 90 degrees, straight up.
    const double a = (225.0 - i * 33.75) * M_PI / 180.0;
    // Even ticks start further in and come out 4 pixels long, odd ones 2; both end at radius 15.5,
    // inside the ring.
    const double inner = i % 2 == 0 ? 11.5 : 13.5;
    p.drawLine(centre + QPointF(std::cos(a) * inner, -std::sin(a) * inner),
               centre + QPointF(std::cos(a) * 15.5, -std::sin(a) * 15.5));
  }
  const double needle = 35.0 * M_PI / 180.0;
  p.setPen(QPen(kRed, 2.4, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(centre, centre + QPointF(std::cos(needle) * 14, -std::sin(needle) * 14));
  p.setPen(Qt::NoPen);
  p.setBrush(kNavy);
  p.drawEllipse(centre, 3, 3);

  // The largest size at which the name fits beside the roundel.
  QFont name = Sans(26, true);
  // Shrinks one pixel at a time from 26 and stops at 12 even if the text is still wider than 94.
  // The limit leaves a little slack in the 98 pixel box used below.
  while (name.pixelSize() > 12 &&
         QFontMetricsF(name).horizontalAdvance(QStringLiteral("QUORIN")) > 94)
    name.setPixelSize(name.pixelSize() - 1);
  p.setFont(name);
  p.setPen(kNavy);
  p.drawText(QRectF(47, 6, 98, 30), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("QUORIN"));

  p.setPen(QPen(kRed, 2));
  p.drawLine(QPointF(48, 38.5), QPointF(142, 38.5));
  QFont line = Sans(9.5, true);
  line.setLetterSpacing(QFont::AbsoluteSpacing, 1.6);
  p.setFont(line);
  p.setPen(kNavy);
  p.drawText(QRectF(48, 40, 97, 14), Qt::AlignLeft | Qt::AlignVCenter,
             QStringLiteral("GAS BOOSTERS"));
  return image;
}

// Degrees with east and north positive, longitude first. The entries are brace-initialised by
// position, so a pair written latitude first would compile and land in the wrong spot.
struct Place {
  double Lon, Lat;
};

// The offices of the built-in table, head office first.
const Place kHeadOffice{-1.5, 53.8};
// Each entry gets a solid route and a red dot from the loops in WorldNetwork. The head office is
// kept out of this list because it is the start of every route and has its own marker. An entry
// beyond 84 N or 56 S would fall outside the map and be clipped.
const Place kOffices[] = {
    {-4.25, 55.86}, {13.4, 52.5},  {2.3, 48.7},    {18.0, 59.3},   {-71.0, 42.25},
    {-95.4, 29.8},  {-114.0, 51.0}, {115.9, -31.95}, {-0.1, 51.5},
};
// Agents reached through the export office.
const Place kAgents[] = {{55.3, 25.2}, {103.8, 1.35}, {139.7, 35.7}, {-46.6, -23.5}, {28.0, -26.2}};

QImage WorldNetwork() {
  QImage image = Blank(399, 250);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);

  // Equirectangular, latitudes 84 N to 56 S; the top strip stays clear for the wordmark.
  const QRectF map(4, 40, 391, 391.0 * 140.0 / 360.0);
  // Both axes share one scale, 391 / 360 or about 1.086 pixels per degree, because the map height
  // is derived from its width. The head office at -1.5, 53.8 lands near x 197.9, y 72.8.
  auto at = [&](double lon, double lat) {
    return QPointF(map.left() + (lon + 180.0) / 360.0 * map.width(),
                   map.top() + (84.0 - lat) / 140.0 * map.height());
  };

  QPainterPath frame;
  frame.addRoundedRect(map.adjusted(-2, -2, 2, 2), 6, 6);
  p.setPen(QPen(QColor(0xb7, 0xcb, 0xe3), 1));
  p.setBrush(QColor(0xe8, 0xf1, 0xfb));
  p.drawPath(frame);

  p.save();
  // Outlines reaching past the map's latitudes are cut at the rounded frame. The clip lasts until
  // the restore further down.
  p.setClipPath(frame);
  p.setPen(QPen(QColor(0xcf, 0xdd, 0xee), 0.8));
  // The meridians at 180 degrees either way are left out, as the frame already marks those edges.
  for (int lon = -150; lon <= 150; lon += 30) p.drawLine(at(lon, 84), at(lon, -56));
  for (int lat = -30; lat <= 60; lat += 30) p.drawLine(at(-180, lat), at(180, lat));

  p.setPen(QPen(kLine, 0.9));
  p.setBrush(Qt::white);
  for (const Outline& outline : WorldOutlines()) {
    QPolygonF polygon;
    for (const auto& [lon, lat] : outline) polygon << at(lon, lat);
    p.drawPolygon(polygon);
  }

  // Routes from the head office, bowed towards the pole like great circles.
  const QPointF home = at(kHeadOffice.Lon, kHeadOffice.Lat);
  auto route = [&](const Place& to, const QColor& colour, Qt::PenStyle style) {
    const QPointF end = at(to.Lon, to.Lat);
    const QPointF mid = (home + end) / 2.0;
    // The lift grows with distance, so short routes stay nearly flat, and is capped at 45 pixels.
    // The longest listed route, to 115.9, -31.95, is about 158 pixels and gets a lift of about 44,
    // just under the cap.
    const double lift = std::min(45.0, QLineF(home, end).length() * 0.28);
    QPainterPath path(home);
    // The lifted point is a control point, not a point on the curve: the middle of the route rises
    // by only half the lift.
    path.quadTo(mid - QPointF(0, lift), end);
    p.setPen(QPen(colour, 1.1, style, Qt::RoundCap));
    // Clears the white brush left from the land outlines; otherwise the area between each curve
    // and its chord would be filled.
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
  };
  // Agents go first so that the red office routes lie on top where they cross. The markers follow
  // after all routes and cover the line ends, with the head office last.
  for (const Place& agent : kAgents) route(agent, QColor(0x5a, 0x7f, 0xb5, 200), Qt::DashLine);
  for (const Place& office : kOffices) route(office, QColor(200, 42, 37, 190), Qt::SolidLine);

  p.setPen(QPen(Qt::white, 1));
  p.setBrush(QColor(0x5a, 0x7f, 0xb5));
  for (const Place& agent : kAgents) p.drawEllipse(at(agent.Lon, agent.Lat), 2.3, 2.3);
  p.setBrush(kRed);
  for (const Place& office : kOffices) p.drawEllipse(at(office.Lon, office.Lat), 2.8, 2.8);
  p.setPen(QPen(kRed, 1.4));
  p.setBrush(Qt::white);
  p.drawEllipse(home, 5, 5);
  p.setPen(Qt::NoPen);
  p.setBrush(kRed);
  p.drawEllipse(home, 2.6, 2.6);
  // Drops the clip. The title and key lie below the frame and would not show if it were still
  // active.
  p.restore();

  // Title and key under the map.
  p.setFont(Sans(14, true));
  p.setPen(kNavy);
  p.drawText(QRectF(0, map.bottom() + 6, 399, 20), Qt::AlignHCenter | Qt::AlignVCenter,
             QStringLiteral("Worldwide Sales and Service Network"));

  const double keyY = map.bottom() + 36;
  p.setFont(Sans(11));
  QFontMetricsF metrics(p.font());
  const QString headText = QStringLiteral("Head office & factory");
  const QString officeText = QStringLiteral("Regional office");
  const QString agentText = QStringLiteral("Agent");
  const double gap = 18, mark = 14;
  // Three mark columns, three texts and the two gaps between entries, measured in the font they
  // are drawn with, so the row can be centred on the 399 pixel width.
  const double total = 3 * mark + metrics.horizontalAdvance(headText) +
                       metrics.horizontalAdvance(officeText) +
                       metrics.horizontalAdvance(agentText) + 2 * gap;
  double x = (399 - total) / 2;
  // Draws one key entry at x and moves x on, so the order of the calls is the order from left to
  // right. drawMark may leave any pen set, which is why the text pen is set after it.
  auto key = [&](const QString& text, auto drawMark) {
    drawMark(QPointF(x + 5, keyY));
    x += mark;
    p.setPen(kNavy);
    p.drawText(QRectF(x, keyY - 8, 200, 16), Qt::AlignLeft | Qt::AlignVCenter, text);
    x += metrics.horizontalAdvance(text) + gap;
  };
  key(headText, [&](QPointF c) {
    p.setPen(QPen(kRed, 1.4));
    p.setBrush(Qt::white);
    p.drawEllipse(c, 5, 5);
    p.setPen(Qt::NoPen);
    p.setBrush(kRed);
    p.drawEllipse(c, 2.6, 2.6);
  });
  key(officeText, [&](QPointF c) {
    p.setPen(Qt::NoPen);
    p.setBrush(kRed);
    p.drawEllipse(c, 3.2, 3.2);
  });
  key(agentText, [&](QPointF c) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x5a, 0x7f, 0xb5));
    p.drawEllipse(c, 2.8, 2.8);
  });
  return image;
}

// Production hall with a north-light roof, office block, stack and a cylinder cage.
QImage Factory() {
  QImage image = Blank(335, 181);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  const QPen outline(kLine, 1.4, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
  // Baseline of the buildings. Heights are written as ground minus the top edge, so moving this
  // value stretches the walls and doors instead of lifting them off the ground.
  const double ground = 166;

  // Stack behind the hall, with a wisp of steam.
  p.setPen(outline);
  p.setBrush(QColor(0xd9, 0xdf, 0xe8));
  // The foot at y 82 ends behind the first roof bay, which is painted later and hides it.
  p.drawRect(QRectF(34, 22, 12, 60));
  p.setBrush(kRed);
  p.drawRect(QRectF(34, 28, 12, 5));
  p.setPen(QPen(QColor(0x9d, 0xb1, 0xcc), 1.6, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  QPainterPath steam(QPointF(40, 20));
  steam.cubicTo(QPointF(36, 12), QPointF(48, 10), QPointF(44, 3));
  p.drawPath(steam);
  QPainterPath steam2(QPointF(43, 19));
  steam2.cubicTo(QPointF(52, 14), QPointF(50, 8), QPointF(58, 6));
  p.drawPath(steam2);

  // Hall: four north-light bays.
  const double hallLeft = 8, hallRight = 206, eaves = 84, ridge = 60;
  const double bay = (hallRight - hallLeft) / 4;
  p.setPen(outline);
  p.setBrush(QColor(0xee, 0xf2, 0xf7));
  p.drawRect(QRectF(hallLeft, eaves, hallRight - hallLeft, ground - eaves));
  for (int i = 0; i < 4; ++i) {
    // Each bay is 198 / 4 = 49.5 wide. The first runs from 8 to 57.5: its roof climbs from the
    // eaves to x 49.5, and the last 8 pixels are the upright glazing.
    const double x0 = hallLeft + i * bay, x1 = x0 + bay;
    QPolygonF roof;
    roof << QPointF(x0, eaves) << QPointF(x1 - 8, ridge) << QPointF(x1, ridge)
         << QPointF(x1, eaves);
    p.setBrush(QColor(0xc5, 0xd3, 0xe6));
    p.drawPolygon(roof);
    p.setBrush(QColor(0xbf, 0xe0, 0xf5));
    p.drawRect(QRectF(x1 - 8, ridge, 8, eaves - ridge));
    p.drawLine(QPointF(x1 - 8, ridge + 8), QPointF(x1, ridge + 8));
    p.drawLine(QPointF(x1 - 8, ridge + 16), QPointF(x1, ridge + 16));
  }

  // Name band along the hall.
  p.setBrush(kNavy);
  p.drawRect(QRectF(hallLeft, eaves + 6, hallRight - hallLeft, 17));
  p.setFont(Sans(12, true));
  p.setPen(Qt::white);
  p.drawText(QRectF(hallLeft, eaves + 6, hallRight - hallLeft, 17), Qt::AlignCenter,
             QStringLiteral("QUORIN  GAS BOOSTERS"));

  // Roller door and a row of windows.
  p.setPen(outline);
  p.setBrush(QColor(0xd0, 0xda, 0xe7));
  const QRectF door(22, 114, 52, ground - 114);
  p.drawRect(door);
  p.setPen(QPen(QColor(0x8a, 0xa0, 0xbf), 0.8));
  // Slats every 5 pixels from y 119 to 164; the strict comparison keeps one from falling on the
  // door's bottom edge at 166.
  for (double y = door.top() + 5; y < door.bottom(); y += 5)
    p.drawLine(QPointF(door.left() + 1, y), QPointF(door.right() - 1, y));
  p.setPen(outline);
  p.setBrush(QColor(0xbf, 0xe0, 0xf5));
  for (int i = 0; i < 4; ++i) p.drawRect(QRectF(88 + i * 29, 118, 20, 14));
  p.setBrush(QColor(0xd0, 0xda, 0xe7));
  p.drawRect(QRectF(93, 142, 16, ground - 142));

  // Office block with an entrance canopy.
  const QRectF office(206, 98, 84, ground - 98);
  p.setBrush(QColor(0xf6, 0xf1, 0xe7));
  p.drawRect(office);
  p.setBrush(QColor(0xc5, 0xd3, 0xe6));
  p.drawRect(QRectF(office.left() - 3, office.top() - 5, office.width() + 6, 5));
  p.setBrush(QColor(0xbf, 0xe0, 0xf5));
  for (int row = 0; row < 2; ++row)
    for (int col = 0; col < 4; ++col)
      p.drawRect(QRectF(office.left() + 8 + col * 19, office.top() + 9 + row * 20, 12, 11));
  p.setBrush(QColor(0x9f, 0xb3, 0xcc));
  p.drawRect(QRectF(office.left() + 34, 148, 16, ground - 148));
  p.setBrush(kNavy);
  p.drawRect(QRectF(office.left() + 29, 144, 26, 4));

  // Cylinder cage: gases the boosters are made for.
  const QColor shoulders[] = {QColor(0x20, 0x20, 0x20), QColor(0xf2, 0xf2, 0xf2),
                              QColor(0xc8, 0x2a, 0x25), QColor(0x3d, 0x7a, 0xc4)};
  // The loop count must match the shoulders array. At a step of 8.5 the 7 pixel bodies stand 1.5
  // apart, and the last ends at 329.5, inside the cage edge at 332.
  for (int i = 0; i < 4; ++i) {
    const double x = 297 + i * 8.5;
    p.setPen(QPen(kLine, 1));
    p.setBrush(QColor(0x8d, 0x99, 0xa6));
    p.drawRoundedRect(QRectF(x, 130, 7, ground - 130), 3, 3);
    p.setBrush(shoulders[i]);
    p.drawRoundedRect(QRectF(x, 130, 7, 8), 3, 3);
    p.drawRect(QRectF(x + 2, 126, 3, 4));
  }
  p.setPen(QPen(kLine, 1.2));
  // With no fill, the cage drawn last shows its bars in front of the cylinders without hiding
  // them.
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(294, 122, 38, ground - 122));
  p.drawLine(QPointF(294, 146), QPointF(332, 146));

  // Ground, path and two shrubs.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xdc, 0xec, 0xd2));
  p.drawRect(QRectF(0, ground, 335, 9));
  p.setBrush(QColor(0xe4, 0xe4, 0xe4));
  p.drawRect(QRectF(office.left() + 36, ground, 12, 9));
  p.setPen(QPen(kLine, 1.4));
  // Drawn after the grass and path so that the line stays whole across the foot of the buildings;
  // the shrubs then overlap it.
  p.drawLine(QPointF(0, ground), QPointF(335, ground));
  p.setPen(QPen(QColor(0x4f, 0x8a, 0x4a), 1.2));
  p.setBrush(QColor(0xa9, 0xcf, 0x9b));
  p.drawEllipse(QPointF(196, ground - 6), 8, 7);
  p.drawEllipse(QPointF(282, ground - 6), 7, 6);
  return image;
}

}  // namespace

int main(int argc, char** argv) {
  // Qt picks its platform plugin when the application object is built, so this must come first.
  // The offscreen plugin lets the tool run without a display, and a value already set by the
  // caller is kept.
  if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1])
                                  : QStringLiteral(QUORIN_OFFICES_ASSETS);
  // The pictures are painted while this argument list is built, after app exists. The result of
  // WritePictures becomes the exit code.
  return WritePictures(folder, {{QStringLiteral("quorin_name"), Wordmark()},
                                {QStringLiteral("world_network"), WorldNetwork()},
                                {QStringLiteral("quorin_factory"), Factory()}});
}
