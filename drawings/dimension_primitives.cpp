/*
 * Draws dimension lines, callouts and notes onto a picture, with a canvas opened on it for each
 * piece. A dimension turns a negative length round, draws its line, arrowheads and extension
 * lines, and writes the label last, because the label may have to blank the line. Callouts and
 * notes split their text first and step down one text height per line. The brush fills both
 * arrowheads and text backgrounds, so its style goes back to solid after transparent text.
 */
#include "drawings/dimension_primitives.h"

#include <QStringList>
#include <cstdlib>
#include <vector>

#include "drawings/drawing_bitmaps.h"

using platform::BrushStyle;
using platform::Canvas;
using platform::Picture;

namespace {

constexpr int kCalloutLines = 4;
constexpr int kTextLines = 10;
const QColor kBlue(0, 0, 255);

// Column (0 before, 1 centred, 2 after) and row of a label placement; -1 when the
// placement draws no label. Negative codes are treated like those above 8: the
// truncating mod and div would give columns the placement rules do not define.
int LabelColumn(int labelPlace) { return labelPlace >= 0 && labelPlace <= 8 ? labelPlace % 3 : -1; }
// Place 5, which the fixing plan passes, gives column 2 and row 1: right of a vertical line and
// centred along it.
int LabelRow(int labelPlace) { return labelPlace >= 0 && labelPlace <= 8 ? labelPlace / 3 : -1; }

QString LabelText(bool metric, const QString& metricText, const QString& inchText) {
  return metric ? metricText : inchText;
}

}  // namespace

// Three pieces a, b and c with maxLines 2 give the lines a and b and the remainder c; with
// maxLines 4 they give all three lines, and the remainder is c again. An empty text gives one
// empty line.
QStringList SplitDrawingLines(const QString& text, int maxLines, QString* remainder) {
  QStringList lines;
  QString rest = text;
  for (int i = 0; i < maxLines; ++i) {
    const qsizetype cr = rest.indexOf(QLatin1Char('\r'));
    if (cr < 0) {
      lines << rest;
      break;
    }
    lines << rest.left(cr);
    rest = rest.mid(cr + 1);
  }
  if (remainder) *remainder = rest;
  return lines;
}

// The font and pen settings stay as set here, unlike in DrawStageLabel, which puts size and style
// back.
void DrawDrawingTitle(Picture& image, const QString& text) {
  Canvas c(image);
  c.CanvasFont().Name = QStringLiteral("arial");
  c.CanvasFont().Size = 12;
  c.CanvasFont().Color = kBlue;
  c.CanvasFont().Bold = true;
  c.CanvasFont().Underline = true;
  c.CanvasPen().Width = 1;
  c.TextOut(500, 430, text);
}

void DrawHorizontalDimension(Picture& image, int x, int y, int length, int arrowMode, const QString& metricText,
                             const QString& inchText, int textShift, bool metric, int labelPlace, int extA1,
                             int extA2, int extB1, int extB2, const QColor& colour) {
  // x = 100 with length -30 becomes x = 70 with length 30. From here on x is the left end, so the
  // extA offsets apply to the left end whatever the sign was.
  if (length < 0) {
    x += length;
    length = -length;
  }
  const QString label = LabelText(metric, metricText, inchText);
  Canvas c(image);
  c.CanvasBrush().Color = colour;

  // The line stops 7 pixels short of both ends, where an arrowhead has its base, even at an end
  // that gets no arrowhead.
  c.MoveTo(x + 7, y);
  c.LineTo(x + length - 7, y);
  if (arrowMode == kArrowLeft || arrowMode == kArrowLeftRight)
    c.Polygon({{x + 1, y}, {x + 7, y - 3}, {x + 7, y + 3}});
  if (arrowMode == kArrowRight || arrowMode == kArrowLeftRight)
    c.Polygon({{x + length - 1, y}, {x + length - 7, y - 3}, {x + length - 7, y + 3}});

  c.MoveTo(x, y + extA1);
  c.LineTo(x, y + extA2);
  c.MoveTo(x + length, y + extB1);
  c.LineTo(x + length, y + extB2);

  c.CanvasBrush().Style = BrushStyle::Clear;
  const int w = c.TextWidth(label);
  // The extra pixel leaves a free row between the line and a label above it.
  const int h = c.TextHeight(QStringLiteral("W")) + 1;
  const int column = LabelColumn(labelPlace);
  const int row = LabelRow(labelPlace);
  if (row == 1) {
    // On the line: blank the line behind the label in the local background colour.
    c.CanvasBrush().Style = BrushStyle::Solid;
    // One pixel right of and below the start lies off both the dimension line and the extension
    // line, so the sample is not taken from either.
    c.CanvasBrush().Color = c.Pixels(x + 1, y + 1);
  }
  if (column >= 0 && !label.isEmpty()) {
    // With x = 100, length 80, a label 30 wide and no shift, the three columns start the text at
    // 110, 125 and 140.
    const int tx = column == 0 ? x + textShift + 10
                   : column == 1 ? x + (length - w) / 2 + textShift
                                 : x + length + textShift - w - 10;
    const int ty = row == 0 ? y - h : row == 1 ? y - h / 2 : y + 2;
    c.TextOut(tx, ty, label);
  }
  // The dimensions and callouts set the brush colour but not its style before filling arrowheads,
  // so the style has to be left solid for the next one.
  c.CanvasBrush().Style = BrushStyle::Solid;
}

void DrawVerticalDimension(Picture& image, int x, int y, int length, int arrowMode, const QString& metricText,
                           const QString& inchText, int textShift, bool metric, int labelPlace, int extA1,
                           int extA2, int extB1, int extB2, const QColor& colour) {
  // The fixing plan's first dimension comes this way: a start at y + 12 with length -25 becomes a
  // line from y - 13 down to y + 12, and extA belongs to its upper end.
  if (length < 0) {
    y += length;
    length = -length;
  }
  const QString label = LabelText(metric, metricText, inchText);
  Canvas c(image);
  c.CanvasBrush().Color = colour;

  c.MoveTo(x, y + 7);
  c.LineTo(x, y + length - 7);
  if (arrowMode == kArrowTop || arrowMode == kArrowTopBottom)
    c.Polygon({{x, y + 1}, {x - 3, y + 7}, {x + 3, y + 7}});
  if (arrowMode == kArrowBottom || arrowMode == kArrowTopBottom)
    c.Polygon({{x, y + length - 1}, {x - 3, y + length - 7}, {x + 3, y + length - 7}});

  c.MoveTo(x + extA1, y);
  c.LineTo(x + extA2, y);
  c.MoveTo(x + extB1, y + length);
  c.LineTo(x + extB2, y + length);

  c.CanvasBrush().Style = BrushStyle::Clear;
  const int w = c.TextWidth(label);
  const int h = c.TextHeight(QStringLiteral("W"));
  const int column = LabelColumn(labelPlace);
  const int row = LabelRow(labelPlace);
  // On an upright line it is the middle column, not the middle row, that puts the label on the
  // line and needs the blanking.
  if (column == 1) {
    c.CanvasBrush().Style = BrushStyle::Solid;
    c.CanvasBrush().Color = c.Pixels(x + 1, y + 1);
  }
  if (column >= 0 && !label.isEmpty()) {
    const int tx = column == 0 ? x - w - 4 : column == 1 ? x - w / 2 : x + 4;
    const int ty = row == 0 ? y + textShift + 10
                   : row == 1 ? y + (length - h) / 2 + textShift
                              : y + length + textShift - h - 10;
    c.TextOut(tx, ty, label);
  }
  c.CanvasBrush().Style = BrushStyle::Solid;
}

void DrawCallout(Picture& image, int x, int y, int dx, int dy, const QString& text, int labelPlace,
                 const QColor& colour, int textShiftX) {
  QString measured;
  // For up to four lines, measured is the last line, and its width alone places the whole block
  // sideways.
  const QStringList lines = SplitDrawingLines(text, kCalloutLines, &measured);
  Canvas c(image);
  c.CanvasBrush().Color = colour;

  // The larger offset decides which way the arrowhead lies; a tie goes to the vertical. With dx =
  // 30 and dy = -40 the head reaches from y to y - 6, the stub to y - 10, and the leader goes on
  // to (x + 30, y - 40).
  if (std::abs(dy) >= std::abs(dx)) {
    const int s = dy < 0 ? -1 : 1;  // upwards or downwards
    c.Polygon({{x, y}, {x - 3, y + 6 * s}, {x + 3, y + 6 * s}});
    c.MoveTo(x, y + 6 * s);
    c.LineTo(x, y + 10 * s);
  } else {
    const int s = dx < 0 ? -1 : 1;  // left or right
    c.Polygon({{x, y}, {x + 6 * s, y - 3}, {x + 6 * s, y + 3}});
    c.MoveTo(x + 6 * s, y);
    c.LineTo(x + 10 * s, y);
  }
  const int px = x + dx;
  const int py = y + dy;
  // Starts where the stub ended, so nothing may move the pen between the branches above and this
  // line.
  c.LineTo(px, py);

  c.CanvasBrush().Style = BrushStyle::Clear;
  const int w = c.TextWidth(measured);
  const int h = c.TextHeight(QStringLiteral("W"));
  const int column = LabelColumn(labelPlace);
  const int row = LabelRow(labelPlace);
  int ax = 0;
  int ay = 0;
  if (column >= 0) {
    ax = column == 0 ? px - w - 4 : column == 1 ? px - w / 2 : px + 4;
    // This places the first line only; further lines go downwards from it. In row 0 with h = 15
    // the first starts at py - 15 and the second at py.
    ay = row == 0 ? py - h : row == 1 ? py - h / 2 : py + 2;
  }
  ax += textShiftX;

  c.CanvasBrush().Style = BrushStyle::Solid;
  // An empty line draws nothing but still takes up its height, because the position comes from the
  // index.
  for (int i = 0; i < lines.size(); ++i)
    if (!lines[i].isEmpty()) c.TextOut(ax, ay + i * h, lines[i]);
}

void DrawTextLines(Picture& image, int x, int y, const QString& text) {
  const QStringList lines = SplitDrawingLines(text, kTextLines);
  Canvas c(image);
  const int h = c.TextHeight(QStringLiteral("W"));
  for (int i = 0; i < lines.size(); ++i)
    if (!lines[i].isEmpty()) c.TextOut(x, y + i * h, lines[i]);
}

void DrawStageLabel(Picture& image, int x, int y, const QString& text) {
  Canvas c(image);
  const platform::Font saved = c.CanvasFont();  // the scratch font: only size and style come back
  // Only the brush style changes, not its colour, and it ends up solid whatever it was before.
  c.CanvasBrush().Style = BrushStyle::Clear;
  c.CanvasFont().Bold = true;
  c.CanvasFont().Underline = false;
  c.CanvasFont().Size = 12;
  c.TextOut(x, y, text);
  c.CanvasBrush().Style = BrushStyle::Solid;
  c.CanvasFont().Bold = saved.Bold;
  c.CanvasFont().Underline = saved.Underline;
  c.CanvasFont().Size = saved.Size;
}

void DrawNotWrittenNotice(Picture& image, int x, int y) {
  // DrawTextLines sets no brush of its own, so the white must be in the picture's state before it
  // is called.
  image.State.CanvasBrush.Color = Qt::white;
  DrawTextLines(image, x, y, kNotWrittenNotice);
}

namespace {

void DrawFixingPlan(Picture& image, int x, int y, bool metric, const QString& firstMetric,
                    const QString& firstInch) {
  {
    // The inner block ends this canvas before the dimensions open their own on the same picture.
    Canvas c(image);
    c.Draw(x, y, GasBoostDrgImagesForm().Bitmap(QStringLiteral("fixPlanImage")));
  }
  // The bitmap is 160 pixels wide, so the dimensions stand 10 pixels to the right of it.
  const int X = x + 170;
  DrawVerticalDimension(image, X, y + 12, -25, kArrowBottom, firstMetric, firstInch, 0, metric, 5, 0, 0, -20, 5,
                        kHighlightColour);
  DrawVerticalDimension(image, X, y + 26, 24, kArrowTopBottom, QStringLiteral(" 51 mm"),
                        QStringLiteral(" 2.00\""), 0, metric, 5, -10, 5, -20, 5, kHighlightColour);
}

}  // namespace

void DrawFixingPlan25(Picture& image, int x, int y, bool metric) {
  // The two plans differ only in the first label; the line beside it is 25 pixels long in both.
  DrawFixingPlan(image, x, y, metric, QStringLiteral(" 25 mm"), QStringLiteral(" 1.00\""));
}

void DrawFixingPlan33(Picture& image, int x, int y, bool metric) {
  DrawFixingPlan(image, x, y, metric, QStringLiteral(" 33 mm"), QStringLiteral(" 1.31\""));
}
