// quorin-booster: the program's computations, pictures and printouts without windows.
#include <QCoreApplication>
#include <QGuiApplication>
#include <cstdio>
#include <memory>

#include "catalogue/shared_state.h"
#include "cli/arguments.h"
#include "cli/command_table.h"
#include "cli/exit_codes.h"

namespace {

int Usage(bool asked) {
  if (!asked) return Fail(kExitInvalid, ProgramHelp());
  PrintOut(ProgramHelp().toStdString());
  return kExitSuccess;
}

int RunCommand(QStringList args) {
  if (args.isEmpty()) return Usage(false);
  const QString name = args.takeFirst();
  if (name == "--help" || name == "help") return Usage(true);
  const Command* command = FindCommand(name);
  if (!command) {
    Fail(kExitInvalid, QStringLiteral("quorin-booster: unknown command \"%1\"").arg(platform::EchoedText(name)));
    return Usage(false);
  }
  InitialiseSharedState();
  return command->Run(args);
}

// Everything printed must reach standard output: a full disk or a closed pipe is
// a failure with its reason, never a success that leaves an empty file.
int CloseOutput(int code) {
  const QString failure = CloseStandardOutput();
  if (failure.isEmpty()) return code;
  Fail(kExitFailure, QStringLiteral("quorin-booster: cannot write standard output: ") + failure);
  return code == kExitSuccess ? kExitFailure : code;
}

}  // namespace

// Qt's note about a missing runtime folder says nothing to a user of this program.
static void QuietMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtWarningMsg && message.startsWith(QLatin1String("QStandardPaths:"))) return;
  std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

int main(int argc, char** argv) {
  qInstallMessageHandler(QuietMessages);
  // The arguments are this program's alone: Qt gets none of them, so "-platform",
  // "-style" and the like are refused as unknown options rather than taken by Qt.
  QStringList args;
  for (int i = 1; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
  // Commands that paint need Qt's GUI application, always on the offscreen platform: a
  // window system is never needed, and one named in the environment but not there would
  // abort the program.
  const Command* command = args.isEmpty() ? nullptr : FindCommand(args.front());
  const bool gui = command && command->Application == Needs::Gui;
  char platformOption[] = "-platform";
  char offscreen[] = "offscreen";
  char* qtArgv[] = {argv[0], platformOption, offscreen, nullptr};
  int qtArgc = gui ? 3 : 1;  // Qt keeps a reference to it for the application's life
  std::unique_ptr<QCoreApplication> app;
  if (gui)
    app = std::make_unique<QGuiApplication>(qtArgc, qtArgv);
  else
    app = std::make_unique<QCoreApplication>(qtArgc, qtArgv);
  return CloseOutput(RunCommand(args));
}
