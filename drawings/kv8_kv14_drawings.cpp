#include "drawings/kv8_kv14_drawings.h"

#include <QPoint>
#include <QString>
#include <optional>
#include <vector>

#include "drawings/dimension_primitives.h"
#include "drawings/drawing_bitmaps.h"

using platform::Canvas;
using platform::Picture;

namespace {

// Both texts of a dimension, millimetres first.
struct DimensionTexts {
  QString Metric;
  QString Inch;
};

struct PlacedText {
  QPoint At;
  QString Text;
};

void DrawBitmap(Picture& image, int x, int y, const char* name) {
  Canvas c(image);
  c.Draw(x, y, GasBoostDrgImagesForm().Bitmap(QLatin1String(name)));
}

void SetHeadingStyle(Picture& image, bool on) {
  Canvas c(image);
  c.CanvasFont().Bold = on;
  c.CanvasFont().Underline = on;
}

// Horizontal dimension with arrowheads at both ends and its label centred above the line.
void Across(Picture& image, int x, int y, int length, const DimensionTexts& texts, bool metric, int extA1, int extA2,
            int extB1, int extB2) {
  DrawHorizontalDimension(image, x, y, length, kArrowLeftRight, texts.Metric, texts.Inch, 0, metric, 1, extA1, extA2,
                          extB1, extB2, kHighlightColour);
}

// Vertical dimension with arrowheads at both ends and its label on the line.
void Upright(Picture& image, int x, int y, int length, const DimensionTexts& texts, int textShift, bool metric,
             int extA1, int extA2, int extB1, int extB2) {
  DrawVerticalDimension(image, x, y, length, kArrowTopBottom, texts.Metric, texts.Inch, textShift, metric, 4, extA1,
                        extA2, extB1, extB2, kHighlightColour);
}

void Callout(Picture& image, int x, int y, int dx, int dy, const QString& text, int labelPlace, int textShiftX = 0) {
  DrawCallout(image, x, y, dx, dy, text, labelPlace, kHighlightColour, textShiftX);
}

const QString kFixingHoles = QStringLiteral("Fixings holes\r13.5 mm (17/32\")");

// ---------------------------------------------------------------------------
// Side elevation of 8KVD-1, 8KVD-2 and 8KVD-2.8.

// Where the right gas end of each variant lies in the elevation's pixels (the overlays
// redraw it): right end, top and bottom of the right gas cap (one past the last row),
// right end of the base frame, and the middle and last fixing holes.
struct ElevationGasEnd {
  int RightEnd;
  int CapTop;
  int CapBottom;
  int FrameEnd;
  int MiddleHole;
  int LastHole;
};
constexpr ElevationGasEnd k8KVD1GasEnd{419, 67, 134, 414, 265, 400};
constexpr ElevationGasEnd k8KVD2GasEnd{410, 70, 131, 406, 235, 398};
constexpr ElevationGasEnd k8KVD28GasEnd{410, 74, 127, 400, 283, 382};

// Features common to the three variants.
constexpr int kElevationFrameStart = 36;
constexpr int kElevationFrameBottom = 197;  // one past the base frame's last row
constexpr int kElevationFirstHole = 70;
constexpr int kElevationAirStart = 113;  // outer faces of the two air heads
constexpr int kElevationAirEnd = 262;
constexpr int kElevationFittingTop = 50;  // top of the gas fitting on the left cap
constexpr int kElevationFittingLeft = 8;

}  // namespace

void Draw8KVD1(Picture& image, int x, int y, bool metric, int model) {
  const ElevationGasEnd& gas = model == 27 ? k8KVD1GasEnd : model == 29 ? k8KVD28GasEnd : k8KVD2GasEnd;
  DrawBitmap(image, x, y, "E8KVD2Image");

  // The rows stand well below the frame, so the fixing callout's label to their left stays
  // clear of the first row's labels.
  const int row1 = y + 262;
  const int row2 = y + 288;
  const int frameGap = y + kElevationFrameBottom + 3;  // extension lines start just under the frame

  const int leftX = x - 30;
  Upright(image, leftX, y + kElevationFittingTop, kElevationFrameBottom - kElevationFittingTop,
          {QStringLiteral(" 278 mm"), QStringLiteral("11.0\"")}, 0, metric, -5, x + kElevationFittingLeft - 2 - leftX,
          -5, x + kElevationFrameStart - 3 - leftX);
  Across(image, x + kElevationAirStart, row1, kElevationAirEnd - kElevationAirStart,
         {QStringLiteral("  288 mm"), QStringLiteral(" 11.4\"")}, metric, frameGap - row1, 5, frameGap - row1, 5);
  // From the frame's end to the first hole: one arrowhead, at the hole, the label out to the left.
  DrawHorizontalDimension(image, x + kElevationFirstHole, row1, kElevationFrameStart - kElevationFirstHole, kArrowRight,
                          QStringLiteral("  65 mm"), QStringLiteral(" 2.6\""), -18, metric, 1, 0, 0, frameGap - row1, 5,
                          kHighlightColour);

  const int firstHole = x + kElevationFirstHole;
  const int middleHole = x + gas.MiddleHole;
  const int lastHole = x + gas.LastHole;
  const int rightEnd = x + gas.RightEnd - 1;
  const int capGap = y + gas.CapBottom + 3;
  const int above = y - 30;
  const int leftCapTop = y + 70;
  auto overall = [&](const DimensionTexts& texts) {
    Across(image, x, above, rightEnd - x, texts, metric, -5, leftCapTop - 3 - above, -5, y + gas.CapTop - 3 - above);
  };
  auto secondRow = [&](int from, int to, const DimensionTexts& texts) {
    Across(image, from, row2, to - from, texts, metric, frameGap - row2, 5, frameGap - row2, 5);
  };
  auto rightGasEnd = [&](const DimensionTexts& texts) {
    Across(image, x + kElevationAirEnd, row1, rightEnd - x - kElevationAirEnd, texts, metric, 0, 0, capGap - row1, 5);
  };
  switch (model) {
    case 27:
      DrawBitmap(image, x + 226, y + 60, "E8KVD1overlayImage");
      overall({QStringLiteral("  813 mm"), QStringLiteral("  32.0\"")});
      secondRow(firstHole, middleHole, {QStringLiteral(" 375 mm"), QStringLiteral(" 14.8\"")});
      secondRow(middleHole, lastHole, {QStringLiteral(" 260 mm"), QStringLiteral(" 10.2\"")});
      rightGasEnd({QStringLiteral("  307 mm"), QStringLiteral(" 12.1\"")});
      break;
    case 29:
      DrawBitmap(image, x + 226, y + 60, "E8KVD28overlayImage");
      overall({QStringLiteral("  782 mm"), QStringLiteral("  30.8\"")});
      secondRow(firstHole, middleHole, {QStringLiteral(" 409 mm"), QStringLiteral(" 16.1\"")});
      secondRow(middleHole, lastHole, {QStringLiteral(" 191 mm"), QStringLiteral("7.5\"")});
      rightGasEnd({QStringLiteral("  283 mm"), QStringLiteral(" 11.1\"")});
      break;
    default:  // 8KVD-2: no overlay, one dimension across all three holes
      overall({QStringLiteral("  782 mm"), QStringLiteral("  30.8\"")});
      secondRow(firstHole, lastHole, {QStringLiteral("  635 mm"), QStringLiteral(" 25.0\"")});
      rightGasEnd({QStringLiteral("  283 mm"), QStringLiteral(" 11.1\"")});
      break;
  }

  // Right gas end: from the underside of its cap down to the base.
  const int rightX = rightEnd + 26;
  Upright(image, rightX, y + gas.CapBottom, kElevationFrameBottom - gas.CapBottom,
          {QStringLiteral(" 124 mm"), QStringLiteral("4.9\"")}, 0, metric, rightEnd + 3 - rightX, 5,
          x + gas.FrameEnd + 2 - rightX, 5);
  // Onto the first hole's near side, at the frame's mid-height.
  Callout(image, firstHole - 4, y + 190, -56, 18, QStringLiteral("Fixings 6 holes\r13.5 mm (17/32\")"), 3);

  const bool threeQuarterPorts = model != 29;
  DrawTextLines(image, 202, 400,
                threeQuarterPorts ? QStringLiteral("Inlet Gas Ports: 3/4\" NPT (2ea.)")
                                  : QStringLiteral("Inlet Gas Ports: 1/2\" NPT (2ea.)"));
  DrawTextLines(image, 200, 420,
                threeQuarterPorts ? QStringLiteral("Outlet Gas Ports: 3/4\" NPT (2ea.)")
                                  : QStringLiteral("Outlet Gas Ports: 1/2\" NPT (2ea.)"));
  DrawTextLines(image, 10, 4, QStringLiteral("Net weight 55 kg\rBoxed weight 60 kg\rBox size 100 x 60 x 40 cm"));
}

namespace {

// ---------------------------------------------------------------------------
// Plan and typical end elevation of the larger 8-inch models.

// The plan bitmap's features in its own pixels (ends exclusive, as drawn): gas caps from
// LeftEnd to RightEnd, air heads' outer faces AirStart and AirEnd, the right gas cap from
// RightCapStart; the base frame's first holes at FrameStart + 6 and the cooler's underside
// at CoolerBottom. Every plan has its gas caps on rows 55 to 154 and its axis on row 105.
struct PlanPicture {
  const char* Bitmap;
  int LeftEnd;
  int RightEnd;
  int AirStart;
  int AirEnd;
  int RightCapStart;
  int FrameStart;
  int CoolerBottom;
};
constexpr PlanPicture kPlan8KVD30{"E8KVD30Image", 2, 433, 104, 331, 395, 40, 210};
constexpr PlanPicture kPlan8KVD150{"E8KVD150Image", 2, 428, 132, 297, 392, 40, 210};
constexpr PlanPicture kPlan8KVT514{"E8KVT514Image", 2, 428, 120, 347, 398, 36, 210};
constexpr PlanPicture kPlan8KVT1460{"E8KVT1460Image", 2, 428, 132, 297, 392, 40, 210};
constexpr PlanPicture kPlan8KVT30150{"E8KVT30150Image", 2, 428, 132, 297, 392, 40, 214};
constexpr int kPlanCapTop = 55;
constexpr int kPlanCapBottom = 155;
constexpr int kPlanAxis = 105;
constexpr int kPlanFrameTop = 4;
constexpr int kPlanAirHeadTop = 20;
constexpr int kPlanHoleRow = 14;     // the base frame's rear fixing holes, radius 5
constexpr int kPlanPortOffset = 25;  // ports above and below the axis
constexpr int kPlanPortRadius = 6;
// The 8KVT-60/150 overlay moves the left gas cap this far to the right.
constexpr int kOverlayLeftShift = 20;

struct PlanDrawing {
  const PlanPicture* Picture;
  bool TwoStage;
  bool Overlay;  // 8KVT-60/150: shorter left gas end
  DimensionTexts Above;
  DimensionTexts Below;
  DimensionTexts Right;
  std::optional<DimensionTexts> SecondRight;  // 8KVT-30/150 and 60/150: axis to the cooler's underside
  std::vector<PlacedText> PortNotes;
  std::vector<PlacedText> StageLabels;  // offsets from the plan's origin
};

const DimensionTexts kPlanLeft{QStringLiteral("178 mm"), QStringLiteral("7.0\"")};

std::vector<PlacedText> TwoPortNotes(const char* inlet, const char* outlet) {
  return {{{182, 424}, QString::fromUtf8(inlet)}, {{180, 440}, QString::fromUtf8(outlet)}};
}

void DrawPlanLayout(Picture& image, int x, int y, bool metric, const PlanDrawing& d) {
  const PlanPicture& p = *d.Picture;
  // Fixed part: bitmaps, headings on white, the end elevation's callouts and height.
  DrawBitmap(image, x, y, p.Bitmap);
  if (d.Overlay) DrawBitmap(image, x, y, "E8KVT60150overlayImage");
  DrawBitmap(image, 375, 6, d.TwoStage ? "E8KVTend2Image" : "E8KVDend1Image");
  SetHeadingStyle(image, true);
  DrawTextLines(image, 300, 10, QStringLiteral("TYPICAL END\rELEVATION"));
  DrawTextLines(image, 370, 418, QStringLiteral("PLAN"));
  SetHeadingStyle(image, false);
  Callout(image, 477, 15, -130, 40, QStringLiteral("Air inlet\r3/4\" NPT"), 4);
  DrawVerticalDimension(image, 588, 6, 161, kArrowTopBottom, QStringLiteral("310 mm"), QStringLiteral("12.2\""), 30,
                        metric, 4, -35, 5, -35, 5, kHighlightColour);
  if (d.TwoStage)
    Callout(image, 513, 83, 52, -14, QStringLiteral("Gas Inlet\rPort"), 4);
  else
    Callout(image, 577, 83, 0, -45, QStringLiteral("Gas Inlet\rPort    "), 4, 3);
  Callout(image, 383, 126, -64, -18, QStringLiteral("Gas Outlet\rPort"), 4);

  // The plan's dimensions: left, above, below, right.
  const int leftEnd = x + p.LeftEnd + (d.Overlay ? kOverlayLeftShift : 0);
  const int rightEnd = x + p.RightEnd - 1;
  const int capBottomGap = y + kPlanCapBottom + 3;
  const int frameRight = x + p.RightCapStart + 8;    // the frame's right side, top row
  const int coolerRight = x + p.RightCapStart + 18;  // the cooler's pipe, bottom row

  // The left gas end's width; its label stands in the white corner above, clear of the cap.
  const int leftX = x - 12;
  Upright(image, leftX, y + kPlanCapTop, kPlanCapBottom - kPlanCapTop - 1, kPlanLeft, -61, metric, -5,
          leftEnd - 2 - leftX, -5, leftEnd - 2 - leftX);
  const int aboveY = y - 15;
  const int airHeadGap = y + kPlanAirHeadTop - 3 - aboveY;
  Across(image, x + p.AirStart, aboveY, p.AirEnd - 1 - p.AirStart, d.Above, metric, -5, airHeadGap, -5, airHeadGap);
  const int belowY = y + 232;
  Across(image, leftEnd, belowY, rightEnd - leftEnd, d.Below, metric, capBottomGap - belowY, 5, capBottomGap - belowY,
         5);
  // Overall width: frame top to the cooler's underside. With a second dimension further out,
  // this one moves in and its label up, clear of the second one's extension line at the axis.
  const int rightX = d.SecondRight ? x + 505 : x + 548;
  Upright(image, rightX, y + kPlanFrameTop, p.CoolerBottom - kPlanFrameTop, d.Right, d.SecondRight ? -30 : 0, metric,
          frameRight + 3 - rightX, 5, coolerRight + 3 - rightX, 5);
  if (d.SecondRight) {
    const int secondX = x + 550;
    Upright(image, secondX, y + kPlanAxis, p.CoolerBottom - kPlanAxis, *d.SecondRight, 0, metric,
            rightEnd + 4 - secondX, 5, coolerRight + 3 - secondX, 5);
  }

  // Callouts: a fixing hole, the right gas end's ports, the cooler.
  Callout(image, x + p.FrameStart + 6, y + kPlanHoleRow - 6, -30, -54, kFixingHoles, 1);
  const int portX = x + (p.RightCapStart + p.RightEnd) / 2 + kPlanPortRadius + 1;
  const int labelX = x + 451;
  Callout(image, portX, y + kPlanAxis + kPlanPortOffset, labelX - portX, 0, QStringLiteral("Gas Inlet\rPort"), 4);
  Callout(image, portX, y + kPlanAxis - kPlanPortOffset, labelX - portX, -28, QStringLiteral("Gas Outlet\rPort"), 4);
  Callout(image, x + p.FrameStart + 64, y + p.CoolerBottom, -44, 48,
          d.TwoStage ? QStringLiteral("InterCooler /\r Aftercooler") : QStringLiteral("Aftercooler"), 4);

  for (const PlacedText& note : d.PortNotes) DrawTextLines(image, note.At.x(), note.At.y(), note.Text);
  DrawTextLines(image, 10, 4, QStringLiteral("Net weight 54.5 kg\rBoxed weight 61.5 kg\rBox size 91.5 x 51 x 40 cm"));
  for (const PlacedText& label : d.StageLabels) DrawStageLabel(image, x + label.At.x(), y + label.At.y(), label.Text);
}

const DimensionTexts kPlanAbove406{QStringLiteral("  406 mm"), QStringLiteral(" 16.0\"")};
const DimensionTexts kPlanAbove295{QStringLiteral("  295 mm"), QStringLiteral(" 11.6\"")};
const DimensionTexts kPlanBelow775{QStringLiteral("  775 mm"), QStringLiteral("  30.2\"")};
const DimensionTexts kPlanBelow816{QStringLiteral("  816 mm"), QStringLiteral("  32.1\"")};
const DimensionTexts kPlanBelow762{QStringLiteral("  762 mm"), QStringLiteral("  30.0\"")};
const DimensionTexts kPlanRight335{QStringLiteral(" 335 mm"), QStringLiteral("13.2\"")};

// ---------------------------------------------------------------------------
// Side elevation of the 14-inch models.

struct FourteenInchPicture {
  const char* Bitmap;
  int Width;
  int Height;
  int AirStart;  // outer face of the left air head
  int AirEnd;    // outer face of the right air head
  int CoolerLeft;
  int CoolerBottom;  // one past the aftercooler's last row
};
constexpr FourteenInchPicture k14KVDPicture{"F14KVD125Image", 382, 149, 80, 286, 292, 116};
constexpr FourteenInchPicture k14KVTPicture{"F14KVT125315Image", 363, 150, 74, 272, 278, 118};
constexpr int kAirHeadThickness = 17;
constexpr int kFourteenCapTop = 40;
constexpr int kFourteenFrameStart = 18;
constexpr int kFourteenHoles[] = {30, 147, 263};

void Draw14Inch(Picture& image, int x, int y, bool metric, const FourteenInchPicture& p) {
  DrawBitmap(image, x, y, p.Bitmap);
  const int rightEnd = x + p.Width - 1;
  const int bottom = y + p.Height;
  const int centreLine = x + (p.AirStart + p.AirEnd) / 2;
  const int cylinderStart = x + p.AirStart + kAirHeadThickness;
  // Stacked above, all from the left end: overall, to the air drive's centre line, to the
  // start of the air cylinder.
  const int row1 = y - 45;
  const int row2 = y - 25;
  const int row3 = y - 5;
  const int capGap = y + kFourteenCapTop - 3;  // both gas caps start on this row
  Across(image, x, row1, rightEnd - x, {QStringLiteral("  1060 mm"), QStringLiteral("  41.75\"")}, metric, -5,
         capGap - row1, -5, capGap - row1);
  Across(image, x, row2, centreLine - x, {QStringLiteral("  524 mm"), QStringLiteral("  20.625\"")}, metric, -5,
         capGap - row2, -5, y - 2 - row2);
  Across(image, x, row3, cylinderStart - x, {QStringLiteral("  270 mm"), QStringLiteral("  10.625\"")}, metric, -5,
         capGap - row3, -5, y + 2 - row3);
  const int leftX = x - 30;
  Upright(image, leftX, y, p.Height, {QStringLiteral("432 mm"), QStringLiteral("17.0\"")}, 0, metric, -5,
          x + p.AirStart - 5 - leftX, -5, x + kFourteenFrameStart - 3 - leftX);
  const int belowY = bottom + 25;
  const int frameGap = bottom + 3 - belowY;
  Across(image, x + kFourteenHoles[0], belowY, kFourteenHoles[1] - kFourteenHoles[0],
         {QStringLiteral("  324 mm"), QStringLiteral(" 12.75\"")}, metric, frameGap, 5, frameGap, 5);
  Across(image, x + kFourteenHoles[1], belowY, kFourteenHoles[2] - kFourteenHoles[1],
         {QStringLiteral("  321 mm"), QStringLiteral(" 12.625\"")}, metric, frameGap, 5, frameGap, 5);
  Callout(image, x + kFourteenHoles[0] - 4, bottom, -40, 50, kFixingHoles, 0);  // onto the first hole, from below
  Callout(image, x + p.CoolerLeft + 20, y + p.CoolerBottom, 40, 75, QStringLiteral("58317 Aftercooler"), 8);
  DrawTextLines(image, 180, 440, QStringLiteral("Inlet / Outlet Gas Port: 3/8\" Superpressure"));
  DrawTextLines(image, 10, 4, QStringLiteral("Net weight 70 kg\rBoxed weight 90 kg\rBox size 120 x 86 x 70 cm"));
  DrawTextLines(image, 20, 440, metric ? QStringLiteral("Width  510 mm") : QStringLiteral("Width  20.0\""));
}

}  // namespace

void Draw8KVD5(Picture& image, int x, int y, bool metric, int model) {
  PlanDrawing d{
      &kPlan8KVD30, false, false, kPlanAbove406, kPlanBelow775, {QStringLiteral(" 362 mm"), QStringLiteral("14.2\"")},
      std::nullopt, {},    {}};
  switch (model) {
    case 30:
      d.PortNotes = TwoPortNotes("Inlet Gas Port: 3/4\" NPT", "Outlet Gas Port: 1/4\" NPT");
      break;
    case 31:
      d.PortNotes = TwoPortNotes("Inlet Gas Port: 3/8\" NPT", "Outlet Gas Port: 1/4\" NPT");
      break;
    case 32:
      d.PortNotes = TwoPortNotes("Inlet Gas Port: 1/4\" NPT", "Outlet Gas Port: 1/4\" NPT");
      break;
    default:  // 8KVD-60
      d.PortNotes = TwoPortNotes("Inlet Gas Port: 1/4\" NPT", "Outlet Gas Port: 1/4\" Superpressure");
      break;
  }
  DrawPlanLayout(image, x, y, metric, d);
}

void Draw8KVD150(Picture& image, int x, int y, bool metric, int /*model*/) {
  // One note for both ports, on the lower of the two note lines.
  const PlanDrawing d{&kPlan8KVD150,
                      false,
                      false,
                      {QStringLiteral("  295 mm"), QStringLiteral(" 11.62\"")},
                      kPlanBelow762,
                      {QStringLiteral(" 410 mm"), QStringLiteral("16.12\"")},
                      std::nullopt,
                      {{{182, 440}, QStringLiteral("Inlet / Outlet Gas Ports: 1/4\" Superpressure")}},
                      {}};
  DrawPlanLayout(image, x, y, metric, d);
}

void Draw8KVT5(Picture& image, int x, int y, bool metric, int model) {
  PlanDrawing d{&kPlan8KVT514, true, false, kPlanAbove406, model == 35 ? kPlanBelow775 : kPlanBelow816, kPlanRight335,
                std::nullopt,  {},   {}};
  switch (model) {
    case 35:
      d.PortNotes = TwoPortNotes("Inlet Gas Port: 1/2\" NPT", "Outlet Gas Port: 1/4\" NPT");
      d.StageLabels = {{{80, 88}, QStringLiteral("-14")}, {{352, 90}, QStringLiteral("-5")}};
      break;
    case 36:
      d.PortNotes = TwoPortNotes("Inlet Gas Port: 3/8\" NPT", "Outlet Gas Port: 1/4\" NPT");
      d.StageLabels = {{{80, 88}, QStringLiteral("-30")}, {{352, 90}, QStringLiteral("-5")}};
      break;
    default:  // 8KVT-14/30
      d.PortNotes = TwoPortNotes("Inlet Gas Port: 3/8\" NPT", "Outlet Gas Port: 1/4\" NPT");
      d.StageLabels = {{{80, 88}, QStringLiteral("-30")}, {{347, 92}, QStringLiteral("-14")}};
      break;
  }
  DrawPlanLayout(image, x, y, metric, d);
}

void Draw8KVT14(Picture& image, int x, int y, bool metric, int model) {
  PlanDrawing d{&kPlan8KVT1460, true, false, kPlanAbove295, kPlanBelow816, kPlanRight335, std::nullopt, {}, {}};
  if (model == 38) {
    d.PortNotes = TwoPortNotes("Inlet Gas Port: 3/8\" NPT", "Outlet Gas Port: 1/4\" Superpressure");
    d.StageLabels = {{{80, 88}, QStringLiteral("-60")}, {{347, 92}, QStringLiteral("-14")}};
  } else {  // 8KVT-30/60
    d.PortNotes = TwoPortNotes("Inlet Gas Port: 1/4\" NPT", "Outlet Gas Port: 1/4\" Superpressure");
    d.StageLabels = {{{80, 88}, QStringLiteral("-60")}, {{347, 93}, QStringLiteral("-30")}};
  }
  DrawPlanLayout(image, x, y, metric, d);
}

void Draw8KVT30(Picture& image, int x, int y, bool metric, int model) {
  const bool sixty = model == 41;
  // 8KVT-60/150's shorter left gas end: the overall length starts 20 pixels further right.
  const PlanDrawing d{
      &kPlan8KVT30150,
      true,
      sixty,
      kPlanAbove295,
      sixty ? kPlanBelow762 : kPlanBelow816,
      {QStringLiteral(" 366 mm"), QStringLiteral("14.42\"")},
      DimensionTexts{QStringLiteral(" 188 mm"), QStringLiteral("7.4\"")},
      TwoPortNotes("Inlet Gas Port: 1/4\" NPT", "Outlet Gas Port: 1/4\" Superpressure"),
      {{{80, 88}, QStringLiteral("-150")}, {{347, 93}, sixty ? QStringLiteral("-60") : QStringLiteral("-30")}}};
  DrawPlanLayout(image, x, y, metric, d);
}

void Draw14KVD(Picture& image, int x, int y, bool metric, int /*model*/) {
  Draw14Inch(image, x, y, metric, k14KVDPicture);
}

void Draw14KVT(Picture& image, int x, int y, bool metric, int /*model*/) {
  Draw14Inch(image, x, y, metric, k14KVTPicture);
}
