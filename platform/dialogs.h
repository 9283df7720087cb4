#pragma once
// Beep and message boxes. All code reports through the one process-wide
// instance, so tests can replace it with a recorder and no modal box blocks.
#include <QString>
#include <memory>

namespace platform {

class Printer;

enum class MessageKind { Warning, Error, Information };
enum class MessageButtons { Ok, OkCancel, YesNo, Cancel };
enum class Answer { Ok, Cancel, Yes, No };
enum class FileQuestion { Open, Save };

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  virtual void Beep() = 0;
  virtual Answer Message(MessageKind kind, const QString& text, MessageButtons buttons) = 0;
  // The print dialog: false when the user cancels.
  virtual bool ChoosePrinter(Printer& printer) = 0;
  // The open or save dialog: the file name chosen, empty when the user cancels.
  // `filter` as file dialogs take it ("Duties (*.qduty)"); `suffix` is added to a
  // name saved without one; `suggested` (a file or a folder) is where the dialog starts,
  // else LastFileFolder(). Without a window system nothing is asked.
  virtual QString AskFileName(FileQuestion /*question*/, const QString& /*title*/, const QString& /*filter*/,
                              const QString& /*suffix*/, const QString& /*suggested*/ = QString()) {
    return QString();
  }

  // The exclamation beep followed by a box, the system's way of refusing something.
  Answer BeepAndMessage(MessageKind kind, const QString& text, MessageButtons buttons) {
    Beep();
    return Message(kind, text, buttons);
  }
};

// Where file dialogs start: the folder of the file last chosen, written or read in
// this run (whichever dialog), else the home folder.
QString LastFileFolder();
// Notes the folder of the file `path` for the next file dialog; an empty path forgets it.
void NoteFileFolder(const QString& path);
// A file dialog's suggestion: `name` in LastFileFolder().
QString InLastFileFolder(const QString& name);

// The process-wide instance; a console implementation until someone installs another.
Dialogs& AppDialogs();
// Installs an implementation and returns the previous one.
std::unique_ptr<Dialogs> SetAppDialogs(std::unique_ptr<Dialogs> dialogs);

// Writes beeps and messages to standard error; questions get the configured answer
// (the positive one when `answerYes`, else the negative one).
class ConsoleDialogs : public Dialogs {
 public:
  explicit ConsoleDialogs(bool answerYes = false) : answerYes_(answerYes) {}
  void Beep() override {}
  Answer Message(MessageKind kind, const QString& text, MessageButtons buttons) override;
  bool ChoosePrinter(Printer&) override { return true; }
  int QuestionsRefused() const { return questionsRefused_; }
  QString LastQuestion() const { return lastQuestion_; }

 private:
  bool answerYes_;
  int questionsRefused_ = 0;
  QString lastQuestion_;
};

}  // namespace platform
