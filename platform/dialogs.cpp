/*
 * Keeps one process-wide dialog object and one remembered folder, each in a function-local static
 * created on first use. The console implementation stands in until another is installed, so
 * messages can be reported from the start. No lock guards either static.
 */
#include "platform/dialogs.h"

#include <QDir>
#include <QFileInfo>
#include <cstdio>

namespace platform {

namespace {
std::unique_ptr<Dialogs>& Instance() {
  static std::unique_ptr<Dialogs> instance = std::make_unique<ConsoleDialogs>();
  return instance;
}

// Message texts may break lines with a bare carriage return, which on a terminal would overprint
// the line.
QString Printable(QString text) { return text.replace(QLatin1Char('\r'), QLatin1Char('\n')); }

QString& NotedFolder() {
  static QString folder;
  return folder;
}
}  // namespace

QString LastFileFolder() { return NotedFolder().isEmpty() ? QDir::homePath() : NotedFolder(); }

void NoteFileFolder(const QString& path) {
  // A relative path is resolved against the current directory; "/a/b.txt" notes "/a".
  NotedFolder() = path.isEmpty() ? QString() : QFileInfo(path).absolutePath();
}

QString InLastFileFolder(const QString& name) { return QDir(LastFileFolder()).filePath(name); }

Dialogs& AppDialogs() { return *Instance(); }

std::unique_ptr<Dialogs> SetAppDialogs(std::unique_ptr<Dialogs> dialogs) {
  std::unique_ptr<Dialogs> previous = std::move(Instance());
  // The move above left the slot empty. Null installs a fresh console instance, so AppDialogs()
  // has an object to dereference.
  Instance() = dialogs ? std::move(dialogs) : std::make_unique<ConsoleDialogs>();
  return previous;
}

Answer ConsoleDialogs::Message(MessageKind, const QString& text, MessageButtons buttons) {
  std::fprintf(stderr, "%s\n", Printable(text).toLocal8Bit().constData());
  switch (buttons) {
    case MessageButtons::Ok: return Answer::Ok;
    case MessageButtons::Cancel: return Answer::Cancel;
    case MessageButtons::OkCancel:
    case MessageButtons::YesNo:
      lastQuestion_ = text;
      // Counted for both question kinds, before the negative answer is picked.
      if (!answerYes_) ++questionsRefused_;
      if (buttons == MessageButtons::OkCancel) return answerYes_ ? Answer::Ok : Answer::Cancel;
      return answerYes_ ? Answer::Yes : Answer::No;
  }
  return Answer::Ok;
}

}  // namespace platform
