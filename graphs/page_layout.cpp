/*
 * Measures the printer's page and fills a layout's computed fields from the printer font and the
 * margins, so both must be set before PrintMetrics runs.
 */
#include "graphs/page_layout.h"

#include <cstdlib>

#include "platform/numbers.h"

void PageMetrics(platform::Printer& printer, int& width, int& height, bool& wide) {
  width = printer.PageWidth();
  height = printer.PageHeight();
  wide = false;
  // An empty page size leaves wide false and avoids dividing by zero.
  if (width <= 0 || height <= 0) return;
  double ratio = static_cast<double>(width) / height;
  if (printer.PageOrientation() == platform::Orientation::Landscape) ratio = 1 / ratio;
  wide = ratio > 1;
}

void PrintMetrics(platform::Printer& printer, PageLayout& layout) {
  platform::Canvas& canvas = printer.PrinterCanvas();
  canvas.TextOut(0, 0, QStringLiteral(" "));
  // The font's height in device pixels, as a point size converts at the printer's resolution.
  const int resolution = std::abs(printer.Resolution());
  const int fontHeight = platform::RoundToInt(canvas.CanvasFont().Size * resolution / 72.0);
  layout.PrintLineHeight = platform::TruncToInt(std::abs(fontHeight) * 1.15);
  layout.PrintPixelsPerInch = resolution;
  if (layout.PrintLineHeight > 0) {
    // A size 10 font at 600 dpi gives a height of 83 and lines of 95 pixels. A 7000-pixel page
    // holds 73 of them; the default margins take 3 + 1 at the top and 0 + 1 at the bottom, leaving
    // 68.
    layout.PrintLinesPerPage =
        printer.PageHeight() / layout.PrintLineHeight -
        (platform::TruncToInt(layout.PrintPixelsPerInch * layout.TopMargin / layout.PrintLineHeight) + 1) -
        (platform::TruncToInt(layout.PrintPixelsPerInch * layout.BottomMargin / layout.PrintLineHeight) + 1);
  } else {
    layout.PrintLinesPerPage = 0;
  }
  layout.PrintLineCount = 0;
  layout.PrintX = platform::TruncToInt(layout.PrintPixelsPerInch * layout.LeftMargin);
  layout.PrintY = platform::TruncToInt(layout.PrintPixelsPerInch * layout.TopMargin);
}
