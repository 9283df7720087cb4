#pragma once
// What every fuzz target shares: a Dialogs that answers and counts instead of
// printing (messages are expected by the thousand), a scratch folder in place of
// the executable's, and a check that reports a broken property as a crash.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "platform/app_paths.h"
#include "platform/dialogs.h"

class SilentDialogs : public platform::Dialogs {
 public:
  void Beep() override { ++Beeps; }
  platform::Answer Message(platform::MessageKind kind, const QString&, platform::MessageButtons buttons) override {
    ++Messages;
    if (kind == platform::MessageKind::Error) ++Errors;
    if (buttons == platform::MessageButtons::YesNo) return platform::Answer::Yes;
    if (buttons == platform::MessageButtons::Cancel) return platform::Answer::Cancel;
    return platform::Answer::Ok;
  }
  bool ChoosePrinter(platform::Printer&) override { return false; }  // never print

  void Clear() { Beeps = Messages = Errors = 0; }
  int Beeps = 0;
  int Messages = 0;
  int Errors = 0;
};

// Installs the silent dialogs once and hands them out.
inline SilentDialogs& Silent() {
  static SilentDialogs* dialogs = [] {
    auto owned = std::make_unique<SilentDialogs>();
    SilentDialogs* raw = owned.get();
    platform::SetAppDialogs(std::move(owned));
    return raw;
  }();
  return *dialogs;
}

// A scratch folder that stands for the executable's folder for the whole run.
inline const QString& ScratchExecutableDir() {
  static const QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/quorin_fuzz_XXXXXX"));
  static const QString path = [] {
    if (!dir.isValid()) {
      std::fprintf(stderr, "no scratch folder\n");
      std::abort();
    }
    platform::SetExecutableDir(dir.path());
    return dir.path();
  }();
  return path;
}

// Writes `bytes` as the file `name` in the scratch folder.
inline void WriteScratchFile(const QString& name, const char* bytes, size_t size) {
  QFile file(QDir(ScratchExecutableDir()).filePath(name));
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
      file.write(bytes, static_cast<qint64>(size)) != static_cast<qint64>(size)) {
    std::fprintf(stderr, "cannot write the scratch file %s\n", qPrintable(file.fileName()));
    std::abort();
  }
}

// A property the code promises: when broken, the fuzzer stops and keeps the input.
#define FUZZ_CHECK(condition)                                                               \
  do {                                                                                      \
    if (!(condition)) {                                                                     \
      std::fprintf(stderr, "%s:%d: property broken: %s\n", __FILE__, __LINE__, #condition); \
      std::abort();                                                                         \
    }                                                                                       \
  } while (false)
