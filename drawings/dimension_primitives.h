#pragma once
// The primitives every dimension drawing is built from: dimension lines with
// arrowheads and extension lines, leader callouts, text notes, stage labels and
// the fixing plan. Each draws on the picture's canvas and leaves the canvas state
// (pen, brush, font) as the next primitive expects it.
#include <QColor>
#include <QString>

#include "platform/canvas.h"

// Every dimension and callout of the drawings is drawn in this colour.
inline const QColor kHighlightColour(255, 255, 0);

// Arrowhead selection: horizontal dimensions use the first three, vertical ones the next three;
// any other value draws no arrowhead.
enum ArrowMode : int {
  kArrowLeft = 0,
  kArrowRight = 1,
  kArrowLeftRight = 2,
  kArrowTop = 3,
  kArrowBottom = 4,
  kArrowTopBottom = 5
};

// Label placement 0..8: column LabelPlace mod 3 (before, centred, after) and
// row LabelPlace div 3 (before, centred, after); above 8 (or negative) no column or row.

// The model designation at (500, 430) in arial 12 points, blue, bold and underlined.
void DrawDrawingTitle(platform::Picture& image, const QString& text);

// A dimension from x to x + length at height y (a negative length runs from x + length
// to x); the label is metricText when metric, else inchText. Extension lines run from
// y + extA1 to y + extA2 at the start and y + extB1 to y + extB2 at the end.
void DrawHorizontalDimension(platform::Picture& image, int x, int y, int length, int arrowMode,
                             const QString& metricText, const QString& inchText, int textShift, bool metric,
                             int labelPlace, int extA1, int extA2, int extB1, int extB2, const QColor& colour);

// The same upright: from y to y + length at x; extension lines from x + extA1 to x + extA2
// at the top and x + extB1 to x + extB2 at the bottom; textShift moves the label down.
void DrawVerticalDimension(platform::Picture& image, int x, int y, int length, int arrowMode,
                           const QString& metricText, const QString& inchText, int textShift, bool metric,
                           int labelPlace, int extA1, int extA2, int extB1, int extB2, const QColor& colour);

// An arrowhead touching (x, y), a short stub and a leader to (x + dx, y + dy), and up to
// four lines of text (split at '\r') placed about that point on a background of colour.
void DrawCallout(platform::Picture& image, int x, int y, int dx, int dy, const QString& text, int labelPlace,
                 const QColor& colour, int textShiftX);

// Up to ten lines of text (split at '\r') one below the other, in the canvas's font and brush.
void DrawTextLines(platform::Picture& image, int x, int y, const QString& text);

// Transparent bold 12-point text; font size and style come back as they were.
void DrawStageLabel(platform::Picture& image, int x, int y, const QString& text);

// The two-line notice shown for a model whose drawing does not exist, on white.
void DrawNotWrittenNotice(platform::Picture& image, int x, int y);
inline const QString kNotWrittenNotice =
    QStringLiteral("Sorry......\rThe code for this drawing has not been written yet!");

// The plan of the four-hole fixing pattern with its two dimensions at the right;
// the first dimension reads 25 mm / 1.00" or 33 mm / 1.31".
void DrawFixingPlan25(platform::Picture& image, int x, int y, bool metric);
void DrawFixingPlan33(platform::Picture& image, int x, int y, bool metric);

// Splits text at carriage returns into at most maxLines lines, as the callouts and notes
// do: the first maxLines - 1 pieces each end at a carriage return; the last line is what
// remains when no carriage return is left. `remainder` receives what is left at the end
// (the last line for texts of up to maxLines lines; the undrawn rest for longer ones).
QStringList SplitDrawingLines(const QString& text, int maxLines, QString* remainder = nullptr);
