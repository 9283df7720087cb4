#pragma once
// The printer: page size in device pixels, orientation, document title,
// begin/end of a document and a canvas on the current page. Output goes straight
// to a PDF file or into memory, or to the desktop's printer that the print dialog
// chose (platform/widgets). Each printer stands alone, so any number of threads
// print at once.
#include <QByteArray>
#include <QPageLayout>
#include <QString>
#include <memory>
#include <vector>

#include "platform/canvas.h"
#include "platform/output_file.h"

class QBuffer;
class QPagedPaintDevice;
class QPdfWriter;
class QPainter;

namespace platform {

enum class Orientation { Portrait, Landscape };

// A printer of the desktop's that pages go to rather than a PDF; the print dialog
// (platform/widgets) makes it.
class PrintDevice {
 public:
  virtual ~PrintDevice() = default;
  // The device to paint a document of this title on, laid out as given.
  virtual QPagedPaintDevice& Prepare(const QString& title, const QPageLayout& layout) = 0;
  virtual int Resolution() const = 0;  // device pixels per inch
};

class Printer {
 public:
  Printer();
  ~Printer();
  Printer(const Printer&) = delete;
  Printer& operator=(const Printer&) = delete;

  // Sends the next document to a PDF file instead of the chosen printer.
  void SetPdfOutput(const QString& path);
  // Sends the next document, as a PDF, into `pdf` (replacing what it held) and never to a
  // file: for a server, whose requests must not touch the file system. `pdf` must outlive EndDoc.
  void SetPdfOutput(QByteArray& pdf);
  QString OutputFile() const;
  // Sends the next document to the device the print dialog chose (SetDevice).
  void SetDeviceOutput();

  int PageWidth() const;
  int PageHeight() const;
  int Resolution() const;  // device pixels per inch
  Orientation PageOrientation() const;
  void SetOrientation(Orientation orientation);
  void SetTitle(const QString& title);
  QString Title() const { return title_; }
  // A4 portrait with 10-point margins until set (by the print dialog, or a test).
  QPageLayout PageLayout() const { return layout_; }
  void SetPageLayout(const QPageLayout& layout) { layout_ = layout; }

  // The desktop's printer the print dialog set up, kept with this printer so the
  // choice stays; pages go to it after SetDeviceOutput.
  void SetDevice(std::shared_ptr<PrintDevice> device) { device_ = std::move(device); }
  PrintDevice* Device() const { return device_.get(); }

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

 private:
  enum class Output { None, PdfFile, PdfMemory, Device };
  // What pages are painted on while a document is printed.
  QPagedPaintDevice* PaintDevice() const;
  bool ToDevice() const { return output_ == Output::Device && device_; }

  QPageLayout layout_;
  QString title_;
  Output output_ = Output::None;
  QString pdfPath_;
  std::shared_ptr<PrintDevice> device_;
  QPagedPaintDevice* devicePage_ = nullptr;  // the device's, while a document goes to it
  std::unique_ptr<::platform::OutputFile> pdfFile_;
  QByteArray* pdfMemory_ = nullptr;
  std::unique_ptr<QBuffer> pdfBuffer_;
  std::unique_ptr<QPdfWriter> pdfWriter_;
  QString error_;
  std::unique_ptr<QPainter> painter_;
  std::unique_ptr<Canvas> canvas_;
  CanvasState state_;
  std::vector<TextRecord>* textLog_ = nullptr;
};

}  // namespace platform
