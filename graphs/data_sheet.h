#pragma once
// The data sheet: one page with the selected office's name, a title with the
// date, the picture of the Dimensions & Graphs screen and a contact line.
#include <QRect>
#include <QString>
#include <optional>

#include "catalogue/shared_state.h"
#include "graphs/picture_bytes.h"
#include "platform/printer.h"

inline const QString kDataSheetDocumentTitle = QStringLiteral("Quorin gas boosters");
inline const QString kDataSheetTitle = QStringLiteral("Gas Booster Data sheet");

// Where the sheet put things, in device pixels.
struct DataSheetLayout {
  int PageWidth = 0;
  int PageHeight = 0;
  int Gap = 0;            // page height div 320
  int LineStep = 0;       // text height of the heading font + 2
  int TitleY = 0;         // the title line, with the date on it
  int DateX = 0;          // five sixths of the page width
  int PictureWidth = 0;   // page width less the side margins
  int PictureHeight = 0;  // in the proportions of the selected-model picture, 485 / 617
  QRect PictureArea;      // the rectangle the picture is scaled into
  int ContactY = 0;       // the "Please contact" line
};

// The data sheet's margins: half an inch left, right and top, none at the bottom.
void SetDataSheetMargins();

// Prints the sheet on `printer` (its output already chosen) for `office`
// with `date`; empty when the output could not be opened.
// The screen's 619 x 461 picture is painted again through the page's painter, so lines
// stay lines and texts stay text at any zoom, laid out as on the screen.
std::optional<DataSheetLayout> PrintDataSheet(platform::Printer& printer, const PictureRepaint& picture,
                                              const TAddressData& office, const QString& date);

// The text a failed print reports.
inline const QString kDataSheetPrintFailed = QStringLiteral("The data sheet could not be printed.");
