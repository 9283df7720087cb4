/*
 * Runs a print job from a chosen output to a finished document. BeginDoc opens the PDF file,
 * memory buffer or device, then stacks a painter and a canvas on it; EndDoc takes them down in
 * reverse and collects any failure. A non-null painter_ is what marks a document as open, and the
 * page size is read from the live device then, from the layout otherwise.
 */
#include "platform/printer.h"

#include <QBuffer>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

namespace platform {

namespace {
constexpr int kPrinterDpi = 600;
constexpr double kMarginPoints = 10;
}  // namespace

Printer::Printer()
    : layout_(QPageSize(QPageSize::A4), QPageLayout::Portrait,
              QMarginsF(kMarginPoints, kMarginPoints, kMarginPoints, kMarginPoints), QPageLayout::Point) {}

Printer::~Printer() {
  // A document still open is finished here and its result dropped, so a caller who needs to know
  // of failure calls EndDoc first.
  if (painter_) EndDoc();
}

void Printer::SetPdfOutput(const QString& path) {
  pdfMemory_ = nullptr;
  pdfPath_ = path;
  output_ = Output::PdfFile;
}

void Printer::SetPdfOutput(QByteArray& pdf) {
  pdfPath_.clear();
  pdfMemory_ = &pdf;
  output_ = Output::PdfMemory;
}

void Printer::SetDeviceOutput() {
  pdfMemory_ = nullptr;
  pdfPath_.clear();
  output_ = Output::Device;
}

QString Printer::OutputFile() const { return pdfPath_; }

QPagedPaintDevice* Printer::PaintDevice() const {
  if (pdfWriter_) return pdfWriter_.get();
  return devicePage_;
}

int Printer::PageWidth() const {
  const QPagedPaintDevice* device = PaintDevice();
  // Without an open document the size comes from the layout: A4 is 595 points wide, less two
  // 10-point margins, which at 600 dpi is about 4790 pixels.
  return device ? device->width() : layout_.paintRectPixels(Resolution()).width();
}

int Printer::PageHeight() const {
  const QPagedPaintDevice* device = PaintDevice();
  return device ? device->height() : layout_.paintRectPixels(Resolution()).height();
}

int Printer::Resolution() const { return ToDevice() ? device_->Resolution() : kPrinterDpi; }

Orientation Printer::PageOrientation() const {
  return layout_.orientation() == QPageLayout::Landscape ? Orientation::Landscape : Orientation::Portrait;
}

void Printer::SetOrientation(Orientation orientation) {
  layout_.setOrientation(orientation == Orientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

void Printer::SetTitle(const QString& title) { title_ = title; }

bool Printer::BeginDoc() {
  // Beginning again while a document is open keeps that document and its pages.
  if (painter_) return true;
  error_.clear();
  // A PDF file is written through a checked output file, so that a failed write is reported.
  QIODevice* pdfDevice = nullptr;
  switch (output_) {
    case Output::None:
      error_ = QStringLiteral("no printer or file was chosen");
      return false;
    case Output::PdfMemory:
      pdfMemory_->clear();
      pdfBuffer_ = std::make_unique<QBuffer>(pdfMemory_);
      pdfBuffer_->open(QIODevice::WriteOnly);
      pdfDevice = pdfBuffer_.get();
      break;
    case Output::PdfFile:
      // Qualified because the member function OutputFile hides the class of that name inside
      // Printer.
      pdfFile_ = std::make_unique<::platform::OutputFile>(pdfPath_);
      if (!pdfFile_->Open()) {
        error_ = pdfFile_->ErrorString();
        pdfFile_.reset();
        return false;
      }
      pdfDevice = &pdfFile_->Device();
      break;
    case Output::Device:
      if (!device_) {
        error_ = QStringLiteral("no printer was chosen");
        return false;
      }
      devicePage_ = &device_->Prepare(title_, layout_);
      break;
  }
  if (pdfDevice) {
    pdfWriter_ = std::make_unique<QPdfWriter>(pdfDevice);
    pdfWriter_->setResolution(kPrinterDpi);
    pdfWriter_->setPageLayout(layout_);
    pdfWriter_->setTitle(title_);
  }
  auto painter = std::make_unique<QPainter>();
  if (!painter->begin(PaintDevice())) {
    error_ = QStringLiteral("the printer could not be started");
    devicePage_ = nullptr;
    // The writer goes before the file or buffer it points to. The uncommitted file is abandoned,
    // so an existing one stays untouched.
    pdfWriter_.reset();
    pdfFile_.reset();
    pdfBuffer_.reset();
    return false;
  }
  // Bitmaps go into a PDF losslessly (Flate, not JPEG), so the drawings' outline pictures stay clean at any zoom.
  painter->setRenderHint(QPainter::LosslessImageRendering, true);
  painter_ = std::move(painter);
  // Each document starts from default drawing state, not from what the last one left.
  state_ = CanvasState{};
  canvas_ = std::make_unique<Canvas>(*painter_, state_, PageWidth(), PageHeight(), textLog_);
  return true;
}

void Printer::NewPage() {
  if (painter_) PaintDevice()->newPage();
}

bool Printer::EndDoc() {
  if (!painter_) return false;
  // The canvas was built on the painter, so it is dropped first.
  canvas_.reset();
  bool ok = painter_->end();
  painter_.reset();
  devicePage_ = nullptr;
  if (!ok) error_ = QStringLiteral("the printer did not take the document");
  if (pdfFile_) {
    // Commit destroys the device the writer points to, so the writer must be gone by then.
    pdfWriter_.reset();
    if (!pdfFile_->Commit() && ok) {
      // Replaces the reason only if the painter ended well; an earlier failure keeps its message.
      error_ = pdfFile_->ErrorString();
      ok = false;
    }
    pdfFile_.reset();
  }
  if (pdfBuffer_) {
    pdfWriter_.reset();
    pdfBuffer_.reset();
    // A failed document leaves the caller's array empty, not holding part of a PDF.
    if (!ok) pdfMemory_->clear();
  }
  return ok;
}

Canvas& Printer::PrinterCanvas() { return *canvas_; }

QString Printer::FailureMessage(const QString& headline) const {
  // The carriage return puts the bracketed reason on a line of its own.
  return error_.isEmpty() ? headline : headline + QStringLiteral("\r(") + error_ + QStringLiteral(")");
}

}  // namespace platform
