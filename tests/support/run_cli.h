#pragma once
// Runs the command-line program as a user would and keeps its exit code and
// both outputs. The test target defines QUORIN_CLI as the program's path.
#include <QByteArray>
#include <QProcess>
#include <QStringList>

#ifndef QUORIN_CLI
#error "the test target must define QUORIN_CLI as the path of quorin-booster"
#endif

struct RunResult {
  int Code;
  QByteArray Out, Err;
};

// Waits for `p` to end, up to a deadline only a fault reaches: its exit code, or -1 when
// it crashed or never ended (and was stopped), so that no check of a code passes on it.
inline int ExitCodeAtEnd(QProcess& p) {
  if (!p.waitForFinished(120000)) {
    p.kill();
    p.waitForFinished();
    return -1;
  }
  return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

inline RunResult RunCli(const QStringList& args) {
  QProcess p;
  p.start(QUORIN_CLI, args);
  const int code = ExitCodeAtEnd(p);
  return {code, p.readAllStandardOutput(), p.readAllStandardError()};
}
