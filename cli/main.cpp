// quorin-booster: the program's computations, pictures and printouts without windows.
#include <QCoreApplication>
#include <QGuiApplication>
#include <cstdio>
#include <memory>

#include "catalogue/shared_state.h"
#include "cli/arguments.h"
#include "cli/commands.h"
#include "cli/exit_codes.h"

namespace {

// Commands that paint, measure text or print need Qt's GUI application for its fonts
// (never its widgets), always on the offscreen platform: a window system is never needed,
// and one named in the environment but not there would abort the program. The others
// start much faster on a plain core application, with no platform at all.
enum class Needs { Core, Gui };

struct Command {
  const char* Name;
  int (*Run)(const QStringList&);
  Needs Application;
  const char* Summary;
};

const Command kCommands[] = {
    {"models", RunModelsCommand, Needs::Core, "the catalogue of 44 models"},
    {"perf", RunPerfCommand, Needs::Core, "one flow computation of a model"},
    {"graph", RunGraphCommand, Needs::Gui, "the performance graph of a model as a PNG"},
    {"drawing", RunDrawingCommand, Needs::Gui, "the dimension drawing of a model as a PNG"},
    {"datasheet", RunDatasheetCommand, Needs::Gui, "the data sheet of a model's graph or drawing as a PDF"},
    {"select", RunSelectCommand, Needs::Gui, "the models that can do a flow, fill, transfer or emptying duty"},
    {"chart", RunChartCommand, Needs::Gui, "the model selection chart as a PDF"},
    {"serve", RunServeCommand, Needs::Gui, "the selection on the web: a JSON API and a page, over HTTP"},
};

int Usage(bool asked) {
  QString usage = QStringLiteral("usage: quorin-booster <command> [options]\n\ncommands:\n");
  for (const Command& c : kCommands) usage += QString::asprintf("  %-10s %s\n", c.Name, c.Summary);
  usage += QStringLiteral("\n'quorin-booster <command> --help' describes a command.");
  if (!asked) return Fail(kExitInvalid, usage);
  PrintOut(usage.toStdString());
  return kExitSuccess;
}

const Command* FindCommand(const QString& name) {
  for (const Command& c : kCommands)
    if (name == QLatin1String(c.Name)) return &c;
  return nullptr;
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
