/*
 * Keeps the one table that both running a command and listing the commands work from, so a row
 * added here reaches FindCommand and ProgramHelp together.
 */
#include "cli/command_table.h"

#include "cli/commands.h"

const std::vector<Command>& Commands() {
  // Rows hold function pointers, so a declaration is built only when its name or summary is asked
  // for. The table is static, which keeps the pointers FindCommand returns valid.
  static const std::vector<Command> commands = {
      {ModelsCommandDeclaration, RunModelsCommand, Needs::Core},
      {PerfCommandDeclaration, RunPerfCommand, Needs::Core},
      {GraphCommandDeclaration, RunGraphCommand, Needs::Gui},
      {DrawingCommandDeclaration, RunDrawingCommand, Needs::Gui},
      {DatasheetCommandDeclaration, RunDatasheetCommand, Needs::Gui},
      {SelectCommandDeclaration, RunSelectCommand, Needs::Gui},
      {ChartCommandDeclaration, RunChartCommand, Needs::Gui},
      {ServeCommandDeclaration, RunServeCommand, Needs::Gui},
  };
  return commands;
}

// The match is exact and case-sensitive; an unknown name gives null, which callers must check.
const Command* FindCommand(const QString& name) {
  for (const Command& c : Commands())
    if (name == c.Name()) return &c;
  return nullptr;
}

QString ProgramHelp() {
  QString usage = QStringLiteral("usage: quorin-booster <command> [options]\n\ncommands:\n");
  for (const Command& c : Commands())
    usage += QStringLiteral("  %1 %2\n").arg(c.Name(), -10).arg(c.Declaration().Summary);
  return usage + QStringLiteral("\n'quorin-booster <command> --help' describes a command.");
}
