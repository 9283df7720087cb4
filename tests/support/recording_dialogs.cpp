/*
 * Messages and file questions are logged, then answered from queues the test fills beforehand,
 * front first, with a fixed reply once a queue runs dry. The scoped class swaps a recorder in as
 * the application's dialogs and hands the previous ones back at the end, so nested scopes must end
 * in reverse order.
 */
#include "tests/support/recording_dialogs.h"

#include "platform/printer.h"

platform::Answer RecordingDialogs::Message(platform::MessageKind kind, const QString& text,
                                           platform::MessageButtons buttons) {
  Messages.push_back({kind, text, buttons});
  // One-button messages use up no scripted answer; it stays queued for the next message that
  // offers a choice.
  if (buttons == platform::MessageButtons::Ok) return platform::Answer::Ok;
  if (buttons == platform::MessageButtons::Cancel) return platform::Answer::Cancel;
  if (!Answers.empty()) {
    const platform::Answer answer = Answers.front();
    Answers.pop_front();
    return answer;
  }
  return buttons == platform::MessageButtons::YesNo ? platform::Answer::Yes : platform::Answer::Ok;
}

bool RecordingDialogs::ChoosePrinter(platform::Printer& printer) {
  bool accept = true;
  if (!PrinterChoices.empty()) {
    accept = PrinterChoices.front();
    PrinterChoices.pop_front();
  }
  // A refused choice leaves the printer untouched.
  if (accept && !PdfPath.isEmpty()) printer.SetPdfOutput(PdfPath);
  return accept;
}

QString RecordingDialogs::AskFileName(platform::FileQuestion question, const QString& title, const QString& filter,
                                      const QString&, const QString& suggested) {
  FileQuestions.push_back({question, title, filter, suggested});
  if (FileNames.empty()) return QString();
  const QString name = FileNames.front();
  FileNames.pop_front();
  return name;
}

QStringList RecordingDialogs::Texts() const {
  QStringList texts;
  for (const RecordedMessage& m : Messages) texts << m.Text;
  return texts;
}

ScopedRecordingDialogs::ScopedRecordingDialogs() {
  auto recorder = std::make_unique<RecordingDialogs>();
  // Taken before the move below empties the unique_ptr; recorder_ does not own the object.
  recorder_ = recorder.get();
  previous_ = platform::SetAppDialogs(std::move(recorder));
}

ScopedRecordingDialogs::~ScopedRecordingDialogs() { platform::SetAppDialogs(std::move(previous_)); }
