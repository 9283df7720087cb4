#include "platform/widgets/qt_dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>

#include "platform/printer.h"

namespace platform {

void QtDialogs::Beep() { QApplication::beep(); }

Answer QtDialogs::Message(MessageKind kind, const QString& text, MessageButtons buttons) {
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
    default: return Answer::Cancel;
  }
}

bool QtDialogs::ChoosePrinter(Printer& printer) {
  QPrintDialog dialog(&printer.Device(), QApplication::activeWindow());
  return dialog.exec() == QDialog::Accepted;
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
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
  const QString chosen = dialog.selectedFiles().front();
  NoteFileFolder(chosen);
  return chosen;
}

}  // namespace platform
