#include "platform/printer.h"

#include <QPainter>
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
  printer_->setOutputFormat(QPrinter::PdfFormat);
  printer_->setOutputFileName(path);
}

QString Printer::OutputFile() const { return printer_->outputFileName(); }

int Printer::PageWidth() const { return printer_->width(); }
int Printer::PageHeight() const { return printer_->height(); }
int Printer::Resolution() const { return printer_->resolution(); }

Orientation Printer::PageOrientation() const {
  return printer_->pageLayout().orientation() == QPageLayout::Landscape ? Orientation::Landscape
                                                                         : Orientation::Portrait;
}

void Printer::SetOrientation(Orientation orientation) {
  printer_->setPageOrientation(orientation == Orientation::Landscape ? QPageLayout::Landscape
                                                                     : QPageLayout::Portrait);
}

void Printer::SetTitle(const QString& title) { printer_->setDocName(title); }

bool Printer::BeginDoc() {
  if (painter_) return true;
  auto painter = std::make_unique<QPainter>();
  if (!painter->begin(printer_.get())) return false;
  painter_ = std::move(painter);
  state_ = CanvasState{};
  canvas_ = std::make_unique<Canvas>(*painter_, state_, PageWidth(), PageHeight(), textLog_);
  return true;
}

void Printer::NewPage() {
  if (painter_) printer_->newPage();
}

bool Printer::EndDoc() {
  if (!painter_) return false;
  canvas_.reset();
  const bool ok = painter_->end();
  painter_.reset();
  return ok;
}

Canvas& Printer::PrinterCanvas() { return *canvas_; }

}  // namespace platform
