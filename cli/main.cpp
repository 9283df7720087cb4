// quorin-booster: the program's computations, pictures and printouts without windows.
#include <QApplication>
#include <QCoreApplication>
#include <cstdio>
#include <cstring>
#include <memory>

#include "catalogue/shared_state.h"
#include "cli/arguments.h"
#include "cli/commands.h"
#include "cli/exit_codes.h"

namespace {

// Commands that paint, measure text or print need the GUI application (on the
// offscreen platform); the others start much faster on a plain core application.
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

int Usage(FILE* out) {
  std::fprintf(out, "usage: quorin-booster <command> [options]\n\ncommands:\n");
  for (const Command& c : kCommands) std::fprintf(out, "  %-10s %s\n", c.Name, c.Summary);
  std::fprintf(out, "\n'quorin-booster <command> --help' describes a command.\n");
  return out == stdout ? kExitSuccess : kExitInvalid;
}

const Command* FindCommand(const char* name) {
  for (const Command& c : kCommands)
    if (std::strcmp(name, c.Name) == 0) return &c;
  return nullptr;
}

}  // namespace

// Qt's note about a missing runtime folder says nothing to a user of this program.
static void QuietMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtWarningMsg && message.startsWith(QLatin1String("QStandardPaths:"))) return;
  std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

int main(int argc, char** argv) {
  qInstallMessageHandler(QuietMessages);
  const Command* command = argc > 1 ? FindCommand(argv[1]) : nullptr;
  std::unique_ptr<QCoreApplication> app;
  if (command && command->Application == Needs::Core) {
    app = std::make_unique<QCoreApplication>(argc, argv);
  } else {
    // Pictures are painted without a window system.
    if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
    app = std::make_unique<QApplication>(argc, argv);
  }
  QStringList args = QCoreApplication::arguments();
  args.removeFirst();
  if (args.isEmpty()) return Usage(stderr);
  const QString name = args.takeFirst();
  if (name == "--help" || name == "help") return Usage(stdout);
  if (!command) {
    std::fprintf(stderr, "quorin-booster: unknown command \"%s\"\n", name.toLocal8Bit().constData());
    return Usage(stderr);
  }
  InitialiseSharedState();
  return command->Run(args);
}
