/*
 * Prints a one-page data sheet from top to bottom: office name, title and date, the model's
 * picture, then the contact lines. PrintX and PrintY are a shared print position that each block
 * moves down, and the shared margins fix the picture's width, so SetDataSheetMargins belongs
 * before PrintDataSheet. The positions used are returned as a layout, or nothing if the document
 * cannot be started or finished.
 */
#include "graphs/data_sheet.h"

#include "drawings/model_drawing.h"
#include "graphs/page_layout.h"
#include "performance/graph_drawing.h"
#include "platform/numbers.h"

namespace {
// The printed picture keeps the proportions of the Selected Model display's image.
constexpr int kPictureRatioWidth = 617;
constexpr int kPictureRatioHeight = 485;
}  // namespace

// In inches, since they are multiplied by PrintPixelsPerInch: 0.5 is 300 pixels at 600 per inch.
void SetDataSheetMargins() {
  LeftMargin = 0.5;
  RightMargin = 0.5;
  TopMargin = 0.5;
  BottomMargin = 0;
}

std::optional<DataSheetLayout> PrintDataSheet(platform::Printer& printer, const PictureRepaint& picture,
                                              const TAddressData& office, const QString& date) {
  printer.SetTitle(kDataSheetDocumentTitle);
  if (!printer.BeginDoc()) return std::nullopt;
  platform::Canvas& canvas = printer.PrinterCanvas();
  // The print font: Arial 13 pixels on the screen, which is 10 points.
  canvas.CanvasFont() = platform::Font{QStringLiteral("Arial"), 10, Qt::black, false, false};
  PrintMetrics(printer);

  DataSheetLayout layout;
  bool wide = false;
  PageMetrics(printer, layout.PageWidth, layout.PageHeight, wide);
  // Spacing scales with the page: a height of 6400 pixels gives a gap of 20.
  layout.Gap = layout.PageHeight / 320;

  platform::Font& font = canvas.CanvasFont();
  // The font is a reference into the canvas, so this and the later changes to it affect the text
  // drawn next.
  font = platform::Font{QStringLiteral("Arial"), 12, Qt::black, true, true};
  layout.LineStep = canvas.TextHeight(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ")) + 2;
  const int s = layout.LineStep;

  canvas.TextOut(PrintX, PrintY, office[1]);
  PrintY += 2 * layout.Gap + s;
  layout.TitleY = PrintY;
  canvas.TextOut(PrintX, PrintY, kDataSheetTitle);
  font.Bold = false;
  font.Underline = false;
  layout.DateX = (layout.PageWidth / 6) * 5;
  canvas.TextOut(layout.DateX, PrintY, date);
  PrintY += 3 * s;

  // A page 4800 pixels wide at 600 per inch leaves 4800 - 300 - 300 = 4200 for the picture, and
  // its height becomes 4200 * 485 / 617, cut to 3301.
  layout.PictureWidth = platform::TruncToInt(layout.PageWidth - PrintPixelsPerInch * LeftMargin -
                                             PrintPixelsPerInch * RightMargin);
  layout.PictureHeight =
      platform::TruncToInt(static_cast<double>(layout.PictureWidth) * kPictureRatioHeight / kPictureRatioWidth);
  // The rectangle's right and bottom are its last pixels; the picture is
  // scaled over right - left by bottom - top device pixels.
  const int right = PrintX + layout.PictureWidth - 1;
  const int bottom = PrintY + layout.PictureHeight - 1;
  layout.PictureArea = QRect(QPoint(PrintX, PrintY), QPoint(right, bottom));
  // Without a picture, or with no area to draw in, the space stays blank and the text below keeps
  // its place.
  if (picture && right > PrintX && bottom > PrintY) {
    platform::VectorPicture vector(printer.PagePainter(), QRectF(PrintX, PrintY, right - PrintX, bottom - PrintY),
                                   kGraphImageWidth, kGraphImageHeight);
    picture.Paint(vector.Get());
  }

  font.Bold = true;
  PrintY += layout.PictureHeight + s + 5 * layout.Gap;
  layout.ContactY = PrintY;
  canvas.TextOut(PrintX, PrintY,
                 QStringLiteral("Please contact ") + office[1] + QStringLiteral(" if you require assistance."));
  PrintY += s;
  canvas.TextOut(PrintX, PrintY, office[6] + QStringLiteral("    ") + office[7]);
  if (!printer.EndDoc()) return std::nullopt;
  return layout;
}
