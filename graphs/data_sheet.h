#pragma once
// The data sheet: one page with the selected office's name, a title with the
// date, the picture of the Dimensions & Graphs screen and a contact line.
#include <QRect>
#include <QString>
#include <optional>
#include <vector>

#include "catalogue/shared_state.h"
#include "graphs/page_layout.h"
#include "graphs/picture_bytes.h"
#include "platform/option_texts.h"
#include "platform/printer.h"
#include "platform/request_declaration.h"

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
  PageLayout Page;        // the page layout as the sheet left it
};

// The data sheet's page layout before it prints: half an inch left, right and top,
// none at the bottom.
PageLayout DataSheetPageLayout();

// Prints the sheet on `printer` (its output already chosen) for `office`
// with `date`, laid out from DataSheetPageLayout(); empty when the output could not be opened.
// The screen's 619 x 461 picture is painted again through the page's painter, so lines
// stay lines and texts stay text at any zoom, laid out as on the screen.
std::optional<DataSheetLayout> PrintDataSheet(platform::Printer& printer, const PictureRepaint& picture,
                                              const TAddressData& office, const QString& date);

// The text a failed print reports.
inline const QString kDataSheetPrintFailed = QStringLiteral("The data sheet could not be printed.");

// What a data sheet shows, as `datasheet` and the web's /api/datasheet.pdf ask for it.
struct DataSheetRequest {
  int Model = 1;        // 1..44
  bool Graph = true;    // the performance graph, else the dimension drawing
  bool Metric = false;  // the graph in bar and l/min
  bool Inches = false;  // the drawing in inches
  double Air = 90;      // the graph's air drive setting, psig
  int Gas = 0;
};
// model, the switches graph or drawing, metric (graph) or inches (drawing), air (graph),
// gas and office; read (but for the office, which the front ends choose among their
// offices) to nullopt with the refusal when they do not fit.
const std::vector<platform::OptionDeclaration>& DataSheetOptions();
std::optional<DataSheetRequest> ReadDataSheetOptions(const platform::OptionTexts& options, platform::Refusal& refusal);
// The Dimensions & Graphs screen's picture the sheet shows, ready to paint as the screen
// paints it (on no image: the sheet paints it as vectors), with what the screen would have
// said while painting it.
PaintedPicture DataSheetPicture(const DataSheetRequest& request);
