/*
 * Keeps the process-wide Dialogs in a function-local static, built on first use, and answers
 * questions on the console without waiting for anyone.
 */
#include "platform/dialogs.h"

#include <cstdio>

namespace platform {

namespace {
std::unique_ptr<Dialogs>& Instance() {
  static std::unique_ptr<Dialogs> instance = std::make_unique<ConsoleDialogs>();
  return instance;
}

QString Printable(QString text) { return text.replace(QLatin1Char('\r'), QLatin1Char('\n')); }
}  // namespace

Dialogs& AppDialogs() { return *Instance(); }

std::unique_ptr<Dialogs> SetAppDialogs(std::unique_ptr<Dialogs> dialogs) {
  // Keeping the returned pointer lets a caller put the earlier dialogs back; references from
  // AppDialogs last only as long as their instance.
  std::unique_ptr<Dialogs> previous = std::move(Instance());
  // Null installs a fresh ConsoleDialogs, so AppDialogs has an object to dereference.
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
      // Only real questions are recorded, not plain Ok or Cancel notices.
      lastQuestion_ = text;
      if (!answerYes_) ++questionsRefused_;
      if (buttons == MessageButtons::OkCancel) return answerYes_ ? Answer::Ok : Answer::Cancel;
      return answerYes_ ? Answer::Yes : Answer::No;
  }
  return Answer::Ok;
}

}  // namespace platform
