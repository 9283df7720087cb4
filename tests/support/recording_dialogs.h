#pragma once
// A Dialogs double that records every beep and message and answers questions
// from a script, so no modal box ever blocks a test.
#include <QString>
#include <QStringList>
#include <deque>
#include <memory>
#include <vector>

#include "platform/dialogs.h"

struct RecordedFileQuestion {
  platform::FileQuestion Question;
  QString Title;
  QString Filter;
  QString Suggested;
};

struct RecordedMessage {
  platform::MessageKind Kind;
  QString Text;
  platform::MessageButtons Buttons;
};

class RecordingDialogs : public platform::Dialogs {
 public:
  void Beep() override { ++Beeps; }
  platform::Answer Message(platform::MessageKind kind, const QString& text,
                           platform::MessageButtons buttons) override;
  bool ChoosePrinter(platform::Printer& printer) override;
  QString AskFileName(platform::FileQuestion question, const QString& title, const QString& filter,
                      const QString& suffix, const QString& suggested) override;

  void SetNextAnswer(platform::Answer answer) { Answers.push_back(answer); }
  QStringList Texts() const;

  int Beeps = 0;
  std::vector<RecordedMessage> Messages;
  std::deque<platform::Answer> Answers;   // default when empty: OK / Yes
  std::deque<bool> PrinterChoices;        // default when empty: accept
  QString PdfPath;                        // where an accepted print dialog sends output
  std::vector<RecordedFileQuestion> FileQuestions;
  std::deque<QString> FileNames;          // the file dialogs' answers; default when empty: cancel
};

// Installs a fresh recorder for the lifetime of the object.
class ScopedRecordingDialogs {
 public:
  ScopedRecordingDialogs();
  ~ScopedRecordingDialogs();
  RecordingDialogs* operator->() { return recorder_; }
  RecordingDialogs& operator*() { return *recorder_; }

 private:
  RecordingDialogs* recorder_;
  std::unique_ptr<platform::Dialogs> previous_;
};
