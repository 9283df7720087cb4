/*
 * Shows Qt's modal dialogs for messages, printer choice and file names, with the active window as
 * parent, and turns their results into the program's own values. ChoosePrinter keeps a
 * DesktopPrinter inside the Printer it is given, carries title and layout into the dialog, and
 * brings the output and layout back when it is accepted. AskFileName starts from a remembered
 * folder when no name is suggested, and notes the folder of the file chosen.
 */
#include "platform/widgets/qt_dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <memory>

#include "platform/printer.h"

namespace platform {

namespace {

// The desktop's printer behind a platform::Printer: kept with it, so the dialog's
// choice of printer and paper stays for the run.
class DesktopPrinter : public PrintDevice {
 public:
  DesktopPrinter() : printer_(QPrinter::HighResolution) {
    // The resolution is asked for in dots per inch; Resolution() returns what printer_ itself
    // reports, not this constant.
    printer_.setResolution(600);
    printer_.setFullPage(false);
  }
  QPagedPaintDevice& Prepare(const QString& title, const QPageLayout& layout) override {
    printer_.setDocName(title);
    printer_.setPageLayout(layout);
    return printer_;
  }
  int Resolution() const override { return printer_.resolution(); }
  QPrinter& Device() { return printer_; }

 private:
  QPrinter printer_;
};

}  // namespace

void QtDialogs::Beep() { QApplication::beep(); }

Answer QtDialogs::Message(MessageKind kind, const QString& text, MessageButtons buttons) {
  // Carriage returns become newlines in a copy of the text, so "a\rb" shows as two lines and the
  // caller's string stays as it was.
  QMessageBox box(kind == MessageKind::Error         ? QMessageBox::Critical
                  : kind == MessageKind::Information ? QMessageBox::Information
                                                     : QMessageBox::Warning,
                  kind == MessageKind::Error         ? QStringLiteral("Error")
                  : kind == MessageKind::Information ? QStringLiteral("Information")
                                                     : QStringLiteral("Warning"),
                  QString(text).replace(QLatin1Char('\r'), QLatin1Char('\n')), QMessageBox::NoButton,
                  QApplication::activeWindow());
  switch (buttons) {
    case MessageButtons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
    case MessageButtons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case MessageButtons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case MessageButtons::Cancel: box.setStandardButtons(QMessageBox::Cancel); break;
  }
  switch (box.exec()) {
    case QMessageBox::Ok: return Answer::Ok;
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    // Cancel and any result not listed above come out as Cancel.
    default: return Answer::Cancel;
  }
}

bool QtDialogs::ChoosePrinter(Printer& printer) {
  // A null device or one of another class fails the cast and is replaced; a DesktopPrinter from an
  // earlier call is reused with its settings.
  auto* desktop = dynamic_cast<DesktopPrinter*>(printer.Device());
  if (!desktop) {
    auto made = std::make_shared<DesktopPrinter>();
    // The raw pointer is taken before the move, which leaves made empty.
    desktop = made.get();
    printer.SetDevice(std::move(made));
  }
  QPrinter& device = desktop->Device();
  device.setDocName(printer.Title());
  device.setPageLayout(printer.PageLayout());
  QPrintDialog dialog(&device, QApplication::activeWindow());
  if (dialog.exec() != QDialog::Accepted) return false;
  // A PDF chosen in the dialog is written as every other PDF is, through a checked file.
  if (device.outputFormat() == QPrinter::PdfFormat && !device.outputFileName().isEmpty())
    printer.SetPdfOutput(device.outputFileName());
  else
    printer.SetDeviceOutput();
  // Reached only after acceptance, so a cancelled dialog leaves the Printer's output and layout as
  // they were.
  printer.SetPageLayout(device.pageLayout());
  return true;
}

QString QtDialogs::AskFileName(FileQuestion question, const QString& title, const QString& filter,
                               const QString& suffix, const QString& suggested) {
  QFileDialog dialog(QApplication::activeWindow(), title, suggested.isEmpty() ? LastFileFolder() : suggested, filter);
  if (question == FileQuestion::Save) {
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(suffix);
  } else {
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
  }
  // An empty string tells the caller that nothing was chosen; the folder is then not noted.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
  const QString chosen = dialog.selectedFiles().front();
  NoteFileFolder(chosen);
  return chosen;
}

}  // namespace platform
