/*
 * Runs one document at a time from BeginDoc to EndDoc, painting either on the QPrinter or, for PDF
 * output, on a QPdfWriter over a checked file or a caller's byte array. The QPrinter holds the
 * settings in both cases, and BeginDoc copies them to the writer, so orientation and title have to
 * be set before it. A non-null painter_ marks an open document. EndDoc takes the parts down in
 * reverse order and gives the final result.
 */
#include "platform/printer.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

namespace platform {

namespace {
constexpr int kPrinterDpi = 600;
}

Printer::Printer() : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
  printer_->setResolution(kPrinterDpi);
  printer_->setPageSize(QPageSize(QPageSize::A4));
  printer_->setFullPage(false);
}

Printer::~Printer() {
  if (painter_) EndDoc();
}

void Printer::SetPdfOutput(const QString& path) {
  // BeginDoc looks at the memory target first, so it must be cleared here or the file name would
  // be ignored.
  pdfMemory_ = nullptr;
  printer_->setOutputFormat(QPrinter::PdfFormat);
  printer_->setOutputFileName(path);
}

void Printer::SetPdfOutput(QByteArray& pdf) {
  printer_->setOutputFormat(QPrinter::PdfFormat);
  printer_->setOutputFileName(QString());
  // Only the address is kept: the array has to outlive EndDoc, which may still clear it.
  pdfMemory_ = &pdf;
}

QString Printer::OutputFile() const { return printer_->outputFileName(); }

QPagedPaintDevice& Printer::PaintDevice() const {
  if (pdfWriter_) return *pdfWriter_;
  return *printer_;
}

int Printer::PageWidth() const { return PaintDevice().width(); }
int Printer::PageHeight() const { return PaintDevice().height(); }
int Printer::Resolution() const { return printer_->resolution(); }

Orientation Printer::PageOrientation() const {
  return printer_->pageLayout().orientation() == QPageLayout::Landscape ? Orientation::Landscape
                                                                        : Orientation::Portrait;
}

void Printer::SetOrientation(Orientation orientation) {
  printer_->setPageOrientation(orientation == Orientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

void Printer::SetTitle(const QString& title) { printer_->setDocName(title); }

bool Printer::BeginDoc() {
  if (painter_) return true;
  error_.clear();
  // A PDF file, whether asked for here or chosen in the print dialog, is written
  // through a checked output file, so that a failed write is reported.
  QIODevice* pdfDevice = nullptr;
  if (pdfMemory_) {
    pdfMemory_->clear();
    pdfBuffer_ = std::make_unique<QBuffer>(pdfMemory_);
    pdfBuffer_->open(QIODevice::WriteOnly);
    pdfDevice = pdfBuffer_.get();
  } else if (printer_->outputFormat() == QPrinter::PdfFormat && !printer_->outputFileName().isEmpty()) {
    pdfFile_ = std::make_unique<::platform::OutputFile>(printer_->outputFileName());
    if (!pdfFile_->Open()) {
      error_ = pdfFile_->ErrorString();
      pdfFile_.reset();
      return false;
    }
    pdfDevice = &pdfFile_->Device();
  }
  if (pdfDevice) {
    pdfWriter_ = std::make_unique<QPdfWriter>(pdfDevice);
    // Resolution() asks the QPrinter even while the writer is painted on, so both must have the
    // same one.
    pdfWriter_->setResolution(printer_->resolution());
    pdfWriter_->setPageLayout(printer_->pageLayout());
    pdfWriter_->setTitle(printer_->docName());
    pdfWriter_->setCreator(printer_->creator());
  }
  auto painter = std::make_unique<QPainter>();
  if (!painter->begin(&PaintDevice())) {
    error_ = QStringLiteral("the printer could not be started");
    // The writer points to the file's or buffer's device, so it goes first.
    pdfWriter_.reset();
    pdfFile_.reset();
    pdfBuffer_.reset();
    return false;
  }
  painter_ = std::move(painter);
  state_ = CanvasState{};
  canvas_ = std::make_unique<Canvas>(*painter_, state_, PageWidth(), PageHeight(), textLog_);
  return true;
}

void Printer::NewPage() {
  if (painter_) PaintDevice().newPage();
}

bool Printer::EndDoc() {
  if (!painter_) return false;
  canvas_.reset();
  bool ok = painter_->end();
  painter_.reset();
  if (!ok) error_ = QStringLiteral("the printer did not take the document");
  if (pdfFile_) {
    // Destroying the writer before Commit lets go of the device it points to, which Commit closes.
    pdfWriter_.reset();
    if (!pdfFile_->Commit() && ok) {
      error_ = pdfFile_->ErrorString();
      ok = false;
    }
    pdfFile_.reset();
  }
  if (pdfBuffer_) {
    pdfWriter_.reset();
    pdfBuffer_.reset();
    if (!ok) pdfMemory_->clear();
  }
  return ok;
}

Canvas& Printer::PrinterCanvas() { return *canvas_; }

// QtDialogs::Message turns the \r into a line break: the headline "Not printed" with a full disk
// shows "(No space left on device)" on a second line.
QString Printer::FailureMessage(const QString& headline) const {
  return error_.isEmpty() ? headline : headline + QStringLiteral("\r(") + error_ + QStringLiteral(")");
}

}  // namespace platform
