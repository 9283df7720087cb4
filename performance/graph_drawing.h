#pragma once
// Paints the performance graph's content (graph_content.h) on a picture: gas
// flow against outlet pressure for five inlet pressures, crossed by lines of
// equal drive-air consumption, in psig and scfm or bar and l/min.
#include <QString>

#include "performance/graph_content.h"
#include "platform/canvas.h"
#include "platform/named_colours.h"

// The named colours the graph uses.
namespace graph_colors = named_colour;

// Repaints the whole picture with the content.
void PaintGraph(platform::Picture& image, const GraphContent& content);

// The ticks of both axes with their labels and grid lines, then the two axes, from
// the origin; in the canvas's current font.
void PaintGraphTicks(platform::Canvas& canvas, QPoint origin, const std::vector<GraphContent::Tick>& outletTicks,
                     const std::vector<GraphContent::Tick>& flowTicks);
// An ellipse label sitting on (x, y), outlined in the current pen colour; leaves the pen at (x, y).
void CircleLabel(platform::Canvas& canvas, int x, int y, const QString& text);
// A boxed label with a leader from (x, y): above the point on single-acting
// models, to its right on the others; leaves the pen at (x, y).
void BoxLabel(platform::Canvas& canvas, int x, int y, const QString& text, bool singleActing);
