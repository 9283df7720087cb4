// The leak check's suppressions hide what the D-Bus library keeps, and nothing
// of ours: each probe below runs in a child process with LeakSanitizer on and the
// suppressions of the sanitizer run. Only a sanitizer build has LeakSanitizer.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <cstddef>

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kLeakSanitizer = true;
#else
constexpr bool kLeakSanitizer = false;
#endif

// libdbus-1's dbus_message_new_method_call, which allocates a message inside the
// library: leaked, it stands for what the library keeps at the program's end.
using NewMethodCall = void* (*)(const char*, const char*, const char*, const char*);

NewMethodCall DbusNewMethodCall() {
  void* library = dlopen("libdbus-1.so.3", RTLD_NOW);
  return library ? reinterpret_cast<NewMethodCall>(dlsym(library, "dbus_message_new_method_call")) : nullptr;
}

// Memory no pointer refers to any more, as LeakSanitizer finds it at the exit.
void* volatile gLastBlock = nullptr;
__attribute__((noinline)) void LeakABlockOfOurs() {
  gLastBlock = new char[1032];
  gLastBlock = nullptr;
}

// The probes: run only by the tests below, in a child process.
TEST(LeakProbe, DISABLED_OfOurs) { LeakABlockOfOurs(); }
TEST(LeakProbe, DISABLED_InsideTheDbusLibrary) {
  gLastBlock = DbusNewMethodCall()("org.example.Service", "/org/example", "org.example.Interface", "Method");
  gLastBlock = nullptr;
}

struct ProbeRun {
  int Code;
  QString Err;
};

ProbeRun RunProbe(const char* probe) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("ASAN_OPTIONS", "detect_leaks=1");
  environment.insert("LSAN_OPTIONS", QUORIN_LSAN_OPTIONS);
  QProcess p;
  p.setProcessEnvironment(environment);
  p.start(QCoreApplication::applicationFilePath(),
          {QStringLiteral("--gtest_also_run_disabled_tests"), QStringLiteral("--gtest_filter=LeakProbe.") + probe});
  p.waitForFinished(120000);
  return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromLocal8Bit(p.readAllStandardError())};
}

TEST(LeakCheck, ALeakOfOursFailsTheRunAndOneInsideTheDbusLibraryDoesNot) {
  if (!kLeakSanitizer) GTEST_SKIP() << "LeakSanitizer is in the sanitizer build only";
  const ProbeRun ours = RunProbe("DISABLED_OfOurs");
  EXPECT_NE(ours.Code, 0);
  EXPECT_TRUE(ours.Err.contains("LeakSanitizer: detected memory leaks")) << ours.Err.toStdString();
  EXPECT_TRUE(ours.Err.contains("1032 byte(s)")) << ours.Err.toStdString();
  EXPECT_TRUE(ours.Err.contains("LeakABlockOfOurs")) << ours.Err.toStdString();

  if (!DbusNewMethodCall()) GTEST_SKIP() << "no D-Bus library here";
  const ProbeRun dbus = RunProbe("DISABLED_InsideTheDbusLibrary");
  EXPECT_EQ(dbus.Code, 0) << dbus.Err.toStdString();
  EXPECT_FALSE(dbus.Err.contains("LeakSanitizer")) << dbus.Err.toStdString();
}

}  // namespace
