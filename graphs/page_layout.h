#pragma once
// Page layout of printed pages: the printer's page size, the height of a text
// line and the margins. A printout holds its own layout value, so any number of
// printouts are laid out at once; each starts from the margins it wants.
#include "platform/printer.h"

struct PageLayout {
  // Margins in inches; a default layout has the margins the program starts with.
  double LeftMargin = 0;
  double RightMargin = 0.25;
  double TopMargin = 0.5;
  double BottomMargin = 0;

  int PrintLineHeight = 0;     // device pixels of one text line
  int PrintPixelsPerInch = 0;  // of the printer font
  int PrintLinesPerPage = 0;   // text lines between the top and bottom margins
  int PrintLineCount = 0;      // lines printed on the current page
  int PrintX = 0;              // left edge of printed text, device pixels
  int PrintY = 0;              // top of the next thing to print, device pixels
};

// Page width and height in device pixels; `wide` when width / height, taken
// inverted in landscape orientation, is greater than 1.
void PageMetrics(platform::Printer& printer, int& width, int& height, bool& wide);

// Prepares the layout's values from the printer canvas's current font and its
// margins; prints a single space at the page origin first. Needs a begun document.
void PrintMetrics(platform::Printer& printer, PageLayout& layout);
