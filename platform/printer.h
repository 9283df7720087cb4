#pragma once
// The printer: page size in device pixels, orientation, document title,
// begin/end of a document and a canvas on the current page. Output goes to
// the printer chosen in the print dialog or straight to a PDF file.
#include <QString>
#include <memory>
#include <vector>

#include "platform/canvas.h"
#include "platform/output_file.h"

class QPagedPaintDevice;
class QPdfWriter;
class QPrinter;
class QPainter;

namespace platform {

enum class Orientation { Portrait, Landscape };

class Printer {
 public:
  Printer();
  ~Printer();
  Printer(const Printer&) = delete;
  Printer& operator=(const Printer&) = delete;

  // Sends the next document to a PDF file instead of the chosen printer.
  void SetPdfOutput(const QString& path);
  QString OutputFile() const;

  int PageWidth() const;
  int PageHeight() const;
  int Resolution() const;  // device pixels per inch
  Orientation PageOrientation() const;
  void SetOrientation(Orientation orientation);
  void SetTitle(const QString& title);

  // False when the output cannot be opened (nothing is printed then).
  bool BeginDoc();
  void NewPage();
  // False when the document could not be written whole; a PDF file is then left as it was.
  bool EndDoc();
  // Why BeginDoc or EndDoc failed, for the message ("No space left on device").
  QString ErrorString() const { return error_; }
  // The message a screen shows when its printout failed: `headline`, and the reason when there is one.
  QString FailureMessage(const QString& headline) const;
  bool Printing() const { return painter_ != nullptr; }

  // Valid between BeginDoc and EndDoc.
  Canvas& PrinterCanvas();
  // The page's painter, for pictures painted as vectors on it (VectorPicture).
  QPainter& PagePainter() { return *painter_; }
  CanvasState& State() { return state_; }
  void SetTextLog(std::vector<TextRecord>* log) { textLog_ = log; }

  QPrinter& Device() { return *printer_; }

 private:
  // What pages are painted on: the PDF writer while a PDF file is written, else the printer.
  QPagedPaintDevice& PaintDevice() const;

  std::unique_ptr<QPrinter> printer_;
  std::unique_ptr<::platform::OutputFile> pdfFile_;
  std::unique_ptr<QPdfWriter> pdfWriter_;
  QString error_;
  std::unique_ptr<QPainter> painter_;
  std::unique_ptr<Canvas> canvas_;
  CanvasState state_;
  std::vector<TextRecord>* textLog_ = nullptr;
};

}  // namespace platform
