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
  QString AskFileName(FileQuestion question, const QString& title, const QString& filter, const QString& suffix,
                      const QString& suggested) override;
};

}  // namespace platform
