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

inline RunResult RunCli(const QStringList& args) {
  QProcess p;
  p.start(QUORIN_CLI, args);
  p.waitForFinished(120000);
  return {p.exitCode(), p.readAllStandardOutput(), p.readAllStandardError()};
}
