#pragma once
// Page layout of printed pages: the printer's page size, the height of a text
// line and the margins. The values live for the whole run; each printout sets
// the margins it wants before preparing the rest.
#include "platform/printer.h"

// Margins in inches.
inline double LeftMargin = 0;
inline double RightMargin = 0.25;
inline double TopMargin = 0.5;
inline double BottomMargin = 0;

inline int PrintLineHeight = 0;     // device pixels of one text line
inline int PrintPixelsPerInch = 0;  // of the printer font
inline int PrintLinesPerPage = 0;   // text lines between the top and bottom margins
inline int PrintLineCount = 0;      // lines printed on the current page
inline int PrintX = 0;              // left edge of printed text, device pixels
inline int PrintY = 0;              // top of the next thing to print, device pixels

// The margins the program starts with.
void ResetPageLayout();

// Page width and height in device pixels; `wide` when width / height, taken
// inverted in landscape orientation, is greater than 1.
void PageMetrics(platform::Printer& printer, int& width, int& height, bool& wide);

// Prepares the values above from the printer canvas's current font and the
// margins; prints a single space at the page origin first. Needs a begun document.
void PrintMetrics(platform::Printer& printer);
