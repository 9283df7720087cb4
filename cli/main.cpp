// quorin-booster: the program's computations, pictures and printouts without windows.
#include <QApplication>
#include <cstdio>
#include <cstring>
#include <functional>

#include "catalogue/shared_state.h"
#include "cli/arguments.h"
#include "cli/commands.h"

namespace {

struct Command {
  const char* Name;
  int (*Run)(const QStringList&);
  const char* Summary;
};

const Command kCommands[] = {
    {"models", RunModelsCommand, "the catalogue of 44 models"},
    {"perf", RunPerfCommand, "one flow computation of a model"},
    {"graph", RunGraphCommand, "the performance graph of a model as a PNG"},
    {"drawing", RunDrawingCommand, "the dimension drawing of a model as a PNG"},
    {"datasheet", RunDatasheetCommand, "the data sheet of a model's graph or drawing as a PDF"},
    {"select", RunSelectCommand, "the models that can do a flow, fill, transfer or emptying duty"},
    {"chart", RunChartCommand, "the model selection chart as a PDF"},
};

int Usage(FILE* out) {
  std::fprintf(out, "usage: quorin-booster <command> [options]\n\ncommands:\n");
  for (const Command& c : kCommands) std::fprintf(out, "  %-10s %s\n", c.Name, c.Summary);
  std::fprintf(out, "\n'quorin-booster <command> --help' describes a command.\n");
  return out == stdout ? 0 : 2;
}

}  // namespace

// Qt's note about a missing runtime folder says nothing to a user of this program.
static void QuietMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtWarningMsg && message.startsWith(QLatin1String("QStandardPaths:"))) return;
  std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

int main(int argc, char** argv) {
  qInstallMessageHandler(QuietMessages);
  // Pictures are painted without a window system.
  if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QStringList args = QApplication::arguments();
  args.removeFirst();
  if (args.isEmpty()) return Usage(stderr);
  const QString name = args.takeFirst();
  if (name == "--help" || name == "help") return Usage(stdout);
  InitialiseSharedState();
  for (const Command& c : kCommands)
    if (name == QLatin1String(c.Name)) return c.Run(args);
  std::fprintf(stderr, "quorin-booster: unknown command \"%s\"\n", name.toLocal8Bit().constData());
  return Usage(stderr);
}
