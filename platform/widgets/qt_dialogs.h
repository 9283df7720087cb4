#pragma once
// The on-screen message boxes and print dialog of the GUI program.
#include "platform/dialogs.h"

class QWidget;

namespace platform {

class QtDialogs : public Dialogs {
 public:
  void Beep() override;
  Answer Message(MessageKind kind, const QString& text, MessageButtons buttons) override;
  bool ChoosePrinter(Printer& printer) override;
  QString ChooseSaveFile(const QString& caption, const QString& suggested, const QString& filter) override;
};

}  // namespace platform
