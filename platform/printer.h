#pragma once
// The printer: page size in device pixels, orientation, document title,
// begin/end of a document and a canvas on the current page. Output goes to
// the printer chosen in the print dialog or straight to a PDF file.
#include <QString>
#include <memory>
#include <vector>

#include "platform/canvas.h"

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
  bool EndDoc();
  bool Printing() const { return painter_ != nullptr; }

  // Valid between BeginDoc and EndDoc.
  Canvas& PrinterCanvas();
  CanvasState& State() { return state_; }
  void SetTextLog(std::vector<TextRecord>* log) { textLog_ = log; }

  QPrinter& Device() { return *printer_; }

 private:
  std::unique_ptr<QPrinter> printer_;
  std::unique_ptr<QPainter> painter_;
  std::unique_ptr<Canvas> canvas_;
  CanvasState state_;
  std::vector<TextRecord>* textLog_ = nullptr;
};

}  // namespace platform
