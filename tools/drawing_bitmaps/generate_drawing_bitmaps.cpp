// Draws the outline bitmaps of the dimension drawings and writes them as PNG files:
//   drawing_bitmaps_generator <output folder>
// Line art in black and greys on white with the air cylinders cyan. Pieces that the
// drawings put side by side share one profile (plates, cylinder, tie rods, tube rows),
// so they join without seams; overlays and the relief valve are cut from a drawing of
// the whole variant, so they fit the picture they are laid over.
#include <QColor>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <cstdio>
#include <functional>
#include <map>

#include "../picture_output.h"

namespace {

const QColor kInk(0, 0, 0);
const QColor kDark(96, 96, 96);
const QColor kShade(128, 128, 128);
const QColor kMetal(192, 192, 192);
const QColor kPale(224, 224, 224);
const QColor kPaper(255, 255, 255);
const QColor kCyan(0, 255, 255);

// A white bitmap with a painter that draws crisp one-pixel lines. Rectangles are
// half-open: [x0, x1) x [y0, y1).
class Art {
 public:
  Art(int width, int height) : image_(width, height, QImage::Format_RGB32) {
    image_.fill(kPaper);
    painter_.begin(&image_);
    painter_.setRenderHint(QPainter::Antialiasing, false);
  }
  QImage Finish() {
    painter_.end();
    return image_;
  }
  QImage& Image() { return image_; }

  void Fill(int x0, int y0, int x1, int y1, const QColor& c) {
    if (x1 > x0 && y1 > y0) painter_.fillRect(x0, y0, x1 - x0, y1 - y0, c);
  }
  // Filled rectangle with a black frame on its outermost pixels.
  void Box(int x0, int y0, int x1, int y1, const QColor& fill) {
    Fill(x0, y0, x1, y1, fill);
    Frame(x0, y0, x1, y1, kInk);
  }
  void Frame(int x0, int y0, int x1, int y1, const QColor& c) {
    Fill(x0, y0, x1, y0 + 1, c);
    Fill(x0, y1 - 1, x1, y1, c);
    Fill(x0, y0, x0 + 1, y1, c);
    Fill(x1 - 1, y0, x1, y1, c);
  }
  // Horizontal and vertical runs, end exclusive.
  void HLine(int x0, int x1, int y, const QColor& c = kInk) { Fill(x0, y, x1, y + 1, c); }
  void VLine(int x, int y0, int y1, const QColor& c = kInk) { Fill(x, y0, x + 1, y1, c); }
  void Line(int x0, int y0, int x1, int y1, const QColor& c = kInk) {
    painter_.setPen(QPen(c, 1));
    painter_.drawLine(x0, y0, x1, y1);
  }
  // Hidden outline: short dashes.
  void HiddenH(int x0, int x1, int y) {
    for (int x = x0; x < x1; x += 6) HLine(x, std::min(x + 4, x1), y, kShade);
  }
  void HiddenV(int x, int y0, int y1) {
    for (int y = y0; y < y1; y += 6) VLine(x, y, std::min(y + 4, y1), kShade);
  }
  // Centre line: long dash, gap, dot, gap.
  void CentreH(int x0, int x1, int y) {
    for (int x = x0; x < x1; x += 16) {
      HLine(x, std::min(x + 10, x1), y, kShade);
      if (x + 12 < x1) HLine(x + 12, x + 13, y, kShade);
    }
  }
  void CentreV(int x, int y0, int y1) {
    for (int y = y0; y < y1; y += 16) {
      VLine(x, y, std::min(y + 10, y1), kShade);
      if (y + 12 < y1) VLine(x, y + 12, y + 13, kShade);
    }
  }
  void Circle(int cx, int cy, int r, const QColor& fill, const QColor& line = kInk) {
    painter_.setPen(QPen(line, 1));
    painter_.setBrush(fill);
    painter_.drawEllipse(QPoint(cx, cy), r, r);
    painter_.setBrush(Qt::NoBrush);
  }
  void Ellipse(int x0, int y0, int x1, int y1, const QColor& fill) {
    painter_.setPen(QPen(kInk, 1));
    painter_.setBrush(fill);
    painter_.drawEllipse(QRect(x0, y0, x1 - x0 - 1, y1 - y0 - 1));
    painter_.setBrush(Qt::NoBrush);
  }
  void RoundBox(int x0, int y0, int x1, int y1, int radius, const QColor& fill) {
    painter_.setPen(QPen(kInk, 1));
    painter_.setBrush(fill);
    painter_.drawRoundedRect(QRect(x0, y0, x1 - x0 - 1, y1 - y0 - 1), radius, radius);
    painter_.setBrush(Qt::NoBrush);
  }
  void Draw(int x, int y, const QImage& piece) { painter_.drawImage(x, y, piece); }

 private:
  QImage image_;
  QPainter painter_;
};

// A threaded port seen face on: a hexagon-ish boss with its bore.
void PortFace(Art& a, int cx, int cy, int r) {
  a.Circle(cx, cy, r, kMetal);
  a.Circle(cx, cy, std::max(1, r / 2), kPaper);
}

// A pipe fitting seen from the side, sticking out of a face: a hex body with flats.
void FittingSideH(Art& a, int x0, int x1, int cy, int half) {
  a.Box(x0, cy - half, x1, cy + half, kMetal);
  a.HLine(x0 + 1, x1 - 1, cy - half / 2, kShade);
  a.HLine(x0 + 1, x1 - 1, cy + half / 2, kShade);
}
void FittingSideV(Art& a, int cx, int half, int y0, int y1) {
  a.Box(cx - half, y0, cx + half, y1, kMetal);
  a.VLine(cx - half / 2, y0 + 1, y1 - 1, kShade);
  a.VLine(cx + half / 2, y0 + 1, y1 - 1, kShade);
}

// A finned cooler tube: frame with evenly spaced fins.
void Fins(Art& a, int x0, int y0, int x1, int y1, int step) {
  a.Box(x0, y0, x1, y1, kPaper);
  for (int x = x0 + step; x < x1 - 1; x += step) a.VLine(x, y0 + 1, y1 - 1, kShade);
  a.HLine(x0, x1, (y0 + y1) / 2, kDark);
}

// ---------------------------------------------------------------------------
// The 5 3/4-inch air drive elevations, 155 pixels high. All their pieces share
// these rows, so any piece can stand next to any other.
namespace small {
constexpr int kPlateTop = 1, kPlateBottom = 147;  // air heads and plates
constexpr int kCylTop = 9, kCylBottom = 139;      // air cylinder (cyan)
constexpr int kRodTop = 4, kRodBottom = 141;      // tie rods: three rows each
constexpr int kFootTop = 147, kFootBottom = 155;  // mounting foot flanges
constexpr int kTubeTop = 139, kTubeBottom = 145;  // exhaust tube of the double-acting models
constexpr int kAxis = 77;                         // gas axis: half the height

void Plate(Art& a, int x0, int x1) {
  a.Box(x0, kPlateTop, x1, kPlateBottom, kMetal);
  // Tie-rod nuts on the faces, where the rods pass through.
  a.HLine(x0 + 1, x1 - 1, kRodTop + 1, kShade);
  a.HLine(x0 + 1, x1 - 1, kRodBottom + 1, kShade);
}

// Air cylinder between two plates: no vertical ends, so it runs on across a joint.
void Cylinder(Art& a, int x0, int x1) {
  a.Fill(x0, kCylTop, x1, kCylBottom, kCyan);
  a.HLine(x0, x1, kCylTop);
  a.HLine(x0, x1, kCylBottom - 1);
  for (int top : {kRodTop, kRodBottom}) {
    a.Fill(x0, top, x1, top + 3, kMetal);
    a.HLine(x0, x1, top);
    a.HLine(x0, x1, top + 2);
  }
}

// The exhaust tube under the cylinder, in front of the rods and any head it passes.
void ExhaustTube(Art& a, int x0, int x1) {
  a.Fill(x0, kTubeTop + 1, x1, kTubeBottom, kPale);
  a.HLine(x0, x1, kTubeTop + 1);
  a.HLine(x0, x1, kTubeBottom - 1);
}

// A foot flange centred on its slot, the slot shown hidden.
void Foot(Art& a, int slot, int halfWidth) {
  a.Box(slot - halfWidth, kFootTop, slot + halfWidth, kFootBottom, kMetal);
  a.HiddenV(slot - 3, kFootTop + 1, kFootBottom - 1);
  a.HiddenV(slot + 3, kFootTop + 1, kFootBottom - 1);
}

// Support bracket under a gas barrel: a clamp band, a leg and a foot.
void BarrelBracket(Art& a, int slot, int barrelTop, int barrelBottom) {
  a.Box(slot - 6, barrelTop - 2, slot + 6, barrelBottom + 2, kShade);
  a.Box(slot - 4, barrelBottom + 2, slot + 4, kFootTop, kMetal);
  Foot(a, slot, 12);
}

void GasBarrel(Art& a, int x0, int x1, int halfBore) {
  a.Box(x0, kAxis - halfBore, x1, kAxis + halfBore, kPale);
  a.CentreH(x0 + 2, x1 - 2, kAxis);
}

// Exhaust muffler lying above the gas end, piped from the head at pipeX.
void Muffler(Art& a, int x0, int x1, int top, int pipeX) {
  const int pipeTop = top + 6, pipeBottom = top + 11;
  if (pipeX > x1) {
    a.Box(x1 - 2, pipeTop, pipeX + 1, pipeBottom, kMetal);
  } else {
    a.Box(pipeX - 1, pipeTop, x0 + 2, pipeBottom, kMetal);
  }
  a.RoundBox(x0, top, x1, top + 17, 5, kPale);
  for (int x = x0 + 6; x < x1 - 5; x += 5) a.VLine(x, top + 2, top + 15, kShade);
}

QImage KV15top() {  // air end cap with the left foot, and the first air cylinder
  Art a(120, 155);
  Cylinder(a, 17, 120);
  Plate(a, 1, 17);
  Foot(a, 6, 6);
  a.Box(0, kFootTop, 21, kFootBottom, kMetal);  // the foot reaches to the end cap's outer face
  a.HiddenV(3, kFootTop + 1, kFootBottom - 1);
  a.HiddenV(9, kFootTop + 1, kFootBottom - 1);
  return a.Finish();
}

QImage MiddleHead(bool exhaustTube) {  // a further air head: intermediate plate and cylinder
  Art a(106, 155);
  Cylinder(a, 14, 106);
  Plate(a, 0, 14);
  if (exhaustTube) ExhaustTube(a, 0, 106);
  return a.Finish();
}

// Centre head between the air drive and the gas end of the single-acting models,
// with the air drive inlet; airExhaust adds the exhaust port below it.
void CentreHead(Art& a, int airInletY, bool airExhaust) {
  Plate(a, 0, 24);
  PortFace(a, 13, airInletY, 5);
  if (airExhaust) PortFace(a, 13, 112, 5);
  // Cycling valve cover on the face.
  a.Frame(4, 20, 22, 32, kShade);
}

QImage KV15btm() {  // centre head, gas barrel with bracket, gas end cap with its ports
  Art a(150, 155);
  CentreHead(a, 79, false);
  GasBarrel(a, 24, 113, 23);
  BarrelBracket(a, 48, kAxis - 23, kAxis + 23);
  a.Box(112, 55, 150, 108, kMetal);  // gas end cap
  a.HLine(113, 149, 60, kShade);
  PortFace(a, 133, 81, 8);           // inlet in front, outlet behind it on the rear face
  Muffler(a, 62, 98, 30, 23);
  return a.Finish();
}

QImage KVD1btm() {  // double-acting gas end of KVD-1.5
  Art a(194, 155);
  CentreHead(a, 79, false);
  a.Box(24, 40, 48, 116, kMetal);  // inner gas head with the outlet (top) and first inlet (bottom)
  FittingSideV(a, 36, 6, 31, 41);
  FittingSideV(a, 36, 6, 115, 125);
  GasBarrel(a, 48, 161, 23);
  a.Box(160, 40, 194, 116, kMetal);  // outer gas head
  a.HLine(161, 193, 46, kShade);
  a.HLine(161, 193, 109, kShade);
  PortFace(a, 177, kAxis, 7);        // second inlet, on the outer face
  a.Box(172, 116, 182, kFootTop, kMetal);
  Foot(a, 177, 13);
  return a.Finish();
}

QImage KV303btm() {  // larger gas end of KV-303, air exhaust port instead of a muffler
  Art a(226, 155);
  CentreHead(a, 50, true);
  GasBarrel(a, 24, 187, 30);
  BarrelBracket(a, 48, kAxis - 30, kAxis + 30);
  a.Box(186, 34, 226, 121, kMetal);  // gas end cap
  a.HLine(187, 225, 40, kShade);
  a.HLine(187, 225, 115, kShade);
  PortFace(a, 206, 96, 7);           // inlet, front
  a.Circle(206, 58, 7, kMetal, kShade);  // outlet on the rear face, hidden
  a.Box(202, 121, 214, kFootTop, kMetal);
  Foot(a, 208, 14);
  return a.Finish();
}

// Double-acting and two-stage pieces. Left: outer gas end, inner gas barrel, centre
// head (air inlet, muffler, foot) and the first air cylinder. Right: end head with
// its foot, gas barrel and outer gas end with the inlet port.
void GasEndLeft(Art& a, int halfBore, int capHalf) {
  a.Box(6, kAxis - capHalf, 34, kAxis + capHalf, kMetal);
  a.HLine(7, 33, kAxis - capHalf + 6, kShade);
  a.HLine(7, 33, kAxis + capHalf - 6, kShade);
  FittingSideH(a, 0, 7, kAxis, 7);  // gas outlet at the left end
  GasBarrel(a, 34, 105, halfBore);
}

QImage DoubleActingLeft(bool twoStage) {
  Art a(259, 155);
  Cylinder(a, 128, 259);
  ExhaustTube(a, 128, 259);
  if (twoStage) {
    GasEndLeft(a, 18, 28);  // second stage: smaller bore
    Fins(a, 38, 108, 100, 124, 4);  // intercooler under the barrel
    a.Box(100, 113, 105, 119, kMetal);
    a.Box(33, 113, 38, 119, kMetal);
  } else {
    GasEndLeft(a, 23, 33);
  }
  Plate(a, 104, 128);
  PortFace(a, 116, 40, 5);  // air drive inlet
  a.Frame(108, 96, 124, 126, kShade);  // cycling valve cover
  // The muffler sits over the outer gas end, clear of the air drive inlet's callout.
  Muffler(a, 14, 50, 20, 104);
  a.Box(104, kFootTop, 129, kFootBottom, kMetal);
  a.HiddenV(113, kFootTop + 1, kFootBottom - 1);
  a.HiddenV(119, kFootTop + 1, kFootBottom - 1);
  return a.Finish();
}

QImage DoubleActingRight(bool twoStage) {
  Art a(156, 155);
  const int halfBore = twoStage ? 31 : 23;  // two-stage: first stage, larger bore
  const int capHalf = twoStage ? 39 : 33;
  GasBarrel(a, 23, 125, halfBore);
  a.Box(124, kAxis - capHalf, 150, kAxis + capHalf, kMetal);
  a.HLine(125, 149, kAxis - capHalf + 6, kShade);
  a.HLine(125, 149, kAxis + capHalf - 6, kShade);
  FittingSideH(a, 149, 156, kAxis, 7);  // gas inlet at the right end
  Plate(a, 0, 24);
  ExhaustTube(a, 0, 1);
  a.Box(0, kFootTop, 26, kFootBottom, kMetal);
  a.HiddenV(9, kFootTop + 1, kFootBottom - 1);
  a.HiddenV(15, kFootTop + 1, kFootBottom - 1);
  return a.Finish();
}

// Relief valve standing on the joint of the second air head and the right part:
// cap top at (6, 5) of the 23 x 28 cut.
void ReliefValve(Art& a, int x, int y) {
  a.Box(x + 3, y + 5, x + 10, y + 10, kDark);      // adjusting cap
  a.Box(x + 2, y + 9, x + 11, y + 18, kMetal);     // spring bonnet
  a.HLine(x + 3, x + 10, y + 13, kShade);
  a.Box(x + 0, y + 17, x + 14, y + 25, kMetal);    // body
  a.Box(x + 13, y + 19, x + 21, y + 24, kMetal);   // discharge
  a.Box(x + 4, y + 24, x + 10, y + 28, kShade);    // stem into the head
}

QImage FixPlan() {  // four slots in two feet, the pump's centre line above them
  Art a(160, 60);
  a.CentreH(0, 160, 12);
  for (int x0 : {0, 122}) {
    a.Box(x0, 19, x0 + 24, 58, kPaper);
    for (int y : {26, 50}) {
      const int cx = x0 == 0 ? 8 : 133;
      a.RoundBox(cx - 6, y - 3, cx + 7, y + 4, 3, kMetal);
      a.VLine(cx, y - 6, y + 7, kShade);
    }
  }
  a.HiddenH(24, 122, 24);
  a.HiddenH(24, 122, 52);
  return a.Finish();
}

// KVD-4 and KVT-4: a vertical booster, side view left and end view right.
QImage KVD4comp() {
  Art a(410, 280);
  struct View {
    int left, right;     // plate extent
    int muffler;         // muffler centre, 0 for none
  };
  // The muffler stands 32 pixels (51 mm) left of the end view's axis; the upper air head's
  // underside is 112 pixels (179 mm) below the top of the gas cap.
  for (const View v : {View{12, 159, 0}, View{222, 388, 273}}) {
    const int cx = (v.left + v.right) / 2;
    // Base with feet, lower gas head, lower barrel, air head, cylinder, air head,
    // upper barrel and upper gas head.
    a.Box(v.left - 6, 266, v.right + 6, 280, kMetal);
    a.HiddenV(v.left + 2, 267, 279);
    a.HiddenV(v.left + 10, 267, 279);
    a.HiddenV(v.right - 10, 267, 279);
    a.HiddenV(v.right - 2, 267, 279);
    a.Box(cx - 20, 250, cx + 21, 266, kMetal);    // stand
    a.Box(cx - 28, 232, cx + 29, 251, kMetal);    // lower gas head
    a.Box(cx - 18, 196, cx + 19, 233, kPale);     // lower barrel
    a.Box(v.left, 182, v.right, 197, kMetal);     // lower air head
    a.Fill(v.left + 6, 128, v.right - 6, 182, kCyan);
    a.Frame(v.left + 6, 127, v.right - 6, 183, kInk);
    for (int x : {v.left + 2, v.right - 5}) {     // tie rods
      a.Fill(x, 127, x + 3, 183, kMetal);
      a.VLine(x, 127, 183);
      a.VLine(x + 2, 127, 183);
    }
    a.Box(v.left, 113, v.right, 128, kMetal);     // upper air head
    a.Box(cx - 18, 52, cx + 19, 114, kPale);      // upper barrel
    a.Box(cx - 21, 34, cx + 22, 53, kMetal);      // upper gas head
    a.Box(cx - 10, 16, cx + 11, 35, kMetal);      // upper cap
    a.CentreV(cx, 18, 262);
    if (v.muffler) {
      a.Box(v.muffler - 3, 16, v.muffler + 3, 114, kMetal);  // exhaust pipe up from the air head
      a.RoundBox(v.muffler - 12, 0, v.muffler + 12, 18, 5, kPale);
      for (int x = v.muffler - 8; x < v.muffler + 10; x += 5) a.VLine(x, 2, 16, kShade);
      FittingSideH(a, cx - 39, cx - 28, 241, 5);  // gas inlet, bottom head
      FittingSideH(a, cx + 29, cx + 40, 241, 5);  // gas outlet, bottom head
    } else {
      FittingSideH(a, v.right, v.right + 8, 120, 6);  // air drive inlet
      FittingSideH(a, cx - 35, cx - 28, 241, 5);
    }
  }
  return a.Finish();
}

}  // namespace small

// ---------------------------------------------------------------------------
// 8-inch air drive: side elevation of the three smallest models.
namespace eight {

struct ElevationGas {
  int barrelEnd;   // right barrel ends (cap begins) here
  int capEnd;      // right end of the booster
  int halfBore;
  int capHalf;
  int frameEnd;    // base frame ends here
  int middleHole;  // x of the middle fixing hole
  int lastHole;
};

constexpr int kAxis = 100;

QImage Elevation(const ElevationGas& g, int width) {
  Art a(width, 200);
  // Base frame with six holes (three each side, hidden).
  a.Box(36, 184, g.frameEnd, 197, kMetal);
  a.HLine(37, g.frameEnd - 1, 188, kShade);
  for (int hole : {70, g.middleHole, g.lastHole}) {
    a.HiddenV(hole - 4, 185, 196);
    a.HiddenV(hole + 4, 185, 196);
  }
  // Supports from the frame to the air heads and gas heads.
  a.Box(116, 174, 126, 184, kMetal);
  a.Box(250, 174, 260, 184, kMetal);
  a.Box(12, 130, 24, 184, kMetal);
  a.Box(12, 178, 37, 184, kMetal);
  a.Box(g.barrelEnd + 8, 100 + g.capHalf, g.barrelEnd + 20, 184, kMetal);
  // Left gas section.
  a.Box(0, kAxis - 30, 31, kAxis + 31, kMetal);
  a.HLine(1, 30, kAxis - 24, kShade);
  a.HLine(1, 30, kAxis + 24, kShade);
  a.Box(30, kAxis - 20, 114, kAxis + 21, kPale);
  a.CentreH(32, 112, kAxis);
  // Gas port fitting on top of the left cap: the left height dimension starts at its top,
  // a quarter of the picture's height down.
  FittingSideV(a, 15, 7, 50, 71);
  // Air drive: two heads and the cyan cylinder with its tie rods.
  a.Fill(128, 18, 248, 175, kCyan);
  a.HLine(128, 248, 18);
  a.HLine(128, 248, 174);
  for (int y : {12, 177}) {
    a.Fill(128, y, 248, y + 3, kMetal);
    a.HLine(128, 248, y);
    a.HLine(128, 248, y + 2);
  }
  a.Box(113, 8, 129, 178, kMetal);
  a.Box(247, 8, 263, 178, kMetal);
  FittingSideV(a, 188, 7, 0, 9);  // air inlet on top
  a.Box(185, 4, 192, 19, kMetal);
  // Right gas section.
  a.Box(262, kAxis - g.halfBore, g.barrelEnd + 1, kAxis + g.halfBore + 1, kPale);
  a.CentreH(264, g.barrelEnd - 1, kAxis);
  a.Box(g.barrelEnd, kAxis - g.capHalf, g.capEnd, kAxis + g.capHalf + 1, kMetal);
  a.HLine(g.barrelEnd + 1, g.capEnd - 1, kAxis - g.capHalf + 6, kShade);
  a.HLine(g.barrelEnd + 1, g.capEnd - 1, kAxis + g.capHalf - 6, kShade);
  // Gas ports on the end face (the overlays start at row 60: nothing of the
  // right gas end may reach above it).
  PortFace(a, (g.barrelEnd + g.capEnd) / 2, kAxis - g.capHalf + 14, 5);
  PortFace(a, (g.barrelEnd + g.capEnd) / 2, kAxis + g.capHalf - 14, 5);
  return a.Finish();
}

const ElevationGas k8KVD2{370, 410, 20, 30, 406, 235, 398};
const ElevationGas k8KVD1{385, 419, 24, 33, 414, 265, 400};
const ElevationGas k8KVD28{372, 410, 14, 26, 400, 283, 382};

// End view of the 8-inch models: square air head, gas head in front, ports.
QImage EndView(bool twoStage, int width) {
  Art a(width, 165);
  a.Box(14, 150, 192, 162, kMetal);  // base frame
  a.HiddenV(24, 151, 161);
  a.HiddenV(182, 151, 161);
  a.Box(20, 0, 179, 150, kMetal);    // air head
  for (int x : {28, 164})
    for (int y : {8, 134}) a.Box(x, y, x + 8, y + 8, kShade);  // tie-rod nuts
  a.Box(102, 4, 114, 14, kMetal);    // air inlet on the head face
  a.Circle(108, 9, 2, kPaper);
  a.Circle(99, 75, 46, kPale);       // gas head
  a.Circle(99, 75, 30, kMetal);
  a.Circle(99, 75, 6, kPaper);
  // Gas outlet pipe to the left, below the head.
  a.Box(8, 116, 66, 124, kMetal);
  a.Box(60, 100, 68, 124, kMetal);
  if (twoStage) {
    a.Box(126, 71, 139, 84, kMetal);  // first-stage inlet on the gas head face
    a.Circle(132, 77, 3, kPaper);
    a.Box(139, 75, 150, 80, kMetal);  // interstage pipe from the cooler behind
  } else {
    a.Box(144, 84, 200, 92, kMetal);  // inlet pipe to the right, elbow up
    a.Box(196, 77, 209, 92, kMetal);
    a.HLine(197, 208, 82, kShade);
  }
  a.CentreV(99, 20, 140);
  a.CentreH(40, 160, 75);
  return a.Finish();
}

// Plan of the larger 8-inch models: gas ends left and right, the air drive in the
// middle, the base frame with its six holes and the cooler along the front.
struct Plan {
  int width;
  int leftStart;          // left end of the left gas cap
  int leftCapEnd;
  int frameStart;         // the frame, holes and cooler hang from here, whatever the gas end
  int airStart, airEnd;   // air heads outer faces
  int rightCapStart;
  int rightEnd;
  int leftHalf, rightHalf;  // barrel half-bores
  bool twoStage;
  int coolerBottom;       // bottom row of the cooler
};

QImage PlanView(const Plan& p) {
  Art a(p.width, 215);
  const int axis = 105;
  // Base frame (hidden under the booster) with its six holes.
  a.Box(p.frameStart - 8, 4, p.rightCapStart + 8, 190, kPaper);
  for (int x : {p.frameStart + 6, (p.airStart + p.airEnd) / 2, p.rightCapStart - 6})
    for (int y : {14, 180}) {
      a.Circle(x, y, 5, kMetal);
      a.HLine(x - 8, x + 9, y, kShade);
      a.VLine(x, y - 8, y + 9, kShade);
    }
  // Gas ends.
  a.Box(p.leftStart, axis - 50, p.leftCapEnd, axis + 50, kMetal);
  a.HLine(p.leftStart + 1, p.leftCapEnd - 1, axis - 44, kShade);
  a.HLine(p.leftStart + 1, p.leftCapEnd - 1, axis + 44, kShade);
  a.Box(p.leftCapEnd - 1, axis - p.leftHalf, p.airStart + 1, axis + p.leftHalf, kPale);
  a.Box(p.airEnd - 1, axis - p.rightHalf, p.rightCapStart + 1, axis + p.rightHalf, kPale);
  a.Box(p.rightCapStart, axis - 50, p.rightEnd, axis + 50, kMetal);
  a.HLine(p.rightCapStart + 1, p.rightEnd - 1, axis - 44, kShade);
  a.HLine(p.rightCapStart + 1, p.rightEnd - 1, axis + 44, kShade);
  // Ports on the gas ends.
  for (int cx : {(p.leftStart + p.leftCapEnd) / 2, (p.rightCapStart + p.rightEnd) / 2}) {
    PortFace(a, cx, axis - 25, 6);
    PortFace(a, cx, axis + 25, 6);
  }
  // Air drive.
  a.Fill(p.airStart + 14, 30, p.airEnd - 14, 181, kCyan);
  a.HLine(p.airStart + 14, p.airEnd - 14, 30);
  a.HLine(p.airStart + 14, p.airEnd - 14, 180);
  for (int y : {24, 183}) {
    a.Fill(p.airStart + 14, y, p.airEnd - 14, y + 3, kMetal);
    a.HLine(p.airStart + 14, p.airEnd - 14, y);
    a.HLine(p.airStart + 14, p.airEnd - 14, y + 2);
  }
  a.Box(p.airStart, 20, p.airStart + 15, 191, kMetal);
  a.Box(p.airEnd - 15, 20, p.airEnd, 191, kMetal);
  PortFace(a, (p.airStart + p.airEnd) / 2, 10, 5);  // air inlet, top
  a.CentreH(p.leftStart + 2, p.rightEnd - 2, axis);
  // Cooler along the front, piped from the right gas end.
  const int coolerTop = p.coolerBottom - 14;
  a.Box(p.rightCapStart + 10, axis + 50, p.rightCapStart + 18, coolerTop + 1, kMetal);
  a.Box(p.frameStart + 20, coolerTop + 4, p.frameStart + 28, coolerTop + 10, kMetal);
  Fins(a, p.frameStart + 24, coolerTop, p.rightCapStart + 14, p.coolerBottom, 4);
  if (p.twoStage) {  // interstage pipe back to the left gas end
    a.Box(p.leftStart + 6, axis + 50, p.leftStart + 14, coolerTop + 8, kMetal);
    a.Box(p.leftStart + 6, coolerTop + 3, p.frameStart + 25, coolerTop + 11, kMetal);
  }
  return a.Finish();
}

const Plan kPlan8KVD30{435, 2, 40, 40, 104, 331, 395, 433, 22, 22, false, 210};
const Plan kPlan8KVD150{430, 2, 40, 40, 132, 297, 392, 428, 12, 12, false, 210};
const Plan kPlan8KVT514{430, 2, 36, 36, 120, 347, 398, 428, 16, 26, true, 210};
const Plan kPlan8KVT1460{430, 2, 40, 40, 132, 297, 392, 428, 14, 22, true, 210};
const Plan kPlan8KVT30150{430, 2, 40, 40, 132, 297, 392, 428, 12, 16, true, 214};
const Plan kPlan8KVT60150{430, 22, 58, 40, 132, 297, 392, 428, 12, 16, true, 214};

}  // namespace eight

// ---------------------------------------------------------------------------
// 14-inch models: side elevation with the big air drive in the middle.
namespace fourteen {

QImage Elevation(bool twoStage) {
  const int width = twoStage ? 363 : 382;
  const int height = twoStage ? 150 : 149;
  Art a(width, height);
  const int axis = 70;
  const int base = height - 11;
  const int airStart = twoStage ? 74 : 80;
  const int airEnd = twoStage ? 272 : 286;
  // Base frame and its holes.
  a.Box(18, base, width - 18, height, kMetal);
  for (int hole : {30, 147, 263}) {
    a.HiddenV(hole - 4, base + 1, height - 1);
    a.HiddenV(hole + 4, base + 1, height - 1);
  }
  // Gas ends.
  const int leftHalf = twoStage ? 14 : 20;
  const int rightHalf = twoStage ? 22 : 20;
  a.Box(0, axis - 30, 28, axis + 31, kMetal);
  a.Box(27, axis - leftHalf, airStart + 1, axis + leftHalf + 1, kPale);
  a.Box(airEnd - 1, axis - rightHalf, width - 29, axis + rightHalf + 1, kPale);
  a.Box(width - 30, axis - 30, width, axis + 31, kMetal);
  a.CentreH(2, width - 2, axis);
  for (int x : {8, width - 22}) a.Box(x, axis + 30, x + 14, base, kMetal);  // gas-end stands
  // Air drive.
  a.Fill(airStart + 16, 9, airEnd - 16, 131, kCyan);
  a.HLine(airStart + 16, airEnd - 16, 9);
  a.HLine(airStart + 16, airEnd - 16, 130);
  for (int y : {3, 133}) {
    a.Fill(airStart + 16, y, airEnd - 16, y + 3, kMetal);
    a.HLine(airStart + 16, airEnd - 16, y);
    a.HLine(airStart + 16, airEnd - 16, y + 2);
  }
  a.Box(airStart, 0, airStart + 17, base, kMetal);
  a.Box(airEnd - 17, 0, airEnd, base, kMetal);
  FittingSideH(a, airStart - 8, airStart, 30, 6);  // air inlet
  a.CentreV((airStart + airEnd) / 2, 7, base - 1);   // the air drive's centre line, dimensioned from the left end
  // Aftercooler under the right gas barrel.
  Fins(a, airEnd + 6, axis + rightHalf + 10, width - 36, axis + rightHalf + 26, 4);
  a.Box(width - 37, axis + rightHalf + 14, width - 29, axis + rightHalf + 22, kMetal);
  return a.Finish();
}

}  // namespace fourteen

QImage Crop(const QImage& image, int x, int y, int w, int h) {
  QImage piece(w, h, QImage::Format_RGB32);
  piece.fill(kPaper);
  QPainter p(&piece);
  p.drawImage(-x, -y, image);
  return piece;
}

std::map<QString, QImage> DrawAll() {
  using namespace small;
  std::map<QString, QImage> out;
  out["KVD4compImage"] = KVD4comp();
  out["KV62ctrImage"] = MiddleHead(false);
  out["KV15btmImage"] = KV15btm();
  out["KV15topImage"] = KV15top();
  out["KVD1btmImage"] = KVD1btm();
  out["fixPlanImage"] = FixPlan();
  out["KV303btmImage"] = KV303btm();
  out["KVD7LeftImage"] = DoubleActingLeft(false);
  out["KVD7RightImage"] = DoubleActingRight(false);
  out["KVD32ctrImage"] = MiddleHead(true);
  out["KVT7RightImage"] = DoubleActingRight(true);
  out["KVT7LeftImage"] = DoubleActingLeft(true);
  {
    // The valve is cut from the assembled two-air-head two-stage elevation, so the
    // head and rods behind it carry on through the cut.
    Art assembly(521, 155);
    assembly.Draw(0, 0, out["KVT7LeftImage"]);
    assembly.Draw(259, 0, out["KVD32ctrImage"]);
    assembly.Draw(365, 0, out["KVT7RightImage"]);
    ReliefValve(assembly, 359, 0);
    out["KVTreliefValveImage"] = Crop(assembly.Finish(), 359, 0, 23, 28);
  }
  out["E8KVD2Image"] = eight::Elevation(eight::k8KVD2, 410);
  out["E8KVD1overlayImage"] = Crop(eight::Elevation(eight::k8KVD1, 419), 226, 60, 193, 138);
  out["E8KVD28overlayImage"] = Crop(eight::Elevation(eight::k8KVD28, 411), 226, 60, 185, 140);
  out["E8KVD30Image"] = eight::PlanView(eight::kPlan8KVD30);
  out["E8KVDend1Image"] = eight::EndView(false, 211);
  out["E8KVD150Image"] = eight::PlanView(eight::kPlan8KVD150);
  out["E8KVT514Image"] = eight::PlanView(eight::kPlan8KVT514);
  out["E8KVTend2Image"] = eight::EndView(true, 210);
  out["E8KVT1460Image"] = eight::PlanView(eight::kPlan8KVT1460);
  out["E8KVT30150Image"] = eight::PlanView(eight::kPlan8KVT30150);
  out["F14KVD125Image"] = fourteen::Elevation(false);
  out["F14KVT125315Image"] = fourteen::Elevation(true);
  out["E8KVT60150overlayImage"] = Crop(eight::PlanView(eight::kPlan8KVT60150), 0, 0, 77, 215);
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: drawing_bitmaps_generator OUTPUT_FOLDER\n");
    return 2;
  }
  const std::map<QString, QImage> pictures = DrawAll();
  return WritePictures(QString::fromLocal8Bit(argv[1]), NamedPictures(pictures.begin(), pictures.end()));
}
