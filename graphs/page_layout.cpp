/*
 * Computes the shared print layout from the printer, its font and the margins. Margins have to be
 * set before PrintMetrics runs, since it turns them into the start position and the line count;
 * changing one later has no effect until it runs again. PageMetrics only reports the page's size
 * and shape and leaves the shared values alone.
 */
#include "graphs/page_layout.h"

#include <cstdlib>

#include "platform/numbers.h"

void ResetPageLayout() {
  LeftMargin = 0;
  RightMargin = 0.25;
  TopMargin = 0.5;
  BottomMargin = 0;
  PrintLineHeight = PrintPixelsPerInch = PrintLinesPerPage = PrintLineCount = PrintX = PrintY = 0;
}

void PageMetrics(platform::Printer& printer, int& width, int& height, bool& wide) {
  width = printer.PageWidth();
  height = printer.PageHeight();
  wide = false;
  // A page without a size leaves wide false and avoids dividing by zero.
  if (width <= 0 || height <= 0) return;
  double ratio = static_cast<double>(width) / height;
  if (printer.PageOrientation() == platform::Orientation::Landscape) ratio = 1 / ratio;
  wide = ratio > 1;
}

void PrintMetrics(platform::Printer& printer) {
  platform::Canvas& canvas = printer.PrinterCanvas();
  canvas.TextOut(0, 0, QStringLiteral(" "));
  // The font's height in device pixels, as a point size converts at the printer's resolution.
  const int resolution = std::abs(printer.Resolution());
  // A 10 point font at 600 pixels per inch gives 83 pixels, and the 1.15 spacing makes the line
  // height 95.
  const int fontHeight = platform::RoundToInt(canvas.CanvasFont().Size * resolution / 72.0);
  PrintLineHeight = platform::TruncToInt(std::abs(fontHeight) * 1.15);
  PrintPixelsPerInch = resolution;
  if (PrintLineHeight > 0) {
    // Each margin costs its whole lines plus one, even a margin of 0. With 95 pixel lines at 600
    // per inch, a 6600 pixel page and margins of 0.5 and 0, this is 69 - 4 - 1 = 64 lines.
    PrintLinesPerPage = printer.PageHeight() / PrintLineHeight -
                        (platform::TruncToInt(PrintPixelsPerInch * TopMargin / PrintLineHeight) + 1) -
                        (platform::TruncToInt(PrintPixelsPerInch * BottomMargin / PrintLineHeight) + 1);
  } else {
    PrintLinesPerPage = 0;
  }
  PrintLineCount = 0;
  PrintX = platform::TruncToInt(PrintPixelsPerInch * LeftMargin);
  PrintY = platform::TruncToInt(PrintPixelsPerInch * TopMargin);
}
